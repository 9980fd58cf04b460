#include "platform/message_box.h"

#include <cstdio>
#include <utility>

namespace {

MessageBoxPresenter& InstalledPresenter() {
    static MessageBoxPresenter presenter;
    return presenter;
}

// One line per box, so a log of a headless run stays line-oriented.
std::string OnOneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return line;
}

int WriteToStandardError(const MessageBoxRequest& request) {
    std::fprintf(stderr, "%s: %s\n", OnOneLine(request.caption).c_str(),
                 OnOneLine(request.text).c_str());
    std::fflush(stderr);
    return IDOK;
}

}  // namespace

MessageBoxPresenter InstallMessageBoxPresenter(MessageBoxPresenter presenter) {
    return std::exchange(InstalledPresenter(), std::move(presenter));
}

int MessageBoxA(HWND owner, std::string_view text, std::string_view caption,
                unsigned flags) {
    MessageBoxRequest request{owner, std::string(text), std::string(caption),
                              flags};
    const MessageBoxPresenter& presenter = InstalledPresenter();
    return presenter ? presenter(request) : WriteToStandardError(request);
}
