// A headless engine with a UI root on the design-size screen, input read every frame, and helpers
// to build widgets and to touch the screen in canvas coordinates as a player would.
#pragma once
#include <string>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace testing_support {

class UiFixture {
  public:
    UiFixture() {
        engine::Input::Reset();
        engine::UiInput::Reset();
        engine::UiRoot::SetScreenSize({1152, 648});
        fx.engine().inputHook = [] { engine::Input::BeginFrame(); };
        rootObject = engine::CreateObject("UI Root");
        root = rootObject->AddComponent<engine::UiRoot>();
    }
    ~UiFixture() {
        engine::Input::Reset();
        engine::UiRoot::SetScreenSize({1152, 648});
    }

    // A widget of type T on a new object at a canvas position (under parent, or the root).
    template <class T>
    T* Add(const std::string& name, engine::Vec2 position, engine::Vec2 size,
           engine::GameObject* parent = nullptr) {
        engine::GameObject* o = (parent ? parent : rootObject)->AddChild(name);
        o->transform().localPosition = {position.x, position.y, 0};
        T* w = o->template AddComponent<T>();
        w->size = size;
        return w;
    }

    void Step(int frames = 1) { fx.Step(frames); }
    void Touch(int finger, engine::Vec2 canvas, engine::TouchPhase phase) {
        engine::Input::FeedTouch(finger, root->CanvasToScreen(canvas), phase);
    }
    void Press(int finger, engine::Vec2 canvas) {
        Touch(finger, canvas, engine::TouchPhase::Began);
        Step();
    }
    void MoveTo(int finger, engine::Vec2 canvas) {
        Touch(finger, canvas, engine::TouchPhase::Moved);
        Step();
    }
    void Lift(int finger, engine::Vec2 canvas) {
        Touch(finger, canvas, engine::TouchPhase::Ended);
        Step();
    }
    void Tap(engine::Vec2 canvas, int finger = 0) {
        Press(finger, canvas);
        Lift(finger, canvas);
    }
    engine::GameObject* HitAt(engine::Vec2 canvas) {
        root->Layout();
        engine::Widget* w = root->HitTest(canvas);
        return w ? &w->gameObject() : nullptr;
    }

    EngineFixture fx;
    engine::GameObject* rootObject = nullptr;
    engine::UiRoot* root = nullptr;
};

}  // namespace testing_support
