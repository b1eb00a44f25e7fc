// profile-tool DATA_DIR: prints the decoded profile of a data folder, one "name = value" line per
// valid value, sorted, then "N values, M damaged". Reads the file only; never changes it.
// profile-tool DATA_DIR set NAME=VALUE ...: writes those values into the profile (made when the
// folder has none) in the game's scrambled form; an unknown name, a bad value or a damaged file
// is refused with a message and leaves the file as it was.
// profile-tool DATA_DIR snapshot: prints the profile's cloud snapshot text, as the game would send it.
// profile-tool DATA_DIR restore FILE: applies a snapshot text through the game's all-or-nothing
// restore; a snapshot that is refused leaves the profile byte for byte as it was.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProfileEdit.h"
#include "app/ProfileSnapshot.h"
#include "core/ProfileDump.h"
#include "core/SaveHelper.h"
#include "core/cloud/CloudSnapshot.h"
#include "engine/core/Log.h"
#include "engine/platform/FilePrefsStore.h"
#include "engine/platform/PrefsFileFormat.h"

namespace {
constexpr const char* kUsage =
    "usage: profile-tool DATA_DIR                      print the profile, name = value\n"
    "       profile-tool DATA_DIR set NAME=VALUE ...   change values (names and values as printed)\n"
    "       profile-tool DATA_DIR snapshot             print the profile's cloud snapshot text\n"
    "       profile-tool DATA_DIR restore FILE         apply a cloud snapshot text to the profile\n";

// The entries of the folder's profile; an empty one when there is no file. False when the file
// cannot be read or is damaged (the message is printed).
bool ReadProfile(const std::filesystem::path& file, bool missingIsEmpty, engine::PrefsEntries& entries) {
    std::error_code ec;
    if (missingIsEmpty && !std::filesystem::exists(file, ec) && !ec) return true;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "profile-tool: cannot read %s\n", file.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!engine::PrefsFileFormat::Read(text.str(), entries, error)) {
        std::fprintf(stderr, "profile-tool: %s is damaged: %s\n", file.c_str(), error.c_str());
        return false;
    }
    return true;
}

int Print(const std::filesystem::path& file) {
    engine::PrefsEntries entries;
    if (!ReadProfile(file, false, entries)) return 1;
    const ProfileDump dump = DumpProfile(entries);
    for (const auto& [name, value] : dump.values) std::printf("%s = %s\n", name.c_str(), value.c_str());
    std::printf("%zu values, %d damaged\n", dump.values.size(), dump.damaged);
    return 0;
}

int Set(const std::filesystem::path& dataDir, const std::filesystem::path& file,
        const std::vector<std::string>& args) {
    engine::PrefsEntries entries;
    if (!ReadProfile(file, true, entries)) return 1;
    std::string error;
    auto writes = PlanProfileEdit(DumpProfile(entries), args, error);
    if (!writes) {
        std::fprintf(stderr, "profile-tool: %s; nothing changed\n", error.c_str());
        return 1;
    }
    engine::FilePrefsStore store(dataDir);
    engine::SetPrefs(&store);
    for (const ProfileWrite& w : *writes) SaveHelper::SaveString(w.logicalKey, w.value);
    const bool flushed = store.Flush();
    engine::SetPrefs(nullptr);
    if (!flushed) {
        std::fprintf(stderr, "profile-tool: cannot write %s; nothing changed\n", file.c_str());
        return 1;
    }
    std::printf("%zu values set in %s\n", writes->size(), file.c_str());
    return 0;
}
// The game's log lines go to stderr, so stdout holds the snapshot text alone.
void LogToStderr() {
    engine::Log::SetSink([](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    });
}

int Snapshot(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
    engine::PrefsEntries entries;
    if (!ReadProfile(file, true, entries)) return 1;
    LogToStderr();
    engine::FilePrefsStore store(dataDir);
    engine::SetPrefs(&store);
    std::string text, error;
    const bool made = MakeProfileSnapshot(text, error);
    engine::SetPrefs(nullptr);
    if (!made) {
        std::fprintf(stderr, "profile-tool: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", text.c_str());
    return 0;
}

// The snapshot text of a file, without the line end a printed snapshot has.
bool ReadSnapshotFile(const std::filesystem::path& path, std::string& text) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        std::fprintf(stderr, "profile-tool: %s is not a file; nothing changed\n", path.c_str());
        return false;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > CloudSnapshot::kMaxTextBytes + 2) {
        std::fprintf(stderr, "profile-tool: %s is too large for a snapshot; nothing changed\n", path.c_str());
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "profile-tool: cannot read %s; nothing changed\n", path.c_str());
        return false;
    }
    text = bytes.str();
    if (text.ends_with("\n")) text.pop_back();
    if (text.ends_with("\r")) text.pop_back();
    return true;
}

int Restore(const std::filesystem::path& dataDir, const std::filesystem::path& file,
            const std::filesystem::path& snapshotFile) {
    std::string text;
    if (!ReadSnapshotFile(snapshotFile, text)) return 1;
    engine::PrefsEntries entries;
    if (!ReadProfile(file, true, entries)) return 1;
    LogToStderr();
    engine::FilePrefsStore store(dataDir);
    engine::SetPrefs(&store);
    std::string error;
    const bool restored = RestoreProfileSnapshot(text, error);
    // The restore flushes; a second flush tells whether the file could be written.
    const bool flushed = restored && store.Flush();
    engine::SetPrefs(nullptr);
    if (!restored) {
        std::fprintf(stderr, "profile-tool: snapshot refused: %s; nothing changed\n", error.c_str());
        return 1;
    }
    if (!flushed) {
        std::fprintf(stderr, "profile-tool: cannot write %s\n", file.c_str());
        return 1;
    }
    std::printf("snapshot restored into %s\n", file.c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1) return Print(std::filesystem::path(args[0]) / engine::FilePrefsStore::kFileName);
    if (args.size() >= 2 && args[1] == "set") {
        const std::filesystem::path dataDir(args[0]);
        return Set(dataDir, dataDir / engine::FilePrefsStore::kFileName, {args.begin() + 2, args.end()});
    }
    if (args.size() == 2 && args[1] == "snapshot") {
        const std::filesystem::path dataDir(args[0]);
        return Snapshot(dataDir, dataDir / engine::FilePrefsStore::kFileName);
    }
    if (args.size() == 3 && args[1] == "restore") {
        const std::filesystem::path dataDir(args[0]);
        return Restore(dataDir, dataDir / engine::FilePrefsStore::kFileName, args[2]);
    }
    std::fputs(kUsage, stderr);
    return 2;
}
