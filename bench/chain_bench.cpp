// What one press of "EXCUTE" costs, the way people use the calculator:
// ParseReal twice, ExponentialCdf and FormatResultLine over 2,000 ordinary
// entry pairs (a mean and a bound of up to 100 with up to four decimals),
// against the C library's atof twice, exp and snprintf("%lf") on the same
// texts. The two run in alternating rounds in one process, so a busy
// machine slows both alike; the medians of the rounds are compared. The
// goal is at most 0.5 of the C library's time.
//
// Then, for information, the same for results with many integer digits
// (λ = −1, X from 30 to 700), which few people ask for.
//
// Usage: chain_bench [ROUNDS]   (no Google Benchmark, so that it also runs
// under an emulator for other processors)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculation.h"
#include "platform/message_box.h"

namespace {

using EntryTexts = std::pair<std::string, std::string>;  // λ, X
using Clock = std::chrono::steady_clock;

constexpr int kOrdinaryPairs = 2000;
constexpr int kDefaultRounds = 41;

std::string TypedNumber(std::mt19937_64& random) {
    std::uniform_real_distribution<double> value(0.0, 100.0);
    std::uniform_int_distribution<int> decimals(0, 4);
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals(random), value(random));
    return text;
}

std::vector<EntryTexts> OrdinaryPairs() {
    std::mt19937_64 random(7);
    std::vector<EntryTexts> pairs;
    for (int i = 0; i < kOrdinaryPairs; ++i) {
        std::string lambda = TypedNumber(random);
        pairs.emplace_back(std::move(lambda), TypedNumber(random));
    }
    return pairs;
}

std::vector<EntryTexts> ManyDigitPairs() {
    std::vector<EntryTexts> pairs;
    for (int x = 30; x <= 700; x += 10) pairs.emplace_back("-1", std::to_string(x));
    return pairs;
}

// Bytes of every line, so that no work can be left out by the compiler.
unsigned long long Ours(const std::vector<EntryTexts>& pairs) {
    unsigned long long bytes = 0;
    for (const auto& [lambdaText, xText] : pairs) {
        try {
            const double lambda = ParseReal(lambdaText);
            const double x = ParseReal(xText);
            bytes += FormatResultLine(ExponentialCdf(lambda, x)).size();
        } catch (...) {
            ++bytes;  // λ = 0 and the like: the error box's path
        }
    }
    return bytes;
}

unsigned long long CLibrary(const std::vector<EntryTexts>& pairs) {
    unsigned long long bytes = 0;
    char line[400];  // %lf of a 305-digit number needs more than 100 bytes
    for (const auto& [lambdaText, xText] : pairs) {
        const double lambda = std::atof(lambdaText.c_str());
        const double x = std::atof(xText.c_str());
        const double p = x > 0 ? 1.0 - std::exp(-x / lambda) : 0.0;
        bytes += static_cast<unsigned>(std::snprintf(line, sizeof line, "P(x<X)=%lf\n", p));
    }
    return bytes;
}

template <typename Work>
double Nanoseconds(Work work, const std::vector<EntryTexts>& pairs, unsigned long long& sink) {
    const auto start = Clock::now();
    sink += work(pairs);
    const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
    return elapsed.count() / static_cast<double>(pairs.size());
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Compare(const char* what, const std::vector<EntryTexts>& pairs, int rounds, const char* goal) {
    std::vector<double> ours, library;
    unsigned long long sink = 0;
    Nanoseconds(Ours, pairs, sink);  // warm both up: tables, caches, the C locale
    Nanoseconds(CLibrary, pairs, sink);
    for (int round = 0; round < rounds; ++round) {
        ours.push_back(Nanoseconds(Ours, pairs, sink));
        library.push_back(Nanoseconds(CLibrary, pairs, sink));
    }
    const double ourMedian = Median(ours), libraryMedian = Median(library);
    std::printf(
        "%s: kalmur %.0f ns, C library %.0f ns per calculation, ratio %.2f%s"
        " (%zu pairs, %d rounds; %llu bytes)\n",
        what, ourMedian, libraryMedian, ourMedian / libraryMedian, goal, pairs.size(), rounds,
        sink);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
    // The math-error notice is not shown: no λ here is negative enough.
    InstallMessageBoxPresenter([](const MessageBoxRequest&) { return IDOK; });
    Compare("ordinary entries", OrdinaryPairs(), rounds, " (goal <= 0.5)");
    Compare("results of 13 to 305 digits", ManyDigitPairs(), rounds, "");
    return 0;
}
