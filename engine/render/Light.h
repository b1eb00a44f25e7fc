// A light of the scene: the directional sun or the spot (headlight).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional, Spot };

class Light : public Component {
  public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float spotAngle = 30;  // full cone, degrees
    float range = 10;
};

}  // namespace engine
