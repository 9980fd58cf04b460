#pragma once
// Unsigned fixed-point numbers of a few 64-bit words, most significant
// word first, for the exponential's arithmetic: integer operations only, so
// every processor gives the same bits. Where the binary point sits is the
// caller's business; the product keeps the upper half.

#include <array>
#include <cstddef>
#include <cstdint>

#include "calc/number/uint128.h"

namespace kalmur {

template <std::size_t Words>
using Fixed = std::array<std::uint64_t, Words>;

// `value` units of the last word.
template <std::size_t Words>
constexpr Fixed<Words> LastWordUnits(std::uint64_t value) {
    Fixed<Words> result{};
    result[Words - 1] = value;
    return result;
}

// Half of the whole range: only the top bit set.
template <std::size_t Words>
constexpr Fixed<Words> Half() {
    Fixed<Words> result{};
    result[0] = kTopBit;
    return result;
}

// The first `Words` words of a longer number: truncated, never rounded.
template <std::size_t Words>
Fixed<Words> LeadingWords(const std::uint64_t* words) {
    Fixed<Words> result;
    for (std::size_t i = 0; i < Words; ++i) result[i] = words[i];
    return result;
}

// a += b modulo 2^(64 × Words); returns the carry out of the top word.
template <std::size_t Words>
bool AddTo(Fixed<Words>& a, const Fixed<Words>& b) {
    bool carry = false;
    for (std::size_t i = Words; i-- > 0;) {
        const std::uint64_t sum = a[i] + b[i];
        const bool overflow = sum < a[i];
        a[i] = sum + carry;
        carry = overflow | (a[i] < sum);  // no branch: a carry comes at random
    }
    return carry;
}

template <std::size_t Words>
Fixed<Words> Sum(Fixed<Words> a, const Fixed<Words>& b) {
    AddTo(a, b);
    return a;
}

// a − b modulo 2^(64 × Words).
template <std::size_t Words>
Fixed<Words> Difference(const Fixed<Words>& a, const Fixed<Words>& b) {
    Fixed<Words> result;
    bool borrow = false;
    for (std::size_t i = Words; i-- > 0;) {
        const std::uint64_t difference = a[i] - b[i];
        const bool underflow = a[i] < b[i];
        result[i] = difference - borrow;
        borrow = underflow | (difference < static_cast<std::uint64_t>(borrow));
    }
    return result;
}

// ⌊a × b / 2^(64 × Words)⌋: the upper half of the exact product.
template <std::size_t Words>
Fixed<Words> MultiplyHigh(const Fixed<Words>& a, const Fixed<Words>& b) {
    std::array<std::uint64_t, 2 * Words> product{};
    for (std::size_t i = Words; i-- > 0;) {
        std::uint64_t carry = 0;
        for (std::size_t j = Words; j-- > 0;) {
            // a[i] × b[j] + product + carry < 2^128: the high word cannot overflow.
            const UInt128 term = MultiplyWide(a[i], b[j]);
            const std::uint64_t low = term.low + carry;
            const std::uint64_t sum = product[i + j + 1] + low;
            carry = term.high + (low < carry) + (sum < low);
            product[i + j + 1] = sum;
        }
        product[i] = carry;
    }
    return LeadingWords<Words>(product.data());
}

// The same for two words, written out: the exponential's fast path runs
// on it.
template <>
inline Fixed<2> MultiplyHigh(const Fixed<2>& a, const Fixed<2>& b) {
    const UInt128 high = MultiplyWide(a[0], b[0]);
    const UInt128 cross = MultiplyWide(a[0], b[1]);
    const UInt128 otherCross = MultiplyWide(a[1], b[0]);
    const std::uint64_t lowHigh = MultiplyWide(a[1], b[1]).high;
    // The second word from the bottom: only its carries reach the result.
    const std::uint64_t partial = lowHigh + cross.low;
    const std::uint64_t second = partial + otherCross.low;
    const std::uint64_t carryIntoThird = (partial < lowHigh) + (second < partial);
    const std::uint64_t partialThird = high.low + cross.high;
    const std::uint64_t partialThird2 = partialThird + otherCross.high;
    const std::uint64_t third = partialThird2 + carryIntoThird;
    const std::uint64_t carryIntoTop =
        (partialThird < high.low) + (partialThird2 < partialThird) + (third < partialThird2);
    return {high.high + carryIntoTop, third};
}

// ⌊x / 2⌋ with `topBit` shifted in from above.
template <std::size_t Words>
Fixed<Words> HalvedWithTopBit(const Fixed<Words>& x, bool topBit) {
    Fixed<Words> result;
    std::uint64_t incoming = static_cast<std::uint64_t>(topBit) << 63;
    for (std::size_t i = 0; i < Words; ++i) {
        result[i] = incoming | x[i] >> 1;
        incoming = x[i] << 63;
    }
    return result;
}

}  // namespace kalmur
