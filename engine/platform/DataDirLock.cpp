#include "engine/platform/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

DataDirLock::DataDirLock(const std::filesystem::path& folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = std::error_code(errno, std::generic_category()).message();
        return;
    }
    // A lock on the open folder, not a lock file: nothing is left behind to clean up or go stale.
    int result;
    do result = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Held;
        return;
    }
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        state_ = State::InUse;
    } else {
        error_ = std::error_code(error, std::generic_category()).message();
    }
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

DataDirInUse::DataDirInUse(const std::filesystem::path& folder)
    : std::runtime_error("the data folder " + folder.string() +
                         " is in use by another running game; only one game may use a data folder at a "
                         "time, so close the other one first") {}

}  // namespace engine
