// Where the game's checkout lives, for the files read from it at start-up (the text table, the
// asset folder). Compiled into one file only, so no other object depends on the checkout's path.
#pragma once
#include <filesystem>

namespace engine {

std::filesystem::path SourceDir();

}  // namespace engine
