// The first stage of reading an entry text: what its characters say.

#include "calc/text/entry_scanner.h"

namespace kalmur {

namespace {

// Kept: only 32767 characters after the leading white space are looked at
// (tests/calc/parse_real_test.cpp: ParseReal.LooksAtNoMoreThan32767CharactersAfterWhiteSpace).
constexpr std::size_t kScanLimit = 32767;
// 10^19 - 1 still fits in 64 bits. Kept: later digits are dropped, not
// rounded (tests/calc/parse_real_test.cpp: "digits after the 19th dropped").
constexpr int kSignificandDigitLimit = 19;

// A cursor over the examined characters; past the end it reads '\0', which
// ends every part of a number.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }
    bool StartsWith(std::string_view word) const {
        return text_.substr(position_).starts_with(word);
    }
    void Advance() { ++position_; }
    std::size_t Position() const { return position_; }
    bool Take(char c) {
        if (Peek() != c) return false;
        Advance();
        return true;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Only TAB, LF, VT, FF, CR and the blank. Kept: a byte of 0x80 or more is
// not, nor the full-width blank (tests/calc/parse_real_test.cpp: "a
// full-width blank is no white space").
bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view SkipWhiteSpace(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsWhiteSpace(text[start])) ++start;
    return text.substr(start, kScanLimit);
}

// Reads the sign; returns whether one was written.
bool ReadSign(Cursor& cursor, DecimalText& number) {
    if (cursor.Take('+')) return true;
    if (cursor.Take('-')) return number.negative = true;
    return false;
}

// Kept: the words only after a sign and in upper case
// (tests/calc/parse_real_test.cpp: "the words need a sign", "the words are upper case only").
bool ReadSpecialWord(const Cursor& cursor, DecimalText& number) {
    if (cursor.StartsWith("INF")) number.kind = DecimalText::Kind::kInfinity;
    else if (cursor.StartsWith("NAN")) number.kind = DecimalText::Kind::kNaN;
    return number.kind != DecimalText::Kind::kNoDigits;
}

// The mantissa as it is read, apart from the result, so that it stays in
// registers.
struct Mantissa {
    std::uint64_t significand = 0;
    int significandDigits = 0;
    int pointPosition = 0;
    bool significant = false;  // a digit other than 0 came
};

// A run of digits before or after the point. Zeros ahead of the first
// significant digit only move the point; then the first 19 significant
// digits make the significand, and the later ones before the point still
// count toward its position.
[[gnu::always_inline]] inline void ReadDigits(Cursor& cursor, Mantissa& mantissa, bool afterPoint) {
    if (!mantissa.significant) {
        for (; cursor.Peek() == '0'; cursor.Advance()) mantissa.pointPosition -= afterPoint;
        if (!IsDigit(cursor.Peek())) return;
        mantissa.significant = true;
    }
    for (char c; IsDigit(c = cursor.Peek()); cursor.Advance()) {
        mantissa.pointPosition += !afterPoint;
        if (mantissa.significandDigits < kSignificandDigitLimit) {
            mantissa.significand = mantissa.significand * 10 + static_cast<unsigned>(c - '0');
            ++mantissa.significandDigits;
        }
    }
}

// Digits with at most one point among them; returns whether any digit came.
bool ReadMantissa(Cursor& cursor, DecimalText& number) {
    const std::size_t start = cursor.Position();
    Mantissa mantissa;
    ReadDigits(cursor, mantissa, false);
    const bool point = cursor.Take('.');
    if (point) ReadDigits(cursor, mantissa, true);
    if (mantissa.significant) number.kind = DecimalText::Kind::kDigits;
    number.significand = mantissa.significand;
    number.significandDigits = mantissa.significandDigits;
    number.pointPosition = mantissa.pointPosition;
    return cursor.Position() - start > (point ? 1u : 0u);
}

// "e" or "E", an optional sign, digits; without digits the exponent is 0.
void ReadExponent(Cursor& cursor, DecimalText& number) {
    if (!cursor.Take('e') && !cursor.Take('E')) return;
    const bool negative = !cursor.Take('+') && cursor.Take('-');
    int magnitude = 0;
    for (; IsDigit(cursor.Peek()); cursor.Advance()) {
        magnitude = magnitude * 10 + (cursor.Peek() - '0');
        if (magnitude > kExponentCap) magnitude = kExponentCap;
    }
    number.exponent = negative ? -magnitude : magnitude;
}

}  // namespace

DecimalText ScanDecimalText(std::string_view text) {
    Cursor cursor(SkipWhiteSpace(text));
    DecimalText number;
    const bool explicitSign = ReadSign(cursor, number);
    if (explicitSign && ReadSpecialWord(cursor, number)) return number;
    if (!ReadMantissa(cursor, number)) return number;
    ReadExponent(cursor, number);
    return number;
}

}  // namespace kalmur
