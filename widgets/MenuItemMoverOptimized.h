// The slide of MenuItemMover applied to another object, targetObj, which is switched off while
// it is outside: off at once when it starts outside, on as a slide in begins, off on the frame
// a slide out arrives. The slider's own object stays active to keep following its flag.
#pragma once
#include "engine/core/Handle.h"
#include "widgets/MenuItemSlider.h"

class MenuItemMoverOptimized : public MenuItemSlider {
  public:
    engine::Handle<engine::GameObject> targetObj;

    void Start() override;

  protected:
    engine::GameObject* MovedObject() override { return targetObj.Get(); }
    void OnLeavingOutside(engine::GameObject& target) override;
    void OnArrivedOutside(engine::GameObject& target) override;
};
