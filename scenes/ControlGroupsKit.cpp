/*
 * Builds a left, a right and a centre panel of controls and sorts the made objects into the
 * ControllerGUIManager's lists. BuildSide makes one side's arrows, handlebar and pedals and
 * returns their pointers in a Side; BuildControlGroups calls it twice, adds the centre objects and
 * fills the lists from those pointers. Alternative controls share the same spot, such as the
 * arrows and the handlebar, so a usable layout shows some lists and hides others.
 */
#include "scenes/ControlGroupsKit.h"

#include <string>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/Widget.h"
#include "hud/ControllerGUIManager.h"
#include "ride/bike/UIHandlebar.h"
#include "scenes/RideHudKit.h"
#include "scenes/SceneKit.h"

using engine::GameObject;
using namespace ridehud;

namespace {

constexpr float kSideX = 400;
constexpr float kBottomY = -215;

GameObject* Obj(engine::Component* c) { return &c->gameObject(); }

// One side's pedals and steering: mirrored for the right side by sign = +1.
struct Side {
    GameObject* panel;
    ControlGroupPads::Side pads;
    GameObject *handle, *handleThumbParent, *throttleBrake;
};

// The on-screen handlebar: the bar turns with the steering while the round thumb, which stands
// on its own parent so it does not turn with the bar, follows the finger sideways.
void BuildHandle(GameObject& panel, const std::string& side, Side& s, bool live) {
    engine::Sprite* bar = scenekit::AddSprite(panel, side + "Handle", "handlebar", {260, 130}, {0, 0}, kPad);
    s.handle = &bar->gameObject();
    s.handleThumbParent = panel.AddChild(side + "HandleThumbParent");
    s.handleThumbParent->AddComponent<engine::Widget>()->size = {0, 0};
    engine::Sprite* thumb = scenekit::AddSprite(*s.handleThumbParent, side + "HandleThumb", "button_round",
                                                {56, 56}, {0, 0}, kPad);
    // Bar and thumb exist in both kinds of set. A preview stops here, before the touch flag and
    // the UIHandlebar are added, so nothing steers from it.
    if (!live) return;
    bar->catchesTouches = true;
    auto* handlebar = bar->gameObject().AddComponent<UIHandlebar>();
    handlebar->thumbParentTrans = s.handleThumbParent;
    handlebar->thumbTrans = &thumb->gameObject();
}

Side BuildSide(GameObject& ui, const std::string& side, float sign, bool live) {
    Side s{};
    s.panel = ui.AddChild("panelBottomControls" + side);
    // Only the panel is mirrored: x is -400 on the left and 400 on the right. The offsets inside
    // it are the same on both sides, so the left arrow stays left of the right arrow.
    s.panel->transform().localPosition = {sign * kSideX, kBottomY, 0};
    s.panel->AddComponent<engine::Widget>()->size = {0, 0};
    s.pads.arrowLeft = AddPad(*s.panel, "btn" + side + "ArrowLeftET", "arrow_left", {130, 130}, {-80, 0});
    s.pads.arrowRight = AddPad(*s.panel, "btn" + side + "ArrowRightET", "arrow_right", {130, 130}, {80, 0});
    BuildHandle(*s.panel, side, s, live);
    s.throttleBrake = s.panel->AddChild(side + "ThrottleBrake");
    GameObject& pedals = *s.throttleBrake;
    // Both big pedals stand at the pedals' centre, over the small pair, so they work as
    // alternatives and not side by side.
    s.pads.bigBrake = AddPad(pedals, "btn" + side + "BigBrakeET", "pedal_brake", {200, 170}, {0, 0});
    s.pads.bigThrottle = AddPad(pedals, "btn" + side + "BigThrottleET", "pedal_throttle", {150, 200}, {0, 0});
    // The small pair stands side by side: brake on the left, throttle on the right.
    s.pads.brake = AddPad(pedals, "btn" + side + "BrakeET", "pedal_brake", {130, 120}, {-75, -5});
    // The small brake spans x from -140 to -10 and the throttle from 25 to 125, which leaves 35
    // units between them.
    s.pads.throttle = AddPad(pedals, "btn" + side + "ThrottleET", "pedal_throttle", {100, 150}, {75, 0});
    return s;
}

}  // namespace

ControlGroupPads BuildControlGroups(GameObject& controls, ControllerGUIManager& gui, bool live) {
    Side left = BuildSide(controls, "Left", -1, live);
    Side right = BuildSide(controls, "Right", 1, live);
    ControlGroupPads pads;
    pads.left = left.pads;
    pads.right = right.pads;
    pads.leftPanel = left.panel->GetComponent<engine::Widget>();
    pads.rightPanel = right.panel->GetComponent<engine::Widget>();

    GameObject* center = controls.AddChild("panelBottomControlsCenter");
    center->transform().localPosition = {0, -250, 0};
    pads.centerPanel = center->AddComponent<engine::Widget>();
    pads.centerPanel->size = {0, 0};
    GameObject* tilt = Obj(scenekit::AddSprite(*center, "TiltIndicator", "tilt", {96, 72}, {0, 0}, kPad));
    GameObject* gamepad =
        Obj(scenekit::AddSprite(*center, "GamepadBadge", "gamepad", {96, 72}, {0, 0}, kPad));
    pads.bottomBrake = AddPad(*center, "btnBottomBrakeET", "pedal_brake", {320, 110}, {0, 10});

    using L = ControllerGUIManager::ObjectList;
    gui.goTiltList = L{tilt};
    gui.goGamepadList = L{gamepad};
    // Each side's eight groups stand in the same order, the left side's first.
    using G = ControllerGroup;
    // listSide below counts on this order: it reaches a side's groups by offset from its handle
    // group. Reordering the enum so that the two sides no longer match stops the build here.
    static_assert(static_cast<int>(G::RightHandle) - static_cast<int>(G::LeftHandle) == 8 &&
                  static_cast<int>(G::RightThrottle) - static_cast<int>(G::LeftThrottle) == 8);
    auto listSide = [&gui](const Side& s, G handleGroup) {
        const int first = static_cast<int>(handleGroup);
        // For the right side, list(0) is LeftHandle + 8 and list(7) is LeftHandle + 15. The lists
        // are assigned, not appended to, so filling them again replaces what they held.
        auto list = [&](int offset) -> L& { return gui.List(static_cast<G>(first + offset)); };
        // The thumb's parent is not a child of the bar, so it must be listed too or the thumb
        // would stay when the bar is hidden.
        list(0) = L{s.handle, s.handleThumbParent};
        list(1) = L{Obj(s.pads.arrowLeft)};
        list(2) = L{Obj(s.pads.arrowRight)};
        // This object is the parent of all four pedals: while it is hidden none of them shows,
        // whatever their own lists say.
        list(3) = L{s.throttleBrake};
        list(4) = L{Obj(s.pads.bigBrake)};
        list(5) = L{Obj(s.pads.brake)};
        list(6) = L{Obj(s.pads.bigThrottle)};
        list(7) = L{Obj(s.pads.throttle)};
    };
    listSide(left, G::LeftHandle);
    listSide(right, G::RightHandle);
    gui.goBottomBrakeList = L{Obj(pads.bottomBrake)};
    return pads;
}
