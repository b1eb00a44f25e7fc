// The hub of the menu scene. This first form does what the menu's start needs of the layers
// below it: it saves the offer timers, returns the screen state to the home view, starts the
// menu's sound and resumes a pause carried over from a ride. The screens themselves come with
// the menu's own work.
#pragma once
#include "core/SceneSingleton.h"

class MenuManager : public SceneSingleton<MenuManager> {
public:
    void Start() override;
};
