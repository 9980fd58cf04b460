#include "support/run_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

// A cross-built test program runs through an emulator (qemu-user), which
// must also start the programs it starts: the system cannot run them itself.
#ifdef KALMUR_TEST_EMULATOR
constexpr const char* kEmulator = KALMUR_TEST_EMULATOR;
#else
constexpr const char* kEmulator = nullptr;
#endif

int RunProgram(const std::string& path, const std::string& argument, const std::string& variable,
               const std::string& value, int) {
    std::vector<std::string> environment{variable + "=" + value};
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string emulator = kEmulator ? kEmulator : "", program = path, first = argument;
    std::vector<char*> argv;
    if (kEmulator) argv.push_back(emulator.data());
    argv.insert(argv.end(), {program.data(), first.data(), nullptr});
    pid_t child;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
