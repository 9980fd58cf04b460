#include "platform/message_box.h"

#include <utility>

#include "platform/operating_system.h"

namespace {

MessageBoxPresenter& InstalledPresenter() {
    static MessageBoxPresenter presenter;
    return presenter;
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
    if (presenter) return presenter(request);
    return operating_system::ShowDefaultMessageBox(request.owner, request.text,
                                                   request.caption, request.flags);
}
