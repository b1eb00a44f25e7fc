// The preferences store kept in one file, <data-dir>/prefs. Everything lives in memory; Flush
// rewrites the whole file atomically (temporary file in the same folder, fsync, rename over the
// old one, fsync the folder), so a crash or a full disk leaves either the old file or the new one.
//
// At start the store takes the data folder's lock (engine/platform/DataDirLock.h), removes the
// temporary files an interrupted save left, and reads the file:
// - a file that reads but is not a preferences file, or is no regular file at all (a folder, a
//   pipe, a link to a device), or is far too large, is moved aside as prefs.damaged-<UTC time>,
//   never deleted, and the store starts empty;
// - a file whose checksum fails is copied aside the same way, byte for byte, and the entries that
//   still read are loaded (the typed store above checks each value on its own);
// - a file the system will not read (no permission, an I/O error) is not damage: the store starts
//   empty and never writes over that file in this run, so a passing fault cannot cost a profile.
// A store that finds the folder held by another running game reads the file but never writes.
// Problems are reported through engine::Log, one line each.
#pragma once
#include <filesystem>
#include <memory>

#include "engine/platform/DataDirLock.h"
#include "engine/platform/PrefsFileReader.h"
#include "engine/platform/PrefsStore.h"

namespace engine {

class FilePrefsStore final : public PrefsStore {
  public:
    static constexpr const char* kFileName = "prefs";
    static constexpr const char* kTempPrefix = "prefs.tmp-";

    // Creates the folder when needed (it holds the lock) and reads <dataDir>/prefs through read.
    explicit FilePrefsStore(std::filesystem::path dataDir, PrefsFileReadFunction read = {});

    std::string GetString(std::string_view name, std::string_view fallback) const override;
    void SetString(std::string_view name, std::string_view value) override;
    bool HasKey(std::string_view name) const override;
    void DeleteKey(std::string_view name) override;
    void DeleteAll() override;
    // False, and the file untouched, when this run must not write it (see above).
    bool Flush() override;

    const std::filesystem::path& FilePath() const { return filePath_; }
    // Another running game holds the data folder; this store never writes.
    bool InUseByAnotherGame() const { return lock_->state() == DataDirLock::State::InUse; }

  private:
    void Load(const PrefsFileReadFunction& read);
    void RemoveLeftoverTempFiles();
    void MoveDamagedFileAside(const std::string& reason);
    void CopyDamagedFileAside(const std::string& text, const std::string& reason);
    std::string FreeDamagedName() const;

    std::filesystem::path dataDir_;
    std::filesystem::path filePath_;
    std::unique_ptr<DataDirLock> lock_;
    PrefsEntries entries_;
    bool mayWrite_ = true;
};

}  // namespace engine
