// The garage's pictures: each roster bike from the side in its family's shape and the paint it
// wears (a thumbnail for the strip and the info panels, a small icon for the home screen's garage
// button) and the ten gloves in their colours ("glove1" .. "glove10").
#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class UiAtlas;
}
class MotorManager;
class MotorProperties;

class GaragePictures {
  public:
    // The bike of the ride template `prefab` in that paint under the two names; a prefab the model
    // table lacks is drawn as a plain bike. A name already there is drawn over.
    static void AddBike(engine::UiAtlas& atlas, const std::string& prefab, const std::string& thumbnailName,
                        const std::string& iconName, engine::Color paint);
    static void AddGloves(engine::UiAtlas& atlas);
    // The colour a bike wears: the spectrum's under the paint picker's thumb at its saved position,
    // as its stand and its ride show it.
    static engine::Color PaintOf(const MotorProperties& bike);
    // Every bike of the roster in the paint it wears, and the gloves, into the skin's atlas: a
    // bike's pictures are drawn when they are missing or its paint changed since they were drawn.
    static void AddForRoster(const MotorManager& roster);
};
