// Where a test's screenshot goes: the shot folder of the test build (made when missing), with any
// picture of that name from an earlier run removed, so a test never looks at a stale one.
#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

inline std::string FreshShotPath(const std::string& name) {
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    const std::string path = std::string(LANESPLIT_SHOT_DIR) + "/" + name;
    std::filesystem::remove(path);
    return path;
}

}  // namespace testing_support
