// The sun's glare: drawn as a screen sprite where its object appears, while it is in front of
// the camera.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class LensFlare : public Component {
  public:
    float brightness = 1;
    Color color{1, 0.95f, 0.8f, 1};
};

}  // namespace engine
