// The ride HUD's pictures: the tilt indicator, the handlebar, the gamepad badge,
// the mission track with its checkpoint and finish markers, and the score-boost badges. White
// where the HUD tints them.
#pragma once
#include <string>
#include <vector>

namespace engine {
class UiAtlas;
}

class SkinRidePictures {
  public:
    static void AddTo(engine::UiAtlas& atlas);
    static std::vector<std::string> Names();
};
