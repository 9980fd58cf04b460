#pragma once
// The fields of an x87 long double as an Extended and back, byte for byte:
// how the tests that take the hardware as their oracle read its results
// and hand it their operands. The register image in memory: the
// significand in bytes 0-7, sign and biased exponent in bytes 8-9, both
// little-endian.

#include <cstdint>
#include <cstring>

#include "calc/number/extended.h"

namespace kalmur {

inline Extended X87Fields(long double x) {
    unsigned char bytes[sizeof x] = {};
    std::memcpy(bytes, &x, sizeof x);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
    return Extended::FromFields(signAndExponent >> 15, signAndExponent & 0x7FFF, significand);
}

inline long double X87Value(Extended x) {
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = x.Significand();
    const std::uint16_t signAndExponent =
        static_cast<std::uint16_t>((x.Negative() ? 0x8000 : 0) | x.BiasedExponent());
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace kalmur
