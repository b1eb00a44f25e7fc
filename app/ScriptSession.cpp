#include "app/ScriptSession.h"

#include <cstdio>

#include "app/GameSession.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "engine/input/Input.h"
#include "engine/platform/ScreenCapture.h"

namespace {
// Script coordinates are design pixels of the canvas from its top-left corner, y down.
engine::Vec2 CanvasToScreen(engine::Vec2 p) {
    const auto& roots = engine::UiRoot::All();
    if (roots.empty()) return p;
    const engine::UiRoot& root = *roots.front();
    const engine::Vec2 size = root.canvasSize();
    return root.CanvasToScreen({p.x - size.x / 2, size.y / 2 - p.y});
}

std::optional<engine::Vec2> WidgetCenter(const std::string& objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    if (!object) return std::nullopt;
    auto* widget = object->GetComponent<engine::Widget>();
    engine::UiRoot* root = widget ? engine::UiRoot::Above(*object) : nullptr;
    if (!widget || !root || !widget->isActiveAndEnabled()) return std::nullopt;
    root->Layout();
    const engine::Vec4 b = widget->CanvasBounds();  // minX, minY, maxX, maxY
    return root->CanvasToScreen({(b.x + b.z) / 2, (b.y + b.w) / 2});
}
}  // namespace

ScriptSession::ScriptSession(GameSession& game, std::vector<engine::ScriptEvent> events)
    : game_(game), events_(std::move(events)) {
    canvasToScreen = CanvasToScreen;
    widgetCenter = WidgetCenter;
    onProbe = [](const ProbeLines& lines) {
        for (auto& [name, value] : lines) std::printf("%s = %s\n", name.c_str(), value.c_str());
        std::fflush(stdout);
    };
}

void ScriptSession::FeedDueEvents() {
    for (int finger : releaseNextFrame_) engine::Input::FeedTouch(finger, lastPointer_, engine::TouchPhase::Ended);
    releaseNextFrame_.clear();
    const double now = engine::Time::unscaledTime + 1e-9;
    while (!finished_ && next_ < events_.size() && events_[next_].time <= now) Run(events_[next_++]);
    if (next_ >= events_.size() && releaseNextFrame_.empty()) finished_ = true;
}

void ScriptSession::Fail(const engine::ScriptEvent& e, const std::string& why) {
    failure_ = "script line " + std::to_string(e.line) + ": " + why;
    finished_ = true;
}

std::optional<std::string> ScriptSession::ProbeValue(const std::string& field) {
    for (auto& [name, value] : ProbeGameState(game_.sceneName()))
        if (name == field) return value;
    return std::nullopt;
}

void ScriptSession::Run(const engine::ScriptEvent& e) {
    using K = engine::ScriptEvent::Kind;
    using engine::Input;
    switch (e.kind) {
        case K::Key: Input::FeedKey(e.name, e.down); break;
        case K::Press:
            lastPointer_ = canvasToScreen({e.x, e.y});
            Input::FeedTouch(e.finger, lastPointer_, engine::TouchPhase::Began);
            break;
        case K::Drag:
            lastPointer_ = canvasToScreen({e.x, e.y});
            Input::FeedTouch(e.finger, lastPointer_, engine::TouchPhase::Moved);
            break;
        case K::Release: Input::FeedTouch(e.finger, lastPointer_, engine::TouchPhase::Ended); break;
        case K::Tap:
            lastPointer_ = canvasToScreen({e.x, e.y});
            Input::FeedTouch(e.finger, lastPointer_, engine::TouchPhase::Began);
            releaseNextFrame_.push_back(e.finger);
            break;
        case K::TapOn: {
            auto at = widgetCenter ? widgetCenter(e.name) : std::nullopt;
            if (!at) return Fail(e, "no active widget on an object named '" + e.name + "'");
            lastPointer_ = *at;
            Input::FeedTouch(0, lastPointer_, engine::TouchPhase::Began);
            releaseNextFrame_.push_back(0);
            break;
        }
        case K::Tilt: Input::FeedAcceleration({e.x, 0, -1}); break;
        case K::Axis: Input::FeedAxis(e.name, e.x); break;
        case K::Button: Input::FeedButton(e.name, e.down); break;
        case K::Shot: engine::ScreenCapture::Request(e.name); break;
        case K::Probe: onProbe(ProbeGameState(game_.sceneName())); break;
        case K::ExpectScene:
            if (game_.sceneName() != e.name)
                return Fail(e, "expected scene " + e.name + ", but the scene is " + game_.sceneName());
            break;
        case K::Expect: {
            auto value = ProbeValue(e.name);
            if (!value) return Fail(e, "no state field named " + e.name);
            if (*value != e.value) return Fail(e, "expected " + e.name + " = " + e.value + ", got " + *value);
            break;
        }
        case K::Quit: finished_ = true; break;
    }
}
