// profile-tool DATA_DIR: prints the decoded profile of a data folder, one "name = value" line per
// valid value, sorted, then "N values, M damaged". Reads the file only; never changes it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/ProfileDump.h"
#include "engine/platform/FilePrefsStore.h"
#include "engine/platform/PrefsFileFormat.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: profile-tool DATA_DIR\n");
        return 2;
    }
    const std::filesystem::path file = std::filesystem::path(argv[1]) / engine::FilePrefsStore::kFileName;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "profile-tool: cannot read %s\n", file.c_str());
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    engine::PrefsEntries entries;
    std::string error;
    if (!engine::PrefsFileFormat::Read(text.str(), entries, error)) {
        std::fprintf(stderr, "profile-tool: %s is damaged: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    const ProfileDump dump = DumpProfile(entries);
    for (const auto& [name, value] : dump.values) std::printf("%s = %s\n", name.c_str(), value.c_str());
    std::printf("%zu values, %d damaged\n", dump.values.size(), dump.damaged);
    return 0;
}
