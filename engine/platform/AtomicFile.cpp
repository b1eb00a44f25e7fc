/*
 * WriteFileAtomically drives the other two functions: it fills and syncs a temporary sibling,
 * closes it, renames it over the target, then syncs the parent folder. A failure before or at the
 * rename leaves the target untouched. A failed folder sync comes after the rename, so the new
 * content is already in place although ok is false.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {

bool WriteAllBytes(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // One write may take only part of the data: 4096 of 10000 bytes leaves 5904 for the next
        // pass.
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    // close may change errno, and callers read it to learn why fsync failed.
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return ok;
}

AtomicWriteResult WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::string tempPath = file.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
    if (fd < 0) return {false, "cannot create a temporary file", errno};
    const auto fail = [&](const char* step) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        return AtomicWriteResult{false, step, error};
    };
    const bool written = WriteAllBytes(fd, bytes) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    // close comes first in the condition so the descriptor is released even after a failed write,
    // whose errno then takes precedence.
    if (::close(fd) != 0 || !written) {
        if (!written) errno = writeErrno;
        return fail("cannot write the temporary file");
    }
    if (std::rename(tempPath.c_str(), file.c_str()) != 0) return fail("cannot replace the old file");
    // The new name is durable only once the folder itself is on disk.
    if (!SyncFolder(file.parent_path().empty() ? "." : file.parent_path()))
        return {false, "cannot sync its folder", errno};
    return {true, {}, 0};
}

}  // namespace engine
