// The per-frame slide that MenuItemMover and MenuItemMoverOptimized share: callers set isInside
// and the object follows at a constant speed along its own axes, on the pause-proof frame time
// (so it keeps moving while the game is paused), and snaps to the end point it reaches. The
// inside point is where the object stands on the first frame; the outside point lies off towards
// screenOrientation by moveRightVec or moveUpVec, lengthened in a window wider or taller than the
// design's so that it is off that window too (see SlideReach; an object waiting outside moves out
// again when the window changes size). The speed is in world units per second, the
// offsets and arrival tests in the parent's units, so a slide's length in time follows from the
// scale the UI root gives the canvas.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "widgets/SlideReach.h"
#include "widgets/WidgetEnums.h"

namespace engine {
class GameObject;
}

class MenuItemSlider : public engine::Component {
  public:
    bool startOutside = false;
    ScreenOrientation screenOrientation = ScreenOrientation::Left;
    // With this set, the scene start replaces the offsets by these two lengths.
    bool hasCustomMovement = false;
    float customMoveHorizontal = 500;
    float customMoveVertical = 200;
    // The command: true slides in, false slides out.
    bool isInside = true;
    engine::Vec3 moveUpVec{0, 200, 0};
    engine::Vec3 moveRightVec{500, 0, 0};
    float moveSpeed = 5;
    // The directions of motion in the object's own axes.
    engine::Vec3 upVec{0, 1, 0};
    engine::Vec3 rightVec{1, 0, 0};

    // The inside local position, taken on the first frame.
    engine::Vec3 startPosition{0, 0, 0};
    MenuItemMoveState state = MenuItemMoveState::Inside;
    bool isInitialised = false;

    // The outside local position for the current offsets and the window as it is now.
    engine::Vec3 OutsidePosition();

    void Update() override;

  protected:
    void ApplyCustomMovement();
    // The inside point is where the object stands now; one that starts outside goes there. Done
    // once, by Start (before the frame's first touches are handled) or else by the first Update.
    void TakeStartPosition();
    // The object that slides; nullptr skips the frame.
    virtual engine::GameObject* MovedObject() = 0;
    // Called when a slide in leaves the outside point, and when the object arrives outside (or
    // starts there).
    virtual void OnLeavingOutside(engine::GameObject&) {}
    virtual void OnArrivedOutside(engine::GameObject&) {}

  private:
    // The inward direction in the object's own axes.
    engine::Vec3 Inward() const;
    // The outside point for the offsets alone, as on the design's canvas.
    engine::Vec3 DesignOutsidePosition() const;
    bool HasReachedInside(const engine::Vec3& local) const;
    bool HasReachedOutside(const engine::Vec3& local, const engine::Vec3& outside) const;

    SlideReach reach_;
};
