// Finding what a scripted player taps: objects by name (inactive ones too, to say one is hidden)
// and the screen point at the centre of an object's widget. Shared by the script player and the
// soak rider, so both tap exactly where a finger would.
#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// Canvas design pixels (1152 x 648 from the top-left corner, y down) to screen pixels.
engine::Vec2 CanvasToScreen(engine::Vec2 canvas);
// Screen centre of the active widget on the object, if it has one.
std::optional<engine::Vec2> WidgetCenter(engine::GameObject& object);
// The first active object of that name, else the first inactive one; nullptr when there is none.
engine::GameObject* FindObjectInactiveToo(const std::string& name);
