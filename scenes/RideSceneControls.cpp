// The ride's on-screen controls (the pedal and steering groups the control settings switch, the
// feature buttons with their wheelie bars) and the in-ride settings panel, wired into the HUD
// and the scene's ControllerGUIManager.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "hud/ControllerGUIManager.h"
#include "hud/InGameHUDManager.h"
#include "ride/bike/UIHandlebar.h"
#include "scenes/RideHudKit.h"
#include "scenes/SceneKit.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemTweener.h"

using engine::GameObject;
using engine::Vec2;
using namespace ridehud;

namespace {

constexpr int kControlsDepth = 20;
constexpr int kSettingsPanelDepth = 210;
constexpr float kSideX = 400;
constexpr float kBottomY = -215;

GameObject* Obj(engine::Component* c) { return &c->gameObject(); }

// One side's pedals and steering: mirrored for the right side by sign = +1.
struct Side {
    GameObject* panel;
    engine::EventTrigger *arrowLeft, *arrowRight, *bigBrake, *brake, *bigThrottle, *throttle;
    GameObject *handle, *handleThumbParent, *throttleBrake;
};

// The on-screen handlebar: the bar turns with the steering while the round thumb, which stands
// on its own parent so it does not turn with the bar, follows the finger sideways.
void BuildHandle(GameObject& panel, const std::string& side, Side& s) {
    engine::Sprite* bar = scenekit::AddSprite(panel, side + "Handle", "handlebar", {260, 130}, {0, 0}, kPad);
    bar->catchesTouches = true;
    auto* handlebar = bar->gameObject().AddComponent<UIHandlebar>();
    s.handle = &bar->gameObject();
    s.handleThumbParent = panel.AddChild(side + "HandleThumbParent");
    s.handleThumbParent->AddComponent<engine::Widget>()->size = {0, 0};
    engine::Sprite* thumb =
        scenekit::AddSprite(*s.handleThumbParent, side + "HandleThumb", "button_round", {56, 56}, {0, 0}, kPad);
    handlebar->thumbParentTrans = s.handleThumbParent;
    handlebar->thumbTrans = &thumb->gameObject();
}

Side BuildSide(GameObject& ui, const std::string& side, float sign) {
    Side s{};
    s.panel = ui.AddChild("panelBottomControls" + side);
    s.panel->transform().localPosition = {sign * kSideX, kBottomY, 0};
    s.panel->AddComponent<engine::Widget>()->size = {0, 0};
    s.arrowLeft = AddPad(*s.panel, "btn" + side + "ArrowLeftET", "arrow_left", {130, 130}, {-80, 0});
    s.arrowRight = AddPad(*s.panel, "btn" + side + "ArrowRightET", "arrow_right", {130, 130}, {80, 0});
    BuildHandle(*s.panel, side, s);
    s.throttleBrake = s.panel->AddChild(side + "ThrottleBrake");
    GameObject& pedals = *s.throttleBrake;
    s.bigBrake = AddPad(pedals, "btn" + side + "BigBrakeET", "pedal_brake", {200, 170}, {0, 0});
    s.bigThrottle = AddPad(pedals, "btn" + side + "BigThrottleET", "pedal_throttle", {150, 200}, {0, 0});
    // The small pair stands side by side: brake on the left, throttle on the right.
    s.brake = AddPad(pedals, "btn" + side + "BrakeET", "pedal_brake", {130, 120}, {-75, -5});
    s.throttle = AddPad(pedals, "btn" + side + "ThrottleET", "pedal_throttle", {100, 150}, {75, 0});
    return s;
}

// A feature button that slides off its side of the screen.
engine::EventTrigger* AddFeature(GameObject& ui, const std::string& name, const std::string& icon, Vec2 at,
                                 engine::Handle<MenuItemMover>& mover) {
    MenuItemMover* m = AddMover(ui, name, at, at.x < 0 ? ScreenOrientation::Left : ScreenOrientation::Right, 300);
    mover = m;
    engine::Sprite* face = m->gameObject().AddComponent<engine::Sprite>();
    face->spriteName = "button_round";
    face->size = {88, 88};
    face->color = {0.16f, 0.18f, 0.22f, 0.8f};
    face->catchesTouches = true;
    scenekit::AddSprite(m->gameObject(), name + "Icon", icon, {52, 52}, {0, 0});
    return m->gameObject().AddComponent<engine::EventTrigger>();
}

engine::Sprite* AddWheelieBar(GameObject& button, const std::string& name) {
    engine::Sprite* bar = scenekit::AddSprite(button, name, "bar_fill", {88, 10}, {0, -56});
    bar->type = engine::SpriteType::Filled;
    bar->fillAmount = 0;
    return bar;
}

}  // namespace

void BuildRideControls(GameObject& ui, InGameHUDManager& hud) {
    GameObject* controls = ui.AddChild("controlsPanel");
    controls->AddComponent<engine::Panel>()->depth = kControlsDepth;
    auto* gui = controls->AddComponent<ControllerGUIManager>();
    hud.controllerGUIManager = gui;

    Side left = BuildSide(*controls, "Left", -1);
    Side right = BuildSide(*controls, "Right", 1);
    hud.panelBottomControlsLeftWidget = left.panel->GetComponent<engine::Widget>();
    hud.panelBottomControlsRightWidget = right.panel->GetComponent<engine::Widget>();
    hud.btnLeftArrowLeftET = left.arrowLeft;
    hud.btnLeftArrowRightET = left.arrowRight;
    hud.btnLeftBigBrakeET = left.bigBrake;
    hud.btnLeftBrakeET = left.brake;
    hud.btnLeftBigThrottleET = left.bigThrottle;
    hud.btnLeftThrottleET = left.throttle;
    hud.btnRightArrowLeftET = right.arrowLeft;
    hud.btnRightArrowRightET = right.arrowRight;
    hud.btnRightBigBrakeET = right.bigBrake;
    hud.btnRightBrakeET = right.brake;
    hud.btnRightBigThrottleET = right.bigThrottle;
    hud.btnRightThrottleET = right.throttle;

    GameObject* center = controls->AddChild("panelBottomControlsCenter");
    center->transform().localPosition = {0, -250, 0};
    hud.panelBottomControlsCenterWidget = center->AddComponent<engine::Widget>();
    hud.panelBottomControlsCenterWidget->size = {0, 0};
    GameObject* tilt = Obj(scenekit::AddSprite(*center, "TiltIndicator", "tilt", {96, 72}, {0, 0}, kPad));
    GameObject* gamepad = Obj(scenekit::AddSprite(*center, "GamepadBadge", "gamepad", {96, 72}, {0, 0}, kPad));
    hud.btnBottomBrakeET = AddPad(*center, "btnBottomBrakeET", "pedal_brake", {320, 110}, {0, 10});

    using L = ControllerGUIManager::ObjectList;
    gui->goTiltList = L{tilt};
    gui->goGamepadList = L{gamepad};
    gui->goLeftHandleList = L{left.handle, left.handleThumbParent};
    gui->goLeftArrowLeftList = L{Obj(left.arrowLeft)};
    gui->goLeftArrowRightList = L{Obj(left.arrowRight)};
    gui->goLeftThrottleBrakeList = L{left.throttleBrake};
    gui->goLeftBigBrakeList = L{Obj(left.bigBrake)};
    gui->goLeftBrakeList = L{Obj(left.brake)};
    gui->goLeftBigThrottleList = L{Obj(left.bigThrottle)};
    gui->goLeftThrottleList = L{Obj(left.throttle)};
    gui->goRightHandleList = L{right.handle, right.handleThumbParent};
    gui->goRightArrowLeftList = L{Obj(right.arrowLeft)};
    gui->goRightArrowRightList = L{Obj(right.arrowRight)};
    gui->goRightThrottleBrakeList = L{right.throttleBrake};
    gui->goRightBigBrakeList = L{Obj(right.bigBrake)};
    gui->goRightBrakeList = L{Obj(right.brake)};
    gui->goRightBigThrottleList = L{Obj(right.bigThrottle)};
    gui->goRightThrottleList = L{Obj(right.throttle)};
    gui->goBottomBrakeList = L{Obj(hud.btnBottomBrakeET.Get())};

    // Feature buttons: each left one mirrors a right one; inversion picks the side, so the two
    // sharing a place never show together.
    GameObject& c = *controls;
    hud.btnWheelieLeft = AddFeature(c, "btnWheelieLeft", "wheelie", {-530, -50}, hud.btnWheelieLeftMover);
    hud.btnWheelieRight = AddFeature(c, "btnWheelieRight", "wheelie", {530, -50}, hud.btnWheelieRightMover);
    hud.btnHornLeft = AddFeature(c, "btnHornLeft", "horn2", {-530, 50}, hud.btnHornLeftMover);
    hud.btnHornRight = AddFeature(c, "btnHornRight", "horn2", {530, 50}, hud.btnHornRightMover);
    hud.btnGearUpLeft = AddFeature(c, "btnGearUpLeft", "gear_up", {-430, -50}, hud.btnGearUpLeftMover);
    hud.btnGearDownLeft = AddFeature(c, "btnGearDownLeft", "gear_down", {-530, -50}, hud.btnGearDownLeftMover);
    hud.btnGearUpRight = AddFeature(c, "btnGearUpRight", "gear_up", {430, -50}, hud.btnGearUpRightMover);
    hud.btnGearDownRight = AddFeature(c, "btnGearDownRight", "gear_down", {530, -50}, hud.btnGearDownRightMover);
    hud.btnLookLeftLeft = AddFeature(c, "btnLookLeftLeft", "arrow_left", {-530, 50}, hud.btnLookLeftLeftMover);
    hud.btnLookRightLeft = AddFeature(c, "btnLookRightLeft", "arrow_right", {-430, 50}, hud.btnLookRightLeftMover);
    hud.btnLookLeftRight = AddFeature(c, "btnLookLeftRight", "arrow_left", {430, 50}, hud.btnLookLeftRightMover);
    hud.btnLookRightRight = AddFeature(c, "btnLookRightRight", "arrow_right", {530, 50}, hud.btnLookRightRightMover);
    hud.wheelieProgressLeft = AddWheelieBar(hud.btnWheelieLeft->gameObject(), "wheelieProgressLeft");
    hud.wheelieProgressRight = AddWheelieBar(hud.btnWheelieRight->gameObject(), "wheelieProgressRight");
}

void BuildRideSettingsPanel(GameObject& ui, InGameHUDManager& hud) {
    MenuItemTweener* panel = AddSlidingPanel(ui, "panelSettings", {620, 560}, kSettingsPanelDepth);
    hud.panelSettingsTweener = panel;
    GameObject& p = panel->gameObject();
    AddCaption(p, "lblSettingsTitle", "Settings", 36, {0, 240})->color = kOrange;
    hud.btnSettingsClose = AddIconButton(p, "btnSettingsClose", "close", {64, 64}, {270, 240});

    const float x = 150;
    hud.cbMusic = AddToggle(p, "cbMusic", "Music", {x, 175});
    hud.cbSound = AddToggle(p, "cbSound", "Sound", {x, 120});
    engine::Label* caption = nullptr;
    hud.comboSteering = AddChoice(p, "comboSteering", "lblComboSteering", "Steering", {x - 70, 60}, &caption);
    hud.comboSteering->items = {"Tilt", "Buttons", "Handlebar", "Gamepad"};
    hud.lblComboSteering = caption;
    hud.comboThrottle = AddChoice(p, "comboThrottle", "lblComboThrottle", "Throttle", {x - 70, 0}, &caption);
    hud.comboThrottle->items = {"Auto", "Manual"};
    hud.lblComboThrottle = caption;
    hud.comboGear = AddChoice(p, "comboGear", "lblComboGear", "Gear", {x - 70, -60}, &caption);
    hud.comboGear->items = {"Auto", "Manual"};
    hud.lblComboGear = caption;

    engine::Label* label = nullptr;
    hud.cbDetachBrakes = AddToggle(p, "cbDetachBrakes", "DetachBrakes", {x, -120}, &label);
    hud.lblDetachBrakes = label;
    hud.cbDetachBrakesBtn = hud.cbDetachBrakes->gameObject().AddComponent<engine::Button>();
    hud.cbInvertControls = AddToggle(p, "cbInvertControls", "InvertControls", {x, -175}, &label);
    hud.lblInvertControls = label;
    hud.cbInvertControlsBtn = hud.cbInvertControls->gameObject().AddComponent<engine::Button>();

    engine::Label* sensitivity = AddCaption(p, "lblSensitivity", "Sensitivity", 26, {-250, -230}, engine::TextAlignment::Left);
    sensitivity->size = {230, 40};
    sensitivity->color = engine::Color::White();
    hud.lblSensitivity = sensitivity;
    hud.imgSensitivity = scenekit::AddSprite(p, "imgSensitivity", "tilt", {40, 30}, {-30, -230});
    GameObject* sliderObject = p.AddChild("sldSensitivity");
    sliderObject->transform().localPosition = {140, -230, 0};
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    slider->size = {260, 20};
    slider->backgroundSprite = "bar_fill";
    slider->foregroundSprite = "bar_fill";
    slider->color = {0.3f, 0.32f, 0.36f, 1};
    slider->foregroundColor = {0.95f, 0.55f, 0.15f, 1};
    slider->thumbSprite = "circle";
    slider->thumbSize = {34, 34};
    hud.sldSensitivity = slider;
    hud.sldSensitivityBtn = sliderObject->AddComponent<engine::Button>();
}
