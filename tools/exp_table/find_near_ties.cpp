// Looks for doubles t whose e^t lies nearest to a halfway point between two
// numbers with a 64-bit significand, the arguments where a correctly
// rounded exponential is hardest to get right. Random t over the range and
// over the binades, e^t from MPFR at 200 bits; prints the closest as
// "t distance", the distance from the halfway point in units of the last
// kept bit. tests/calc/exp_reference_test.cpp holds what it found:
//
//   g++ -O2 -std=c++20 -o find_near_ties tools/exp_table/find_near_ties.cpp -lmpfr -lgmp
//   ./find_near_ties 16000000 1

#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr double kOverflowLimit = 709.7822265625;
constexpr double kUnderflowLimit = -708.39599609375;
constexpr std::size_t kKept = 24;

double RandomArgument(std::mt19937_64& random, std::uint64_t i) {
    if (i % 2 == 0)
        return std::uniform_real_distribution<double>(kUnderflowLimit, kOverflowLimit)(random);
    // Sign and fraction at random, |t| from 2^-53 up to 2^9.
    const std::uint64_t exponent = 1023 - 53 + random() % 63;
    return std::bit_cast<double>((random() & 0x800FFFFFFFFFFFFFu) | exponent << 52);
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    mpfr_t x, y;
    mpfr_init2(x, 53);
    mpfr_init2(y, 200);
    std::vector<std::pair<double, double>> closest;  // distance, t
    for (std::uint64_t i = 0; i < count; ++i) {
        const double t = RandomArgument(random, i);
        if (!(t > kUnderflowLimit && t < kOverflowLimit)) continue;
        mpfr_set_d(x, t, MPFR_RNDN);
        mpfr_exp(y, x, MPFR_RNDN);
        // The bits below the 64 kept ones, as a fraction of the last kept bit.
        mpfr_mul_2si(y, y, 64 - mpfr_get_exp(y), MPFR_RNDN);
        mpfr_frac(y, y, MPFR_RNDN);
        mpfr_sub_d(y, y, 0.5, MPFR_RNDN);
        const double distance = std::fabs(mpfr_get_d(y, MPFR_RNDN));
        if (closest.size() < kKept || distance < closest.back().first) {
            closest.emplace_back(distance, t);
            std::sort(closest.begin(), closest.end());
            if (closest.size() > kKept) closest.pop_back();
        }
    }
    for (const auto& [distance, t] : closest) std::printf("%a %a\n", t, distance);
    mpfr_clear(x);
    mpfr_clear(y);
}
