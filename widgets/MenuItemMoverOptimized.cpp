/*
 * Start and two hooks that tie the target's active flag to leaving and reaching the outside point.
 */
#include "widgets/MenuItemMoverOptimized.h"

#include "engine/core/GameObject.h"

void MenuItemMoverOptimized::Start() {
    ApplyCustomMovement();
    TakeStartPosition();
}

void MenuItemMoverOptimized::OnLeavingOutside(engine::GameObject& target) { target.SetActive(true); }

void MenuItemMoverOptimized::OnArrivedOutside(engine::GameObject& target) { target.SetActive(false); }
