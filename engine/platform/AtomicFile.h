// Replacing a file so that a crash, a kill or a full disk leaves either the old file or the new
// one, never part of one: the bytes go to a temporary file in the same folder ("<file>.tmp-"
// and six characters), which is synced, renamed over the old file, and the folder synced.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct AtomicWriteResult {
    bool ok = false;
    std::string failedStep;  // what could not be done, when not ok
    int error = 0;           // its errno
};

AtomicWriteResult WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
// Writes every byte to an open descriptor, through interrupted writes; false with errno set.
bool WriteAllBytes(int fd, std::string_view data);
// Makes a folder's entries durable (after a rename into it); false with errno set.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace engine
