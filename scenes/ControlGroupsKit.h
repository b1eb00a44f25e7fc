// The nineteen on-screen control groups (each side's steering and pedals, the tilt and gamepad
// badges, the bottom brake) laid out over the whole canvas and listed in a ControllerGUIManager.
// The ride builds them as its controls; the menu's settings build a scaled copy as the preview,
// so the two always show the same layout.
#pragma once
#include "engine/core/GameObject.h"

namespace engine {
class EventTrigger;
class Widget;
}  // namespace engine
class ControllerGUIManager;

struct ControlGroupPads {
    struct Side {
        engine::EventTrigger *arrowLeft, *arrowRight, *bigBrake, *brake, *bigThrottle, *throttle;
    };
    Side left{}, right{};
    engine::EventTrigger* bottomBrake = nullptr;
    engine::Widget *leftPanel = nullptr, *rightPanel = nullptr, *centerPanel = nullptr;
};

// Builds the groups under the object and fills the manager's nineteen lists. A live set's
// handlebars steer the ride's bike; a preview's only show.
ControlGroupPads BuildControlGroups(engine::GameObject& controls, ControllerGUIManager& gui, bool live);
