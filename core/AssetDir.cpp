/*
 * Picks the data folder anew on each call: the test folder, kept in a function-local static, wins
 * unless it is empty.
 */
#include "core/AssetDir.h"

#include <utility>

#include "engine/core/SourceDir.h"

namespace assets {

namespace {
std::filesystem::path& TestDir() {
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

std::filesystem::path AssetDir() {
    if (!TestDir().empty()) return TestDir();
    return engine::SourceDir() / "assets";
}

void SetAssetDirForTests(std::filesystem::path dir) { TestDir() = std::move(dir); }

}  // namespace assets
