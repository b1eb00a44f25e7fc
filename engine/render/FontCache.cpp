#include "engine/render/FontCache.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {

namespace {

std::mutex cacheMutex;

std::map<std::pair<std::string, int>, std::unique_ptr<Font>>& Cache() {
    static std::map<std::pair<std::string, int>, std::unique_ptr<Font>> cache;
    return cache;
}

}  // namespace

Font& FontCache::Get(const std::string& path, int faceIndex) {
    std::lock_guard lock(cacheMutex);
    auto& slot = Cache()[{path, faceIndex}];
    if (!slot) {
        auto font = Font::Load(path, faceIndex);  // on failure the empty slot is retried next time
        slot = std::move(font);
    }
    return *slot;
}

Font& FontCache::Default() {
    // Every label asks for it every frame: once loaded it is kept here (fonts live until exit),
    // so the asking builds no key string.
    static std::atomic<Font*> loaded{nullptr};
    if (Font* font = loaded.load(std::memory_order_acquire)) return *font;
    try {
        Font& font = Get(kDefaultFontPath, 0);
        loaded.store(&font, std::memory_order_release);
        return font;
    } catch (const FontLoadError& e) {
        throw FontLoadError(std::string(e.what()) + " (install the Debian package " + kDefaultFontPackage +
                            ")");
    }
}

}  // namespace engine
