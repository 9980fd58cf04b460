#pragma once
// How a test works the real window as a person would, whatever the backend:
// tests/support/<backend>/window_driver.cpp does it through the toolkit's
// own input, so a test written against these runs on every backend.

#include <string_view>

#include "platform/widgets/control.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"

// Waits until `form` is the active window; false if it never becomes one.
bool WaitForActiveWindow(TCustomForm& form);

// Replaces the box's text with `text`, typed key by key.
void TypeInto(TEdit& edit, std::string_view text);

// A click of the left mouse button in the middle of `control`.
void ClickWithMouse(const TControl& control);

// Handles the events already waiting.
void ProcessPendingEvents();
