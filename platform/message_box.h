#pragma once
// Modal message boxes. Every box goes to one installed presenter: the
// widget layer installs one that shows a real dialog on Linux (Qt's) and in
// the browser (the page's), tests install one that records. With none
// installed, the system's default shows it: on Windows the real
// MessageBoxW; elsewhere (a program without a display, or before the
// widget layer starts) one line on stderr, which counts as answered with
// OK.

#include <functional>
#include <string>
#include <string_view>

#include "platform/window_handle.h"

inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_TASKMODAL = 0x2000;
inline constexpr unsigned MB_SETFOREGROUND = 0x10000;

inline constexpr int IDOK = 1;

struct MessageBoxRequest {
    HWND owner;
    std::string text;
    std::string caption;
    unsigned flags;
};

using MessageBoxPresenter = std::function<int(const MessageBoxRequest&)>;

// Installs `presenter` for every later box and returns the one it replaces;
// an empty presenter restores the system's default.
MessageBoxPresenter InstallMessageBoxPresenter(MessageBoxPresenter presenter);

// Shows one box and returns the button that dismissed it; 0 when the box
// could not be shown.
int MessageBoxA(HWND owner, std::string_view text, std::string_view caption, unsigned flags);

// The box as one line on stderr, "caption: text" (the text alone under no
// caption), its line breaks written as blanks so that a log stays
// line-oriented: the box of a program without a display, and the last
// resort where no box can be shown. Allocates nothing, so it still works
// when memory has run out.
void WriteMessageLine(std::string_view caption, std::string_view text) noexcept;
