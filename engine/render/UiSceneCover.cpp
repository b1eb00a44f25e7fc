#include "engine/render/UiSceneCover.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below half a level of 255 whatever the scene drew: only rounding can tell.
constexpr float kUnseen = 1.0f / 512;

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

void UiSceneCover::Find(const UiDrawList& ui, int width, int height, UiTexelSurvey& texels,
                        std::vector<PixelRect>& out) {
    out.clear();
    candidates_.clear();
    if (ui.quads.empty() || ui.canvasSize.x <= 0 || ui.canvasSize.y <= 0 || width <= 0 || height <= 0) return;
    // The scissor's scale exactly as the UI pass computes it; quad edges as x * width / canvas,
    // which keeps an edge on a whole pixel whole.
    const float sx = width / ui.canvasSize.x, sy = height / ui.canvasSize.y;
    const float w = float(width), h = float(height);
    for (const UiQuad& q : ui.quads) {
        if (q.fill == UiFill::Glyph || q.fill == UiFill::GlyphOutline || !IsAxisAligned(q)) continue;
        float alpha = q.gradient ? std::min(q.color.a, q.colorTop.a) : q.color.a;
        if (!(alpha > 0)) continue;
        const float left = std::min(q.corners[0].x, q.corners[1].x) * w / ui.canvasSize.x,
                    right = std::max(q.corners[0].x, q.corners[1].x) * w / ui.canvasSize.x;
        const float top = std::min(q.corners[0].y, q.corners[3].y) * h / ui.canvasSize.y,
                    bottom = std::max(q.corners[0].y, q.corners[3].y) * h / ui.canvasSize.y;
        // Whole pixels inside the quad: each of them is drawn by it.
        int x0 = std::max(0, int(std::ceil(left))), x1 = std::min(width, int(std::floor(right)));
        int y0 = std::max(0, int(std::ceil(top))), y1 = std::min(height, int(std::floor(bottom)));
        if (q.clip) {
            // The scissor as the UI pass sets it.
            x0 = std::max(x0, int(std::floor(q.scissor.x * sx)));
            x1 = std::min(x1, int(std::ceil((q.scissor.x + q.scissor.width) * sx)));
            y0 = std::max(y0, int(std::floor(q.scissor.y * sy)));
            y1 = std::min(y1, int(std::ceil((q.scissor.y + q.scissor.height) * sy)));
        }
        if (x1 <= x0 || y1 <= y0 || long(x1 - x0) * long(y1 - y0) < kMinPixels) continue;
        if (q.fill == UiFill::Texture && q.texture) {
            // A shrunk picture is read from smaller levels that mix in texels around the rectangle.
            if (!IsUnshrunk(q, {sx, sy})) continue;
            alpha *= float(texels.Read(*q.texture, q.uvMin, q.uvMax).leastAlpha) / 255;
        }
        const float through = 1 - std::min(alpha, 1.0f);
        if (through < 1) candidates_.push_back({{x0, y0, x1 - x0, y1 - y0}, through});
    }
    // What shows through a rectangle is dimmed by every quad over the whole of it.
    for (size_t i = 0; i < candidates_.size(); ++i) {
        float through = candidates_[i].through;
        for (size_t j = 0; j < candidates_.size() && through > kUnseen; ++j)
            if (j != i && Contains(candidates_[j].rect, candidates_[i].rect))
                through *= candidates_[j].through;
        if (through > kUnseen) continue;
        const PixelRect& r = candidates_[i].rect;
        if (std::none_of(out.begin(), out.end(), [&](const PixelRect& o) { return Contains(o, r); })) {
            // A later, larger rectangle replaces those it holds.
            std::erase_if(out, [&](const PixelRect& o) { return Contains(r, o); });
            out.push_back(r);
        }
    }
}

}  // namespace engine
