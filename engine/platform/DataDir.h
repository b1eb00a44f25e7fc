// Where the game keeps the player's files on this machine.
#pragma once
#include <filesystem>
#include <string>

namespace engine {

// $XDG_DATA_HOME/lanesplit when that is an absolute path, else ~/.local/share/lanesplit. The folder
// is not created here; whoever writes into it creates it.
std::filesystem::path DefaultDataDir();

// Creates dir when missing and proves a file can be written in it (a probe file, removed at
// once), so a folder that cannot keep the profile is found before the session, not after it.
// On failure returns false with a one-line reason in error.
bool PrepareDataDir(const std::filesystem::path& dir, std::string& error);

// The probe's name is this and the process id; a probe left by a killed game is removed with the
// profile's temporary files at the next start.
inline constexpr const char* kWriteProbePrefix = ".write-check-";

}  // namespace engine
