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
#include "scenes/ControlGroupsKit.h"
#include "scenes/RideHudKit.h"
#include "scenes/SceneKit.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemTweener.h"

using engine::GameObject;
using engine::Vec2;
using namespace ridehud;

namespace {

// The controls lie under the countdown (50) and both modal covers (100 and 200). The settings
// panel at 210 sits just above the second cover, so it stays bright while the pause panel at 110
// is dimmed.
constexpr int kControlsDepth = 20;
constexpr int kSettingsPanelDepth = 210;

// A feature button that slides off its side of the screen.
engine::EventTrigger* AddFeature(GameObject& ui, const std::string& name, const std::string& icon, Vec2 at,
                                 engine::Handle<MenuItemMover>& mover) {
    // The sign of x picks the side, and zero counts as right. A shift of 300 takes a button at 430
    // to 730, so its inner edge at 686 is past 576, half the width of the HUD's 1152-wide covers.
    MenuItemMover* m =
        AddMover(ui, name, at, at.x < 0 ? ScreenOrientation::Left : ScreenOrientation::Right, 300);
    mover = m;
    // The face and the trigger go on the mover's own object, so the touch area slides away with
    // the picture instead of staying behind.
    engine::Sprite* face = m->gameObject().AddComponent<engine::Sprite>();
    face->spriteName = "button_round";
    face->size = {88, 88};
    face->color = {0.16f, 0.18f, 0.22f, 0.8f};
    face->catchesTouches = true;
    scenekit::AddSprite(m->gameObject(), name + "Icon", icon, {52, 52}, {0, 0});
    return m->gameObject().AddComponent<engine::EventTrigger>();
}

engine::Sprite* AddWheelieBar(GameObject& button, const std::string& name) {
    // A child of the button, so it slides along with it. The button reaches down to -44 and the
    // bar spans -51 to -61, leaving a gap of 7. It starts empty.
    engine::Sprite* bar = scenekit::AddSprite(button, name, "bar_fill", {88, 10}, {0, -56});
    bar->type = engine::SpriteType::Filled;
    bar->fillAmount = 0;
    return bar;
}

}  // namespace

// BuildRideHud calls this while the HUD object is still inactive, so the handles stored here are
// in place before the HUD wakes.
void BuildRideControls(GameObject& ui, InGameHUDManager& hud) {
    GameObject* controls = ui.AddChild("controlsPanel");
    controls->AddComponent<engine::Panel>()->depth = kControlsDepth;
    auto* gui = controls->AddComponent<ControllerGUIManager>();
    hud.controllerGUIManager = gui;

    // The pedals, the steering and the badges keep to the bottom edge; the feature buttons stand
    // at the sides' middle.
    const ControlGroupPads pads = BuildControlGroups(
        *scenekit::AddEdgeHolder(*controls, "controlGroupsEdge", scenekit::Edge::Bottom), *gui, true);
    hud.panelBottomControlsLeftWidget = pads.leftPanel;
    hud.panelBottomControlsRightWidget = pads.rightPanel;
    hud.panelBottomControlsCenterWidget = pads.centerPanel;
    hud.btnLeftArrowLeftET = pads.left.arrowLeft;
    hud.btnLeftArrowRightET = pads.left.arrowRight;
    hud.btnLeftBigBrakeET = pads.left.bigBrake;
    hud.btnLeftBrakeET = pads.left.brake;
    hud.btnLeftBigThrottleET = pads.left.bigThrottle;
    hud.btnLeftThrottleET = pads.left.throttle;
    hud.btnRightArrowLeftET = pads.right.arrowLeft;
    hud.btnRightArrowRightET = pads.right.arrowRight;
    hud.btnRightBigBrakeET = pads.right.bigBrake;
    hud.btnRightBrakeET = pads.right.brake;
    hud.btnRightBigThrottleET = pads.right.bigThrottle;
    hud.btnRightThrottleET = pads.right.throttle;
    hud.btnBottomBrakeET = pads.bottomBrake;

    // Feature buttons: each left one mirrors a right one; inversion picks the side, so the two
    // sharing a place never show together.
    GameObject& c = *controls;
    // Wheelie shares its place with gear down, and horn shares its place with the outer look
    // button, on both sides. Moving one of a pair means moving the other.
    hud.btnWheelieLeft = AddFeature(c, "btnWheelieLeft", "wheelie", {-530, -50}, hud.btnWheelieLeftMover);
    hud.btnWheelieRight = AddFeature(c, "btnWheelieRight", "wheelie", {530, -50}, hud.btnWheelieRightMover);
    hud.btnHornLeft = AddFeature(c, "btnHornLeft", "horn2", {-530, 50}, hud.btnHornLeftMover);
    hud.btnHornRight = AddFeature(c, "btnHornRight", "horn2", {530, 50}, hud.btnHornRightMover);
    // The gear pair is truly mirrored: gear down is the outer button on either side and gear up
    // stands 100 further in, which leaves 12 between faces 88 wide.
    hud.btnGearUpLeft = AddFeature(c, "btnGearUpLeft", "gear_up", {-430, -50}, hud.btnGearUpLeftMover);
    hud.btnGearDownLeft =
        AddFeature(c, "btnGearDownLeft", "gear_down", {-530, -50}, hud.btnGearDownLeftMover);
    hud.btnGearUpRight = AddFeature(c, "btnGearUpRight", "gear_up", {430, -50}, hud.btnGearUpRightMover);
    hud.btnGearDownRight =
        AddFeature(c, "btnGearDownRight", "gear_down", {530, -50}, hud.btnGearDownRightMover);
    // The look pair is not mirrored: the left arrow stays to the left of the right arrow on both
    // sides, at -530 and -430 here and at 430 and 530 on the right.
    hud.btnLookLeftLeft =
        AddFeature(c, "btnLookLeftLeft", "arrow_left", {-530, 50}, hud.btnLookLeftLeftMover);
    hud.btnLookRightLeft =
        AddFeature(c, "btnLookRightLeft", "arrow_right", {-430, 50}, hud.btnLookRightLeftMover);
    hud.btnLookLeftRight =
        AddFeature(c, "btnLookLeftRight", "arrow_left", {430, 50}, hud.btnLookLeftRightMover);
    hud.btnLookRightRight =
        AddFeature(c, "btnLookRightRight", "arrow_right", {530, 50}, hud.btnLookRightRightMover);
    // The bars hang on the wheelie buttons, so both buttons must already have been created.
    hud.wheelieProgressLeft = AddWheelieBar(hud.btnWheelieLeft->gameObject(), "wheelieProgressLeft");
    hud.wheelieProgressRight = AddWheelieBar(hud.btnWheelieRight->gameObject(), "wheelieProgressRight");
}

void BuildRideSettingsPanel(GameObject& ui, InGameHUDManager& hud) {
    MenuItemTweener* panel = AddSlidingPanel(ui, "panelSettings", {620, 560}, kSettingsPanelDepth);
    hud.panelSettingsTweener = panel;
    GameObject& p = panel->gameObject();
    AddCaption(p, "lblSettingsTitle", "Settings", 36, {0, 240})->color = kOrange;
    hud.btnSettingsClose = AddIconButton(p, "btnSettingsClose", "close", {64, 64}, {270, 240});

    // The column of check boxes and list buttons. Toggles take x as it is, while AddChoice adds 70
    // itself and so is given x - 70; all captions end up at -250.
    const float x = 150;
    hud.cbMusic = AddToggle(p, "cbMusic", "Music", {x, 175});
    hud.cbSound = AddToggle(p, "cbSound", "Sound", {x, 120});
    // One variable serves three lists. Each AddChoice call overwrites it, so it must be stored in
    // the HUD before the next call.
    engine::Label* caption = nullptr;
    hud.comboSteering = AddChoice(p, "comboSteering", "lblComboSteering", "Steering", {x - 70, 60}, &caption);
    // These are enumeration value names rather than display text, so their spelling has to stay in
    // step with the enumeration and must not be translated here.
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
    // The button is added to the check box's own object, so the toggle and the button share one
    // touch-catching sprite and the HUD holds a handle to each.
    hud.cbDetachBrakesBtn = hud.cbDetachBrakes->gameObject().AddComponent<engine::Button>();
    hud.cbInvertControls = AddToggle(p, "cbInvertControls", "InvertControls", {x, -175}, &label);
    hud.lblInvertControls = label;
    hud.cbInvertControlsBtn = hud.cbInvertControls->gameObject().AddComponent<engine::Button>();

    // This row is laid out by hand, since neither AddToggle nor AddChoice makes a slider. The x of
    // -250 and the 230 by 40 size repeat theirs to keep the caption in the same column.
    engine::Label* sensitivity =
        AddCaption(p, "lblSensitivity", "Sensitivity", 26, {-250, -230}, engine::TextAlignment::Left);
    sensitivity->size = {230, 40};
    sensitivity->color = engine::Color::White();
    hud.lblSensitivity = sensitivity;
    hud.imgSensitivity = scenekit::AddSprite(p, "imgSensitivity", "tilt", {40, 30}, {-30, -230});
    GameObject* sliderObject = p.AddChild("sldSensitivity");
    // Centred at 140 and 260 wide, the track runs from 10 to 270, which clears the tilt icon
    // ending at -10 and stays inside the panel's half width of 310.
    sliderObject->transform().localPosition = {140, -230, 0};
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    slider->size = {260, 20};
    // Track and filled part use the same picture, so the two colours below are what tells them
    // apart. The thumb, 34 high, stands out over a track of 20.
    slider->backgroundSprite = "bar_fill";
    slider->foregroundSprite = "bar_fill";
    slider->color = {0.3f, 0.32f, 0.36f, 1};
    slider->foregroundColor = {0.95f, 0.55f, 0.15f, 1};
    slider->thumbSprite = "circle";
    slider->thumbSize = {34, 34};
    hud.sldSensitivity = slider;
    hud.sldSensitivityBtn = sliderObject->AddComponent<engine::Button>();
}
