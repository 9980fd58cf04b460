#pragma once
// The application title, the error box's caption, comes from the name of
// the program's file:
//
//   /usr/bin/kalmur -> "kalmur"     KALMUR -> "Kalmur"
//   KALMUR.V2 -> "Kalmur"           (no dot: the whole name)

#include <string>
#include <string_view>

// The file name of `modulePath` without its directory, cut before its first
// ".", with every character after the first in lower case. Only ASCII
// letters change case; other characters stay as they are.
std::string ApplicationTitle(std::string_view modulePath);
