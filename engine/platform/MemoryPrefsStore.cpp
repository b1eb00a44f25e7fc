/*
 * Keeps preferences in a map that ends with the object; Flush stores nothing, raises a counter and
 * reports success, so code that saves runs without a disk.
 */
#include "engine/platform/MemoryPrefsStore.h"

namespace engine {

std::string MemoryPrefsStore::GetString(std::string_view name, std::string_view fallback) const {
    const auto it = entries_.find(name);
    return it != entries_.end() ? it->second : std::string(fallback);
}

// Both texts are copied, so the caller's views need not outlive the call.
void MemoryPrefsStore::SetString(std::string_view name, std::string_view value) {
    entries_.insert_or_assign(std::string(name), std::string(value));
}

bool MemoryPrefsStore::HasKey(std::string_view name) const { return entries_.contains(name); }

void MemoryPrefsStore::DeleteKey(std::string_view name) {
    if (const auto it = entries_.find(name); it != entries_.end()) entries_.erase(it);
}

void MemoryPrefsStore::DeleteAll() { entries_.clear(); }

bool MemoryPrefsStore::Flush() {
    ++flushCount_;
    return true;
}

}  // namespace engine
