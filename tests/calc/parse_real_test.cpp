// Entry text to double. Expected values are bit patterns, so +0 and -0 and
// the sign of a NaN count, and no literal is rounded by the compiler.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>

#include "calc/calculation.h"
#include "platform/exceptions.h"

namespace {

// Runs ParseReal over a table of texts and compares each result with the expected double bit by
// bit. The table covers syntax, signed zeros, the words for infinity and NaN, and rounding at both
// ends of the double range; each row becomes a test of its own. Two separate tests cover what the
// table leaves out: the limit on the characters read, and the texts that raise EOverflow instead
// of giving infinity.
constexpr std::uint64_t kPositiveZero = 0x0000000000000000;
constexpr std::uint64_t kNegativeZero = 0x8000000000000000;
constexpr std::uint64_t kPositiveInfinity = 0x7FF0000000000000;
constexpr std::uint64_t kNegativeInfinity = 0xFFF0000000000000;
constexpr std::uint64_t kPositiveNaN = 0x7FF8000000000000;
constexpr std::uint64_t kNegativeNaN = 0xFFF8000000000000;
constexpr std::uint64_t kLargestDouble = 0x7FEFFFFFFFFFFFFF;

// Comparing doubles with == would accept -0 for +0 and reject a NaN even against itself; the
// integers tell all of these apart.
std::uint64_t Bits(double value) { return __builtin_bit_cast(std::uint64_t, value); }

struct Case {
    std::string text;
    std::uint64_t bits;
    const char* why;
};

// Test names show the text in printable ASCII, the rest as \xNN.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"';
    // The cut to 24 bytes keeps the row with 5001 digits from flooding the test name. The bytes
    // are read as unsigned because a negative char would widen to a negative int and print as
    // ffffffef instead of ef.
    for (unsigned char byte : c.text.substr(0, 24)) {
        if (byte >= 0x21 && byte < 0x7F) *os << byte;
        else *os << "\\x" << std::hex << static_cast<int>(byte) << std::dec;
    }
    *os << '"';
}

// Near the ends of the range the expected bits differ from the nearest double. 3e-324 is nearer to
// 2^-1074 (about 4.94e-324) than to 0, yet gives 0; 1.7976931348623157e308 lies just under the
// largest double, so the cut gives the one before it, kLargestDouble - 1.
const Case kCases[] = {
    {" \t\n\v\f\r7", Bits(7), "white space is 0x09-0x0D and the blank"},
    {"2.5kg", Bits(2.5), "what follows the number is ignored"},
    {"1,5", Bits(1), "a comma ends the mantissa"},
    {"1.2.3", Bits(1.2), "a second point ends the mantissa"},
    {"0x10", kPositiveZero, "no hexadecimal"},
    {".5", Bits(0.5), "a leading point"},
    {"5.", Bits(5), "a trailing point"},
    {"1e", Bits(1), "an exponent without digits is 0"},
    {"1e+", Bits(1), "an exponent sign without digits"},
    {"1E2", Bits(100), "upper-case E"},
    {"0.0012", Bits(0.0012), "zeros after the point before the first digit"},
    {"e5", kPositiveZero, "no mantissa digit"},
    {"", kPositiveZero, "the empty text"},
    {"   ", kPositiveZero, "white space alone"},
    {"-", kNegativeZero, "a lone sign keeps its sign bit"},
    {".", kPositiveZero, "a lone point"},
    {"-0.000", kNegativeZero, "all zeros"},
    {"+INF", kPositiveInfinity, "INF after a sign"},
    {"+INFINITY", kPositiveInfinity, "what follows the word is ignored"},
    {"-INF", kNegativeInfinity, "INF after a minus"},
    {"+NAN", kPositiveNaN, "NAN after a sign"},
    {"-NAN", kNegativeNaN, "the NaN's sign bit follows the sign"},
    {"INF", kPositiveZero, "the words need a sign"},
    {"NAN", kPositiveZero, "the words need a sign"},
    {"+inf", kPositiveZero, "the words are upper case only"},
    {"-Inf", kNegativeZero, "mixed case is no word: zero with the sign"},
    {"-IN", kNegativeZero, "an incomplete word"},
    {" +INF", kPositiveInfinity, "white space before the sign"},
    {"\xEF\xBC\x92", kPositiveZero, "a full-width digit is no digit"},
    {"\xE3\x80\x80"
     "7",
     kPositiveZero, "a full-width blank is no white space"},
    {"\xE6\x97\xA5"
     "7",
     kPositiveZero, "a Japanese character first"},
    {"7\xEF\xBC\x92", Bits(7), "a byte of 0x80 or more ends the number"},
    {"1e999", kPositiveInfinity, "beyond the double range"},
    {"-1e999", kNegativeInfinity, "beyond the double range, negative"},
    {"1e-999", kPositiveZero, "below the double range"},
    {"-1e-999", kNegativeZero, "below the double range keeps the sign"},
    {"1e5000", kPositiveInfinity, "exponent above 4932: infinity whatever the digits"},
    {"0.00001e4933", kPositiveInfinity, "the exponent alone decides"},
    {"1e-5000", kPositiveZero, "exponent below -4932: zero"},
    {"1e99999999999999999999", kPositiveInfinity, "a huge exponent does not wrap"},
    {"1" + std::string(5000, '0'), kPositiveInfinity, "10^q itself infinite: no fault"},
    {"1e-320", 0x00000000000007E8, "a subnormal result, the nearest one"},
    {"3e-324", kPositiveZero, "below 2^-1074 is 0, not rounded up"},
    {"5e-324", 0x0000000000000001, "2^-1074 itself"},
    {"1.7976931348623157e308", kLargestDouble - 1, "cut toward zero in the top binade"},
    {"1.7976931348623158e308", kLargestDouble, "above the largest double: cut to it"},
    {"1.7976931348623159e308", kLargestDouble, "above it, below 2^1024: cut, not infinity"},
    {"1.1e4932", kPositiveInfinity, "inside the extended range, beyond the double's"},
    // 9007199254740993 lies halfway between two doubles; the dropped 20th
    // digit would have put it above the tie, so rounding goes to even.
    {"90071992547409930001e-4", Bits(9007199254740992.0), "digits after the 19th dropped"},
    {"12345678901234567890123", Bits(1234567890123456789e4), "23 digits: the first 19 times 10^4"},
};

class ParseRealCase : public testing::TestWithParam<Case> {};

TEST_P(ParseRealCase, GivesTheBitPattern) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.why);
    // The message carries the whole text, since the test name may show only its start.
    EXPECT_EQ(Bits(ParseReal(c.text)), c.bits) << "text \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseRealCase, testing::ValuesIn(kCases));

// The 40000 blanks alone exceed the limit, so they show that counting starts after them. With
// 32766 zeros in front, the 5 is character 32767 and is still read; one more zero makes it
// character 32768, and the result is zero.
TEST(ParseReal, LooksAtNoMoreThan32767CharactersAfterWhiteSpace) {
    const std::string blanks(40000, ' ');
    const std::string zeros(32766, '0');
    EXPECT_EQ(ParseReal(blanks + zeros + "5"), 5.0);
    EXPECT_EQ(Bits(ParseReal(blanks + zeros + "05")), kPositiveZero);
    EXPECT_EQ(ParseReal(zeros + "5e2"), 5.0);  // the exponent lies past the limit
}

// An exponent above 4932 gives infinity without an exception, as the table shows for 1e5000. Here
// the written exponents stay within 4932 and the value itself is too large: the extended range
// ends near 1.19 x 10^4932, so 1.1e4932 in the table still passes and 2e4932 throws.
TEST(ParseReal, RaisesOverflowBeyondTheExtendedRange) {
    EXPECT_THROW(ParseReal("2e4932"), EOverflow);
    EXPECT_THROW(ParseReal("-2e4932"), EOverflow);
    EXPECT_THROW(ParseReal("20000e4928"), EOverflow);  // 2 x 10^4932 by its digits
}

}  // namespace
