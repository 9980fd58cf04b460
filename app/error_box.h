#pragma once
// The error box: how an exception is shown to the user. Showing it never
// fails in turn: the error path is where the program goes when something
// has failed already, and a second failure there must not end it.

#include <string>
#include <string_view>

#include "platform/exceptions.h"
#include "platform/window_handle.h"

// The text shown for `message`: "." is appended unless the message is empty
// or its last character is a single byte of 0x2E or below (the control
// characters, the blank, and "!" to "."). A message ending in a letter, a
// digit or a multi-byte character gets the period.
std::string WithPeriod(std::string_view message);

// Shows `text` under `caption` in a modal box with the stop icon and one OK
// button, owned by `owner`, and returns once it is dismissed. Where that
// box cannot be shown, a box without an owner shows it; where no box can be
// shown at all, one line on stderr (WriteMessageLine).
void ShowErrorBox(HWND owner, std::string_view caption, std::string_view text) noexcept;

// Shows `exception`'s message by the period rule in the error box, with the
// application title as caption, owned by the main window (by no window
// while the main window's own window cannot be made).
void ShowException(const Exception& exception) noexcept;

// Shows the exception in flight, inside a catch block: an Exception by
// ShowException, anything else as a box with no text.
void ShowCaughtException() noexcept;
