#include "engine/platform/FilePrefsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PrefsFileFormat.h"

namespace engine {
namespace {

enum class ReadResult { Ok, Missing, Failed };

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

ReadResult ReadWholeFile(const std::filesystem::path& path, std::string& out, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // No file, or no folder to hold one.
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        error = ErrnoText(errno);
        return ReadResult::Failed;
    }
    out.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            error = ErrnoText(errno);
            ::close(fd);
            return ReadResult::Failed;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return ok;
}

// "20261227-135713" for the wall clock's current UTC second.
std::string UtcStamp() {
    const std::time_t seconds = static_cast<std::time_t>(CurrentWallClock().UtcNowMicros() / 1000000);
    std::tm utc{};
    char text[32] = "unknown-time";
    if (gmtime_r(&seconds, &utc)) std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

void LogSaveFailure(const std::filesystem::path& file, std::string_view step, int error) {
    Log::Write("prefs: could not save " + file.string() + ": " + std::string(step) + ": " + ErrnoText(error));
}

}  // namespace

FilePrefsStore::FilePrefsStore(std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), filePath_(dataDir_ / kFileName) {
    Load();
}

void FilePrefsStore::Load() {
    std::string text;
    std::string error;
    switch (ReadWholeFile(filePath_, text, error)) {
        case ReadResult::Missing:
            return;
        case ReadResult::Failed:
            MoveDamagedFileAside(error);
            return;
        case ReadResult::Ok:
            break;
    }
    if (!PrefsFileFormat::Read(text, entries_, error)) MoveDamagedFileAside(error);
}

void FilePrefsStore::MoveDamagedFileAside(const std::string& reason) {
    entries_.clear();
    const std::string base = filePath_.string() + ".damaged-" + UtcStamp();
    std::string aside = base;
    std::error_code ec;
    // Two damaged files within one second must not overwrite each other.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    const std::string head = "prefs: could not read " + filePath_.string() + " (" + reason + "); ";
    if (std::rename(filePath_.c_str(), aside.c_str()) != 0) {
        Log::Write(head + "could not move it aside (" + ErrnoText(errno) +
                   "), starting with empty preferences");
        return;
    }
    Log::Write(head + "kept it as " + aside + ", starting with empty preferences");
}

std::string FilePrefsStore::GetString(std::string_view name, std::string_view fallback) const {
    const auto it = entries_.find(name);
    return it != entries_.end() ? it->second : std::string(fallback);
}

void FilePrefsStore::SetString(std::string_view name, std::string_view value) {
    entries_.insert_or_assign(std::string(name), std::string(value));
}

bool FilePrefsStore::HasKey(std::string_view name) const { return entries_.contains(name); }

void FilePrefsStore::DeleteKey(std::string_view name) {
    if (const auto it = entries_.find(name); it != entries_.end()) entries_.erase(it);
}

void FilePrefsStore::DeleteAll() { entries_.clear(); }

bool FilePrefsStore::Flush() {
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) {
        LogSaveFailure(filePath_, "cannot create its folder", ec.value());
        return false;
    }
    std::string tempPath = filePath_.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
    if (fd < 0) {
        LogSaveFailure(filePath_, "cannot create a temporary file", errno);
        return false;
    }
    const auto fail = [&](std::string_view step) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        LogSaveFailure(filePath_, step, error);
        return false;
    };
    const bool written = WriteAll(fd, PrefsFileFormat::Write(entries_)) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    if (::close(fd) != 0 || !written) {
        if (!written) errno = writeErrno;
        return fail("cannot write the temporary file");
    }
    if (std::rename(tempPath.c_str(), filePath_.c_str()) != 0) return fail("cannot replace the old file");
    // The new name is durable only once the folder itself is on disk.
    if (!SyncFolder(dataDir_)) {
        LogSaveFailure(filePath_, "cannot sync its folder", errno);
        return false;
    }
    return true;
}

}  // namespace engine
