/*
 * Keeps the preferences in a map in memory, answers reads and changes from that map, and writes it
 * out as one file when asked. The constructor takes the folder's lock, then clears leftovers, then
 * loads, because both later steps depend on what the lock said. The members share mayWrite_, which
 * starts true and is only ever turned off: once false, a damaged file stays where it is and Flush
 * refuses. Reads and changes work the same either way, so a session that may not save still runs
 * on its values in memory.
 */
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
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/PrefsFileFormat.h"
#include "engine/platform/PrefsFileReader.h"

namespace engine {
namespace {

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// "20261227-135713" for the wall clock's current UTC second.
std::string UtcStamp() {
    // The clock counts microseconds, so dividing by 1000000 drops the fraction and leaves whole
    // seconds.
    const std::time_t seconds = static_cast<std::time_t>(CurrentWallClock().UtcNowMicros() / 1000000);
    std::tm utc{};
    // This text stays when gmtime_r cannot convert the time, so a damaged file still gets a usable
    // name.
    char text[32] = "unknown-time";
    if (gmtime_r(&seconds, &utc)) std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

void LogSaveFailure(const std::filesystem::path& file, std::string_view step, int error) {
    Log::Write("prefs: could not save " + file.string() + ": " + std::string(step) + ": " + ErrnoText(error));
}

}  // namespace

// filePath_ is built from dataDir_, not from the moved-from parameter; this works because dataDir_
// is declared first in the class and so is initialised first.
FilePrefsStore::FilePrefsStore(std::filesystem::path dataDir, PrefsFileReadFunction read)
    : dataDir_(std::move(dataDir)), filePath_(dataDir_ / kFileName) {
    std::error_code ec;
    // The lock is taken on the folder; a folder that cannot be made fails the first Flush, which says so.
    std::filesystem::create_directories(dataDir_, ec);
    // Must come before InUseByAnotherGame, which reads through lock_ without a null check.
    lock_ = std::make_unique<DataDirLock>(dataDir_);
    if (InUseByAnotherGame()) {
        mayWrite_ = false;
        Log::Write("prefs: " + dataDir_.string() +
                   " is in use by another running game; nothing is saved in this run");
    } else if (lock_->state() == DataDirLock::State::Held) {
        // Runs only with the lock held: in the other two states a temporary file might belong to a
        // save that is still going on.
        RemoveLeftoverTempFiles();
    }
    Load(read ? read : [](const std::filesystem::path& path) { return ReadPrefsFile(path); });
}

void FilePrefsStore::RemoveLeftoverTempFiles() {
    // Only a save of this folder (and the start-up's write probe) writes these, and the lock says
    // no other game is using it now.
    int removed = 0;
    std::error_code ec;
    // The error_code overloads do not throw; a folder that cannot be opened, or a failed step,
    // just ends the loop.
    for (std::filesystem::directory_iterator it(dataDir_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // rfind with position 0 matches only at the front, so this tests for a prefix:
        // "prefs.tmp-1" goes on to be removed, while "prefs" and "prefs.damaged-..." are skipped.
        if (name.rfind(kTempPrefix, 0) != 0 && name.rfind(kWriteProbePrefix, 0) != 0) continue;
        std::error_code kindError;
        // symlink_status looks at the entry itself, so a link to a folder is not taken for a
        // folder; unlink then removes the link and leaves its target alone.
        if (it->symlink_status(kindError).type() == std::filesystem::file_type::directory) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    if (removed > 0) {
        Log::Write("prefs: removed " + std::to_string(removed) + " temporary file(s) left in " +
                   dataDir_.string() + " by an interrupted save");
    }
}

// Works in two stages: first whether the bytes could be read at all, then whether they make sense
// as preferences. Files are set aside only while mayWrite_ holds, so a game that does not own the
// folder changes nothing in it.
void FilePrefsStore::Load(const PrefsFileReadFunction& read) {
    PrefsFileRead file = read(filePath_);
    switch (file.outcome) {
        // No file yet, as on a first start: the map stays empty and mayWrite_ is left as it was,
        // so the first Flush can create the file.
        case PrefsFileRead::Outcome::Missing:
            return;
        case PrefsFileRead::Outcome::Unreadable:
            // The bytes may be fine; only the read failed. Writing now would replace them with defaults.
            mayWrite_ = false;
            Log::Write("prefs: could not read " + filePath_.string() + " (" + file.error +
                       "); starting with empty preferences and saving nothing over that file in this run");
            return;
        case PrefsFileRead::Outcome::NotAFile:
        case PrefsFileRead::Outcome::TooLarge:
            if (mayWrite_) MoveDamagedFileAside(file.error);
            return;
        case PrefsFileRead::Outcome::Read:
            break;
    }
    std::string error;
    switch (PrefsFileFormat::Load(file.text, entries_, error)) {
        case PrefsFileFormat::Status::Valid:
            return;
        case PrefsFileFormat::Status::Damaged:
            if (mayWrite_) CopyDamagedFileAside(file.text, error);
            return;
        case PrefsFileFormat::Status::Unusable:
            if (mayWrite_) MoveDamagedFileAside(error);
            return;
    }
}

// Gives prefs.damaged-20261227-135713 first, then the same name with -2, -3 and so on while the
// name is taken. symlink_status makes a dangling link count as taken too.
std::string FilePrefsStore::FreeDamagedName() const {
    const std::string base = filePath_.string() + ".damaged-" + UtcStamp();
    std::string aside = base;
    std::error_code ec;
    // Two damaged files within one second must not overwrite each other.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    return aside;
}

void FilePrefsStore::MoveDamagedFileAside(const std::string& reason) {
    entries_.clear();
    const std::string aside = FreeDamagedName();
    const std::string head = "prefs: could not read " + filePath_.string() + " (" + reason + "); ";
    // A rename needs no reading, so it also works for a folder or a pipe, and a link is moved
    // itself rather than its target. The new name is in the same folder, so no bytes are copied.
    if (std::rename(filePath_.c_str(), aside.c_str()) != 0) {
        Log::Write(head + "could not move it aside (" + ErrnoText(errno) +
                   "), starting with empty preferences");
        return;
    }
    Log::Write(head + "kept it as " + aside + ", starting with empty preferences");
}

// Writes out the bytes that were already read. The original stays in place until the next Flush
// replaces it, so the copy has to be complete before saving may go on.
void FilePrefsStore::CopyDamagedFileAside(const std::string& text, const std::string& reason) {
    const std::string aside = FreeDamagedName();
    const std::string head = "prefs: " + filePath_.string() + " is damaged (" + reason + "); ";
    const std::string tail = ", loading the " + std::to_string(entries_.size()) + " entries that still read";
    // O_EXCL makes the open fail, rather than overwrite, if something took the name after
    // FreeDamagedName looked.
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // The steps stop at the first failure, and fsync is one of them: a copy still in the system's
    // cache could be lost after the original has been replaced.
    bool copied = fd >= 0 && WriteAllBytes(fd, text) && ::fsync(fd) == 0;
    // Taken now because close and unlink below may change errno.
    const int error = errno;
    if (fd >= 0 && ::close(fd) != 0) copied = false;
    if (!copied) {
        // A valid fd means this call created the file, so only its own partial copy is deleted.
        if (fd >= 0) ::unlink(aside.c_str());
        // Without a copy the next save would replace the only record of what was there.
        mayWrite_ = false;
        Log::Write(head + "could not copy it aside (" + ErrnoText(error) + ")" + tail +
                   " and saving nothing over it in this run");
        return;
    }
    Log::Write(head + "kept a copy as " + aside + tail);
}

std::string FilePrefsStore::GetString(std::string_view name, std::string_view fallback) const {
    // A stored empty string counts as found and wins over the fallback.
    const auto it = entries_.find(name);
    return it != entries_.end() ? it->second : std::string(fallback);
}

// Changes memory only; the value reaches the disk with the next successful Flush.
void FilePrefsStore::SetString(std::string_view name, std::string_view value) {
    entries_.insert_or_assign(std::string(name), std::string(value));
}

bool FilePrefsStore::HasKey(std::string_view name) const { return entries_.contains(name); }

void FilePrefsStore::DeleteKey(std::string_view name) {
    // A missing key is no error. Erasing by iterator avoids building a std::string just for the
    // key.
    if (const auto it = entries_.find(name); it != entries_.end()) entries_.erase(it);
}

void FilePrefsStore::DeleteAll() { entries_.clear(); }

bool FilePrefsStore::Flush() {
    if (!mayWrite_) return false;  // the reason was logged when the store started
    std::error_code ec;
    // Repeated here because the constructor ignored a failure, and the folder may have been
    // removed since. An existing folder is not an error, so ec is tested and not the return value.
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) {
        LogSaveFailure(filePath_, "cannot create its folder", ec.value());
        return false;
    }
    const AtomicWriteResult result = WriteFileAtomically(filePath_, PrefsFileFormat::Write(entries_));
    if (!result.ok) {
        LogSaveFailure(filePath_, result.failedStep, result.error);
        return false;
    }
    return true;
}

}  // namespace engine
