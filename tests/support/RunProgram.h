// Runs one of the built programs with arguments and collects what it printed (stdout and stderr)
// and its exit code. Arguments are the test's own, never outside input.
#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testing_support {

struct ProgramResult {
    std::string output;
    int exitCode = -1;
};

inline ProgramResult RunProgram(const std::string& binary, const std::string& args) {
    const std::string command = binary + " " + args + " 2>&1";
    ProgramResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) r.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace testing_support
