#include "app/error_box.h"

#include "platform/message_box.h"
#include "platform/widgets/application.h"

namespace {

// Single-byte characters up to "." already end a sentence or are blank.
constexpr unsigned char kLastEndingByte = 0x2E;

constexpr unsigned kErrorBoxFlags = MB_OK | MB_ICONERROR;

bool NeedsPeriod(std::string_view message) {
    if (message.empty()) return false;
    return static_cast<unsigned char>(message.back()) > kLastEndingByte;
}

// A box may fail like anything else: its presenter can throw (no memory
// for the dialog), the system's box answers 0 when it could not be made.
bool Shown(HWND owner, std::string_view caption, std::string_view text) noexcept {
    try {
        return MessageBoxA(owner, text, caption, kErrorBoxFlags) != 0;
    } catch (...) {
        return false;
    }
}

// The main window, made on demand: the failure being reported may be that
// its window could not be made, and asking again fails again.
HWND MainWindowOrNone() noexcept {
    try {
        return Application ? Application->Handle() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

std::string WithPeriod(std::string_view message) {
    std::string text(message);
    if (NeedsPeriod(message)) text += '.';
    return text;
}

void ShowErrorBox(HWND owner, std::string_view caption, std::string_view text) noexcept {
    if (Shown(owner, caption, text)) return;
    if (owner && Shown(nullptr, caption, text)) return;
    WriteMessageLine(caption, text);
}

void ShowException(const Exception& exception) noexcept {
    const HWND owner = MainWindowOrNone();
    try {
        ShowErrorBox(owner, Application ? Application->Title() : "",
                     WithPeriod(exception.Message()));
    } catch (...) {
        // Not even the text could be made (no memory): the message as it is.
        WriteMessageLine("", exception.Message());
    }
}

void ShowCaughtException() noexcept {
    try {
        throw;
    } catch (const Exception& exception) {
        ShowException(exception);
    } catch (...) {
        ShowException(Exception(""));
    }
}
