// The modal panels over dimmer level 1: store, game services (MenuSceneGameServices.cpp), exit
// and the Relax traffic density; the settings have a file of their own.
#include "engine/ui/Slider.h"
#include "menu/MenuManager.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"

using namespace menukit;
using engine::Vec2;

// Each panel is stored in the hub as its tweener and starts outside and off. They all stand near
// the middle of one layer, so they are meant to be shown one at a time.
void BuildMenuPanels(MenuSceneParts& parts) {
    MenuManager& hub = *parts.hub;
    engine::GameObject& modal = *parts.modal;

    auto* store = AddTweenerPanel(modal, "panelStore", {0, 0}, ScreenOrientation::Top);
    auto& storeCard = AddCardPanel(*store, "panelStore", {640, 420}, "Store");
    // The centre lies 20 inside the card's corner at (320, 210), so the 64-wide button hangs 12
    // over both edges. The density card does the same with its corner at (310, 170).
    AddCloseButton(storeCard, "btnStoreClose", {300, 190}, [] { Hub().OnStoreCloseButtonClicked(); });
    // Free cash and gold for a watched video.
    auto* cash = AddButton(storeCard, "btnStoreVideoCash", "button", {240, 140}, {-140, -10}, kGreen, "",
                           [] { Hub().AddCash(); });
    scenekit::AddSprite(cash->gameObject(), "imgStoreVideoCash", "BAG OF CASH", {80, 80}, {0, 20})->depth = 2;
    // The amount is fixed text, independent of what AddCash pays out; change the two together. The
    // same holds for the gold figure and AddGold.
    AddText(cash->gameObject(), "lblStoreVideoCash", "+2,000", 26, {0, -42})->depth = 2;
    auto* gold = AddButton(storeCard, "btnStoreVideoGold", "button", {240, 140}, {140, -10}, kAccent, "",
                           [] { Hub().AddGold(); });
    scenekit::AddSprite(gold->gameObject(), "imgStoreVideoGold", "BAG OF GOLD", {80, 80}, {0, 20})->depth = 2;
    AddText(gold->gameObject(), "lblStoreVideoGold", "+20", 26, {0, -42})->depth = 2;
    AddText(storeCard, "lblStoreWatch", Text("Watch"), 24, {0, -140})->depth = 1;
    hub.panelStoreTweener = store;

    BuildGameServicesPanel(modal, hub);

    // The question and its buttons are two panels that arrive from opposite sides and meet at the
    // middle: the question covers 0 to 140, the buttons -106 to -34. The hub has to bring in and
    // send away both.
    auto* exitTop = AddTweenerPanel(modal, "panelExitTop", {0, 70}, ScreenOrientation::Top);
    auto* question = scenekit::AddSprite(exitTop->gameObject(), "panelExitTopBg", "panel", {560, 140}, {0, 0},
                                         {0.1f, 0.12f, 0.17f, 0.98f});
    AddText(question->gameObject(), "lblExitQuestion", Text("MessageQuit"), 30, {0, 0})->depth = 1;
    hub.panelExitTopTweener = exitTop;
    auto* exitBottom = AddTweenerPanel(modal, "panelExitBottom", {0, -70}, ScreenOrientation::Bottom);
    AddButton(exitBottom->gameObject(), "btnExitYes", "button", {220, 72}, {-125, 0}, {0.86f, 0.24f, 0.2f, 1},
              Text("Yes"), [] { Hub().OnExitPanelYesClicked(); });
    AddButton(exitBottom->gameObject(), "btnExitNo", "button", {220, 72}, {125, 0}, kGreen, Text("No"),
              [] { Hub().OnExitPanelNoClicked(); });
    hub.panelExitBottomTweener = exitBottom;

    auto* density = AddTweenerPanel(modal, "panelTrafficDensity", {0, 0}, ScreenOrientation::Top);
    auto& densityCard = AddCardPanel(*density, "panelTrafficDensity", {620, 340}, "TrafficDensity");
    AddCloseButton(densityCard, "btnTrafficDensityClose", {290, 150},
                   [] { Hub().OnTrafficDensityCloseClicked(); });
    // The text shown until the hub writes another. The hub holds this label and the slider, and
    // the two are not linked here, so its handler has to keep them in step.
    hub.lblTrafficDensityValue = AddText(densityCard, "lblTrafficDensityValue", "30%", 36, {0, 40});
    hub.lblTrafficDensityValue->depth = 1;
    // The non-zero thumb size is what makes AddSlider leave this bar open to dragging.
    auto* slider = AddSlider(densityCard, "sldTrafficDensity", {0, -20}, {480, 24}, {44, 44});
    // The value is passed on as the slider gives it; turning it into a density is the handler's
    // work.
    slider->onChange.Add([](float value) { Hub().OnTrafficDensitySliderValueChanged(value); });
    hub.sldTrafficDensity = slider;
    AddButton(densityCard, "btnTrafficDensityPlay", "button", {220, 72}, {0, -110}, kGreen, Text("Play"),
              [] { Hub().OnTrafficDensityPlayClicked(); });
    hub.panelTrafficDensityTweener = density;
}
