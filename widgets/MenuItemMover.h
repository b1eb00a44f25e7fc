// A panel that slides itself in and out following its isInside flag, every frame on the
// pause-proof frame time (see MenuItemSlider). On a notched screen it may stand a little to the
// right.
#pragma once
#include "widgets/MenuItemSlider.h"

class MenuItemMover : public MenuItemSlider {
  public:
    // Shift by Globals.notchShiftValue when the screen has a notch.
    bool isAffectedByNotch = false;

    void Start() override;

  protected:
    engine::GameObject* MovedObject() override { return &gameObject(); }
};
