/*
 * Parses the command line, then either exits early or hands the run, and its exit code, to
 * GameApp.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/StopSignals.h"

int main(int argc, char** argv) {
    StopSignals::Install();  // before anything else, so an early Ctrl+C or SIGTERM still saves
    const CommandLine cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    // An error wins over a help request: exit code 2, message on stderr.
    if (!cl.error.empty()) {
        std::fprintf(stderr, "lanesplit: %s (see lanesplit --help)\n", cl.error.c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    return GameApp(cl).Run();
}
