// The garage's pictures: each roster bike from the side in its family's shape and factory paint
// (a thumbnail for the strip and the info panels, a small icon for the home screen's garage
// button) and the ten gloves in their colours ("glove1" .. "glove10").
#pragma once
#include <string>

namespace engine {
class UiAtlas;
}
class MotorManager;

class GaragePictures {
  public:
    // The bike of the ride template `prefab` under the two names; a prefab the model table
    // lacks is drawn as a plain bike in grey.
    static void AddBike(engine::UiAtlas& atlas, const std::string& prefab, const std::string& thumbnailName,
                        const std::string& iconName);
    static void AddGloves(engine::UiAtlas& atlas);
    // Every bike of the roster and the gloves, into the skin's atlas; pictures already there stay.
    static void AddForRoster(const MotorManager& roster);
};
