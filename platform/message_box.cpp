/*
 * Sends each message box to the one presenter held here, or to the system's default while that is
 * empty. Installing swaps the presenter and hands back the old one, so a caller can put it back
 * later.
 */
#include "platform/message_box.h"

#include <cstdio>
#include <utility>

#include "platform/operating_system.h"

namespace {

MessageBoxPresenter& InstalledPresenter() {
    // Built on first use, so a box shown during another file's static initialisation finds an
    // empty presenter, not an unconstructed one.
    static MessageBoxPresenter presenter;
    return presenter;
}

void WriteOnOneLine(std::string_view text) noexcept {
    for (const char c : text) std::fputc(c == '\r' || c == '\n' ? ' ' : c, stderr);
}

}  // namespace

MessageBoxPresenter InstallMessageBoxPresenter(MessageBoxPresenter presenter) {
    return std::exchange(InstalledPresenter(), std::move(presenter));
}

int MessageBoxA(HWND owner, std::string_view text, std::string_view caption, unsigned flags) {
    MessageBoxRequest request{owner, std::string(text), std::string(caption), flags};
    const MessageBoxPresenter& presenter = InstalledPresenter();
    if (presenter) return presenter(request);
    return operating_system::ShowDefaultMessageBox(request.owner, request.text, request.caption,
                                                   request.flags);
}

void WriteMessageLine(std::string_view caption, std::string_view text) noexcept {
    if (!caption.empty()) {
        WriteOnOneLine(caption);
        std::fputs(": ", stderr);
    }
    WriteOnOneLine(text);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}
