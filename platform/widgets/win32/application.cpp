#include "platform/widgets/application.h"

#include <windows.h>
#include <commctrl.h>

#include "platform/widgets/win32/accessibility.h"
#include "platform/widgets/win32/message_loop.h"
#include "platform/widgets/win32/native_window.h"
#include "platform/widgets/win32/os_error.h"
#include "platform/widgets/window_making.h"
#include "platform/widgets/window_procedure.h"
#include "platform/win32/utf16.h"

namespace {

constexpr wchar_t kApplicationWindowClass[] = L"TApplication";

void RegisterApplicationWindowClass(HICON icon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = ProgramInstance();
    windowClass.hIcon = icon;
    windowClass.lpszClassName = kApplicationWindowClass;
    RegisterClassExW(&windowClass);  // already registered by an earlier object: fine
}

}  // namespace

struct TApplication::Toolkit {
    // The application window: zero-sized, never shown, its text the title.
    HWND window = nullptr;
};

TApplication::TApplication(std::string title, std::string_view iconResource)
    : TComponent(nullptr), toolkit_(std::make_unique<Toolkit>()), title_(std::move(title)) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const HICON icon = LoadIconW(ProgramInstance(), Utf16FromUtf8(iconResource).c_str());
    RegisterApplicationWindowClass(icon);
    MakeNativeWindow([this] {
        toolkit_->window =
            CreateWindowExW(0, kApplicationWindowClass, Utf16FromUtf8(title_).c_str(),
                            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                            nullptr, nullptr, ProgramInstance(), nullptr);
        if (!toolkit_->window) RaiseLastOSError();
        StartAccessibility();
    });
    Application = this;
}

TApplication::~TApplication() {
    DestroyComponents();  // the forms go while the application window still exists
    DestroyWindow(toolkit_->window);
    StopAccessibility();
    Ended();
}

// Windows matches a program's windows to its shortcut by itself.
void TApplication::SetDesktopEntry(std::string_view) {}

HWND TApplication::Handle() const { return mainForm_ ? mainForm_->Handle() : toolkit_->window; }

void TApplication::Run() {
    MSG message;
    // GetMessageW waits when the queue is empty, and returns 0 for WM_QUIT
    // (-1 only for a bad argument).
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        try {
            HandleMessage(message);
        } catch (...) {
            HandleCaughtException();
        }
    }
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::CancelMouseCapture() {
    if (const HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
}
