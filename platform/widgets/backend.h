#pragma once
// Inside the layer only: what a backend provides to the shared half besides
// the members of the public classes. See README.md in this folder.

#include <optional>
#include <string>
#include <string_view>

#include "platform/widgets/font.h"

// The density the screen's text is laid out at, in pixels per inch: Qt
// reports its logical density (96 unless the system scales). Windows and
// the page answer 96 whatever the screen, as there each window scales for
// its monitor (the browser for its device pixels) by itself.
int ScreenPixelsPerInch();

// The height in pixels of a line of text in `font`, as the system measures
// it (ascent plus descent): what the form's TextHeight was stored from.
int TextHeight(const TFont& font);

// The text of the resource `name` embedded in the program, or nothing when
// there is none of that name.
std::optional<std::string> EmbeddedResourceText(std::string_view name);
