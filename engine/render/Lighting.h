// Light and fog settings of a frame: one directional light (the sun), one spot light (the
// headlight) and distance fog. Ambient light is a plain colour on the frame.
#pragma once
#include "engine/core/Math.h"

namespace engine {

struct DirectionalLightParams {
    bool enabled = true;
    Vec3 direction{0, -1, 0};  // the way the light travels (its transform's forward)
    Color color = Color::White();
    float intensity = 1;
};

struct SpotLightParams {
    bool enabled = false;
    Vec3 position{0, 0, 0};
    Vec3 direction{0, 0, 1};  // the way the cone points
    Color color = Color::White();
    float intensity = 1;
    float spotAngle = 30;  // full cone angle, degrees
    float range = 10;      // light fades to nothing at this distance
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct FogParams {
    bool enabled = false;
    FogMode mode = FogMode::Linear;
    Color color{0.5f, 0.5f, 0.5f, 1};
    float start = 0;        // Linear: no fog nearer than this
    float end = 300;        // Linear: full fog from here
    float density = 0.01f;  // Exponential modes
};

}  // namespace engine
