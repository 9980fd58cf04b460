#pragma once
// The fields of an x87 long double as an Extended, byte for byte: how the
// tests that take the hardware as their oracle read its results.

#include <cstdint>
#include <cstring>

#include "calc/extended.h"

inline Extended X87Fields(long double x) {
    unsigned char bytes[sizeof x] = {};
    std::memcpy(bytes, &x, sizeof x);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
    return Extended::FromFields(signAndExponent >> 15, signAndExponent & 0x7FFF, significand);
}
