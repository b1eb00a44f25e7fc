/*
 * Closes the input gate with a full timer and reopens it; MainManager::Update does the counting.
 */
#include "core/MenuGlobals.h"

bool MenuGlobalsHolder::IsButtonsReady() const { return isButtonsReady; }

void MenuGlobalsHolder::BlockButtons() {
    isButtonsReady = false;
    animationTimer = animationDuration;
}

void MenuGlobalsHolder::UnblockButtons() { isButtonsReady = true; }
