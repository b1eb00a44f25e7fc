/*
 * Runs the built game binary as a child process and judges it from outside, by its exit code, its
 * stdout and stderr, and the files it leaves behind. Each test has its own temporary folder, so no
 * profile carries over from one run to the next. Tests that need only the finished result go
 * through the program-running helpers. The two signal tests spawn the process themselves, because
 * they need its pid while it is still running.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {
using Result = testing_support::ProgramResult;
Result RunGame(const std::string& args) { return testing_support::RunProgram(LANESPLIT_BINARY, args); }
}  // namespace

TEST(HeadlessRun, StartsThroughLogoMainAndLoadingIntoTheMenuThenExits) {
    TempDir dir;
    const Result r = RunGame("--headless --seconds 6 --data-dir " + dir.Path().string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Each search starts at the previous hit, so the four names must appear in this order; other
    // lines may stand between them.
    size_t at = 0;
    for (const char* line :
         {"scene: logoScene", "scene: mainScene", "scene: loadingScene", "scene: menuScene"}) {
        const size_t found = r.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " missing or out of order in:\n" << r.output;
        at = found;
    }
}

// Each of these is found before the game starts: one line on stderr naming the problem, a
// non-zero exit, nothing on stdout that looks like success.
TEST(HeadlessRun, WhatCannotWorkFailsAtStartWithOneLineOnStderr) {
    TempDir dir;
    const std::string file = (dir.Path() / "a-file").string();
    // The unnamed stream closes at the end of the statement, so the file is on disk before the
    // game runs.
    std::ofstream(file) << "not a folder";
    struct Case {
        std::string args;
        int exitCode;
        std::string error;
    };
    // Exit code 1 is for a data folder that cannot be used, 2 for arguments that are refused. The
    // texts are only beginnings: the one for /proc/x stops at the colon, where the system's own
    // reason follows.
    const Case cases[] = {
        // clang-format off
        {"--data-dir /proc/x", 1, "lanesplit: cannot create the data folder /proc/x: "},
        {"--data-dir " + file, 1, "lanesplit: the data folder " + file + " is a file, not a folder"},
        {"--data-dir ''", 2, "lanesplit: --data-dir: the folder name is empty (see lanesplit --help)"},
        {"--seconds nan", 2, "lanesplit: --seconds: not a number of seconds: nan (see lanesplit --help)"},
        {"--seconds inf", 2, "lanesplit: --seconds: not a number of seconds: inf (see lanesplit --help)"},
        {"--seconds soon", 2, "lanesplit: --seconds: not a number of seconds: soon (see lanesplit --help)"},
        {"--screenshot nan x.png", 2, "lanesplit: --screenshot: not a number of seconds: nan"},
        {"--screenshot 5 --data-dir " + dir.Path().string(), 2,
         "lanesplit: --screenshot needs a file after the time, not the option --data-dir (see lanesplit --help)"},
        {"--screenshot", 2, "lanesplit: --screenshot needs a time and a file (see lanesplit --help)"},
        {"--script " + dir.Path().string(), 2, "lanesplit: the script " + dir.Path().string() + " is a folder"},
        {"--colour red", 2, "lanesplit: unknown option: --colour (see lanesplit --help)"},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // The short --seconds comes first, so that a bad argument that got accepted would still
        // leave a run meant to end soon.
        const Result r =
            testing_support::RunProgramSplit(LANESPLIT_BINARY, "--headless --seconds 1 " + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. With the newline count below, it pins the message to a single line.
        EXPECT_EQ(r.errors.rfind(c.error, 0), 0u) << r.errors;
        EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 1) << r.errors;
        EXPECT_EQ(r.output.find("usage:"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("scene:"), std::string::npos) << r.output;
    }
}

// Without --headless and with no display to show a window on, the game says so in one line and
// points to --headless, instead of running where nobody can see it.
TEST(HeadlessRun, AWindowWithNoDisplayIsRefusedWithAPointerToHeadless) {
    TempDir dir;
    // env removes the variables for the child alone. SDL_VIDEODRIVER goes too, since it could
    // select a video driver that needs no display.
    const Result r = testing_support::RunProgramSplit(
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + LANESPLIT_BINARY,
        "--seconds 1 --data-dir " + (dir.Path() / "data").string());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.errors,
              "lanesplit: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); run with "
              "--headless to play without a window\n");
    EXPECT_EQ(r.output.find("scene:"), std::string::npos) << r.output;
}

TEST(HeadlessRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    TempDir dir;
    // The folder in the path does not exist, so opening the file fails. No --seconds is given: the
    // run has to end by itself.
    const Result r = testing_support::RunProgramSplit(
        LANESPLIT_BINARY,
        "--headless --screenshot 0.5 /nonexistent/x.png --data-dir " + (dir.Path() / "data").string());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.errors,
              "lanesplit: cannot write the screenshot /nonexistent/x.png: No such file or directory\n");
    EXPECT_EQ(r.output.find("screenshot"), std::string::npos) << r.output;
}

// Relative paths on the command line and in a script are the folder the user ran the game from.
TEST(HeadlessRun, RelativePathsBelongToTheFolderRunFrom) {
    TempDir dir;
    std::ofstream(dir.Path() / "my.script") << "0.5 shot from-script.png\n1 quit\n";
    // The last argument is the folder the child runs in; the script, both pictures and the data
    // folder are all named relative to it.
    const Result r = testing_support::RunProgramSplit(
        LANESPLIT_BINARY, "--headless --script my.script --screenshot 0.5 from-line.png --data-dir data",
        dir.Path().string());
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "from-script.png")) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "from-line.png")) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "prefs")) << r.output;
}

// Ctrl+C or SIGTERM during a headless run closes the game as closing the window does: the
// profile is written and the exit code is the shell's 128 + signal.
TEST(HeadlessRun, AStopSignalClosesTheGameAndWritesTheProfile) {
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe's write end, which lets the test follow the output while
    // the game runs.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string binary = LANESPLIT_BINARY;
    // Ten minutes is far longer than the test needs, so the run ends because of the signal and not
    // because its time is up.
    std::vector<std::string> args = {binary, "--headless", "--seconds", "600", "--data-dir", data};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay alive and unchanged until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, the reads below would never see the end of the output
    // and the drain loop would hang.
    close(out[1]);

    std::string seen;
    char buffer[512];
    // One read can stop in the middle of a line, so the search covers everything gathered so far.
    // If the output ends early, the loop breaks and the assertion after it shows what came.
    while (seen.find("scene: menuScene") == std::string::npos) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, static_cast<size_t>(n));
    }
    ASSERT_NE(seen.find("scene: menuScene"), std::string::npos) << seen;
    // With the earlier file gone, finding prefs at the end proves it was written after the signal.
    std::filesystem::remove(std::filesystem::path(data) / "prefs");  // whatever was written on the way
    kill(pid, SIGTERM);
    // Keeps emptying the pipe until the child closes it; a full pipe would block the game's writes
    // and keep it from exiting.
    while (read(out[0], buffer, sizeof buffer) > 0) {
    }
    close(out[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    // SIGTERM is 15, so the code expected here is 143. WIFEXITED above has already ruled out death
    // by the signal itself.
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "prefs"));
}

// A SIGTERM that comes before the game has done anything (here held pending by a blocked mask
// from the start) still closes it as a stop, with the profile written, never by the default kill.
TEST(HeadlessRun, AStopSignalInTheFirstMomentsStillClosesTheGameAndWritesTheProfile) {
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    // A blocked mask survives exec, so a SIGTERM sent at once stays pending instead of killing the
    // child before its own code runs.
    posix_spawnattr_setsigmask(&attributes, &term);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    std::string binary = LANESPLIT_BINARY;
    // Eight seconds bounds the run, so waitpid can still return if the signal is never acted on.
    std::vector<std::string> args = {binary, "--headless", "--seconds", "8", "--data-dir", data};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), nullptr, &attributes, argv.data(), environ), 0);
    posix_spawnattr_destroy(&attributes);
    // Sent straight after the spawn, with no wait for output, to hit the earliest moments of the
    // start.
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "prefs"));
}
