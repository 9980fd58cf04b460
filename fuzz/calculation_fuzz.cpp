// Arbitrary bytes through the conversion and the whole calculation. The
// first NUL byte, if any, splits the input into the lambda and X texts;
// without one, both texts are the whole input. Any crash, sanitizer report
// or broken promise below is a finding.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/calculation.h"
#include "platform/exceptions.h"
#include "platform/message_box.h"

namespace {

void Require(bool promise) {
    if (!promise) std::abort();
}

bool IsPlainInteger(std::string_view text) {
    return !text.empty() && text.size() <= 15 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

void CheckLine(const std::string& line) {
    Require(line.size() <= 55);
    Require(line.starts_with("P(x<X)=") && line.ends_with("\n"));
}

void CheckParse(std::string_view text) {
    try {
        const double value = ParseReal(text);
        const double again = ParseReal(text);
        Require(std::memcmp(&value, &again, sizeof value) == 0);
        // Up to 15 digits is an integer every double holds exactly.
        if (IsPlainInteger(text)) Require(value == std::strtod(std::string(text).c_str(), nullptr));
        CheckLine(FormatResultLine(value));
    } catch (const EOverflow&) {
        // a text beyond the extended range
    }
}

void CheckCalculation(std::string_view lambdaText, std::string_view xText) {
    try {
        const double lambda = ParseReal(lambdaText);
        const double x = ParseReal(xText);
        const double p = ExponentialCdf(lambda, x);
        if (lambda > 0 && std::isfinite(lambda) && std::isfinite(x)) {
            Require(p >= 0.0 && p <= 1.0);
        }
        CheckLine(FormatResultLine(p));
    } catch (const EMathError&) {
        // EZeroDivide, EInvalidOp, EOverflow: reported by the error box
    }
}

}  // namespace

// The math-error notice would otherwise write to stderr on every overflow.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InstallMessageBoxPresenter([](const MessageBoxRequest&) { return IDOK; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view lambdaText = input.substr(0, split);
    const std::string_view xText =
        split == std::string_view::npos ? input : input.substr(split + 1);
    CheckParse(input);
    CheckCalculation(lambdaText, xText);
    return 0;
}
