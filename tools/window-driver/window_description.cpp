/*
 * Turns a window handle into a JSON object, for windows in general and for message boxes. Both
 * descriptions gather their values through the window_reading functions and direct Win32 calls,
 * then chain them into a JsonObject. Text that could not be fetched becomes JSON null, which keeps
 * it apart from an empty text. The values are read one after another, so a window that changes
 * meanwhile can be described in a mix of states.
 */
#include "window_description.h"

#include <initializer_list>
#include <vector>

#include "json_writer.h"
#include "utf.h"
#include "window_reading.h"

namespace driver {
namespace {

std::string NumberArray(std::initializer_list<long> numbers) {
    std::string json = "[";
    for (const long number : numbers) {
        if (json.size() > 1) json += ", ";
        json += std::to_string(number);
    }
    return json + "]";
}

// Gives left, top, width and height: edges 10, 20, 110, 70 become [10, 20, 100, 50].
std::string Rect(const RECT& rect) {
    return NumberArray({rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top});
}

long long Handle(HWND window) { return static_cast<long long>(reinterpret_cast<INT_PTR>(window)); }

std::string TextOrNull(HWND window) {
    const auto text = TextOf(window);
    return text ? JsonString(ToUtf8(*text)) : "null";
}

// The executable's full path, or "" when the process cannot be asked.
std::string ProgramOf(DWORD process) {
    // The limited right is enough for the image name and is granted for more processes than the
    // full query right.
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (handle == nullptr) return {};
    std::wstring path(32768, L'\0');  // the longest path Windows knows
    DWORD size = static_cast<DWORD>(path.size());
    // size goes in as the buffer's capacity and comes back as the path's length without the
    // terminator, which the resize below relies on.
    const bool known = QueryFullProcessImageNameW(handle, 0, path.data(), &size);
    CloseHandle(handle);
    path.resize(known ? size : 0);
    return ToUtf8(path);
}

// The type of a Static is a number in the low style bits, not a flag, so it is masked out and
// compared whole: SS_ICON is 3, and testing its bits alone would also match SS_RIGHT, which is 2.
bool ShowsIcon(HWND control) {
    return (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

}  // namespace

std::string DescribeWindow(HWND window) {
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    RECT client{};
    GetClientRect(window, &client);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    JsonObject json;
    // The style goes out unsigned because WS_POPUP is the top bit: alone it gives 2147483648, not
    // a negative number.
    json.AddNumber("hwnd", Handle(window))
        .AddText("class", ToUtf8(ClassOf(window)))
        .Add("text", TextOrNull(window))
        .AddNumber("id", GetDlgCtrlID(window))
        .AddNumber("style", static_cast<unsigned long>(style))
        .Add("rect", Rect(ScreenRect(window)))
        .Add("client", NumberArray({client.right, client.bottom}));
    // Without WS_CHILD, GetParent may return an owner or null, and a place relative to that would
    // mean something else.
    if (style & WS_CHILD) json.Add("place", Rect(RectInParent(window)));
    json.AddBool("visible", IsWindowVisible(window))
        .AddBool("enabled", IsWindowEnabled(window))
        .AddBool("minimized", IsIconic(window))
        .AddBool("maximized", IsZoomed(window))
        .AddNumber("owner", Handle(GetWindow(window, GW_OWNER)))
        .AddNumber("pid", process)
        .AddText("program", ProgramOf(process));
    return json.Close();
}

// This is the class Windows gives to dialogs in general, so other dialogs match too.
bool IsMessageBox(HWND window) { return ClassOf(window) == L"#32770"; }

std::string DescribeMessageBox(HWND box) {
    std::string text = "null";
    std::vector<std::string> buttons;
    bool icon = false;
    for (HWND child : ChildWindows(box)) {
        if (!IsWindowVisible(child)) continue;
        const std::wstring kind = ClassOf(child);
        if (kind == L"Static" && ShowsIcon(child)) {
            icon = true;
        } else if (kind == L"Static") {
            // With several visible Statics that are not icons, the last one in child order gives
            // the text.
            text = TextOrNull(child);
        } else if (kind == L"Button") {
            buttons.push_back(TextOrNull(child));
        }
    }
    // A modal box normally disables its owner while it is open. owner_enabled is also false when
    // there is no owner, so read it together with the owner's number.
    HWND owner = GetWindow(box, GW_OWNER);
    JsonObject json;
    json.AddNumber("hwnd", Handle(box))
        .Add("caption", TextOrNull(box))
        .Add("text", text)
        .Add("buttons", JsonArray(buttons.data(), buttons.data() + buttons.size()))
        .AddBool("icon", icon)
        .AddNumber("owner", Handle(owner))
        .AddBool("owner_enabled", owner != nullptr && IsWindowEnabled(owner));
    return json.Close();
}

}  // namespace driver
