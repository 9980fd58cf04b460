#pragma once
// Long division in base 2^32, the most significant digit first, so that
// no division wider than 64 bits is needed on any processor. Each step
// divides the remainder so far, followed by the next digit, by the divisor;
// how one step finds its quotient digit depends on the divisor's size.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kalmur {

inline constexpr std::uint64_t kDigitBase = std::uint64_t{1} << 32;

// Divides `words` (most significant first, two digits each) in place, with
// `remainder` (below the divisor) standing above them, and returns the
// remainder left. `step(partial, next, remainder)` returns the quotient
// digit of (partial × 2^32 + next) / divisor for partial < divisor and
// sets `remainder` to what is left.
template <std::size_t Words, class Step>
constexpr std::uint64_t DivideInDigits(std::array<std::uint64_t, Words>& words,
                                       std::uint64_t remainder, Step step) {
    for (std::uint64_t& word : words) {
        const std::uint64_t upper = step(remainder, word >> 32, remainder);
        const std::uint64_t lower = step(remainder, word & (kDigitBase - 1), remainder);
        word = upper << 32 | lower;
    }
    return remainder;
}

// `words` / divisor in place, rounded down, for a divisor below 2^32,
// whose steps are 64-bit divisions; returns the remainder.
template <std::size_t Words>
constexpr std::uint64_t DivideBySmall(std::array<std::uint64_t, Words>& words,
                                      std::uint32_t divisor) {
    return DivideInDigits(
        words, 0, [divisor](std::uint64_t partial, std::uint64_t next, std::uint64_t& remainder) {
            const std::uint64_t part = partial << 32 | next;
            remainder = part % divisor;
            return part / divisor;
        });
}

}  // namespace kalmur
