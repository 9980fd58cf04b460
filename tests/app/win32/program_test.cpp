// kalmur.exe itself, started as a shell starts it: the title from its
// file's name, the show command from its start-up record, exit status 0
// when its window is closed, and a broken form definition a failed start.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/win32/window_text.h"

namespace {

// A built program as Windows names it (the build's path is a Unix one,
// which Wine shows as drive Z:).
std::wstring BuiltProgram(const char* built = KALMUR_EXECUTABLE) {
    std::wstring path = L"Z:";
    for (const char* c = built; *c; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return path;
}

struct Search {
    DWORD process;
    std::wstring className;
    HWND found = nullptr;
};

HWND FindWindowOf(DWORD process, const std::wstring& className) {
    Search search{process, className};
    EnumWindows(
        [](HWND window, LPARAM parameter) {
            auto& s = *reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != s.process || ClassOf(window) != s.className) return TRUE;
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A copy of kalmur.exe under another name, started and ended by the test.
class Program : public testing::Test {
protected:
    void TearDown() override {
        if (process_.hProcess) {
            TerminateProcess(process_.hProcess, 99);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        if (!copy_.empty()) DeleteFileW(copy_.c_str());
        if (!folder_.empty()) RemoveDirectoryW(folder_.c_str());
    }

    // Copies the program (kalmur.exe unless `built` names another) to a
    // folder of its own as `name`.
    void CopyAs(const std::wstring& name, const char* built = KALMUR_EXECUTABLE) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + L"kalmur-test-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(folder_.c_str(), nullptr);
        copy_ = folder_ + L"\\" + name;
        ASSERT_TRUE(CopyFileW(BuiltProgram(built).c_str(), copy_.c_str(), FALSE)) << GetLastError();
    }

    void Start(WORD showCommand) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = showCommand;
        std::wstring commandLine = L"\"" + copy_ + L"\"";
        ASSERT_TRUE(CreateProcessW(copy_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                   nullptr, folder_.c_str(), &startup, &process_))
            << GetLastError();
    }

    // Waits for a window of the program of that class, shown.
    HWND WaitForWindow(const std::wstring& className) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            const HWND window = FindWindowOf(process_.dwProcessId, className);
            if (window && (className == L"TApplication" || IsWindowVisible(window))) return window;
            if (WaitForSingleObject(process_.hProcess, 20) == WAIT_OBJECT_0) return nullptr;
        }
        return nullptr;
    }

    // The one error box of a failed start, captioned "Kalmur" and saying
    // `told` (in part), while no main window shows; OK ends the program
    // with status 1.
    void ExpectFailedStartInOneErrorBox(const wchar_t* told) {
        const HWND box = WaitForWindow(L"#32770");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(TextOf(box), L"Kalmur");
        std::wstring text;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (ClassOf(child) == L"Static") text += TextOf(child);
        }
        EXPECT_NE(text.find(told), std::wstring::npos);
        const HWND form = FindWindowOf(process_.dwProcessId, L"TForm");
        EXPECT_TRUE(!form || !IsWindowVisible(form));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(ExitStatus(), 1);
    }

    // Waits for the program to end; its exit status, or -1 if it does not.
    int ExitStatus() {
        if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0) return -1;
        DWORD status = 0;
        GetExitCodeProcess(process_.hProcess, &status);
        return static_cast<int>(status);
    }

    std::wstring copy_;
    std::wstring folder_;
    PROCESS_INFORMATION process_{};
};

struct Named {
    const wchar_t* file;
    const wchar_t* title;
};

void PrintTo(const Named& named, std::ostream* os) {
    for (const wchar_t* c = named.file; *c; ++c) *os << static_cast<char>(*c);
}

class Title : public Program, public testing::WithParamInterface<Named> {};

TEST_P(Title, FollowsTheFileNameAndClosingTheWindowEndsWithStatus0) {
    CopyAs(GetParam().file);
    Start(SW_SHOWNORMAL);
    const HWND form = WaitForWindow(L"TForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TextOf(FindWindowOf(process_.dwProcessId, L"TApplication")), GetParam().title);
    EXPECT_EQ(TextOf(form), L"KALMUR");
    PostMessageW(form, WM_CLOSE, 0, 0);
    EXPECT_EQ(ExitStatus(), 0);
}

constexpr Named kNames[] = {
    {L"KALMUR.exe", L"Kalmur"},
    {L"KALMUR.V2.EXE", L"Kalmur"},
    {L"kalmur.exe", L"kalmur"},
};

INSTANTIATE_TEST_SUITE_P(Program, Title, testing::ValuesIn(kNames));

struct Opening {
    WORD showCommand;
    bool maximised;
    bool minimised;
};

void PrintTo(const Opening& opening, std::ostream* os) {
    *os << "show command " << opening.showCommand;
}

class ShowCommand : public Program, public testing::WithParamInterface<Opening> {};

TEST_P(ShowCommand, DecidesHowTheMainWindowFirstOpens) {
    CopyAs(L"kalmur.exe");
    Start(GetParam().showCommand);
    const HWND form = WaitForWindow(L"TForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(IsZoomed(form) != FALSE, GetParam().maximised);
    EXPECT_EQ(IsIconic(form) != FALSE, GetParam().minimised);
    if (!GetParam().maximised && !GetParam().minimised) {
        RECT outer;
        GetWindowRect(form, &outer);
        EXPECT_EQ(outer.left, 470);
        EXPECT_EQ(outer.top, 226);
    }
    PostMessageW(form, WM_CLOSE, 0, 0);
    EXPECT_EQ(ExitStatus(), 0);
}

constexpr Opening kOpenings[] = {
    {SW_SHOWMAXIMIZED, true, false},
    {SW_SHOWMINNOACTIVE, false, true},
    {SW_SHOWDEFAULT, false, false},
    {SW_SHOWNORMAL, false, false},
};

INSTANTIATE_TEST_SUITE_P(Program, ShowCommand, testing::ValuesIn(kOpenings));

// ---- Screen density -----------------------------------------------------------

struct Density {
    DWORD dpi;
};

void PrintTo(const Density& density, std::ostream* os) { *os << density.dpi << " dpi"; }

// The prefix's screen density (Wine's LogPixels), set for one program and
// put back afterwards.
class ScreenDensity : public Program, public testing::WithParamInterface<Density> {
protected:
    void SetUp() override {
        DWORD size = sizeof previous_;
        if (RegGetValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", RRF_RT_REG_DWORD, nullptr,
                         &previous_, &size)) {
            previous_ = 0;
        }
        const DWORD dpi = GetParam().dpi;
        RegSetKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", REG_DWORD, &dpi, sizeof dpi);
        // This program reads the windows' places unscaled, as the program itself sets them.
        SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    }
    void TearDown() override {
        if (previous_) {
            RegSetKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels", REG_DWORD, &previous_,
                            sizeof previous_);
        } else {
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktop, L"LogPixels");
        }
        Program::TearDown();
    }

    static constexpr const wchar_t* kDesktop = L"Control Panel\\Desktop";
    DWORD previous_ = 0;
};

TEST_P(ScreenDensity, ScalesTheWindowAndItsControlsTogether) {
    CopyAs(L"kalmur.exe");
    Start(SW_SHOWNORMAL);
    const HWND form = WaitForWindow(L"TForm");
    ASSERT_NE(form, nullptr);
    const int dpi = static_cast<int>(GetParam().dpi);
    RECT outer;
    GetWindowRect(form, &outer);
    EXPECT_EQ(outer.right - outer.left, MulDiv(357, dpi, 96));
    EXPECT_EQ(outer.bottom - outer.top, MulDiv(252, dpi, 96));
    // Every control lies inside the client area: none is cut off.
    RECT client;
    GetClientRect(form, &client);
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place;
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_LE(place.right, client.right);
        EXPECT_LE(place.bottom, client.bottom);
        EXPECT_GE(place.left, 0);
    }
    // The controls grow with the window: a button at least as tall as
    // designed, scaled.
    const HWND exit = FindWindowExW(form, nullptr, L"Button", L"EXIT");
    ASSERT_NE(exit, nullptr);
    RECT button;
    GetWindowRect(exit, &button);
    EXPECT_GE(button.bottom - button.top, MulDiv(25, dpi, 96));
    PostMessageW(form, WM_CLOSE, 0, 0);
    EXPECT_EQ(ExitStatus(), 0);
}

constexpr Density kDensities[] = {{144}, {192}};

INSTANTIATE_TEST_SUITE_P(Program, ScreenDensity, testing::ValuesIn(kDensities));

// ---- Broken form definitions ----------------------------------------------------

struct Broken {
    const char* why;
    const char* definition;
    const wchar_t* told;  // what the error box says, in part
};

void PrintTo(const Broken& broken, std::ostream* os) { *os << broken.why; }

class BrokenForm : public Program, public testing::WithParamInterface<Broken> {
protected:
    void ReplaceFormDefinition(const char* definition) {
        HANDLE update = BeginUpdateResourceW(copy_.c_str(), FALSE);
        ASSERT_NE(update, nullptr);
        ASSERT_TRUE(UpdateResourceW(update, MAKEINTRESOURCEW(10) /* RT_RCDATA */, L"TFORM1",
                                    MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                                    const_cast<char*>(definition),
                                    static_cast<DWORD>(strlen(definition))));
        ASSERT_TRUE(EndUpdateResourceW(update, FALSE));
    }
};

TEST_P(BrokenForm, IsAFailedStartInOneErrorBoxNeverACrash) {
    CopyAs(L"KALMUR.exe");
    ReplaceFormDefinition(GetParam().definition);
    Start(SW_SHOWNORMAL);
    ExpectFailedStartInOneErrorBox(GetParam().told);
}

constexpr Broken kBroken[] = {
    {"cut short", "[Form1: TForm1]\n  Left: 470\n", L"cut short"},
    {"bad number", "[Form1: TForm1]\n  Left: x\n[end]\n", L"TFORM1, line 2"},
    {"unknown control", "[Form1: TForm1]\n[Label9: TLabel]\n[end]\n",
     L"TForm1 has no field Label9"},
};

INSTANTIATE_TEST_SUITE_P(Program, BrokenForm, testing::ValuesIn(kBroken));

// ---- A refused main window -----------------------------------------------------

// kalmur.exe linked so that the system refuses every form's window, as it
// does a process out of window handles (tests/support/win32/refused_window.cpp).
TEST_F(Program, ARefusedMainWindowIsAFailedStartInOneErrorBox) {
    CopyAs(L"KALMUR.exe", KALMUR_REFUSED_WINDOW);
    Start(SW_SHOWNORMAL);
    ExpectFailedStartInOneErrorBox(L"コード：1816.");
}

}  // namespace
