// The driver's commands: each takes its arguments from the command line and
// gives one JSON line, or throws std::runtime_error saying why it failed.
#pragma once

#include <string>
#include <vector>

namespace driver {

using Arguments = std::vector<std::wstring>;

struct Command {
    const wchar_t* name;
    const char* arguments;  // for the usage text
    size_t count;
    std::string (*run)(const Arguments&);
};

const Command* FindCommand(const std::wstring& name);
std::string UsageText();

}  // namespace driver
