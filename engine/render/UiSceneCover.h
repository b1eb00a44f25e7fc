// Where the UI hides the 3D scene: the output rectangles under quads so nearly opaque that the
// scene behind them cannot move a pixel by half a level (a plain panel, a sprite whose pixels are
// all opaque where it is sampled, a near-opaque panel on a dimmer). The renderer marks them in the
// depth buffer before the scene, so a software rasteriser's depth test skips shading them.
// Internal to the GL renderer; kept apart from GL so it can be checked without a context.
#pragma once
#include <vector>

#include "engine/core/PixelRect.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/UiTexelSurvey.h"

namespace engine {

class UiSceneCover {
  public:
    // Quads smaller than this many output pixels are not worth a rectangle of their own.
    static constexpr int kMinPixels = 64 * 64;

    // Fills out with the hidden rectangles of ui drawn over a width x height output; texels
    // reads the textured quads' pictures.
    void Find(const UiDrawList& ui, int width, int height, UiTexelSurvey& texels,
              std::vector<PixelRect>& out);

  private:
    struct Candidate {
        PixelRect rect;
        float through = 1;  // share of the scene that shows through the quad
    };
    std::vector<Candidate> candidates_;
};

}  // namespace engine
