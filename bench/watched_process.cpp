/*
 * Starts a program, samples its processor time and memory from /proc, and ends it. The pid from
 * Start is handed to the other functions, and Stop comes last because it reaps the child. A failed
 * start, an early end or a missing status field ends the watcher itself through Fail.
 */
#include "bench/watched_process.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace {

// A "Name:   1234 kB" line of /proc/<pid>/status, in KiB.
long StatusKib(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // Searching back from position 0 tests the line's start only; strtol then skips the blanks
        // and stops before "kB".
        if (line.rfind(name + ":", 0) == 0)
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    }
    Fail("no " + name + " in the program's status");
}

}  // namespace

void Fail(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    std::exit(EXIT_FAILURE);
}

pid_t Start(char** argv, int standardError) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A negative descriptor leaves the program with the watcher's own stderr.
    if (standardError >= 0)
        posix_spawn_file_actions_adddup2(&actions, standardError, STDERR_FILENO);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, 0 meaning success.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) Fail(std::string("cannot start ") + argv[0]);
    return pid;
}

void FailIfEnded(pid_t pid) {
    int status = 0;
    // With WNOHANG, waitpid returns 0 at once while the program runs. A program ended by signal 11
    // is reported as 128 + 11 = 139.
    if (waitpid(pid, &status, WNOHANG) == pid) {
        Fail("the program ended before its window was shown (status " +
             std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)) +
             ")");
    }
}

// The first field of each thread's schedstat is its running time in nanoseconds.
double ProcessorMs(pid_t pid) {
    std::uint64_t nanoseconds = 0;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::uint64_t running = 0;
        // A thread that ends during the walk may leave nothing to read and then adds nothing.
        if (schedstat >> running) nanoseconds += running;
    }
    return static_cast<double>(nanoseconds) / 1e6;
}

void PrintSample(pid_t pid, double mapMs, double cpuMs) {
    std::printf(
        "{\"map_ms\": %.2f, \"cpu_ms\": %.2f, \"rss_kib\": %ld, \"anon_kib\": %ld, "
        "\"file_kib\": %ld, \"shmem_kib\": %ld}\n",
        mapMs, cpuMs, StatusKib(pid, "VmRSS"), StatusKib(pid, "RssAnon"), StatusKib(pid, "RssFile"),
        StatusKib(pid, "RssShmem"));
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    // Blocks until the program has ended, and reaps it so that no zombie stays behind.
    waitpid(pid, &status, 0);
}
