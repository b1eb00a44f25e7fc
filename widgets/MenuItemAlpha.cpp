/*
 * Each fade restarts the object's alpha tween, and a fade out carries a callback that deactivates
 * the object when the tween ends. Show and ShowImmediately activate the object first and pass no
 * callback, so it stays on.
 */
#include "widgets/MenuItemAlpha.h"

#include "core/MenuGlobals.h"
#include "engine/core/GameObject.h"
#include "widgets/WidgetTweenOptions.h"

namespace {
constexpr float kInstantFade = 0.01f;

// The callback tests a handle when the tween ends, so an object destroyed during the fade is
// skipped.
std::function<void()> DeactivateWhenDone(engine::GameObject& object) {
    return [o = engine::Handle<engine::GameObject>(&object)] {
        if (o) o->SetActive(false);
    };
}
}  // namespace

void MenuItemAlpha::Start() { Initialise(); }

void MenuItemAlpha::Initialise() {
    if (initialised_) return;
    initialised_ = true;
    if (startInvisible) {
        engine::TweenOptions options =
            WidgetTweenOptions(0, engine::Ease::InOutQuad, DeactivateWhenDone(gameObject()));
        options.duration = kInstantFade;
        engine::Tween::Alpha(gameObject(), 0, options);
    }
}

void MenuItemAlpha::Show(float delay, bool blockButtons) {
    // A startInvisible fade out begins here and is then replaced by the fade in below; a later
    // Start finds the flag set and does not hide the panel again.
    Initialise();
    gameObject().SetActive(true);
    if (blockButtons) MenuGlobals.BlockButtons();
    // Restarting the alpha tween also drops a pending Hide's switch-off.
    engine::Tween::Alpha(gameObject(), 1, WidgetTweenOptions(delay, engine::Ease::InOutQuad));
}

void MenuItemAlpha::Hide(float delay) {
    Initialise();
    engine::Tween::Alpha(
        gameObject(), 0,
        WidgetTweenOptions(delay, engine::Ease::InOutQuad, DeactivateWhenDone(gameObject())));
}

void MenuItemAlpha::ShowImmediately() {
    Initialise();
    gameObject().SetActive(true);
    engine::TweenOptions options = WidgetTweenOptions(0, engine::Ease::Linear);
    options.duration = kInstantFade;
    engine::Tween::Alpha(gameObject(), 1, options);
}
