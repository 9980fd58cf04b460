#pragma once
// Watches for the next real message box of a thread from another thread,
// records what it shows and answers it with OK, as a person reading it
// would. The thread that shows the box sits in the box's own loop meanwhile.

#include <windows.h>

#include <future>
#include <string>

struct SeenBox {
    bool found = false;
    std::wstring caption;
    std::wstring text;  // the box's message
    HWND owner = nullptr;
    bool hasIcon = false;  // an icon beside the text
    int buttons = 0;
    bool windowEnabled = true;  // the window given to the watcher, while the box shows
};

// Starts watching the thread `threadId` for a "#32770" box; `window` is the
// program's main window, whose enabled state is recorded. Gives up after
// ten seconds (found stays false).
std::future<SeenBox> AnswerNextBox(DWORD threadId, HWND window);
