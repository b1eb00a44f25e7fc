/*
 * Turns each slide command into one local-position tween between two points that are worked out on
 * first use. waitsOutside_ ties the commands to Update: while it is set, Update places the panel
 * again when the window changes, and MoveIn and MoveOut clear it so that Update leaves the
 * position to their tween.
 */
#include "widgets/MenuItemTweener.h"

#include "core/MenuGlobals.h"
#include "engine/core/GameObject.h"
#include "widgets/WidgetTweenOptions.h"

void MenuItemTweener::Start() { Initialise(); }

void MenuItemTweener::Update() {
    if (!waitsOutside_ || !reach_.Stale()) return;
    outPosition = OutsideNow();
    transform().localPosition = outPosition;
}

// Adds to the design point, not to the last outPosition, so repeated calls don't pile up: with a
// design x of -1000 and a reach of -200, each call gives -1200.
engine::Vec3 MenuItemTweener::OutsideNow() {
    return designOutPosition_ + reach_.For(gameObject(), designOutPosition_ - inPosition);
}

void MenuItemTweener::Initialise() {
    if (initialised_) return;
    initialised_ = true;
    engine::Transform& t = transform();
    if (useGenericPositions) {
        inPosition = inPos;
        outPosition = outPos;
        if (!startOutside) t.localPosition = inPos;
    } else {
        // Read before the startOutside step below moves the panel, or the inside position would be
        // the outside one.
        inPosition = t.localPosition;
        switch (screenOrientation) {
            case ScreenOrientation::Left:
                outPosition = inPosition - moveRightVec;
                break;
            case ScreenOrientation::Right:
                outPosition = inPosition + moveRightVec;
                break;
            case ScreenOrientation::Top:
                outPosition = inPosition + moveUpVec;
                break;
            case ScreenOrientation::Bottom:
                outPosition = inPosition - moveUpVec;
                break;
        }
    }
    designOutPosition_ = outPosition;
    outPosition = OutsideNow();
    if (startOutside) {
        t.localPosition = outPosition;
        waitsOutside_ = true;
    }
    if (startDeactive) gameObject().SetActive(false);
}

void MenuItemTweener::MoveIn(float delay, bool activateFirst, bool blockButtons) {
    // Comes before the activation, because a first call may switch the object off for
    // startDeactive and would undo it.
    Initialise();
    if (activateFirst) gameObject().SetActive(true);
    if (blockButtons) MenuGlobals.BlockButtons();
    waitsOutside_ = false;
    // Restarting the position tween also drops a pending MoveOut's switch-off.
    engine::Tween::LocalPosition(gameObject(), inPosition,
                                 WidgetTweenOptions(delay, engine::Ease::InOutQuad));
}

void MenuItemTweener::MoveOut(float delay, bool deactivateLater) {
    Initialise();
    deactivateLater_ = deactivateLater;
    waitsOutside_ = false;
    outPosition = OutsideNow();
    // The handle makes the callback do nothing once the component is gone. deactivateLater_ is
    // read when the slide ends, so the latest MoveOut decides.
    auto done = [self = engine::Handle<MenuItemTweener>(this)] {
        if (!self) return;
        self->waitsOutside_ = true;
        if (self->deactivateLater_) self->gameObject().SetActive(false);
    };
    engine::Tween::LocalPosition(gameObject(), outPosition,
                                 WidgetTweenOptions(delay, engine::Ease::InOutQuad, done));
}

void MenuItemTweener::MoveInImmediately(bool activateFirst) {
    Initialise();
    if (activateFirst) gameObject().SetActive(true);
    transform().localPosition = inPosition;
    waitsOutside_ = false;
}

void MenuItemTweener::MoveOutImmediately() {
    Initialise();
    // Refreshed here because the window may have changed since the position was last worked out.
    outPosition = OutsideNow();
    transform().localPosition = outPosition;
    waitsOutside_ = true;
}
