/*
 * Keeps a non-owning pointer to the current store, with a lazily built in-memory store behind it.
 */
#include "engine/platform/PrefsStore.h"

#include "engine/platform/MemoryPrefsStore.h"

namespace engine {
namespace {
PrefsStore* g_prefs = nullptr;
}

PrefsStore& Prefs() {
    static MemoryPrefsStore fallback;
    return g_prefs ? *g_prefs : fallback;
}

void SetPrefs(PrefsStore* store) { g_prefs = store; }

}  // namespace engine
