/*
 * Turns the calling thread's last error code into an EOSError, with the system's UTF-16
 * description trimmed and converted to UTF-8.
 */
#include "platform/widgets/win32/os_error.h"

#include <string>

#include "platform/exceptions.h"
#include "platform/win32/utf16.h"

namespace {

// The system's text for `code` in its own language, without the line break
// and period it ends with.
std::string SystemDescription(DWORD code) {
    wchar_t* buffer = nullptr;
    // The system allocates the buffer and stores its address through the cast pointer, hence
    // LocalFree below. No arguments are passed, so inserts such as %1 must stay unexpanded.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // When no description is found the buffer stays null and the length 0, which gives an empty
    // text.
    std::wstring text(buffer ? buffer : L"", length);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\r' || text.back() == L'\n' ||
                             text.back() == L'.')) {
        text.pop_back();
    }
    return Utf8FromUtf16(text);
}

}  // namespace

void RaiseLastOSError() {
    // Read before anything else, since a later system call could overwrite the code.
    const DWORD code = GetLastError();
    if (code == 0) throw EOSError(kUnexplainedOSErrorMessage);
    throw EOSError("システムエラー。コード：" + std::to_string(code) + ".\r\n" +
                   SystemDescription(code));
}
