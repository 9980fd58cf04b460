#include "app/error_box.h"

#include "platform/message_box.h"
#include "platform/widgets/application.h"

namespace {

// Single-byte characters up to "." already end a sentence or are blank.
constexpr unsigned char kLastEndingByte = 0x2E;

bool NeedsPeriod(std::string_view message) {
    if (message.empty()) return false;
    return static_cast<unsigned char>(message.back()) > kLastEndingByte;
}

}  // namespace

std::string WithPeriod(std::string_view message) {
    std::string text(message);
    if (NeedsPeriod(message)) text += '.';
    return text;
}

void ShowException(const Exception& exception) {
    MessageBoxA(Application->Handle(), WithPeriod(exception.Message()), Application->Title(),
                MB_OK | MB_ICONERROR);
}

void ShowCaughtException() {
    try {
        throw;
    } catch (const Exception& exception) {
        ShowException(exception);
    } catch (...) {
        ShowException(Exception(""));
    }
}
