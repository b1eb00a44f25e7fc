// The game's UI skin: every sprite the screens use, painted in code into one atlas at start-up
// (no picture files). Names the game's data relies on are here: the message box rewards
// ("PILE OF CASH" ... "KEY"), the feature and selection pictures ("endless", "oneway", "noon" ...),
// the career pin states by MissionState name ("LockedEasy" ... "ReadyHard"), the language badge
// ("Chinese") and the decal previews ("dcl0" ...); plus the generic pieces the scenes are built
// from (panels, buttons, bars, covers, icons). A name the skin lacks shows the atlas placeholder
// and is logged once.
#pragma once
#include <string>
#include <vector>

#include "core/DecalCount.h"
#include "engine/core/Math.h"

namespace engine {
class UiAtlas;
}

class UiSkin {
  public:
    static constexpr int kDecalPreviews = kDecalCount;  // "dcl0" (no decal) to "dcl9"

    // Paints every skin sprite into the atlas.
    static void Build(engine::UiAtlas& atlas);
    // Builds the skin once into a process-wide atlas and makes it the current one.
    static engine::UiAtlas& Install();
    // The process-wide atlas, built on the first call (from any one thread; a call meanwhile
    // waits for it), without making it current: the program paints it while its window opens.
    static engine::UiAtlas& Prepare();
    // A bike picture in the given body colour under any name (the roster's thumbnail and icon
    // names).
    static void AddBikePicture(engine::UiAtlas& atlas, const std::string& name, engine::Color body);
    // Every name Build paints.
    static std::vector<std::string> SpriteNames();
};
