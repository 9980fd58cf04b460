/*
 * Keys are posted to the focused window and then pumped through HandleMessage on the calling
 * thread, which must be the one owning the windows. Posted messages leave the keyboard state
 * untouched, so it is set by hand around them.
 */
#include "support/win32/input.h"

#include <array>

#include "platform/widgets/win32/message_loop.h"

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) HandleMessage(message);
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        PumpMessages();
        // Checked after a pump and before the deadline, so even a zero timeout gets one try.
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Wakes on input or after 20 ms, so a condition that changes without a message is still
        // noticed.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

namespace {

struct Modifier {
    UINT flag;
    BYTE key;
};

constexpr std::array<Modifier, 3> kModifiers{
    {{MOD_SHIFT, VK_SHIFT}, {MOD_CONTROL, VK_CONTROL}, {MOD_ALT, VK_MENU}}};

void HoldModifiers(UINT modifiers) {
    BYTE state[256];
    GetKeyboardState(state);
    for (const Modifier& modifier : kModifiers) {
        // The high bit, 0x80, marks a key as down.
        state[modifier.key] = (modifiers & modifier.flag) ? 0x80 : 0;
    }
    SetKeyboardState(state);
}

}  // namespace

void PressKey(WORD key, UINT modifiers) {
    const HWND focus = GetFocus();
    HoldModifiers(modifiers);
    const UINT down = (modifiers & MOD_ALT) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    const UINT up = (modifiers & MOD_ALT) ? WM_SYSKEYUP : WM_KEYUP;
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(focus, down, key, 1 | scan);
    PumpMessages();
    // The focus is asked for again because the key going down may have moved it, as Tab does. Bits
    // 30 and 31 mark a key that was down and is now released.
    PostMessageW(GetFocus(), up, key, 1 | scan | (1LL << 30) | (1LL << 31));
    PumpMessages();
    HoldModifiers(0);
}
