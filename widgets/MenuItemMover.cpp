/*
 * Start settles the offsets and any notch shift before the slide's inside point is recorded.
 */
#include "widgets/MenuItemMover.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"

void MenuItemMover::Start() {
    if (isAffectedByNotch && Globals.hasNotch)
        transform().localPosition += engine::Vec3(Globals.notchShiftValue, 0, 0);
    ApplyCustomMovement();
    TakeStartPosition();
}
