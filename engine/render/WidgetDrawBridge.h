// Turns the UI toolkit's draw list (canvas centre origin, y up) into the renderer's UI quads
// (canvas top-left origin, y down): sprites and textures become textured quads on GPU copies of
// their pictures (refreshed when a picture changes), and label lines become glyph quads laid out
// with the game's font and placed through each line's transform (so rotated and scaled labels
// draw as they are laid out).
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/WidgetDrawList.h"

namespace engine {

class UiImage;

class WidgetDrawBridge {
  public:
    void Convert(const WidgetDrawList& in, UiDrawList& out);

  private:
    const Texture* TextureFor(const UiImage& image);
    struct Copy {
        uint64_t version = 0;
        std::shared_ptr<Texture> texture;
    };
    std::map<const UiImage*, Copy> textures_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<UiQuad> lineQuads_;
};

}  // namespace engine
