// Windows described as JSON objects, the driver's answers.
#pragma once

#include <windows.h>

#include <string>

namespace driver {

// {"hwnd", "class", "text", "id", "style", "rect": [left, top, width, height]
//  on the screen, "client": [width, height], "place": the rect in the
// parent's client area (children only), "visible", "enabled", "minimized",
// "maximized", "owner", "pid", "program": the path of its executable}
std::string DescribeWindow(HWND window);

// A message box: a top-level "#32770" whose text is a Static child.
// {"hwnd", "caption", "text", "buttons": [texts], "icon": bool, "owner",
//  "owner_enabled"}
bool IsMessageBox(HWND window);
std::string DescribeMessageBox(HWND box);

}  // namespace driver
