// Where the game keeps the player's files on this machine.
#pragma once
#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/lanesplit when that is an absolute path, else ~/.local/share/lanesplit. The folder
// is not created here; whoever writes into it creates it.
std::filesystem::path DefaultDataDir();

}  // namespace engine
