/*
 * Resolves the assets folder: a non-empty path set for tests wins, otherwise it is "assets" under
 * the compiled-in source directory.
 */
#include "assets/AssetDir.h"

#include <utility>

namespace assets {

namespace {
std::filesystem::path& TestDir() {
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

std::filesystem::path AssetDir() {
    if (!TestDir().empty()) return TestDir();
    return std::filesystem::path(LANESPLIT_SOURCE_DIR) / "assets";
}

void SetAssetDirForTests(std::filesystem::path dir) { TestDir() = std::move(dir); }

}  // namespace assets
