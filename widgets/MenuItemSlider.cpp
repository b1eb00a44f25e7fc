/*
 * Steps the object each frame towards whichever end isInside names, and keeps in state whether it
 * rests at an end or is on its way. Both ends derive from startPosition, so Update takes that
 * before the first step. Steps are made in world space while ends and arrival tests are local, and
 * an arrival overwrites the position with the exact end. Derived classes pick the object through
 * MovedObject and react through the two outside hooks.
 */
#include "widgets/MenuItemSlider.h"

#include "core/MainManager.h"
#include "engine/core/GameObject.h"

engine::Vec3 MenuItemSlider::DesignOutsidePosition() const {
    switch (screenOrientation) {
        case ScreenOrientation::Left:
            return startPosition - moveRightVec;
        case ScreenOrientation::Right:
            return startPosition + moveRightVec;
        case ScreenOrientation::Top:
            return startPosition + moveUpVec;
        case ScreenOrientation::Bottom:
            return startPosition - moveUpVec;
    }
    return startPosition;
}

// The extra reach is asked for along the design offset, so startPosition must already be taken.
// Without an object the design point comes back unchanged.
engine::Vec3 MenuItemSlider::OutsidePosition() {
    const engine::Vec3 out = DesignOutsidePosition();
    const engine::GameObject* moved = MovedObject();
    return moved ? out + reach_.For(*moved, out - startPosition) : out;
}

// Only y of one offset and x of the other are replaced. An object that starts outside is placed
// with the offsets of that moment, so this has to come before TakeStartPosition.
void MenuItemSlider::ApplyCustomMovement() {
    if (!hasCustomMovement) return;
    moveUpVec.y = customMoveVertical;
    moveRightVec.x = customMoveHorizontal;
}

engine::Vec3 MenuItemSlider::Inward() const {
    switch (screenOrientation) {
        case ScreenOrientation::Left:
            return rightVec;
        case ScreenOrientation::Right:
            return -rightVec;
        case ScreenOrientation::Top:
            return -upVec;
        case ScreenOrientation::Bottom:
            return upVec;
    }
    return rightVec;
}

// One-sided tests, so the object arrives from wherever a reversed slide left it.
bool MenuItemSlider::HasReachedInside(const engine::Vec3& p) const {
    switch (screenOrientation) {
        case ScreenOrientation::Left:
            return p.x >= startPosition.x;
        case ScreenOrientation::Right:
            return p.x <= startPosition.x;
        case ScreenOrientation::Top:
            return p.y <= startPosition.y;
        case ScreenOrientation::Bottom:
            return p.y >= startPosition.y;
    }
    return true;
}

// Overshoot counts as arrival: for Left with an outside x of -500, a step ending at -503 passes
// and Update then snaps it back to -500.
bool MenuItemSlider::HasReachedOutside(const engine::Vec3& p, const engine::Vec3& outside) const {
    switch (screenOrientation) {
        case ScreenOrientation::Left:
            return p.x <= outside.x;
        case ScreenOrientation::Right:
            return p.x >= outside.x;
        case ScreenOrientation::Top:
            return p.y >= outside.y;
        case ScreenOrientation::Bottom:
            return p.y <= outside.y;
    }
    return true;
}

void MenuItemSlider::TakeStartPosition() {
    engine::GameObject* moved = MovedObject();
    // Without an object the flag stays false, so the next Update tries again.
    if (isInitialised || !moved) return;
    isInitialised = true;
    engine::Transform& t = moved->transform();
    startPosition = t.localPosition;
    if (startOutside) {
        t.localPosition = OutsidePosition();
        state = MenuItemMoveState::Outside;
        OnArrivedOutside(*moved);
    }
}

void MenuItemSlider::Update() {
    TakeStartPosition();
    engine::GameObject* moved = MovedObject();
    if (!moved) return;
    engine::Transform& t = moved->transform();
    // World units along the object's own axes, whatever the parent's scale.
    const float step = moveSpeed * MainManager::SmartRealTime();
    if (isInside && state != MenuItemMoveState::Inside) {
        // A slide out reversed halfway is in state Moving, so the hook is not called for it;
        // OnArrivedOutside has not run for that slide either.
        if (state == MenuItemMoveState::Outside) OnLeavingOutside(*moved);
        state = MenuItemMoveState::Moving;
        // At moveSpeed 5 and a 0.02 s frame the step is 0.1 world units, which under a parent
        // scaled by 0.01 is 10 local units.
        t.SetPosition(t.position() + t.rotation() * (Inward() * step));
        if (HasReachedInside(t.localPosition)) {
            t.localPosition = startPosition;
            state = MenuItemMoveState::Inside;
        }
    } else if (!isInside && state != MenuItemMoveState::Outside) {
        state = MenuItemMoveState::Moving;
        t.SetPosition(t.position() - t.rotation() * (Inward() * step));
        // Worked out again on each step, so a window resized in mid-slide moves the end the object
        // is heading for.
        const engine::Vec3 outside = OutsidePosition();
        if (HasReachedOutside(t.localPosition, outside)) {
            t.localPosition = outside;
            state = MenuItemMoveState::Outside;
            OnArrivedOutside(*moved);
        }
    } else if (!isInside && reach_.Stale()) {
        // The window changed shape while the object waited outside: it waits outside this one.
        t.localPosition = OutsidePosition();
    }
}
