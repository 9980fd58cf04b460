#pragma once
// Many drawn cases of one operation of Extended against an oracle: the
// count, the first differences reported with their operands, the total
// printed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/number/extended.h"
#include "calc/extended_operands.h"

namespace kalmur {

// The count in the environment variable `variable`, else `otherwise`.
inline long long CaseCount(const char* variable, long long otherwise) {
    const char* text = std::getenv(variable);
    return text != nullptr ? std::atoll(text) : otherwise;
}

// Runs `check` `cases` times on operands drawn from `seed`. `check` returns
// an empty string when Extended and the oracle agree, else what differs.
template <typename Check>
void RunCases(const char* operation, long long cases, std::uint64_t seed, Check check) {
    constexpr int kReportedDifferences = 10;
    ExtendedOperands operands(seed);
    long long differences = 0;
    for (long long i = 0; i < cases; ++i) {
        const std::string difference = check(operands);
        if (difference.empty()) continue;
        if (++differences <= kReportedDifferences) {
            ADD_FAILURE() << operation << ": " << difference;
        }
    }
    std::printf("%s: %lld cases, %lld differences\n", operation, cases, differences);
    EXPECT_EQ(differences, 0) << operation;
}

// Empty if both have the same fields, else the case and both results;
// `operands()` describes the case, called only then.
template <typename Describe>
std::string CompareFields(Describe operands, Extended software, const char* oracle,
                          Extended expected) {
    if (software.SameBits(expected)) return {};
    return operands() + " gives " + HexFields(software) + ", " + oracle + " " + HexFields(expected);
}

}  // namespace kalmur
