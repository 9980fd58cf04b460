// result_lines: the calculation behind "EXCUTE" for many entry pairs at once,
// so that two builds of it (Linux, and Windows under Wine) can be compared
// byte for byte.
//
// Input, on stdin: one pair a line, "λ<TAB>X" (any bytes but TAB and LF).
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
    {Is<Exception>, "Exception"},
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

int main() {
    bool noticeShown = false;
    InstallMessageBoxPresenter([&noticeShown](const MessageBoxRequest&) {
        noticeShown = true;
        return IDOK;
    });
    std::string line;
    for (int c; (c = std::getchar()) != EOF;) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        const std::size_t tab = line.find('\t');
        const std::string_view pair(line);
        noticeShown = false;
        const std::string outcome = tab == std::string::npos
            ? Outcome(pair, "")
            : Outcome(pair.substr(0, tab), pair.substr(tab + 1));
        std::printf("%s\t%d\n", outcome.c_str(), noticeShown ? 1 : 0);
        line.clear();
    }
    return 0;
}
