// What the texels under a UI quad hold: the least alpha filtering can read there, and whether
// they are all one colour (a plain sprite or a sliced panel's flat middle, which can be drawn
// untextured). Read on the CPU from the texture's pixels and kept in a fixed table of recent
// rectangles, so a steady frame reads nothing twice and allocates nothing, and a changed picture
// is read again. Internal to the GL renderer.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/UiDrawList.h"

namespace engine {

// Whether the quad's edges run along the output's axes (a turned quad's filtering is harder to
// bound).
bool IsAxisAligned(const UiQuad& q);
// Whether a textured quad shows its texels at their size or larger (pixelsPerUnit: output pixels
// per canvas unit), so filtering reads the full-size level alone.
bool IsUnshrunk(const UiQuad& q, Vec2 pixelsPerUnit);

struct TexelSurvey {
    uint8_t leastAlpha = 0;
    bool uniform = false;  // every texel read is `colour`
    Color colour;
};

class UiTexelSurvey {
  public:
    // The texels bilinear filtering reads for a quad spanning uvMin..uvMax at full size: those
    // under it and one more all round (wrapped or clamped as the texture says). A rectangle too
    // large to read gives a survey of nothing known (least alpha 0, not uniform).
    TexelSurvey Read(const Texture& texture, Vec2 uvMin, Vec2 uvMax);
    // How many rectangles it has read texel by texel (the rest it knew).
    long reads() const { return reads_; }

  private:
    static constexpr size_t kWays = 4;
    struct Known {
        uint64_t id = 0, version = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        TexelSurvey survey;
        uint64_t asked = 0;  // when last asked for, by asked_
    };
    std::array<Known, 64> known_{};
    std::vector<uint8_t> row_;  // a packed picture's row being read
    uint64_t asked_ = 0;
    long reads_ = 0;
};

}  // namespace engine
