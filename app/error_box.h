#pragma once
// The error box: how an exception is shown to the user.

#include <string>
#include <string_view>

#include "platform/exceptions.h"

// The text shown for `message`: "." is appended unless the message is empty
// or its last character is a single byte of 0x2E or below (the control
// characters, the blank, and "!" to "."). A message ending in a letter, a
// digit or a multi-byte character gets the period.
std::string WithPeriod(std::string_view message);

// Shows `exception`'s message by the period rule in a modal box with the
// application title as caption, the stop icon and one OK button, owned by
// the main window. Returns once it is dismissed.
void ShowException(const Exception& exception);

// Shows the exception in flight, inside a catch block: an Exception by
// ShowException, anything else as a box with no text.
void ShowCaughtException();
