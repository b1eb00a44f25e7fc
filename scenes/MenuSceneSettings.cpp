// The settings panels: the main panel over dimmer 1 (language, music and sound, the ways to the
// advanced, controls and cloud panels), the advanced and controls panels over dimmer 2 (the
// controls panel with a scaled preview of the ride's on-screen controls) and the calibration
// panel over dimmer 3. Every object is named after the settings manager's field it fills.
#include "engine/ui/Button.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "hud/ControllerGUIManager.h"
#include "menu/MenuManager.h"
#include "menu/MenuSettingsManager.h"
#include "scenes/ControlGroupsKit.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/RideHudKit.h"

using namespace menukit;
using engine::GameObject;
using engine::Vec2;

namespace {
const engine::Color kCardColor{0.1f, 0.12f, 0.17f, 0.98f};
const engine::Color kCloseColor{0.86f, 0.24f, 0.2f, 1};

// Looked up anew on each call, so the button callbacks below capture nothing and use whichever
// manager is current when pressed. Instance() is dereferenced without a check: a manager must
// exist by the time a callback runs.
MenuSettingsManager& Settings() { return *MenuSettingsManager::Instance(); }

// Gives back the card's own object, so whatever a caller adds is placed from the card's centre.
// The title follows the height: a card 480 high puts it at y = 480 * 0.5 - 40 = 200. Close buttons
// and other contents use fixed positions and must be moved by hand when a size changes.
GameObject& AddCard(MenuItemTweener& panel, const std::string& name, Vec2 size, const char* title) {
    auto* card = scenekit::AddSprite(panel.gameObject(), name + "Bg", "panel", size, {0, 0}, kCardColor);
    card->type = engine::SpriteType::Sliced;
    card->catchesTouches = true;
    // Keeps the background behind the contents, which sit at higher depths; the title, for one, is
    // put at 1.
    card->depth = -1;
    AddText(card->gameObject(), name + "Title", Text(title), 32, {0, size.y * 0.5f - 40}, kAccent)->depth = 1;
    return card->gameObject();
}

// The position comes from the caller, near the card's top right corner: on the 720 by 480 main
// card, {340, 220} is 20 in from both edges. The icon is a child of the button, so it moves with
// it.
void AddClose(GameObject& card, const std::string& name, Vec2 at, std::function<void()> onClick) {
    auto* close = AddButton(card, name, "button_round", {64, 64}, at, kCloseColor, "", std::move(onClick));
    scenekit::AddSprite(close->gameObject(), name + "Icon", "close", {34, 34}, {0, 0})->depth = 2;
}

engine::Slider* AddSlider(GameObject& parent, const std::string& name, Vec2 at, float width) {
    // The qualifier is needed: this function hides the menukit one of the same name, so a plain
    // call would find just this overload, which takes no track height or thumb size.
    return menukit::AddSlider(parent, name, at, {width, 20}, {34, 34});
}

// A toggle whose caption may be greyed and whose presses a button on its object may keep away.
engine::Toggle* AddLockableToggle(GameObject& card, const std::string& name, const char* captionKey, Vec2 at,
                                  engine::Handle<engine::Label>& caption,
                                  engine::Handle<engine::Button>& lock) {
    engine::Label* label = nullptr;
    engine::Toggle* toggle = ridehud::AddToggle(card, name, captionKey, at, &label);
    caption = label;
    // The button shares the toggle's object instead of sitting on a child. The caption and the
    // lock go straight into the manager's fields through the reference parameters, and the toggle
    // itself is the return value.
    lock = toggle->gameObject().AddComponent<engine::Button>();
    return toggle;
}

engine::PopupList* AddList(GameObject& card, const std::string& name, const char* titleKey, Vec2 at,
                           std::vector<std::string> items, engine::Handle<engine::Label>& caption) {
    engine::Label* label = nullptr;
    // The label's name swaps the first five characters for "lblCombo": "comboGraphics" gives
    // "Graphics" and so "lblComboGraphics". A list's name therefore has to start with "combo"; one
    // shorter than five characters would make substr throw.
    engine::PopupList* list =
        ridehud::AddChoice(card, name, "lblCombo" + name.substr(5), titleKey, at, &label);
    list->items = std::move(items);
    caption = label;
    return list;
}

// Unlike the other three panels, this one hands its tweener to the hub, and its close button calls
// the hub too. The widgets inside still go to the settings manager.
void BuildMainPanel(GameObject& modal, MenuManager& hub, MenuSettingsManager& m) {
    auto* panel = AddTweenerPanel(modal, "panelSettings", {0, 0}, ScreenOrientation::Top);
    hub.panelSettingsTweener = panel;
    GameObject& card = AddCard(*panel, "panelSettings", {720, 480}, "Settings");
    AddClose(card, "btnSettingsClose", {340, 220}, [] { Hub().OnSettingsCloseButtonClicked(); });

    ridehud::AddCaption(card, "lblLanguage", "Language", 26, {-300, 125}, engine::TextAlignment::Left)
        ->color = engine::Color::White();
    // "Chinese" is the button's sprite, not a caption; the caption is the empty string that
    // follows.
    m.btnLanguage = AddButton(card, "btnLanguage", "Chinese", {96, 72}, {100, 125}, engine::Color::White(),
                              "", [] { Settings().OnLanguageButtonClicked(); });
    m.cbMusic = ridehud::AddToggle(card, "cbMusic", "Music", {100, 50});
    // Centred at 250 and 180 wide, the track runs from 160 to 340. With half of the 34 wide thumb
    // added it ends at 357, just inside the card's half width of 360.
    m.sldMusic = AddSlider(card, "sldMusic", {250, 50}, 180);
    m.cbSound = ridehud::AddToggle(card, "cbSound", "Sound", {100, -20});
    m.sldSound = AddSlider(card, "sldSound", {250, -20}, 180);

    AddButton(card, "btnSettingsAdvanced", "button", {200, 64}, {-220, -110}, kBlue, Text("Advanced"),
              [] { Settings().OnSettingsAdvancedButtonClicked(); });
    AddButton(card, "btnSettingsControls", "button", {200, 64}, {0, -110}, kBlue, Text("Controls"),
              [] { Settings().OnSettingsControlsButtonClicked(); });
    // The saved-games panel belongs to the cloud; the settings only lead there.
    auto* cloud = AddButton(card, "btnSettingsCloud", "button", {200, 64}, {220, -110}, kBlue, "",
                            [] { Hub().hooks.openCloud(); });
    scenekit::AddSprite(cloud->gameObject(), "btnSettingsCloudIcon", "cloud", {40, 40}, {-60, 0})->depth = 2;
    AddText(cloud->gameObject(), "btnSettingsCloudLabel", Text("Cloud"), 26, {20, 0})->depth = 2;
}

void BuildAdvancedPanel(GameObject& layer, MenuSettingsManager& m) {
    auto* panel = AddTweenerPanel(layer, "panelAdvanced", {0, 0}, ScreenOrientation::Top);
    m.panelAdvancedTweener = panel;
    GameObject& card = AddCard(*panel, "panelAdvanced", {680, 470}, "Advanced");
    AddClose(card, "btnAdvancedClose", {320, 215}, [] { Settings().OnAdvancedPanelCloseButtonClicked(); });
    m.comboGraphics = AddList(card, "comboGraphics", "GraphicsQuality", {100, 120}, {"High", "Medium", "Low"},
                              m.lblComboGraphics);
    m.comboSpeedUnit =
        AddList(card, "comboSpeedUnit", "SpeedUnit", {100, 55}, {"Kmh", "Mph"}, m.lblComboSpeedUnit);
    m.cbDriveLeft = ridehud::AddToggle(card, "cbDriveLeft", "DriveOnLeft", {170, -15});
    m.cbWeatherEffects = AddLockableToggle(card, "cbWeatherEffects", "WeatherEffects", {170, -80},
                                           m.lblWeatherEffects, m.cbWeatherEffectsBtn);
    m.cbBloodEffect = ridehud::AddToggle(card, "cbBloodEffect", "BloodEffects", {170, -145});
}

void BuildControlsPreview(GameObject& card, MenuSettingsManager& m, GameObject& managerObject) {
    // The ride's whole screen, shrunk into a frame.
    constexpr float kScale = 0.34f;
    // The frame is 12 larger than the scaled screen in both directions, which leaves a border of 6
    // on each side: about 403.7 by 232.3 around 391.7 by 220.3.
    scenekit::AddSprite(card, "imgControlsPreviewFrame", "white", {1152 * kScale + 12, 648 * kScale + 12},
                        {220, 20}, {0.45f, 0.47f, 0.52f, 1});
    scenekit::AddSprite(card, "imgControlsPreviewScreen", "white", {1152 * kScale, 648 * kScale}, {220, 20},
                        {0.2f, 0.26f, 0.32f, 1});
    GameObject* preview = card.AddChild("panelControlsPreview");
    // Same centre as the two sprites above; move all three together. Controls keep their full-size
    // coordinates under this object, so one at x = 576, the screen's right edge, lands 576 * 0.34
    // = 195.84 from the centre, at the edge of the small screen.
    preview->transform().localPosition = {220, 20, 0};
    preview->transform().localScale = {kScale, kScale, 1};
    // The component lives on the manager's object, while the controls it works with hang under the
    // preview. It has to exist before the groups are built, since they are given a reference to
    // it.
    auto* gui = managerObject.AddComponent<ControllerGUIManager>();
    BuildControlGroups(*preview, *gui, false);
    m.controllerGUIManager = gui;
}

void BuildControlsPanel(GameObject& layer, MenuSettingsManager& m) {
    auto* panel = AddTweenerPanel(layer, "panelControls", {0, 0}, ScreenOrientation::Top);
    m.panelControlsTweener = panel;
    GameObject& card = AddCard(*panel, "panelControls", {1000, 580}, "Controls");
    AddClose(card, "btnControlsClose", {470, 260}, [] { Settings().OnControlsPanelCloseButtonClicked(); });
    m.comboSteering = AddList(card, "comboSteering", "Steering", {-150, 180},
                              {"Tilt", "Buttons", "Handlebar", "Gamepad"}, m.lblComboSteering);
    m.comboThrottle =
        AddList(card, "comboThrottle", "Throttle", {-150, 118}, {"Auto", "Manual"}, m.lblComboThrottle);
    m.comboGear = AddList(card, "comboGear", "Gear", {-150, 56}, {"Auto", "Manual"}, m.lblComboGear);
    m.cbDetachBrakes = AddLockableToggle(card, "cbDetachBrakes", "DetachBrakes", {-80, -8}, m.lblDetachBrakes,
                                         m.cbDetachBrakesBtn);
    m.cbInvertControls = AddLockableToggle(card, "cbInvertControls", "InvertControls", {-80, -70},
                                           m.lblInvertControls, m.cbInvertControlsBtn);

    auto* sensitivity = ridehud::AddCaption(card, "lblSensitivity", "Sensitivity", 26, {-480, -132},
                                            engine::TextAlignment::Left);
    sensitivity->color = engine::Color::White();
    sensitivity->size = {200, 40};
    m.lblSensitivity = sensitivity;
    m.imgSensitivity = scenekit::AddSprite(card, "imgSensitivity", "tilt", {40, 30}, {-260, -132});
    m.sldSensitivity = AddSlider(card, "sldSensitivity", {-120, -132}, 200);
    // Goes on the slider's own object, as the lockable toggles do it, so the slider field must be
    // filled first.
    m.sldSensitivityBtn = m.sldSensitivity->gameObject().AddComponent<engine::Button>();

    // Built without a caption so that the label can be made separately and kept in the manager's
    // field.
    auto* calibrate = AddButton(card, "btnCalibrate", "button", {220, 60}, {-340, -220}, kBlue, "",
                                [] { Settings().OnCalibrateButtonClicked(); });
    m.btnCalibrateBtn = calibrate;
    m.lblCalibrate = ridehud::AddCaption(calibrate->gameObject(), "lblCalibrate", "Calibrate", 24, {0, 0});
    m.lblCalibrate->color = engine::Color::White();
    m.lblCalibrate->size = {210, 36};
    m.lblCalibrate->depth = 1;
    AddButton(card, "btnResetToDefaults", "button", {220, 60}, {-100, -220}, kGrey, Text("Reset"),
              [] { Settings().OnResetToDefaultsButtonClicked(); });
    BuildControlsPreview(card, m, m.gameObject());
}

void BuildCalibrationPanel(GameObject& layer, MenuSettingsManager& m) {
    auto* panel = AddTweenerPanel(layer, "panelCalibration", {0, 0}, ScreenOrientation::Top);
    m.panelCalibrationTweener = panel;
    GameObject& card = AddCard(*panel, "panelCalibration", {620, 360}, "Calibrate");
    AddClose(card, "btnCalibrationClose", {290, 160},
             [] { Settings().OnCalibrationPanelCloseButtonClicked(); });
    // The texts made here share one spot, so they can be read just one at a time. The manager
    // receives their objects, not the labels, and can switch each as a whole. The capture by
    // reference is fine because the lambda is not used after this function returns.
    auto addText = [&](const char* name, const char* key, engine::Color color) {
        auto* label = AddText(card, name, Text(key), 24, {0, 40}, color);
        label->maxWidth = 540;
        label->size = {560, 90};
        label->depth = 1;
        return &label->gameObject();
    };
    m.lblCalibrationDescription =
        addText("lblCalibrationDescription", "CalibrationDescription", engine::Color::White());
    m.lblCalibrationSuccess = addText("lblCalibrationSuccess", "CalibrationSuccess", {0.45f, 0.9f, 0.3f, 1});
    m.lblCalibrationReset = addText("lblCalibrationReset", "CalibrationReset", kAccent);
    AddButton(card, "btnCalibrationCalibrate", "button", {220, 64}, {-125, -100}, kGreen, Text("Calibrate"),
              [] { Settings().OnCalibrationCalibrateClicked(); });
    AddButton(card, "btnCalibrationReset", "button", {220, 64}, {125, -100}, kGrey, Text("Reset"),
              [] { Settings().OnCalibrationResetClicked(); });
}
}  // namespace

// The modal layer must already have a parent, and the hub must be set: both are dereferenced
// unchecked. The manager is created before any panel because the builders write their widgets into
// its fields.
void BuildMenuSettings(MenuSceneParts& parts) {
    GameObject& ui = *parts.modal->parent();
    auto* manager = ui.scene()->CreateObject("MenuSettingsManager")->AddComponent<MenuSettingsManager>();
    BuildMainPanel(*parts.modal, *parts.hub, *manager);
    GameObject* subPanels = AddLayer(ui, "SettingsSubPanels", kSettingsSubPanels);
    BuildAdvancedPanel(*subPanels, *manager);
    BuildControlsPanel(*subPanels, *manager);
    // Calibration is opened from the controls panel, so it gets a layer of its own instead of
    // sharing the one that holds the advanced and controls panels.
    GameObject* calibration = AddLayer(ui, "CalibrationPanel", kCalibrationPanel);
    BuildCalibrationPanel(*calibration, *manager);
}
