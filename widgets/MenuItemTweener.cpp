/*
 * Initialise works out the two end positions once, and the moves then only choose between them.
 * MoveIn and MoveOut tween the local position, and MoveOut's completion callback does the optional
 * switch-off. The immediate variants write the position directly, without a tween or a callback.
 */
#include "widgets/MenuItemTweener.h"

#include "core/MenuGlobals.h"
#include "engine/core/GameObject.h"
#include "widgets/WidgetTweenOptions.h"

void MenuItemTweener::Start() { Initialise(); }

void MenuItemTweener::Initialise() {
    if (initialised_) return;
    initialised_ = true;
    engine::Transform& t = transform();
    if (useGenericPositions) {
        inPosition = inPos;
        outPosition = outPos;
        // The place the panel has in the scene is ignored in this mode.
        t.localPosition = startOutside ? outPos : inPos;
    } else {
        // Taken before startOutside displaces the panel. With Left, an x of 0 and a moveRightVec x
        // of 1000, outPosition gets an x of -1000.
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
        if (startOutside) t.localPosition = outPosition;
    }
    if (startDeactive) gameObject().SetActive(false);
}

void MenuItemTweener::MoveIn(float delay, bool activateFirst, bool blockButtons) {
    // Runs before the activation, so startDeactive cannot switch the panel off again when Start
    // comes later.
    Initialise();
    if (activateFirst) gameObject().SetActive(true);
    if (blockButtons) MenuGlobals.BlockButtons();
    // Restarting the position tween also drops a pending MoveOut's switch-off.
    engine::Tween::LocalPosition(gameObject(), inPosition,
                                 WidgetTweenOptions(delay, engine::Ease::InOutQuad));
}

void MenuItemTweener::MoveOut(float delay, bool deactivateLater) {
    Initialise();
    deactivateLater_ = deactivateLater;
    auto done = [self = engine::Handle<MenuItemTweener>(this)] {
        // The flag is read when the slide ends, not when it begins, so the latest MoveOut decides.
        // The handle test covers a component destroyed during the slide.
        if (self && self->deactivateLater_) self->gameObject().SetActive(false);
    };
    engine::Tween::LocalPosition(gameObject(), outPosition,
                                 WidgetTweenOptions(delay, engine::Ease::InOutQuad, done));
}

void MenuItemTweener::MoveInImmediately(bool activateFirst) {
    Initialise();
    if (activateFirst) gameObject().SetActive(true);
    transform().localPosition = inPosition;
}

void MenuItemTweener::MoveOutImmediately() {
    Initialise();
    transform().localPosition = outPosition;
}
