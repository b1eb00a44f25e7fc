// Small moving scenery of the ride scenes: turning signs and wheels, spinning windmills and
// scrolling shader textures. Values are set by the scene that places the prop.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// Turns its object by `speed` degrees every frame about the world up axis (per frame, so a
// faster display turns it faster).
class Rotate : public engine::Component {
  public:
    float speed = 2;
    void Update() override;
};

// Turns its object about its own axes at `speed` degrees per second, from a random phase.
class Rotate1 : public engine::Component {
  public:
    engine::Vec3 speed{0, 0, 0};
    void Start() override;
    void Update() override;
};

// Moves a scrolling texture: adds frame time x speed to a timer and writes it to the shader
// value "_EnvTimer" of its renderer's material.
class SetScrollSpeed : public engine::Component {
  public:
    float speed = 0;
    bool flipDirection = false;
    float timer = 0;
    void Update() override;
};

// Spins a windmill's rotor at 150 degrees per second about the rotor's own up axis.
class WindMillRotator : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 150;
    engine::Handle<engine::GameObject> rotatorTrans;
    void Update() override;
};
