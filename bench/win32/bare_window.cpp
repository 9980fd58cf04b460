// The yardstick for the calculator's start-up under Windows: the same ten
// controls in the same places, texts, styles and faces as kalmur.exe shows
// them (its layout fitted to the measured height of "0", 13 pixels here),
// made with plain Win32 calls and nothing else: no form definition, no
// icon, no version, no accessibility events, no checks. It shares only the
// manifest (bare_window.rc), so both get the same common controls, and a
// loop through the dialog manager, so both answer the same keys.

#include <windows.h>

namespace {

constexpr wchar_t kFace[] = L"ＭＳ Ｐゴシック";

struct LabelRow {
    const wchar_t* text;
    int left, top;
    int height;  // negative: the characters' height without internal leading
    bool bold, italic;
};

// In painting order; each label sizes itself to its text.
constexpr LabelRow kLabels[] = {
    {L"指数分布：f(x)=(1/λ)・e ", 26, 35, -27, true, true},
    {L"λ=", 69, 113, -23, true, false},
    {L"X=", 199, 113, -23, true, false},
    {L"", 78, 147, -23, true, false},
    {L"", 78, 182, -23, false, false},
    {L"-x/λ", 295, 26, -16, true, true},
};

struct ControlRow {
    const wchar_t* className;
    const wchar_t* text;
    DWORD style, extendedStyle;
    int left, top, width, height;
};

// In tab order, above every label.
constexpr ControlRow kControls[] = {
    {L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT, WS_EX_CLIENTEDGE, 104, 113, 88, 21},
    {L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT, WS_EX_CLIENTEDGE, 225, 113, 88, 21},
    {L"BUTTON", L"EXCUTE", WS_TABSTOP | BS_PUSHBUTTON, 0, 156, 69, 62, 27},
    {L"BUTTON", L"EXIT", WS_TABSTOP | BS_PUSHBUTTON, 0, 78, 69, 62, 27},
};

constexpr int kWindowFontHeight = -13;

HFONT Face(int height, bool bold, bool italic) {
    return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE,
                       SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, kFace);
}

HWND Child(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style,
           DWORD extendedStyle, RECT place, HFONT font) {
    HWND child = CreateWindowExW(extendedStyle, className, text,
                                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, place.left,
                                 place.top, place.right - place.left, place.bottom - place.top,
                                 parent, nullptr, nullptr, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

// A label's box is its text's size in its font; an empty text measures as one blank.
RECT LabelBox(HDC device, const LabelRow& row, HFONT font) {
    const wchar_t* text = row.text[0] != L'\0' ? row.text : L" ";
    HGDIOBJ previous = SelectObject(device, font);
    RECT box{0, 0, 0, 0};
    DrawTextW(device, text, -1, &box, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(device, previous);
    OffsetRect(&box, row.left, row.top);
    return box;
}

// Returns the first entry box, which takes the focus as the calculator's does.
HWND AddControls(HWND window) {
    HDC device = GetDC(window);
    for (const LabelRow& row : kLabels) {
        HFONT font = Face(row.height, row.bold, row.italic);
        Child(window, L"STATIC", row.text, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0,
              LabelBox(device, row, font), font);
    }
    ReleaseDC(window, device);
    HFONT windowFont = Face(kWindowFontHeight, true, false);
    HWND first = nullptr;
    for (const ControlRow& row : kControls) {
        HWND control =
            Child(window, row.className, row.text, row.style, row.extendedStyle,
                  RECT{row.left, row.top, row.left + row.width, row.top + row.height}, windowFont);
        if (first == nullptr) first = control;
    }
    return first;
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);

    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"KALMUR", WS_OVERLAPPEDWINDOW, 470,
                                  226, 357, 252, nullptr, nullptr, instance, nullptr);
    HWND first = AddControls(window);
    ShowWindow(window, show);
    SetFocus(first);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
