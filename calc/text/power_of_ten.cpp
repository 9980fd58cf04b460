#include "calc/text/power_of_ten.h"

#include <array>

namespace kalmur {

namespace {

// 10^0 .. 10^7: exact.
constexpr std::array<Extended, 8> kSmallPowers{
    Extended::FromUnsigned(1),       Extended::FromUnsigned(10),
    Extended::FromUnsigned(100),     Extended::FromUnsigned(1000),
    Extended::FromUnsigned(10000),   Extended::FromUnsigned(100000),
    Extended::FromUnsigned(1000000), Extended::FromUnsigned(10000000)};

// 10^(2^i * 8) for i = 0 .. 9, each the nearest 64-bit-significand value
// (ties to even), as fields: sign, biased exponent, significand. 10^8 and
// 10^16 are exact; from 10^32 on, 5^32 and above need more than 64 bits.
constexpr std::array<Extended, 10> kLargePowers{
    Extended::FromFields(false, 0x4019, 0xBEBC200000000000),  // 10^8
    Extended::FromFields(false, 0x4034, 0x8E1BC9BF04000000),  // 10^16
    Extended::FromFields(false, 0x4069, 0x9DC5ADA82B70B59E),  // 10^32
    Extended::FromFields(false, 0x40D3, 0xC2781F49FFCFA6D5),  // 10^64
    Extended::FromFields(false, 0x41A8, 0x93BA47C980E98CE0),  // 10^128
    Extended::FromFields(false, 0x4351, 0xAA7EEBFB9DF9DE8E),  // 10^256
    Extended::FromFields(false, 0x46A3, 0xE319A0AEA60E91C7),  // 10^512
    Extended::FromFields(false, 0x4D48, 0xC976758681750C17),  // 10^1024
    Extended::FromFields(false, 0x5A92, 0x9E8B3B5DC53D5DE5),  // 10^2048
    Extended::FromFields(false, 0x7525, 0xC46052028A20979B),  // 10^4096
};

constexpr unsigned kSmallPowerBits = 3;  // n mod 8 picks the small power

}  // namespace

Extended PowerOfTen(unsigned n) {
    if (n > kMaxDecimalExponent) return Extended::Infinity();
    Extended power = kSmallPowers[n % kSmallPowers.size()];
    unsigned selector = n >> kSmallPowerBits;
    for (auto factor = kLargePowers.begin(); selector != 0; ++factor, selector >>= 1) {
        if (selector & 1u) power = power * *factor;
    }
    return power;
}

}  // namespace kalmur
