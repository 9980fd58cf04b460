/*
 * The child inherits the variable from this process's own environment, where it is set just before
 * the start and removed right after. The call then blocks without a time limit until the program
 * ends.
 */
#include "support/run_program.h"

#include <windows.h>

#include <cstdio>

#include "platform/win32/utf16.h"

int RunProgram(const std::string& path, const std::string& argument, const std::string& variable,
               const std::string& value, int showCommand) {
    SetEnvironmentVariableW(Utf16FromUtf8(variable).c_str(), Utf16FromUtf8(value).c_str());
    // Only the path is quoted: an argument of a b reaches the program as two.
    std::wstring commandLine = L"\"" + Utf16FromUtf8(path) + L"\" " + Utf16FromUtf8(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (showCommand >= 0) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(showCommand);
    }
    PROCESS_INFORMATION process{};
    // CreateProcessW may write to the command line, so it gets a mutable buffer.
    const BOOL started = CreateProcessW(Utf16FromUtf8(path).c_str(), commandLine.data(), nullptr,
                                        nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    // Saved at once, since the next system call may overwrite it.
    const DWORD startError = GetLastError();
    SetEnvironmentVariableW(Utf16FromUtf8(variable).c_str(), nullptr);
    if (!started) {
        // Seen once under Wine on a prefix made moments before; the code
        // says why if it comes again.
        std::fprintf(stderr, "CreateProcessW failed for %s: error %lu\n", path.c_str(),
                     static_cast<unsigned long>(startError));
        return -1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Statuses above 0x7FFFFFFF turn negative: 0xC0000005 gives -1073741819.
    return static_cast<int>(status);
}
