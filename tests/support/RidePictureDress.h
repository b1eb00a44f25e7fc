// What a ride picture needs to show what a player sees: the HUD's skin (else its controls draw
// as the missing-picture checkers) and a real bike from the roster (else the scene's stand-in).
#pragma once
#include "assets/ui/UiSkin.h"
#include "core/TestRoster.h"
#include "engine/core/Scene.h"

namespace testing_support {

inline void DressRideForPictures(const char* bikePrefab = "Cobbleback450") {
    UiSkin::Install();
    auto* roster = MakeRoster({{.id = 1, .owned = true, .power = 60}});
    roster->motorProperties.front()->prefabName = bikePrefab;
    engine::DontDestroyOnLoad(&roster->gameObject());
}

}  // namespace testing_support
