// A tweened slider for a panel: MoveIn slides it to its inside position, MoveOut to its outside
// position (and may switch it off at the end). The inside position is where the panel stands
// when the scene starts, the outside one that position moved off towards screenOrientation by
// moveRightVec or moveUpVec (parent's units), unless explicit positions are given. In a window
// wider or taller than the design's the outside position lies further off, so that the panel is
// off that window too (see SlideReach); a panel waiting outside moves out again when the window
// changes size.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "widgets/SlideReach.h"
#include "widgets/WidgetEnums.h"

class MenuItemTweener : public engine::Component {
  public:
    bool startDeactive = false;
    bool startOutside = false;
    ScreenOrientation screenOrientation = ScreenOrientation::Left;
    // Offsets from the inside to the outside position.
    engine::Vec3 moveUpVec{0, 1000, 0};
    engine::Vec3 moveRightVec{1000, 0, 0};
    // With this set, inPos and outPos are the two positions.
    bool useGenericPositions = false;
    engine::Vec3 inPos{0, 0, 0};
    engine::Vec3 outPos{0, 0, 0};

    // Worked out when the scene starts; the outside one again for each slide out, for the window
    // as it is then.
    engine::Vec3 inPosition{0, 0, 0};
    engine::Vec3 outPosition{0, 0, 0};

    void Start() override;
    void Update() override;

    // Optionally activates and closes the input gate; slides to inPosition.
    void MoveIn(float delay, bool activateFirst, bool blockButtons);
    // Slides to outPosition; deactivates at the end if asked.
    void MoveOut(float delay, bool deactivateLater);
    // Put the object at once; a running slide is left alone.
    void MoveInImmediately(bool activateFirst);
    void MoveOutImmediately();

  private:
    // The scene-start work, done by Start or by the first call that comes before it, so a panel
    // moved in by another component's Start slides from the right place.
    void Initialise();
    // The outside position for the window as it is now.
    engine::Vec3 OutsideNow();
    bool initialised_ = false;
    bool deactivateLater_ = false;
    engine::Vec3 designOutPosition_{0, 0, 0};
    SlideReach reach_;
    bool waitsOutside_ = false;  // put or slid outside, and not sent in since
};
