#include "support/run_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

int RunProgram(const std::string& path, const std::string& argument,
               const std::string& variable, const std::string& value, int) {
    std::vector<std::string> environment{variable + "=" + value};
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = path, first = argument;
    char* argv[] = {program.data(), first.data(), nullptr};
    pid_t child;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
