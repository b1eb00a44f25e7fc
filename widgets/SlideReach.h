// How much further than on the design canvas a panel's slide must reach to leave a window of
// another shape. A window wider than the design's aspect widens the canvas, so each side edge
// stands half the extra width further out; a taller one moves the top and bottom edges out the
// same way. A slide is lengthened by that much along each axis it moves on, in the parent's
// units: on the design's shape, and along an axis the slide does not move on, by nothing, so a
// panel that leaves the design canvas leaves every window.
#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class SlideReach {
  public:
    // The lengthening of a slide of the object by the offset (parent's units), for the window as
    // it is now; worked out again only when the window or the offset changes.
    engine::Vec3 For(const engine::GameObject& moved, const engine::Vec3& offset);
    // True when the window may have changed size since For last worked the lengthening out.
    bool Stale() const;

  private:
    bool known_ = false;
    long screenSerial_ = 0;
    engine::Vec3 offset_{0, 0, 0};
    engine::Vec3 extra_{0, 0, 0};
};
