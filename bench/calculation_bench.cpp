// One "EXCUTE" calculation (ParseReal twice, ExponentialCdf,
// FormatResultLine) against the C library's atof + exp + snprintf on the same
// entry texts, in the same run. Prints the ratio of the two; the goal is at
// most 0.5 of the C library's time per calculation.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "calc/exponential_distribution.h"
#include "platform/message_box.h"

namespace {

using EntryTexts = std::pair<std::string, std::string>;  // lambda, X

// Ordinary results, plus lambda = -1 with X from 30 to 700, whose results
// run from 13 to 305 integer digits.
std::vector<EntryTexts> EntryMix() {
    std::vector<EntryTexts> mix = {
        {"1", "1"},       {"2", "3"},     {"2", "1"},      {"1000", "0.001"},
        {"1", "50"},      {"10", "0"},    {"0.5", "0.25"}, {"3.7", "12.5"},
        {"1.5e2", "42"},  {"7", "7"},     {"0.001", "1"},  {"25", "3.14159"},
    };
    for (int x = 30; x <= 700; x += 10) mix.emplace_back("-1", std::to_string(x));
    return mix;
}

const std::vector<EntryTexts>& Mix() {
    static const std::vector<EntryTexts> mix = EntryMix();
    return mix;
}

void Calculator(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& [lambdaText, xText] : Mix()) {
            const double lambda = ParseReal(lambdaText);
            const double x = ParseReal(xText);
            std::string line = FormatResultLine(ExponentialCdf(lambda, x));
            benchmark::DoNotOptimize(line);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Mix().size()));
}

void CLibrary(benchmark::State& state) {
    char line[400];  // %lf of a 305-digit number needs more than 100 bytes
    for (auto _ : state) {
        for (const auto& [lambdaText, xText] : Mix()) {
            const double lambda = std::atof(lambdaText.c_str());
            const double x = std::atof(xText.c_str());
            const double p = x > 0 ? 1.0 - std::exp(-x / lambda) : 0.0;
            std::snprintf(line, sizeof line, "P(x<X)=%lf\n", p);
            benchmark::DoNotOptimize(line);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Mix().size()));
}

BENCHMARK(Calculator);
BENCHMARK(CLibrary);

// Collects each benchmark's time per calculation to print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const double perCalculation = run.real_accumulated_time /
                static_cast<double>(run.iterations) / static_cast<double>(Mix().size());
            times_.emplace_back(run.benchmark_name(), perCalculation);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (times_.size() < 2) return;
        std::printf("per calculation: kalmur %.1f ns, C library %.1f ns, ratio %.3f (goal <= 0.5)\n",
                    times_[0].second * 1e9, times_[1].second * 1e9,
                    times_[0].second / times_[1].second);
    }

private:
    std::vector<std::pair<std::string, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
