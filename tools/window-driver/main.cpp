// window_driver: reads and drives another program's windows from outside,
// as assistive technology and test robots do, for the end-to-end tests.
// Commands come on the command line, separated by ";" tokens; each answers
// one line of JSON on stdout. The first that fails ends the run with
// status 1 and says why on stderr.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "commands.h"
#include "utf.h"

namespace {

std::vector<driver::Arguments> SplitCommands(int argc, wchar_t** argv) {
    std::vector<driver::Arguments> commands(1);
    for (int index = 1; index < argc; ++index) {
        if (std::wstring(argv[index]) == L";") {
            commands.emplace_back();
        } else {
            commands.back().push_back(argv[index]);
        }
    }
    return commands;
}

void WriteLine(std::FILE* stream, const std::string& utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

int Run(const driver::Arguments& words) {
    const driver::Command* command = words.empty() ? nullptr : driver::FindCommand(words[0]);
    if (command == nullptr || words.size() - 1 != command->count) {
        WriteLine(stderr, driver::UsageText());
        return 2;
    }
    try {
        WriteLine(stdout, command->run(driver::Arguments(words.begin() + 1, words.end())));
        return 0;
    } catch (const std::exception& error) {
        WriteLine(stderr, "window_driver: " + driver::ToUtf8(words[0]) + ": " + error.what());
        return 1;
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // UTF-8 bytes as they are: no line-end translation on a pipe.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    for (const driver::Arguments& words : SplitCommands(argc, argv)) {
        if (const int status = Run(words); status != 0) return status;
    }
    return 0;
}
