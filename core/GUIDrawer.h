// A full-screen overlay that fades from one colour to another, then removes itself.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/sequence/Sequence.h"

class GUIDrawer : public engine::Component {
  public:
    std::string texture = "white";
    engine::Color startColor{1, 1, 1, 1};
    engine::Color endColor{1, 1, 1, 0};
    float duration = 3;
    float t = 0;
    engine::Color currentColor;

    void Start() override;
    void Update() override;
    void OnGUI() override;

  private:
    engine::Sequence DestroyLater();
};
