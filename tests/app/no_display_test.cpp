// The program itself, started where no display can be opened: one clear
// line on stderr and status 1, never an abort or a core dump.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// The status is kept as waitpid gives it, so it has to be taken apart with WIFEXITED and its
// companions before it is compared with an exit code.
struct Outcome {
    int waitStatus = 0;
    std::string standardError;
};

// Runs the program with the environment it was given, minus the variables
// named in `without`, plus `with`.
Outcome RunProgram(const std::vector<std::string>& without, const std::vector<std::string>& with) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry(*variable);
        bool dropped = false;
        // The match is tied to position 0 and includes the "=", so "DISPLAY" drops "DISPLAY=:0"
        // but leaves "WAYLAND_DISPLAY=..." alone.
        for (const std::string& name : without) dropped |= entry.rfind(name + "=", 0) == 0;
        if (!dropped) environment.push_back(entry);
    }
    // Added after the removal, so a variable may be named in both lists: QT_QPA_PLATFORM is first
    // dropped and then set, and appears once.
    environment.insert(environment.end(), with.begin(), with.end());
    std::vector<char*> envp;
    // These pointers reach into the strings of `environment`, which must not change from here
    // until the spawn.
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string program = KALMUR_EXECUTABLE;
    char* argv[] = {program.data(), nullptr};
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Our copy of the write end has to go before reading starts, or the loop below would never see
    // the end of the output.
    close(pipeEnds[1]);

    Outcome outcome;
    char buffer[256];
    // Reads to the end before waiting for the child. The other way round, a child that filled the
    // pipe would block on its write while we waited for it to end.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        outcome.standardError.append(buffer, n);
    close(pipeEnds[0]);
    waitpid(child, &outcome.waitStatus, 0);
    return outcome;
}

void ExpectCleanFailure(const Outcome& outcome, const std::string& reason) {
    ASSERT_TRUE(WIFEXITED(outcome.waitStatus))
        << "ended by signal " << WTERMSIG(outcome.waitStatus);
    EXPECT_EQ(WEXITSTATUS(outcome.waitStatus), 1);
    EXPECT_EQ(outcome.standardError.rfind("kalmur: ", 0), 0u) << outcome.standardError;
    EXPECT_NE(outcome.standardError.find(reason), std::string::npos) << outcome.standardError;
    // The first newline must also be the last character, so the output is exactly one line. Empty
    // output would pass here, since npos equals 0 - 1 in size_t, but the prefix check above fails
    // on it.
    EXPECT_EQ(outcome.standardError.find('\n'), outcome.standardError.size() - 1)
        << outcome.standardError;
}

// Taken out in each test here, so that the display of the machine running the tests cannot change
// the outcome.
const std::vector<std::string> kDisplayVariables{"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                                 "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"};
const std::string kNoRuntimeSocket = "XDG_RUNTIME_DIR=/nonexistent";

TEST(NoDisplay, WithoutDisplayTheProgramSaysSoAndEndsWithStatus1) {
    ExpectCleanFailure(
        RunProgram(kDisplayVariables, {kNoRuntimeSocket}),
        "(X11: DISPLAY is not set; Wayland: no compositor at \"/nonexistent/wayland-0\")");
}

TEST(NoDisplay, AnUnreachableDisplayIsNoCrashEither) {
    // Relies on no X server running as number 97 on the test machine.
    ExpectCleanFailure(RunProgram(kDisplayVariables, {"DISPLAY=:97", kNoRuntimeSocket}),
                       "cannot connect to the display \":97\"");
}

TEST(NoDisplay, AWindowSystemAskedForIsCheckedBeforeQtStarts) {
    ExpectCleanFailure(RunProgram(kDisplayVariables, {"QT_QPA_PLATFORM=wayland", kNoRuntimeSocket}),
                       "QT_QPA_PLATFORM asks for wayland; Wayland: no compositor at");
}

// Qt refuses a platform it does not know with a message of its own and
// would then abort; the program ends with status 1 instead.
TEST(NoDisplay, AnUnknownPlatformGetsQtsMessageAndStatus1) {
    // The message is Qt's own here, so neither the "kalmur: " prefix nor the single line is asked
    // for, and ExpectCleanFailure is not used.
    const Outcome outcome = RunProgram(kDisplayVariables, {"QT_QPA_PLATFORM=no-such-platform"});
    ASSERT_TRUE(WIFEXITED(outcome.waitStatus))
        << "ended by signal " << WTERMSIG(outcome.waitStatus);
    EXPECT_EQ(WEXITSTATUS(outcome.waitStatus), 1);
    EXPECT_NE(outcome.standardError.find("\"no-such-platform\""), std::string::npos)
        << outcome.standardError;
}

}  // namespace
