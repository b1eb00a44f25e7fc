// What a bike template knows of its own presentation, for the ride's sound, lights and gauges:
// the eye point, the headlight, the hands and gloves, the material swaps for the dark and the
// tunnel, the needles and digital read-outs with their scales, and its engine-sound name. A
// plain data component on the template's root; the ride reads it when the bike is made.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class TextMesh;
}  // namespace engine

// One swap: the renderer of objToBeChanged draws newMaterial where it drew oldMaterial.
struct BikeMaterialChange {
    engine::Handle<engine::GameObject> objToBeChanged;
    std::shared_ptr<engine::Material> oldMaterial;
    std::shared_ptr<engine::Material> newMaterial;
};

class BikeCockpit : public engine::Component {
public:
    engine::Handle<engine::GameObject> eyePoint;  // the camera follows it (position and rotation)

    // Applied at evening and night, and in tunnels at noon: lit dials and screen, glowing lamp.
    std::vector<BikeMaterialChange> materialsToBeChanged;
    // Applied at evening and night only; holds the mirror (a material named "..._Mirror...").
    std::vector<BikeMaterialChange> materialsToBeChangedOnlyAtNight;

    bool hasSpotlight = true;
    engine::Handle<engine::GameObject> spotLight;  // carries the spot light; switched off
    engine::Handle<engine::Animator> leftHandAnimator, rightHandAnimator;
    engine::Handle<engine::GameObject> leftHandMesh, rightHandMesh;  // the glove material goes here

    bool hasAnalogSpeedIndicator = false;
    engine::Handle<engine::GameObject> analogSpeedIndicator;  // needle: local rotation (0, 0, angle)
    float maxAnalogSpeedIndicatorValue = 0;
    float analogSpeedIndicatorAngleAtZero = 0, analogSpeedIndicatorAngleAtMax = 0;
    bool isAnalogSpeedIndicatorMph = false;
    bool hasAnalogRpmIndicator = false;
    engine::Handle<engine::GameObject> analogRpmIndicator;
    float maxAnalogRpmIndicatorValue = 0;
    float analogRpmIndicatorAngleAtZero = 0, analogRpmIndicatorAngleAtMax = 0;

    bool hasDigitalSpeedIndicator = false;
    engine::Handle<engine::TextMesh> digitalSpeedIndicatorText;
    bool hasDigitalRpmIndicator = false;
    engine::Handle<engine::TextMesh> digitalRpmIndicatorText;
    bool hasDigitalGearIndicator = false;
    engine::Handle<engine::TextMesh> digitalGearIndicatorText;
    engine::Color digitalIndicatorColorDay{0, 0, 0, 1};
    engine::Color digitalIndicatorColorNight{0, 0, 0, 1};

    float maxEngineVolume = 1;
    // The bike's engine sound, a row of the sound manager's table ("engine_twin").
    std::string engineSoundName;
};
