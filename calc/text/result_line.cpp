// FormatResultLine: "P(x<X)=", the probability with six decimals, a line feed.

#include "calc/text/result_line.h"

#include <cstring>
#include <iterator>
#include <string_view>

#include "calc/text/six_decimal_text.h"

namespace {
constexpr std::string_view kLead = "P(x<X)=";
}  // namespace

// Nearly every line is short and is put together in one buffer, so that
// the string is made once.
std::string FormatResultLine(double probability) {
    using namespace kalmur;
    if (!HasShortNumberText(probability)) {
        return std::string(kLead) + NumberText(probability) + '\n';
    }
    char line[kLead.size() + kLongestShortNumberText + 1];
    char* end = std::end(line);
    *--end = '\n';
    char* start = WriteShortNumberText(probability, end) - kLead.size();
    std::memcpy(start, kLead.data(), kLead.size());
    return std::string(start, std::end(line));
}
