#pragma once
// Window styles read and written through a window handle: GetWindowLongA and
// SetWindowLongA with GWL_STYLE, and the one style bit the program uses,
// ES_RIGHT (an entry box shows its text flush with its right edge). On
// Windows they are the system's own calls; elsewhere the backend provides
// them with the same meaning.

#ifdef _WIN32
#include "platform/widgets/win32/window_long.h"
#elif defined(__EMSCRIPTEN__)
#include "platform/widgets/web/window_long.h"
#else
#include "platform/widgets/qt/window_long.h"
#endif
