// A preferences store that lives only in memory; Flush just counts, so tests can check when the
// game asks for its data to be written.
#pragma once
#include "engine/platform/PrefsStore.h"

namespace engine {

class MemoryPrefsStore final : public PrefsStore {
  public:
    std::string GetString(std::string_view name, std::string_view fallback) const override;
    void SetString(std::string_view name, std::string_view value) override;
    bool HasKey(std::string_view name) const override;
    void DeleteKey(std::string_view name) override;
    void DeleteAll() override;
    bool Flush() override;

    int FlushCount() const { return flushCount_; }
    const PrefsEntries& Entries() const { return entries_; }

  private:
    PrefsEntries entries_;
    int flushCount_ = 0;
};

}  // namespace engine
