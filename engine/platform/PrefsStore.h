// The persistent key-value preferences store: string names to string values, kept in memory and
// written out on Flush. The process has one current store, installed by the app; until then it is
// an in-memory store, so tests never touch the disk.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Entries in name order; the transparent comparator lets string_view look-ups avoid copies.
using PrefsEntries = std::map<std::string, std::string, std::less<>>;

class PrefsStore {
  public:
    virtual ~PrefsStore() = default;

    // The value stored under name, or fallback when there is none.
    virtual std::string GetString(std::string_view name, std::string_view fallback) const = 0;
    virtual void SetString(std::string_view name, std::string_view value) = 0;
    virtual bool HasKey(std::string_view name) const = 0;
    virtual void DeleteKey(std::string_view name) = 0;
    virtual void DeleteAll() = 0;
    // Persists every entry. False when that failed; the entries stay in memory either way.
    virtual bool Flush() = 0;
};

// The current store.
PrefsStore& Prefs();
// Installs the current store (nullptr restores the built-in in-memory one); the caller keeps it
// alive while installed.
void SetPrefs(PrefsStore* store);

}  // namespace engine
