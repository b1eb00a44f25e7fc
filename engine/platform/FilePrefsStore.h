// The preferences store kept in one file, <data-dir>/prefs. Everything lives in memory; Flush
// rewrites the whole file atomically (temporary file in the same folder, fsync, rename over the
// old one, fsync the folder), so a crash or a full disk leaves either the old file or the new one.
// A file that cannot be read or parsed at start is moved aside as prefs.damaged-<UTC time>, never
// deleted, and the store starts empty. Problems are reported through engine::Log.
#pragma once
#include <filesystem>

#include "engine/platform/PrefsStore.h"

namespace engine {

class FilePrefsStore final : public PrefsStore {
public:
    static constexpr const char* kFileName = "prefs";

    // Reads <dataDir>/prefs when it exists. The folder is created by the first Flush.
    explicit FilePrefsStore(std::filesystem::path dataDir);

    std::string GetString(std::string_view name, std::string_view fallback) const override;
    void SetString(std::string_view name, std::string_view value) override;
    bool HasKey(std::string_view name) const override;
    void DeleteKey(std::string_view name) override;
    void DeleteAll() override;
    bool Flush() override;

    const std::filesystem::path& FilePath() const { return filePath_; }

private:
    void Load();
    void MoveDamagedFileAside(const std::string& reason);

    std::filesystem::path dataDir_;
    std::filesystem::path filePath_;
    PrefsEntries entries_;
};

}  // namespace engine
