/*
 * Opens the path once, then checks type and size and reads through that same descriptor, so a path
 * replaced after the open cannot change what is read. Each early return sets an outcome and error
 * text, except for a missing file, which returns the defaults. Bytes are handed back only with the
 * outcome Read.
 */
#include "engine/platform/PrefsFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Closes the descriptor on every return path; construct it only after open has succeeded.
struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

}  // namespace

PrefsFileRead ReadPrefsFile(const std::filesystem::path& path, size_t maxBytes) {
    PrefsFileRead result;
    // O_NONBLOCK: opening a pipe with no writer would otherwise wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Copied at once, because later calls may overwrite errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return result;  // no file, or no folder to hold one
        result.outcome = PrefsFileRead::Outcome::Unreadable;
        result.error = ErrnoText(error);
        return result;
    }
    FileCloser closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.outcome = PrefsFileRead::Outcome::Unreadable;
        result.error = ErrnoText(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.outcome = PrefsFileRead::Outcome::NotAFile;
        result.error = KindOf(info.st_mode);
        return result;
    }
    const auto tooLarge = [&] {
        result.outcome = PrefsFileRead::Outcome::TooLarge;
        result.text.clear();
        result.error = "larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    };
    // A file of exactly maxBytes is accepted.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) return tooLarge();
    result.text.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        // With maxBytes 20000, a read of 16384 bytes and one of 3616 fit exactly; one byte more
        // gives TooLarge.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            // The file may grow while it is read; the bound holds all the same.
            if (result.text.size() + static_cast<size_t>(n) > maxBytes) return tooLarge();
            result.text.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // An interrupted read (EINTR) skips this branch and is tried again; other errors drop
            // the bytes gathered so far.
            result.outcome = PrefsFileRead::Outcome::Unreadable;
            result.text.clear();
            result.error = ErrnoText(errno);
            return result;
        }
    }
    result.outcome = PrefsFileRead::Outcome::Read;
    return result;
}

}  // namespace engine
