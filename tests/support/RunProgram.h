// Runs one of the built programs with arguments and collects what it printed (stdout and stderr)
// and its exit code. Arguments are the test's own, never outside input. RunProgramSplit keeps
// the two streams apart and can run the program from another working folder.
#pragma once
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

struct ProgramResult {
    std::string output;  // stdout and stderr; stdout alone from RunProgramSplit
    std::string errors;  // stderr, from RunProgramSplit only
    int exitCode = -1;
};

// Runs a shell command line and collects its stdout and exit code.
inline ProgramResult RunCommand(const std::string& command) {
    ProgramResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) r.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline ProgramResult RunProgram(const std::string& binary, const std::string& args) {
    return RunCommand(binary + " " + args + " 2>&1");
}

inline ProgramResult RunProgramSplit(const std::string& binary, const std::string& args,
                                     const std::string& workDir = {}) {
    char errPath[] = "/tmp/lanesplit-stderr-XXXXXX";
    const int fd = mkstemp(errPath);
    if (fd < 0) return {};
    close(fd);
    const std::string cd = workDir.empty() ? "" : "cd '" + workDir + "' && ";
    ProgramResult r = RunCommand(cd + binary + " " + args + " 2>" + errPath);
    std::ifstream in(errPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    r.errors = text.str();
    unlink(errPath);
    return r;
}

}  // namespace testing_support
