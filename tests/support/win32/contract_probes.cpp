// The contract's probes on Windows: system windows, the system's colours
// (which Windows's dark settings and themes change), and what the form
// paints for its client area.

#include <array>

#include "contract/backend_probes.h"
#include "platform/widgets/win32/native_window.h"

bool NamesWindow(HWND handle) { return IsWindow(handle) != FALSE; }

TControl* ControlOnTopAt(const TCustomForm& form, int x, int y) {
    const HWND window = form.Native().window;
    const int dpi = WindowDpi(window);
    // The first child in the stacking order that holds the point.
    const HWND child =
        ChildWindowFromPointEx(window, POINT{ToPhysical(x, dpi), ToPhysical(y, dpi)}, CWP_ALL);
    for (TControl* control : form.Controls()) {
        if (child && control->Native().window == child) return control;
    }
    return nullptr;
}

// Where the edit control draws the first character of a short text: at its
// left margin, or well inside when it aligns the text right.
bool ShowsTextOnTheRight(const TEdit& edit) {
    const HWND window = edit.Native().window;
    RECT client;
    GetClientRect(window, &client);
    const auto first = static_cast<short>(LOWORD(SendMessageW(window, EM_POSFROMCHAR, 0, 0)));
    return first > client.right / 4;
}

namespace {

constexpr std::array<int, 4> kSchemeColors{COLOR_BTNFACE, COLOR_WINDOW, COLOR_WINDOWTEXT,
                                           COLOR_BTNTEXT};
constexpr std::array<COLORREF, 4> kDarkColors{RGB(45, 45, 45), RGB(30, 30, 30), RGB(240, 240, 240),
                                              RGB(240, 240, 240)};

std::array<COLORREF, 4>& ColorsBefore() {
    static std::array<COLORREF, 4> colors{};
    return colors;
}

}  // namespace

bool EnterDarkScheme() {
    for (std::size_t i = 0; i < kSchemeColors.size(); ++i)
        ColorsBefore()[i] = GetSysColor(kSchemeColors[i]);
    return SetSysColors(static_cast<int>(kSchemeColors.size()), kSchemeColors.data(),
                        kDarkColors.data()) != FALSE;
}

void LeaveDarkScheme() {
    SetSysColors(static_cast<int>(kSchemeColors.size()), kSchemeColors.data(),
                 ColorsBefore().data());
}

// The form prints its client area, background first, into a white bitmap.
bool LooksDark(TCustomForm& form) {
    const HWND window = form.Native().window;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    const RECT area{0, 0, 8, 8};
    FillRect(memory, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(memory), PRF_ERASEBKGND | PRF_CLIENT);
    const COLORREF drawn = GetPixel(memory, 2, 2);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return GetRValue(drawn) + GetGValue(drawn) + GetBValue(drawn) < 3 * 128;
}

void AddBackendObservations(Observations&) {}
