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
#include <vector>

#include "calc/calculation.h"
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
    {Is<EZeroDivide>, "EZeroDivide"}, {Is<EOverflow>, "EOverflow"},
    {Is<EInvalidOp>, "EInvalidOp"},   {Is<EUnderflow>, "EUnderflow"},
    {Is<EMathError>, "EMathError"},   {Is<EExternalException>, "EExternalException"},
    {Is<EExternal>, "EExternal"},     {Is<EAbort>, "EAbort"},
    {Is<EOSError>, "EOSError"},       {Is<EReadError>, "EReadError"},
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

// Pairs are read and answered a block at a time: a character at a time
// through the C library's stdio costs more than the calculation (under Wine
// several times more), and a whole run at once would hold gigabytes.
class PairReader {
public:
    // The pairs of the next block, each line without its LF; empty at the
    // end of input. A last line without LF is not a pair.
    std::vector<std::string_view> NextLines() {
        buffer_.erase(0, consumed_);
        consumed_ = 0;
        char block[1 << 16];
        std::size_t lastFeed;
        do {
            const std::size_t n = std::fread(block, 1, sizeof block, stdin);
            if (n == 0) break;
            buffer_.append(block, n);
            lastFeed = buffer_.rfind('\n');
        } while (lastFeed == std::string::npos);
        std::vector<std::string_view> lines;
        for (std::size_t start = 0, end; (end = buffer_.find('\n', start)) != std::string::npos;
             start = end + 1) {
            lines.push_back(std::string_view(buffer_).substr(start, end - start));
            consumed_ = end + 1;
        }
        return lines;
    }

private:
    std::string buffer_;
    std::size_t consumed_ = 0;
};

}  // namespace

int main() {
    bool noticeShown = false;
    InstallMessageBoxPresenter([&noticeShown](const MessageBoxRequest&) {
        noticeShown = true;
        return IDOK;
    });
    PairReader reader;
    for (auto lines = reader.NextLines(); !lines.empty(); lines = reader.NextLines()) {
        std::string output;
        for (const std::string_view line : lines) {
            const std::size_t tab = line.find('\t');
            noticeShown = false;
            output += tab == std::string_view::npos
                          ? Outcome(line, "")
                          : Outcome(line.substr(0, tab), line.substr(tab + 1));
            output += noticeShown ? "\t1\n" : "\t0\n";
        }
        std::fwrite(output.data(), 1, output.size(), stdout);
    }
    return 0;
}
