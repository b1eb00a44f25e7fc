#include "engine/render/FontCache.h"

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
    try {
        return Get(kDefaultFontPath, 0);
    } catch (const FontLoadError& e) {
        throw FontLoadError(std::string(e.what()) + " (install the Debian package " + kDefaultFontPackage +
                            ")");
    }
}

}  // namespace engine
