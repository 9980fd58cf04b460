// result_lines: the calculation behind "EXCUTE" for many entry pairs at once,
// so that two builds of it (Linux, and Windows under Wine) can be compared
// byte for byte.
//
// Input, on stdin: one pair a line, "λ<TAB>X" (any bytes but TAB and LF;
// a line without TAB is λ alone, X empty).
// Output, on stdout: one line a pair, "<outcome><TAB><notice>", where the
// outcome is the result line without its line feed, or the fault as
// "<class>: <message>", and the notice is 1 if the math-error notice was
// shown during the calculation, else 0.

#include <cstdio>
#include <string>
#include <string_view>

#include "calc/exponential_distribution.h"
#include "platform/exceptions.h"
#include "platform/message_box.h"

namespace {

struct FaultClass {
    bool (*is)(const Exception&);
    const char* name;
};

template <class Class>
bool Is(const Exception& exception) {
    return dynamic_cast<const Class*>(&exception) != nullptr;
}

// Most derived first.
constexpr FaultClass kFaultClasses[] = {
    {Is<EZeroDivide>, "EZeroDivide"},   {Is<EOverflow>, "EOverflow"},
    {Is<EInvalidOp>, "EInvalidOp"},     {Is<EUnderflow>, "EUnderflow"},
    {Is<EMathError>, "EMathError"},     {Is<EExternalException>, "EExternalException"},
    {Is<EExternal>, "EExternal"},       {Is<EAbort>, "EAbort"},
    {Is<EOSError>, "EOSError"},         {Is<EReadError>, "EReadError"},
};

const char* ClassName(const Exception& exception) {
    for (const FaultClass& faultClass : kFaultClasses) {
        if (faultClass.is(exception)) return faultClass.name;
    }
    return "Exception";
}

std::string Outcome(std::string_view lambdaText, std::string_view xText) {
    try {
        const double lambda = ParseReal(lambdaText);
        const double x = ParseReal(xText);
        std::string line = FormatResultLine(ExponentialCdf(lambda, x));
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return line;
    } catch (const Exception& exception) {
        return std::string(ClassName(exception)) + ": " + exception.Message();
    }
}

}  // namespace

// The whole input at once: a character at a time through the C library's
// stdio costs more than the calculation, under Wine several times more.
std::string ReadAll(std::FILE* stream) {
    std::string text;
    char block[1 << 16];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, stream)) > 0;) {
        text.append(block, n);
    }
    return text;
}

int main() {
    bool noticeShown = false;
    InstallMessageBoxPresenter([&noticeShown](const MessageBoxRequest&) {
        noticeShown = true;
        return IDOK;
    });
    const std::string input = ReadAll(stdin);
    std::string output;
    for (std::size_t start = 0, end; start < input.size(); start = end + 1) {
        end = input.find('\n', start);
        if (end == std::string::npos) break;  // a last line without LF is not a pair
        const std::string_view line = std::string_view(input).substr(start, end - start);
        const std::size_t tab = line.find('\t');
        noticeShown = false;
        output += tab == std::string_view::npos
            ? Outcome(line, "")
            : Outcome(line.substr(0, tab), line.substr(tab + 1));
        output += noticeShown ? "\t1\n" : "\t0\n";
    }
    std::fwrite(output.data(), 1, output.size(), stdout);
    return 0;
}
