/*
 * Chooses the data folder and checks that it can be used. DefaultDataDir only builds a path and
 * creates nothing; PrepareDataDir makes the folder and proves it writable with a short-lived probe
 * file.
 */
#include "engine/platform/DataDir.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path HomeDir() {
    // An empty HOME counts as unset; the password database comes next, then the current folder.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    // Relative values are to be ignored, as the XDG base directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "lanesplit";
    }
    return HomeDir() / ".local" / "share" / "lanesplit";
}

bool PrepareDataDir(const std::filesystem::path& dir, std::string& error) {
    namespace fs = std::filesystem;
    const std::string name = dir.string();
    if (name.empty()) {
        error = "the data folder name is empty";
        return false;
    }
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    // A missing folder passes this test and is created below, along with any missing parents.
    if (fs::exists(status) && !fs::is_directory(status)) {
        error = "the data folder " + name + " is a file, not a folder";
        return false;
    }
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create the data folder " + name + ": " + ec.message();
        return false;
    }
    const fs::path probe = dir / (kWriteProbePrefix + std::to_string(getpid()));
    // O_EXCL refuses a name that already exists, so the probe cannot open and then delete another
    // file; the process id keeps concurrent instances apart.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write in the data folder " + name + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace engine
