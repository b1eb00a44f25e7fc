// The developer scene's modal cover: a full-screen dark sprite that fades in while its flag is up
// and out when it drops, on the pause-proof frame time, as the menu's and the ride's covers do.
// It takes presses while it shows, so nothing beneath the message box can be pressed.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
}

class ModalCoverStandIn : public engine::Component {
  public:
    static constexpr float kFadeSpeed = 2;  // alpha per second
    static constexpr float kMaxAlpha = 0.95f;

    engine::Handle<engine::Sprite> cover;
    std::function<bool()> isRaised;

    void Update() override;
};
