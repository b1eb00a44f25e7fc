// The UI atlas: named sprites packed into one RGBA page. The game draws its skin into an atlas at
// start-up and makes it current; sprite widgets look their names up here. An unknown name gives a
// visible placeholder and one log line, so a missing picture shows on screen and in the log.
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RectPacker.h"
#include "engine/ui/UiImage.h"

namespace engine {

// Widths in pixels of the edges a sliced sprite keeps unstretched.
struct SpriteBorder {
    int left = 0, bottom = 0, right = 0, top = 0;
};

struct AtlasSprite {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // in the page, pixels, y from the top
    SpriteBorder border;
};

class UiAtlas {
  public:
    explicit UiAtlas(int pageWidth = 1024);

    // Packs a picture (width x height RGBA bytes, rows from the top) under the name. Adding a name
    // again replaces its picture, in the same cell when the size is the same. Returns false for an
    // empty name or a picture wider than the page.
    bool Add(const std::string& name, int width, int height, const uint8_t* rgba, SpriteBorder border = {});
    bool Add(const std::string& name, const UiImage& picture, SpriteBorder border = {});

    bool Has(std::string_view name) const { return index_.find(name) != index_.end(); }
    // nullptr when the atlas has no such sprite.
    const AtlasSprite* Find(std::string_view name) const;
    // The sprite, or the placeholder when there is none (logged once per name).
    const AtlasSprite& Resolve(std::string_view name) const;
    const AtlasSprite& placeholder() const { return sprites_[0]; }
    std::vector<std::string> names() const;

    const UiImage& image() const { return page_; }
    // Bumped whenever the index changes (a new or replaced sprite), so widgets refresh lookups.
    uint64_t serial() const { return serial_; }

    // The atlas sprite widgets use; the game installs its skin at start-up.
    static UiAtlas& Current();
    // nullptr restores the built-in atlas (placeholder only); the caller keeps the atlas alive.
    static void SetCurrent(UiAtlas* atlas);

  private:
    // Reserves a padded cell; grows the page downwards when it reaches below the page.
    bool Place(int width, int height, int& x, int& y);
    static constexpr int kMaxPageHeight = 16384;

    UiImage page_;
    std::vector<AtlasSprite> sprites_;  // [0] is the placeholder
    std::map<std::string, size_t, std::less<>> index_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
    RectPacker packer_;
    uint64_t serial_ = 1;
};

}  // namespace engine
