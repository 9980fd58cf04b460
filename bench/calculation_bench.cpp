// One "EXCUTE" calculation (ParseReal twice, ExponentialCdf,
// FormatResultLine) against the C library's atof + exp + snprintf on the same
// entry texts, in the same run. Prints the ratio of the two; the goal is at
// most 0.5 of the C library's time per calculation. Then our correctly
// rounded e^t against the C library's expl on the same arguments.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calc/correctly_rounded_exp.h"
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

// Arguments of the exponential: half from the whole range, half small
// (|t| < 1, where most probabilities come from).
std::vector<double> ExponentArguments() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> wide(-708.0, 709.0);
    std::uniform_real_distribution<double> narrow(-1.0, 1.0);
    std::vector<double> arguments;
    for (int i = 0; i < 512; ++i) arguments.push_back(i % 2 ? wide(random) : narrow(random));
    return arguments;
}

const std::vector<double>& Arguments() {
    static const std::vector<double> arguments = ExponentArguments();
    return arguments;
}

template <auto Exp>
void ExponentialOnly(benchmark::State& state) {
    for (auto _ : state) {
        for (double t : Arguments()) benchmark::DoNotOptimize(Exp(t));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Arguments().size()));
}

Extended OurExp(double t) { return CorrectlyRoundedExp(t); }
long double LibraryExpl(double t) { return std::exp(static_cast<long double>(t)); }

BENCHMARK(Calculator);
BENCHMARK(CLibrary);
BENCHMARK(ExponentialOnly<OurExp>)->Name("CorrectlyRoundedExp");
BENCHMARK(ExponentialOnly<LibraryExpl>)->Name("expl");

// Collects each benchmark's time per calculation to print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const bool calculation =
                run.benchmark_name() == "Calculator" || run.benchmark_name() == "CLibrary";
            const double items = static_cast<double>(calculation ? Mix().size() : Arguments().size());
            times_[run.benchmark_name()] =
                run.real_accumulated_time / static_cast<double>(run.iterations) / items;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        Compare("per calculation: kalmur", "Calculator", "C library", "CLibrary", " (goal <= 0.5)");
        Compare("per e^t: ours", "CorrectlyRoundedExp", "expl", "expl", "");
    }

private:
    void Compare(const char* what, const std::string& name, const char* otherWhat,
                 const std::string& other, const char* goal) {
        if (!times_.count(name) || !times_.count(other)) return;
        std::printf("%s %.1f ns, %s %.1f ns, ratio %.3f%s\n", what, times_[name] * 1e9, otherWhat,
                    times_[other] * 1e9, times_[name] / times_[other], goal);
    }

    std::map<std::string, double> times_;  // seconds per item, by benchmark
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
