/*
 * Carries out the driver's commands on the windows of other programs, each a function that takes
 * text arguments, returns its answer as text and reports failure by throwing. FindCommand looks
 * the function up by name in one table, from which UsageText is also built. The functions index
 * their arguments without checking how many there are, so a caller must first hold the count
 * against the table's. Commands that wait share WaitFor, where an empty answer means "not yet"; a
 * probe with nothing to describe therefore answers "true".
 */
#include "commands.h"

#include <windows.h>

#include <chrono>
#include <stdexcept>

#include "json_writer.h"
#include "shortcut_reading.h"
#include "utf.h"
#include "window_description.h"
#include "window_reading.h"

namespace driver {
namespace {

using Clock = std::chrono::steady_clock;
constexpr DWORD kPollMilliseconds = 20;

// Base 0 takes both "0x1F4" and "500" as the same handle, and reads a leading 0 as octal. Whether
// the window exists is not asked here, since WaitGone needs handles of windows that may have gone.
HWND AnyHandle(const std::wstring& text) {
    wchar_t* end = nullptr;
    const unsigned long long value = wcstoull(text.c_str(), &end, 0);
    // Empty text needs its own test: nothing is parsed, yet `end` points at the terminator just as
    // after a full match.
    if (text.empty() || *end != L'\0')
        throw std::runtime_error("not a window handle: " + ToUtf8(text));
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(value));
}

// The handle of a window that exists.
HWND Handle(const std::wstring& text) {
    HWND window = AnyHandle(text);
    if (!IsWindow(window)) throw std::runtime_error("no such window: " + ToUtf8(text));
    return window;
}

// Decimal only. Zero is accepted, and makes WaitFor probe once without sleeping.
std::chrono::milliseconds Milliseconds(const std::wstring& text) {
    wchar_t* end = nullptr;
    const long value = wcstol(text.c_str(), &end, 10);
    if (text.empty() || *end != L'\0' || value < 0) {
        throw std::runtime_error("not a number of milliseconds: " + ToUtf8(text));
    }
    return std::chrono::milliseconds(value);
}

// Polls `probe` until it gives a non-empty answer or the time is up.
template <class Probe>
std::string WaitFor(const std::wstring& timeout, const std::string& what, Probe probe) {
    // Parsed before the first probe, so a malformed time fails at once even if the condition
    // already holds.
    const Clock::time_point deadline = Clock::now() + Milliseconds(timeout);
    for (;;) {
        std::string answer = probe();
        if (!answer.empty()) return answer;
        // Tested after the probe, so the condition gets one more look after the last sleep. With
        // 50 ms the probes fall at about 0, 20, 40 and 60 ms, and the wait fails after the one at
        // 60.
        if (Clock::now() >= deadline) {
            throw std::runtime_error("waited " + ToUtf8(timeout) + " ms for " + what);
        }
        Sleep(kPollMilliseconds);
    }
}

// A thread may have no focused or active window; that is an answer, not a failure.
std::string Describe(HWND window) { return window ? DescribeWindow(window) : "null"; }

std::string DescribeAll(const std::vector<HWND>& windows) {
    std::vector<std::string> described;
    for (HWND window : windows) described.push_back(DescribeWindow(window));
    return JsonArray(described.data(), described.data() + described.size());
}

HWND FirstMessageBox() {
    for (HWND window : VisibleTopLevelWindows()) {
        if (IsMessageBox(window)) return window;
    }
    return nullptr;
}

std::string Windows(const Arguments&) { return DescribeAll(VisibleTopLevelWindows()); }

std::string WaitWindow(const Arguments& arguments) {
    return WaitFor(arguments[1], "a window titled " + ToUtf8(arguments[0]), [&]() -> std::string {
        for (HWND window : VisibleTopLevelWindows()) {
            // A message box often carries the title of the program's window, and would otherwise
            // be taken for it.
            if (!IsMessageBox(window) && TitleOf(window) == arguments[0])
                return DescribeWindow(window);
        }
        return {};
    });
}

// An installer's own window is a dialog too, but owned by no window;
// the message boxes it shows are owned by it and carry its title.
std::string WaitDialog(const Arguments& arguments) {
    return WaitFor(arguments[1], "a dialog titled " + ToUtf8(arguments[0]), [&]() -> std::string {
        for (HWND window : VisibleTopLevelWindows()) {
            if (IsMessageBox(window) && GetWindow(window, GW_OWNER) == nullptr &&
                TitleOf(window) == arguments[0])
                return DescribeWindow(window);
        }
        return {};
    });
}

std::string Window(const Arguments& arguments) { return DescribeWindow(Handle(arguments[0])); }

std::string Children(const Arguments& arguments) {
    return DescribeAll(ChildWindows(Handle(arguments[0])));
}

std::string Text(const Arguments& arguments) {
    const auto text = TextOf(Handle(arguments[0]));
    // Only a text that could not be had is a failure; an empty one is returned as an empty string.
    if (!text) throw std::runtime_error("the window did not give its text");
    return JsonString(ToUtf8(*text));
}

std::string WaitText(const Arguments& arguments) {
    // The handle is checked once, before the wait. While polling, a text that cannot be had equals
    // no expected text, so the wait goes on until its time is up.
    HWND window = Handle(arguments[0]);
    return WaitFor(arguments[2], "the text " + JsonString(ToUtf8(arguments[1])),
                   [&]() -> std::string { return TextOf(window) == arguments[1] ? "true" : ""; });
}

std::string SetTextCommand(const Arguments& arguments) {
    if (!SetText(Handle(arguments[0]), arguments[1])) throw std::runtime_error("WM_SETTEXT failed");
    return "true";
}

// Posted, never sent: a click may open a modal box, and a sent message
// would not return until that box is dismissed.
std::string Post(const Arguments& arguments, UINT message) {
    // Success means only that the message was queued. What it brings about has to be waited for,
    // with wait-box or wait-gone for example.
    if (!PostMessageW(Handle(arguments[0]), message, 0, 0))
        throw std::runtime_error("PostMessageW failed");
    return "true";
}

// BM_CLICK is a button's message, so the handle must be the button's own, not that of the window
// around it.
std::string Click(const Arguments& arguments) { return Post(arguments, BM_CLICK); }
// The window may ask first or refuse, as when its user closes it.
std::string Close(const Arguments& arguments) { return Post(arguments, WM_CLOSE); }

std::string Focus(const Arguments& arguments) {
    return Describe(FocusOfThread(Handle(arguments[0])));
}
std::string Active(const Arguments& arguments) {
    return Describe(ActiveOfThread(Handle(arguments[0])));
}

std::string WaitFocus(const Arguments& arguments) {
    HWND control = Handle(arguments[0]);
    // Focus belongs to a thread's input state, so the thread asked is the control's own.
    return WaitFor(arguments[1], "the focus in " + ToUtf8(arguments[0]), [&]() -> std::string {
        return FocusOfThread(control) == control ? "true" : "";
    });
}

std::string WaitActive(const Arguments& arguments) {
    HWND window = Handle(arguments[0]);
    return WaitFor(arguments[1], "the window " + ToUtf8(arguments[0]) + " to be active",
                   [&]() -> std::string { return ActiveOfThread(window) == window ? "true" : ""; });
}

std::string WaitBox(const Arguments& arguments) {
    // Takes the first visible box whoever owns it; when several programs may show one, wait-box-of
    // tells them apart by owner.
    return WaitFor(arguments[0], "a message box", []() -> std::string {
        HWND box = FirstMessageBox();
        return box ? DescribeMessageBox(box) : "";
    });
}

std::string WaitBoxOf(const Arguments& arguments) {
    HWND owner = Handle(arguments[0]);
    return WaitFor(arguments[1], "a message box of " + ToUtf8(arguments[0]), [&]() -> std::string {
        for (HWND window : VisibleTopLevelWindows()) {
            if (IsMessageBox(window) && GetWindow(window, GW_OWNER) == owner)
                return DescribeMessageBox(window);
        }
        return {};
    });
}

// Holds as soon as one poll finds no box. Run straight after a click, it can succeed before the
// box has opened, so wait for the box first.
std::string WaitNoBox(const Arguments& arguments) {
    return WaitFor(arguments[0], "no message box",
                   []() -> std::string { return FirstMessageBox() ? "" : "true"; });
}

std::string WaitGone(const Arguments& arguments) {
    // The window may be gone before the command starts, which is success here; Handle would throw
    // instead.
    HWND window = AnyHandle(arguments[0]);
    return WaitFor(arguments[1], "the window to go",
                   [&]() -> std::string { return IsWindow(window) ? "" : "true"; });
}

std::string Shortcut(const Arguments& arguments) { return DescribeShortcut(arguments[0]); }

// Message boxes and the focus come and go with the program's own timing:
// the waiting commands poll inside one run of the driver.
constexpr Command kCommands[] = {
    {L"windows", "", 0, Windows},
    {L"wait-window", "TITLE MS", 2, WaitWindow},
    {L"wait-dialog", "TITLE MS", 2, WaitDialog},
    {L"window", "HWND", 1, Window},
    {L"children", "HWND", 1, Children},
    {L"text", "HWND", 1, Text},
    {L"wait-text", "HWND TEXT MS", 3, WaitText},
    {L"set-text", "HWND TEXT", 2, SetTextCommand},
    {L"click", "HWND", 1, Click},
    {L"close", "HWND", 1, Close},
    {L"focus", "HWND", 1, Focus},
    {L"active", "HWND", 1, Active},
    {L"wait-focus", "HWND MS", 2, WaitFocus},
    {L"wait-active", "HWND MS", 2, WaitActive},
    {L"wait-box", "MS", 1, WaitBox},
    {L"wait-box-of", "OWNER-HWND MS", 2, WaitBoxOf},
    {L"wait-no-box", "MS", 1, WaitNoBox},
    {L"wait-gone", "HWND MS", 2, WaitGone},
    {L"shortcut", "LNK-PATH", 1, Shortcut},
};

}  // namespace

// The match is exact, case included. The pointer leads into the constant table, so it stays valid
// and is not to be freed; null means an unknown name.
const Command* FindCommand(const std::wstring& name) {
    for (const Command& command : kCommands) {
        if (name == command.name) return &command;
    }
    return nullptr;
}

std::string UsageText() {
    std::string usage = "usage: window_driver COMMAND [ARGUMENT...] [; COMMAND ...]\ncommands:\n";
    // One line a command, such as "  wait-box-of OWNER-HWND MS"; a command added to the table
    // appears here by itself.
    for (const Command& command : kCommands) {
        usage += "  " + ToUtf8(command.name) + " " + command.arguments + "\n";
    }
    return usage;
}

}  // namespace driver
