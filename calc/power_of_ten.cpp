#include "calc/power_of_ten.h"

#include <array>
#include <limits>

namespace {

// 10^0 .. 10^7: exact.
constexpr std::array<long double, 8> kSmallPowers{1e0L, 1e1L, 1e2L, 1e3L,
                                                  1e4L, 1e5L, 1e6L, 1e7L};

// 10^(2^i * 8) for i = 0 .. 9, each the nearest 64-bit-significand value
// (ties to even), written in hexadecimal so the compiler rounds nothing.
// 10^8 and 10^16 are exact; from 10^32 on, 5^32 and above need more than
// 64 bits.
constexpr std::array<long double, 10> kLargePowers{
    0x1.7d784p+26L,                 // 10^8
    0x1.1c37937e08p+53L,            // 10^16
    0x1.3b8b5b5056e16b3cp+106L,     // 10^32
    0x1.84f03e93ff9f4daap+212L,     // 10^64
    0x1.27748f9301d319cp+425L,      // 10^128
    0x1.54fdd7f73bf3bd1cp+850L,     // 10^256
    0x1.c633415d4c1d238ep+1700L,    // 10^512
    0x1.92eceb0d02ea182ep+3401L,    // 10^1024
    0x1.3d1676bb8a7abbcap+6803L,    // 10^2048
    0x1.88c0a40514412f36p+13606L,   // 10^4096
};

constexpr unsigned kSmallPowerBits = 3;  // n mod 8 picks the small power

}  // namespace

long double PowerOfTen(unsigned n) {
    if (n > kMaxDecimalExponent) return std::numeric_limits<long double>::infinity();
    long double power = kSmallPowers[n % kSmallPowers.size()];
    unsigned selector = n >> kSmallPowerBits;
    for (long double factor : kLargePowers) {
        if (selector & 1u) power *= factor;
        selector >>= 1;
    }
    return power;
}
