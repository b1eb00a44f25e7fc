#include "engine/render/UiTexelSurvey.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Larger rectangles are not read (a picture animated every frame would cost a read a frame).
constexpr long kMaxReadTexels = 4L << 20;

uint64_t Mix(uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

int Wrap(int v, int size, bool repeat) {
    if (!repeat) return std::clamp(v, 0, size - 1);
    const int m = v % size;
    return m < 0 ? m + size : m;
}

}  // namespace

bool IsAxisAligned(const UiQuad& q) {
    const auto& c = q.corners;  // top-left, top-right, bottom-right, bottom-left
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

bool IsUnshrunk(const UiQuad& q, Vec2 pixelsPerUnit) {
    if (!q.texture) return true;
    const float across = std::abs(q.corners[1].x - q.corners[0].x) * pixelsPerUnit.x;
    const float down = std::abs(q.corners[3].y - q.corners[0].y) * pixelsPerUnit.y;
    return std::abs(q.uvMax.x - q.uvMin.x) * float(q.texture->Width()) <= across &&
           std::abs(q.uvMax.y - q.uvMin.y) * float(q.texture->Height()) <= down;
}

TexelSurvey UiTexelSurvey::Read(const Texture& texture, Vec2 uvMin, Vec2 uvMax) {
    const int w = texture.Width(), h = texture.Height();
    if (w <= 0 || h <= 0) return {};
    const int x0 = int(std::floor(std::min(uvMin.x, uvMax.x) * float(w))) - 1;
    const int x1 = int(std::ceil(std::max(uvMin.x, uvMax.x) * float(w))) + 1;
    const int y0 = int(std::floor(std::min(uvMin.y, uvMax.y) * float(h))) - 1;
    const int y1 = int(std::ceil(std::max(uvMin.y, uvMax.y) * float(h))) + 1;
    if (long(x1 - x0) * long(y1 - y0) > kMaxReadTexels) return {};

    const uint64_t id = texture.Id(), version = texture.Version();
    const uint64_t corners =
        Mix(uint64_t(uint32_t(x0)) << 32 | uint32_t(y0)) ^ (uint64_t(uint32_t(x1)) << 32 | uint32_t(y1));
    const uint64_t hash = Mix(id ^ Mix(version ^ Mix(corners)));
    // A few places a rectangle may sit, so two that a frame asks for in turn cannot keep
    // pushing each other out; a new one takes the least recently asked of them.
    Known* const set = &known_[(hash % (known_.size() / kWays)) * kWays];
    Known* oldest = set;
    for (Known* slot = set; slot != set + kWays; ++slot) {
        if (slot->id == id && slot->version == version && slot->x0 == x0 && slot->y0 == y0 &&
            slot->x1 == x1 && slot->y1 == y1) {
            slot->asked = ++asked_;
            return slot->survey;
        }
        if (slot->asked < oldest->asked) oldest = slot;
    }
    ++reads_;
    const bool repeat = texture.wrap == TextureWrap::Repeat;
    // A packed picture (a UI page on the GPU) is read a row at a time, never unpacked whole.
    const PixelRuns* runs = texture.PackedPixels().get();
    const std::vector<uint8_t>* px = runs ? nullptr : &texture.Pixels();
    if (px && px->size() < size_t(w) * size_t(h) * 4) return {};
    if (runs) row_.resize(size_t(w) * 4);
    auto rowAt = [&](int y) -> const uint8_t* {
        if (px) return px->data() + size_t(y) * size_t(w) * 4;
        runs->UnpackRow(y, row_.data());
        return row_.data();
    };
    uint8_t first[4];
    std::memcpy(first, rowAt(Wrap(y0, h, repeat)) + size_t(Wrap(x0, w, repeat)) * 4, 4);
    uint8_t least = 255;
    bool uniform = true;
    for (int y = y0; y < y1 && (least > 0 || uniform); ++y) {
        const uint8_t* row = rowAt(Wrap(y, h, repeat));
        for (int x = x0; x < x1; ++x) {
            const uint8_t* texel = row + size_t(Wrap(x, w, repeat)) * 4;
            least = std::min(least, texel[3]);
            uniform = uniform && std::memcmp(texel, first, 4) == 0;
        }
    }
    TexelSurvey survey;
    survey.leastAlpha = least;
    survey.uniform = uniform;
    survey.colour = Color(first[0] / 255.0f, first[1] / 255.0f, first[2] / 255.0f, first[3] / 255.0f);
    *oldest = {id, version, x0, y0, x1, y1, survey, ++asked_};
    return survey;
}

}  // namespace engine
