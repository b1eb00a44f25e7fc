// One weather preset of the ride: the sky, fog and light it brings, the side the sun shines from
// and whether rain or snow may fall with it. The ride's weather draws one per ride.
#pragma once
#include <string>

#include "core/GameEnum.h"
#include "engine/core/Math.h"

GAME_ENUM(SunOrientation, Left = 0, Middle = 1, Right = 2);

struct Weather {
    std::string weatherName;  // also the suffix of its sky material "_Skybox/SkyboxMat_" + name
    engine::Color fogColor = engine::Color::White();
    engine::Color ambientColor{1, 0.92f, 0.016f, 1};
    engine::Color diffuseColor{0.5f, 0.5f, 0.5f, 1};  // tint given to the scene's materials
    engine::Color bottomColor{0, 0, 0, 1};            // the sky camera's background
    bool hasLensFlare = true;
    engine::Vec3 lensFlarePosition{0, 0, 0};
    SunOrientation sunOrientation = SunOrientation::Middle;  // side the sun shines from
    bool hasWeatherEffects = false;                          // rain or snow may fall
};
