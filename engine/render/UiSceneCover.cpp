#include "engine/render/UiSceneCover.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below half a level of 255 whatever the scene drew: only rounding can tell.
constexpr float kUnseen = 1.0f / 512;
// Larger texel rectangles are not read through (a picture animated every frame would cost a
// scan a frame).
constexpr long kMaxScannedTexels = 4L << 20;

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

int Wrap(int v, int size, bool repeat) {
    if (!repeat) return std::clamp(v, 0, size - 1);
    const int m = v % size;
    return m < 0 ? m + size : m;
}

bool AxisAligned(const UiQuad& q) {
    const auto& c = q.corners;  // top-left, top-right, bottom-right, bottom-left
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

}  // namespace

float UiSceneCover::TextureAlpha(const Texture& texture, Vec2 uvMin, Vec2 uvMax) {
    const int w = texture.Width(), h = texture.Height();
    const std::vector<uint8_t>& px = texture.Pixels();
    if (w <= 0 || h <= 0 || px.size() < size_t(w) * size_t(h) * 4) return 0;
    // Filtering reads one texel beyond the texels under the quad's pixel centres.
    const int x0 = int(std::floor(std::min(uvMin.x, uvMax.x) * float(w))) - 1;
    const int x1 = int(std::ceil(std::max(uvMin.x, uvMax.x) * float(w))) + 1;
    const int y0 = int(std::floor(std::min(uvMin.y, uvMax.y) * float(h))) - 1;
    const int y1 = int(std::ceil(std::max(uvMin.y, uvMax.y) * float(h))) + 1;
    if (long(x1 - x0) * long(y1 - y0) > kMaxScannedTexels) return 0;

    const uint64_t id = texture.Id(), version = texture.Version();
    const uint64_t hash = id * 0x9E3779B97F4A7C15ull ^ version * 0xC2B2AE3D27D4EB4Full ^
                          uint64_t(uint32_t(x0) * 73856093u ^ uint32_t(y0) * 19349663u ^
                                   uint32_t(x1) * 83492791u ^ uint32_t(y1) * 2654435761u);
    Known& slot = known_[(hash ^ (hash >> 29)) % known_.size()];
    if (slot.id == id && slot.version == version && slot.x0 == x0 && slot.y0 == y0 && slot.x1 == x1 &&
        slot.y1 == y1)
        return float(slot.alpha) / 255;

    const bool repeat = texture.wrap == TextureWrap::Repeat;
    uint8_t least = 255;
    for (int y = y0; y < y1 && least > 0; ++y) {
        const uint8_t* row = &px[size_t(Wrap(y, h, repeat)) * size_t(w) * 4];
        for (int x = x0; x < x1; ++x) least = std::min(least, row[size_t(Wrap(x, w, repeat)) * 4 + 3]);
    }
    slot = {id, version, x0, y0, x1, y1, least};
    return float(least) / 255;
}

void UiSceneCover::Find(const UiDrawList& ui, int width, int height, std::vector<PixelRect>& out) {
    out.clear();
    candidates_.clear();
    if (ui.quads.empty() || ui.canvasSize.x <= 0 || ui.canvasSize.y <= 0 || width <= 0 || height <= 0) return;
    // The scissor's scale exactly as the UI pass computes it; quad edges as x * width / canvas,
    // which keeps an edge on a whole pixel whole.
    const float sx = width / ui.canvasSize.x, sy = height / ui.canvasSize.y;
    const float w = float(width), h = float(height);
    for (const UiQuad& q : ui.quads) {
        if (q.fill == UiFill::Glyph || !AxisAligned(q)) continue;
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
            // Only where the picture is not shrunk: a smaller mip level mixes in texels from
            // around the sampled rectangle.
            const float texelsAcross = std::abs(q.uvMax.x - q.uvMin.x) * float(q.texture->Width());
            const float texelsDown = std::abs(q.uvMax.y - q.uvMin.y) * float(q.texture->Height());
            if (texelsAcross > right - left || texelsDown > bottom - top) continue;
            alpha *= TextureAlpha(*q.texture, q.uvMin, q.uvMax);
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
