#pragma once
// Random operands for testing Extended against an oracle, drawn from weighted
// kinds that reach the corners where an implementation goes wrong: signed
// zeros, subnormals, the smallest and largest values, significands all ones
// (carries), exponents apart by 0, 1, 63, 64, 65 or 200 (alignment and
// cancellation), results just below, on and just above a halfway point,
// results that overflow, underflow gradually, round up into the normal range
// or round to zero, and NaNs (quiet, signalling, either sign, payloads that
// collide) and infinities, and rarely the encodings the x87 format allows
// but no operation gives (unnormals, pseudo-denormals, pseudo-NaNs). Only
// integer arithmetic, one draw per statement (so the compiler cannot
// reorder them): every processor draws the same operands from a seed.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "calc/number/extended.h"

namespace kalmur {

struct OperandPair {
    Extended a;
    Extended b;
};

class ExtendedOperands {
public:
    explicit ExtendedOperands(std::uint64_t seed) : random_(seed) {}

    OperandPair ForSum();       // a + b, a − b and the comparisons
    OperandPair ForProduct();   // a × b
    OperandPair ForQuotient();  // a ÷ b
    Extended ForToDouble();     // near the double's rounding points and range
    Extended ForRounding();     // near integers and halves
    // Any double's bits: subnormal, ∞, quiet or signalling NaN. Bits, as a
    // double returned on i386 passes through the x87, which quiets NaNs.
    std::uint64_t DoubleBits();
    std::uint64_t Unsigned();  // every bit length, 2^k and 2^k − 1

    // Any operand, NaN, ∞ and non-canonical encodings included; a finite one.
    Extended Any();
    Extended Finite();

private:
    // A kind of operand and how often it is drawn, relative to the others
    // of its table.
    template <typename Result>
    struct Weighted {
        int weight;
        Result (*make)(ExtendedOperands&);
    };
    template <typename Result, std::size_t N>
    Result Draw(const Weighted<Result> (&kinds)[N]);

    std::uint64_t Bits() { return random_(); }
    std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }
    int Between(int low, int high) { return low + static_cast<int>(Below(high - low + 1)); }
    bool Coin() { return (random_() & 1) != 0; }

    std::uint64_t Significand();
    std::uint16_t Exponent();
    Extended Special();
    Extended Noncanonical();
    Extended WithExponent(int biasedExponent);
    OperandPair AlignedPair();
    OperandPair NearlyEqualPair();
    OperandPair ExtremePair();
    OperandPair ProductAtExponent();
    OperandPair ProductNearTie();
    OperandPair ScaledByPowerOfTwo();
    OperandPair QuotientAtExponent();
    OperandPair QuotientNearTie();
    OperandPair ExactQuotient();
    OperandPair IndependentPair();
    OperandPair IdenticalPair();
    Extended ToDoubleEdge();
    Extended NearHalf();
    Extended NearInteger();
    int ResultExponent();

    std::mt19937_64 random_;
};

// Whether the integer bit is set exactly where the format says it is: for
// biased exponents 1 ... 32767, and not for 0.
bool IsCanonical(Extended value);

// "{-, 0x3FFF, 0x8000000000000000}": the fields, for failure messages.
std::string HexFields(Extended value);
std::string HexBits(double value);

}  // namespace kalmur
