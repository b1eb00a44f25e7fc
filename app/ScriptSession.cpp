/*
 * Plays a list of timed script events into a running game, as input, screenshots, state printouts
 * and expectations. FeedDueEvents is the per-frame step: it lifts the fingers of the last frame's
 * taps, moves a pending pop-up choice along, then runs the events whose time has come. Run feeds
 * input itself and hands checks to RunExpectation, while a choice spans several frames through
 * RunChoose and ContinueChoose. A failed step goes through Fail, which records the script line and
 * stops the script.
 */
#include "app/ScriptSession.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/GameSession.h"
#include "app/WidgetLocator.h"
#include "core/StateProbeFields.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace {
// A pop-up list that has not opened this many frames after its tap fails the script.
constexpr int kChooseFrameLimit = 10;

const char* BoolText(bool value) { return value ? "true" : "false"; }
}  // namespace

ScriptSession::ScriptSession(GameSession& game, std::vector<engine::ScriptEvent> events)
    : game_(game), events_(std::move(events)) {
    // Default hooks. An empty widgetCenter is allowed for and counts as finding no widget;
    // canvasToScreen and onProbe are called without a check, so they must stay set.
    canvasToScreen = CanvasToScreen;
    widgetCenter = WidgetCenter;
    onProbe = [](const ProbeLines& lines) {
        for (auto& [name, value] : lines) std::printf("%s = %s\n", name.c_str(), value.c_str());
        // Flushed so that a program reading the output through a pipe gets the probe at once, not
        // when the buffer fills.
        std::fflush(stdout);
    };
}

void ScriptSession::FeedDueEvents() {
    // A tap is pressed in one frame and lifted here in the next, so the game sees the finger down
    // for a frame. This comes before new events, so that a second tap by the same finger starts
    // after the first has ended.
    for (int finger : releaseNextFrame_)
        engine::Input::FeedTouch(finger, lastPointer_, engine::TouchPhase::Ended);
    releaseNextFrame_.clear();
    if (choosing_ && !finished_) ContinueChoose();
    // The slack absorbs rounding in the summed frame times: sixty steps of 1/60 s may add up to a
    // hair under 1, and an event at 1.0 should still run in that frame, not the one after.
    const double now = engine::Time::unscaledTime + 1e-9;
    while (!finished_ && next_ < events_.size() && events_[next_].time <= now) Run(events_[next_++]);
    // Running out of events is not enough: a last tap must still be lifted and a choice completed,
    // so a script that ends in a tap finishes one frame later.
    if (next_ >= events_.size() && releaseNextFrame_.empty() && !choosing_) finished_ = true;
}

// Stops the script at this event; those after it do not run. Quit sets finished_ too, but leaves
// failure_ alone.
void ScriptSession::Fail(const engine::ScriptEvent& e, const std::string& why) {
    failure_ = "script line " + std::to_string(e.line) + ": " + why;
    finished_ = true;
    // Must come last: ContinueChoose passes the event stored inside choosing_, so e is gone after
    // this.
    choosing_.reset();
}

// Takes a fresh probe of the whole state on each call. No result means the field does not exist,
// which differs from a field whose value is empty.
std::optional<std::string> ScriptSession::ProbeValue(const std::string& field) {
    for (auto& [name, value] : ProbeGameState(game_.sceneName()))
        if (name == field) return value;
    return std::nullopt;
}

std::optional<engine::Vec2> ScriptSession::CenterOf(const std::string& objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    return object && widgetCenter ? widgetCenter(*object) : std::nullopt;
}

void ScriptSession::TapAt(engine::Vec2 screen) {
    lastPointer_ = screen;
    engine::Input::FeedTouch(0, lastPointer_, engine::TouchPhase::Began);
    releaseNextFrame_.push_back(0);
}

// The second mouse button has a finger number of its own, and the event's finger is then ignored.
// The position is lastPointer_, so callers set it first if it changes.
void ScriptSession::FeedPointer(const engine::ScriptEvent& e, engine::TouchPhase phase) {
    if (e.secondButton)
        engine::Input::FeedTouch(engine::kSecondMouseButtonFinger, lastPointer_, phase,
                                 engine::PointerKind::SecondMouseButton);
    else
        engine::Input::FeedTouch(e.finger, lastPointer_, phase);
}

void ScriptSession::Run(const engine::ScriptEvent& e) {
    using K = engine::ScriptEvent::Kind;
    using engine::Input;
    switch (e.kind) {
        case K::Key:
            Input::FeedKey(e.name, e.down);
            break;
        case K::Press:
            lastPointer_ = canvasToScreen({e.x, e.y});
            FeedPointer(e, engine::TouchPhase::Began);
            break;
        case K::Drag:
            lastPointer_ = canvasToScreen({e.x, e.y});
            FeedPointer(e, engine::TouchPhase::Moved);
            break;
        case K::Release:
            // A release carries no position of its own; it happens where the pointer was last put.
            FeedPointer(e, engine::TouchPhase::Ended);
            break;
        case K::Tap:
            lastPointer_ = canvasToScreen({e.x, e.y});
            Input::FeedTouch(e.finger, lastPointer_, engine::TouchPhase::Began);
            releaseNextFrame_.push_back(e.finger);
            break;
        case K::TapOn: {
            auto at = CenterOf(e.name);
            if (!at) return Fail(e, "no active widget on an object named '" + e.name + "'");
            TapAt(*at);
            break;
        }
        case K::Hold: {
            if (held_.count(e.name)) return Fail(e, "'" + e.name + "' is held already");
            auto at = CenterOf(e.name);
            if (!at) return Fail(e, "no active widget on an object named '" + e.name + "'");
            // Each hold takes a new finger number and keeps its own position, so several widgets
            // can be held at once while other events move lastPointer_.
            const HeldFinger finger{nextHoldFinger_++, *at};
            held_.emplace(e.name, finger);
            Input::FeedTouch(finger.finger, finger.at, engine::TouchPhase::Began);
            break;
        }
        case K::Let: {
            auto it = held_.find(e.name);
            if (it == held_.end()) return Fail(e, "'" + e.name + "' is not held");
            // Lifts the finger where it went down, even if the widget has moved since.
            Input::FeedTouch(it->second.finger, it->second.at, engine::TouchPhase::Ended);
            held_.erase(it);
            break;
        }
        case K::Choose:
            RunChoose(e);
            break;
        case K::Tilt:
            // Only the sideways part comes from the script; with x at 0 the vector is (0, 0, -1).
            Input::FeedAcceleration({e.x, 0, -1});
            break;
        case K::Focus:
            Input::FeedFocus(e.down);
            break;
        case K::Axis:
            Input::FeedAxis(e.name, e.x);
            break;
        case K::Button:
            Input::FeedButton(e.name, e.down);
            break;
        case K::Shot:
            // Only asks for the picture; the request is collected when the frame is drawn.
            engine::ScreenCapture::Request(e.name);
            break;
        case K::Probe:
            onProbe(ProbeGameState(game_.sceneName()));
            break;
        case K::Quit:
            // Ends the script at once: later events, and taps still waiting to be lifted, are
            // dropped.
            finished_ = true;
            break;
        default:
            RunExpectation(e);
            break;
    }
}

// Handles the kinds that Run does not act on itself. A check that holds does nothing, so the
// script goes on to the next event.
void ScriptSession::RunExpectation(const engine::ScriptEvent& e) {
    using K = engine::ScriptEvent::Kind;
    switch (e.kind) {
        case K::ExpectScene:
            if (game_.sceneName() != e.name)
                return Fail(e, "expected scene " + e.name + ", but the scene is " + game_.sceneName());
            break;
        case K::Expect: {
            auto value = ProbeValue(e.name);
            if (!value) return Fail(e, "no state field named " + e.name);
            // Compares texts, not numbers: "1" does not match "1.0". ExpectNear is the check for
            // numbers.
            if (*value != e.value) return Fail(e, "expected " + e.name + " = " + e.value + ", got " + *value);
            break;
        }
        case K::ExpectNear: {
            auto value = ProbeValue(e.name);
            if (!value) return Fail(e, "no state field named " + e.name);
            double got = 0;
            const char* text = value->data();
            auto [end, ec] = std::from_chars(text, text + value->size(), got);
            // The whole text must be one number, so "12 m" fails because parsing stops early.
            // from_chars also accepts "nan" and "inf"; a nan would slip past the tolerance test
            // below, since comparisons with it are false.
            if (ec != std::errc() || end != text + value->size() || !std::isfinite(got))
                return Fail(e, e.name + " is not a number: " + *value);
            // The bounds are included: 10 with a tolerance of 0.5 accepts 9.5 and 10.5.
            if (std::fabs(got - e.number) > e.tolerance)
                return Fail(e, "expected " + e.name + " within " + ProbeText(e.tolerance) + " of " +
                                   ProbeText(e.number) + ", got " + *value);
            break;
        }
        case K::ExpectText: {
            engine::GameObject* object = FindObjectInactiveToo(e.name);
            auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
            if (!label) return Fail(e, "no label on an object named '" + e.name + "'");
            if (label->text != e.value)
                return Fail(e, "expected the text of " + e.name + " to be '" + e.value + "', got '" +
                                   label->text + "'");
            break;
        }
        case K::ExpectActive: {
            // Inactive objects are searched too, so that expecting "not active" can pass for a
            // hidden object; one that does not exist still fails.
            engine::GameObject* object = FindObjectInactiveToo(e.name);
            if (!object) return Fail(e, "no object named '" + e.name + "'");
            if (object->activeInHierarchy() != e.down)
                return Fail(e, "expected " + e.name + " active = " + BoolText(e.down) + ", got " +
                                   BoolText(object->activeInHierarchy()));
            break;
        }
        case K::ExpectEnabled: {
            engine::GameObject* object = FindObjectInactiveToo(e.name);
            if (!object) return Fail(e, "no object named '" + e.name + "'");
            bool enabled = false;
            // On an object with both, the button's state is the one compared.
            if (auto* button = object->GetComponent<engine::Button>())
                enabled = button->isEnabled();
            else if (auto* widget = object->GetComponent<engine::Widget>())
                enabled = widget->enabled();
            else
                return Fail(e, "no button or widget on an object named '" + e.name + "'");
            if (enabled != e.down)
                return Fail(e, "expected " + e.name + " enabled = " + BoolText(e.down) + ", got " +
                                   BoolText(enabled));
            break;
        }
        default:
            break;
    }
}

// Checks the choice and opens the list; the row itself is picked by ContinueChoose from the next
// frame on.
void ScriptSession::RunChoose(const engine::ScriptEvent& e) {
    if (choosing_) return Fail(e, "a choice in '" + choosing_->event.name + "' is still going on");
    engine::GameObject* object = engine::GameObject::Find(e.name);
    auto* list = object ? object->GetComponent<engine::PopupList>() : nullptr;
    if (!list) return Fail(e, "no active pop-up list on an object named '" + e.name + "'");
    bool known = false;
    std::string items;
    for (const std::string& item : list->items) {
        known = known || item == e.value;
        items += (items.empty() ? "" : ", ") + item;
    }
    // Checked before the tap, so a misspelt item fails at once and the message lists the valid
    // ones.
    if (!known) return Fail(e, "'" + e.name + "' has no item " + e.value + " (items: " + items + ")");
    auto at = widgetCenter ? widgetCenter(*object) : std::nullopt;
    if (!at) return Fail(e, "no active widget on an object named '" + e.name + "'");
    // A list that is already open is not tapped; its row is looked for in the next frame.
    if (!list->isOpen()) TapAt(*at);
    // Keeps a handle, not a pointer, because the list may be destroyed while the choice waits.
    choosing_ = PendingChoice{e, engine::Handle<engine::PopupList>(list), 0};
}

void ScriptSession::ContinueChoose() {
    PendingChoice& choice = *choosing_;
    engine::PopupList* list = choice.list.Get();
    if (!list) return Fail(choice.event, "the pop-up list '" + choice.event.name + "' went away");
    if (!list->isOpen()) {
        // The count rises before the test, so ten frames with the list still closed are accepted
        // and the eleventh fails.
        if (++choice.framesWaited > kChooseFrameLimit)
            return Fail(choice.event, "the pop-up list '" + choice.event.name + "' did not open");
        return;
    }
    engine::GameObject* row = nullptr;
    // Rows are found by name, which must equal the item's text; if several match, the last one is
    // taken.
    for (const auto& child : list->popupObject()->children())
        if (child->name == choice.event.value) row = child.get();
    auto at = row && widgetCenter ? widgetCenter(*row) : std::nullopt;
    if (!at)
        return Fail(choice.event,
                    "the open list '" + choice.event.name + "' shows no item " + choice.event.value);
    // This tap is lifted in the next frame like the others, so the script is not finished until
    // then, even though the choice is cleared here.
    TapAt(*at);
    choosing_.reset();
}
