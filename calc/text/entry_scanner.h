#pragma once
// The first stage of reading an entry text: what the characters say, before
// any arithmetic.

#include <cstdint>
#include <string_view>

namespace kalmur {

struct DecimalText {
    enum class Kind {
        kNoDigits,  // no digit in the mantissa, or every digit 0: a zero
        kInfinity,  // "+INF" or "-INF"
        kNaN,       // "+NAN" or "-NAN"
        kDigits,    // a mantissa with a non-zero digit
    };
    Kind kind = Kind::kNoDigits;
    bool negative = false;
    // For kDigits: the value is significand x 10^q with
    // q = exponent + pointPosition - significandDigits.
    std::uint64_t significand = 0;  // the first 19 significant digits
    int significandDigits = 0;      // how many digits the significand has
    int pointPosition = 0;          // significant digits before the point, or
                                    // minus the zeros after it when below 1
    int exponent = 0;               // the explicit exponent, its magnitude
                                    // held at kExponentCap
};

// Explicit exponents beyond this all read alike: they exceed every limit.
inline constexpr int kExponentCap = 99999;

// Reads `text` the way the conversion does: white space, sign, the INF and
// NAN words, mantissa and exponent; whatever follows the number is ignored.
DecimalText ScanDecimalText(std::string_view text);

}  // namespace kalmur
