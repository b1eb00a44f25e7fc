// The garage's bike stands as the menu scene builds them: one per roster bike, in roster order,
// each at the world origin with its MenuMotorPainter; only the shown one is active.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class MenuMotorPainter;

namespace motor_stands {

using StandList = std::vector<engine::Handle<engine::GameObject>>;

// Every stand hidden and put at the world origin with no rotation.
void HideAll(const StandList& stands);
// Shows the stand at index (hiding every other) and returns its painter; nothing is shown and
// nullptr comes back for an index outside the list.
MenuMotorPainter* Show(const StandList& stands, int index);
// The painter of the stand at index, or nullptr.
MenuMotorPainter* PainterOf(const StandList& stands, int index);

}  // namespace motor_stands
