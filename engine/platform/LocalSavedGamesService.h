// The desktop's saved-games service: snapshots kept in a folder (the data folder's "snapshots"),
// one file per name, "<name>.snapshot", holding the time saved, the description and the bytes,
// ending in a CRC-32 line. Files are replaced atomically (engine/platform/AtomicFile.h), so a kill
// leaves the old snapshot or the new one; the temporary files of an interrupted save are removed
// when the service starts. Every file is read with bounds, since anyone can edit the folder:
// only a regular file, never more than kMaxFileBytes, every length checked, the checksum too.
// Names are 1 to 64 letters and digits; any other name is refused, so no name reaches a path.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/SavedGamesService.h"

namespace engine {

class LocalSavedGamesService final : public SavedGamesService {
  public:
    static constexpr size_t kMaxDataBytes = size_t{1} << 20;
    static constexpr size_t kMaxDescriptionBytes = 4096;
    static constexpr size_t kMaxFileBytes = kMaxDataBytes + kMaxDescriptionBytes + 256;
    static constexpr const char* kExtension = ".snapshot";

    explicit LocalSavedGamesService(std::filesystem::path folder);

    void ShowSavedGamesUI() override;
    void SaveSnapshot(const std::string& name, const std::string& data,
                      const std::string& description) override;
    void LoadSnapshot(const std::string& name) override;
    void DeleteSnapshot(const std::string& name) override;
    bool HasSnapshot(const std::string& name) const override;

    static bool IsValidName(std::string_view name);
    const std::filesystem::path& Folder() const { return folder_; }

    // One snapshot file's contents, and its text.
    struct Snapshot {
        int64_t savedAtMicros = 0;
        std::string description;
        std::string data;
    };
    static std::string FormatFile(const Snapshot& snapshot);
    // The snapshot in a file's text; nothing with the fault in error for a damaged one.
    static std::optional<Snapshot> ParseFile(std::string_view text, std::string& error);

  private:
    std::filesystem::path PathOf(const std::string& name) const { return folder_ / (name + kExtension); }
    // The named snapshot; nothing with a message that says why.
    std::optional<Snapshot> Read(const std::string& name, std::string& error) const;
    void RemoveLeftoverTempFiles();

    std::filesystem::path folder_;
};

}  // namespace engine
