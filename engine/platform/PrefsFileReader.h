// Reading the preferences file from disk, safely whatever sits at its path: the open never waits
// (a named pipe would block the start for ever), only a regular file is read, and never more than
// a bound far above any real profile (a link to an endless device would otherwise fill memory).
#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

struct PrefsFileRead {
    enum class Outcome {
        Read,        // text holds the whole file
        Missing,     // nothing at the path (or no folder)
        Unreadable,  // there is a file, but the system would not give its bytes (error says why)
        NotAFile,    // a folder, pipe, device or socket (error says which)
        TooLarge,    // a regular file longer than the bound
    };
    Outcome outcome = Outcome::Missing;
    std::string text;
    std::string error;
};

// 4 MiB: a full profile is some tens of kilobytes.
inline constexpr size_t kMaxPrefsFileBytes = size_t{4} << 20;

PrefsFileRead ReadPrefsFile(const std::filesystem::path& path, size_t maxBytes = kMaxPrefsFileBytes);

// The store's file layer; tests put one in that fails the way a disk can.
using PrefsFileReadFunction = std::function<PrefsFileRead(const std::filesystem::path&)>;

}  // namespace engine
