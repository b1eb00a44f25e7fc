// Turns the UI toolkit's draw list (canvas centre origin, y up) into the renderer's UI quads
// (canvas top-left origin, y down): sprites and textures become textured quads on GPU copies of
// their pictures (refreshed when a picture changes), and label lines become glyph quads laid out
// with the game's font and placed through each line's transform (so rotated and scaled labels
// draw as they are laid out).
#pragma once
#include <map>
#include <memory>
#include <string_view>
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
    // Lays the command's line out into lineGlyphs_ (white, line pixels), unless it is laid out.
    void LayOut(const UiDrawCommand& cmd, GlyphAtlas& atlas);
    void AddLine(const UiDrawCommand& cmd, const UiRect& scissor, Vec2 half, Vec2 shift,
                 UiDrawList& out) const;
    void AddOutline(const UiDrawCommand& cmd, Vec2 reach, const UiRect& scissor, Vec2 half,
                    UiDrawList& out) const;
    static Vec2 ToCanvas(const UiDrawCommand& cmd, Vec2 half, Vec2 lineLocal);
    struct Copy {
        uint64_t version = 0;
        std::shared_ptr<Texture> texture;
    };
    std::map<const UiImage*, Copy> textures_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<UiQuad> lineGlyphs_;
    bool laidOut_ = false;
    std::string_view laidText_;
    int laidSize_ = 0;
    const GlyphAtlas* laidAtlas_ = nullptr;
};

}  // namespace engine
