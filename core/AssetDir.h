// Where the game's data files live: the assets/ folder of the source tree, unless a test points
// the game at a folder of its own.
#pragma once
#include <filesystem>

namespace assets {

std::filesystem::path AssetDir();
// For tests; an empty path restores the source tree's folder.
void SetAssetDirForTests(std::filesystem::path dir);

}  // namespace assets
