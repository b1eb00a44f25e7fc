#include "engine/render/WidgetDrawBridge.h"

#include "engine/render/FontCache.h"
#include "engine/ui/UiImage.h"

namespace engine {

const Texture* WidgetDrawBridge::TextureFor(const UiImage& image) {
    Copy& copy = textures_[&image];
    if (!copy.texture || copy.version != image.version()) {
        // The texture shares the picture's pixels; the picture copies them before its next write.
        // Where the picture says which parts changed, only those are uploaded again.
        const bool sameSize = copy.texture && copy.texture->Width() == image.width() &&
                              copy.texture->Height() == image.height();
        if (auto changed = sameSize ? image.ChangedSince(copy.version) : std::nullopt)
            copy.texture->SetPixels(image.SharedPixels(), *changed);
        else if (copy.texture)
            copy.texture->SetPixels(image.width(), image.height(), image.SharedPixels());
        else
            copy.texture = std::make_shared<Texture>(image.width(), image.height(), image.SharedPixels());
        copy.texture->packOnceUploaded = image.packedOnceShown();
        copy.version = image.version();
    } else if (image.packedOnceShown() && !image.packed()) {
        // The renderer has the picture on the GPU and packed the texture's pixels, the same as
        // the picture's: both keep the one packed copy until the picture is next written.
        if (copy.texture->PackedPixels()) image.KeepPacked(copy.texture->PackedPixels());
    }
    return copy.texture.get();
}

Vec2 WidgetDrawBridge::ToCanvas(const UiDrawCommand& cmd, Vec2 half, Vec2 lineLocal) {
    const Vec2 p = cmd.transform.Apply(lineLocal);
    return {p.x + half.x, half.y - p.y};
}

void WidgetDrawBridge::Convert(const WidgetDrawList& in, UiDrawList& out) {
    out.Clear();
    laidOut_ = false;
    out.canvasSize = in.canvasSize;
    const Vec2 half = in.canvasSize * 0.5f;
    auto toTopLeft = [&](Vec2 p) { return Vec2{p.x + half.x, half.y - p.y}; };
    for (const UiDrawCommand& cmd : in.commands) {
        UiRect scissor;
        if (cmd.clipped) {
            scissor = {cmd.clipRect.x + half.x, half.y - cmd.clipRect.w, cmd.clipRect.z - cmd.clipRect.x,
                       cmd.clipRect.w - cmd.clipRect.y};
        }
        if (cmd.kind == UiDrawKind::Quad) {
            UiQuad q;
            // Ours: bottom-left, top-left, top-right, bottom-right; the renderer's starts top-left.
            q.corners = {toTopLeft(cmd.corners[1]), toTopLeft(cmd.corners[2]), toTopLeft(cmd.corners[3]),
                         toTopLeft(cmd.corners[0])};
            q.uvMin = cmd.uvs[1];
            q.uvMax = cmd.uvs[3];
            q.color = cmd.color;
            q.colorTop = cmd.colorTop;
            q.gradient = !(cmd.colorTop == cmd.color);
            if (cmd.image && cmd.image->width() > 0 && cmd.image->height() > 0) {
                q.fill = UiFill::Texture;
                q.texture = TextureFor(*cmd.image);
            }
            q.clip = cmd.clipped;
            q.scissor = scissor;
            out.quads.push_back(q);
            continue;
        }
        if (cmd.text.empty() || cmd.fontSize <= 0) continue;
        LayOut(cmd, *out.atlas);
        if (!cmd.outlined) {
            AddLine(cmd, scissor, half, {0, 0}, out);
            continue;
        }
        const Vec2 reach = glm::abs(cmd.outline);
        const float most = float(GlyphAtlas::kOutlineReach);
        if (reach.x <= most && reach.y <= most && cmd.colorTop == cmd.color) {
            AddOutline(cmd, reach, scissor, half, out);
            continue;
        }
        // Farther than the atlas leaves room for: the eight copies one by one.
        static constexpr Vec2 kRound[] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                          {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
        for (const Vec2& o : kRound) AddLine(cmd, scissor, half, o * cmd.outline, out);
    }
}

void WidgetDrawBridge::LayOut(const UiDrawCommand& cmd, GlyphAtlas& atlas) {
    // A label's outline or shadow and the line over it are one line laid out once.
    if (laidOut_ && cmd.text == laidText_ && cmd.fontSize == laidSize_ && &atlas == laidAtlas_) return;
    const Font& font = FontCache::Default();
    glyphs_.clear();
    LayoutText(font, cmd.text, cmd.fontSize, glyphs_);
    lineGlyphs_.clear();
    AppendGlyphQuads(glyphs_, font, cmd.fontSize, atlas, {0, 0}, 1, Color::White(), 0, nullptr, lineGlyphs_);
    laidOut_ = true;
    laidText_ = cmd.text;
    laidSize_ = cmd.fontSize;
    laidAtlas_ = &atlas;
}

// Glyphs laid out in line pixels (top-left origin, y down), then each corner mapped line-local
// (y up, moved by shift) -> canvas through the line's transform.
void WidgetDrawBridge::AddLine(const UiDrawCommand& cmd, const UiRect& scissor, Vec2 half, Vec2 shift,
                               UiDrawList& out) const {
    const bool gradient = !(cmd.colorTop == cmd.color);
    const float lineHeight = cmd.lineSize.y > 0 ? cmd.lineSize.y : static_cast<float>(cmd.fontSize);
    for (UiQuad g : lineGlyphs_) {
        g.color = cmd.color;
        if (gradient) {
            // The line's gradient runs from its top to its bottom across every glyph.
            g.gradient = true;
            g.colorTop = Lerp(cmd.colorTop, cmd.color, g.corners[0].y / lineHeight);
            g.color = Lerp(cmd.colorTop, cmd.color, g.corners[3].y / lineHeight);
        }
        for (Vec2& corner : g.corners)
            corner = ToCanvas(cmd, half, {corner.x + shift.x, -corner.y + shift.y});
        g.clip = cmd.clipped;
        g.scissor = scissor;
        out.quads.push_back(g);
    }
}

// One quad a glyph, grown by the outline's reach each side, its uv grown alike (a line pixel is
// an atlas pixel): the renderer reads the eight copies from the glyph's own place in the atlas.
void WidgetDrawBridge::AddOutline(const UiDrawCommand& cmd, Vec2 reach, const UiRect& scissor, Vec2 half,
                                  UiDrawList& out) const {
    for (UiQuad g : lineGlyphs_) {
        g.fill = UiFill::GlyphOutline;
        g.outline = reach;
        g.color = cmd.color;
        g.uvMin -= reach;
        g.uvMax += reach;
        const Vec2 lo = g.corners[0] - reach, hi = g.corners[2] + reach;
        const Vec2 grown[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
        for (int i = 0; i < 4; ++i) g.corners[size_t(i)] = ToCanvas(cmd, half, {grown[i].x, -grown[i].y});
        g.clip = cmd.clipped;
        g.scissor = scissor;
        out.quads.push_back(g);
    }
}

}  // namespace engine
