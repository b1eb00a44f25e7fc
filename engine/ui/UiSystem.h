// The UI's state for one engine, and the frame step that drives it. The engine owns one and runs
// Step once a frame, after Start and before Update (see the frame order in Engine.h): every live
// root applies its world scale and lays out again when the screen changed size, then the frame's
// touches reach the widgets through the pointer router, and then the drag reports. It keeps the live roots
// (in drawing order), the screen size in pixels and the fingers captured by widgets; nothing of it is
// file-static, so a new engine starts with a clean UI.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/DragReports.h"
#include "engine/ui/UiPointerRouter.h"

namespace engine {

class UiRoot;

class UiSystem {
  public:
    explicit UiSystem(Vec2 screenSize);

    // The UI's step of the frame.
    void Step();

    void SetScreenSize(Vec2 pixels);
    Vec2 screenSize() const { return screenSize_; }

    // Live roots, lowest sortingOrder first (ties: the order they were enabled); sorted in place.
    const std::vector<UiRoot*>& Roots();
    // A root was enabled or disabled; Register returns its registration number (tie-breaker).
    long Register(UiRoot* root);
    void Unregister(UiRoot* root);

    UiPointerRouter& pointers() { return pointers_; }
    DragReports& drags() { return drags_; }

  private:
    Vec2 screenSize_;
    std::vector<UiRoot*> roots_;
    long registrations_ = 0;
    UiPointerRouter pointers_;
    DragReports drags_;
};

}  // namespace engine
