#include <cstdio>

#include "platform/operating_system.h"

namespace {

constexpr int kOk = 1;

// One line per box, so a log of a headless run stays line-oriented.
std::string OnOneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return line;
}

}  // namespace

// Boxes on Linux need the widget layer's presenter; without one (a program
// without a display) the box is written to stderr and counts as answered.
int operating_system::ShowDefaultMessageBox(void*, const std::string& text,
                                            const std::string& caption, unsigned) {
    std::fprintf(stderr, "%s: %s\n", OnOneLine(caption).c_str(), OnOneLine(text).c_str());
    std::fflush(stderr);
    return kOk;
}
