#pragma once
// The constants of the fixed-point exponential (calc/exponential/correctly_rounded_exp.cpp),
// each the exact value rounded to nearest once, as 64-bit words, most
// significant first. calc/exponential/exp_table.cpp is printed by
// tools/exp_table/print_exp_table.cpp from MPFR; do not edit it by hand.

#include <cstdint>

namespace kalmur {

inline constexpr int kTableSteps = 256;  // steps of ln2/256 per octave
inline constexpr int kTableWords = 4;
inline constexpr int kStepWords = 5;

// 256/ln2 × 2^55, for a first guess of the step count of t.
extern const std::uint64_t kStepsPerUnitScaled;

// ln2/256 × 2^320.
extern const std::uint64_t kStep[kStepWords];

// 2^(j/256) × 2^255 for j = 0 ... 255: one integer bit, 255 fraction bits.
extern const std::uint64_t kPowersOfTwo[kTableSteps][kTableWords];

}  // namespace kalmur
