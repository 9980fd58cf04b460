// Our correctly rounded e^t against the C library's expl on the same
// arguments. (One whole press of "EXCUTE" is measured by chain_bench.)

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "calc/exponential/correctly_rounded_exp.h"

namespace kalmur {
namespace {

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

BENCHMARK(ExponentialOnly<OurExp>)->Name("CorrectlyRoundedExp");
BENCHMARK(ExponentialOnly<LibraryExpl>)->Name("expl");

// Collects each benchmark's time per calculation to print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const double items = static_cast<double>(Arguments().size());
            times_[run.benchmark_name()] =
                run.real_accumulated_time / static_cast<double>(run.iterations) / items;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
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
}  // namespace kalmur

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    kalmur::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
