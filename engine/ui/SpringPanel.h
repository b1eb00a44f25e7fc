// Springs an object (a scroll view's panel) towards a local position, a fraction of the way each
// frame set by the strength (about 1 - e^(-strength x dt)), in real time so it moves while the game
// is paused; a panel's clip rectangle stays put on screen as it moves. It snaps onto the target
// when close and then calls onFinished.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class SpringPanel : public Component {
  public:
    Vec3 target{0, 0, 0};
    float strength = 10;
    std::function<void()> onFinished;

    // Starts (or retargets) the spring on the object; clears onFinished.
    static SpringPanel* Begin(GameObject& object, Vec3 localTarget, float strength);
    // Stops a running spring where it is.
    static void Stop(GameObject& object);
    bool isRunning() const { return enabled(); }

    void Update() override;
};

}  // namespace engine
