// The modal panels over dimmer level 1: store, game services, exit and the Relax traffic
// density (the settings have a file of their own).
#include "engine/ui/Slider.h"
#include "menu/MenuManager.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"

using namespace menukit;
using engine::Vec2;

namespace {
engine::GameObject& AddCardPanel(MenuItemTweener& panel, const std::string& name, Vec2 size, const char* title) {
    auto* card = scenekit::AddSprite(panel.gameObject(), name + "Bg", "panel", size, {0, 0}, {0.1f, 0.12f, 0.17f, 0.98f});
    card->catchesTouches = true;
    card->depth = -1;
    AddText(card->gameObject(), name + "Title", Text(title), 32, {0, size.y * 0.5f - 40}, kAccent)->depth = 1;
    return card->gameObject();
}

void AddCloseButton(engine::GameObject& card, const std::string& name, Vec2 at, std::function<void()> onClick) {
    auto* close = AddButton(card, name, "button_round", {64, 64}, at, {0.86f, 0.24f, 0.2f, 1}, "", std::move(onClick));
    scenekit::AddSprite(close->gameObject(), name + "Icon", "close", {34, 34}, {0, 0})->depth = 2;
}
}  // namespace

void BuildMenuPanels(MenuSceneParts& parts) {
    MenuManager& hub = *parts.hub;
    engine::GameObject& modal = *parts.modal;

    auto* store = AddTweenerPanel(modal, "panelStore", {0, 0}, ScreenOrientation::Top);
    auto& storeCard = AddCardPanel(*store, "panelStore", {640, 420}, "Store");
    AddCloseButton(storeCard, "btnStoreClose", {300, 190}, [] { Hub().OnStoreCloseButtonClicked(); });
    // Free cash and gold for a watched video.
    auto* cash = AddButton(storeCard, "btnStoreVideoCash", "button", {240, 140}, {-140, -10}, kGreen, "",
                           [] { Hub().AddCash(); });
    scenekit::AddSprite(cash->gameObject(), "imgStoreVideoCash", "BAG OF CASH", {80, 80}, {0, 20})->depth = 2;
    AddText(cash->gameObject(), "lblStoreVideoCash", "+2,000", 26, {0, -42})->depth = 2;
    auto* gold = AddButton(storeCard, "btnStoreVideoGold", "button", {240, 140}, {140, -10}, kAccent, "",
                           [] { Hub().AddGold(); });
    scenekit::AddSprite(gold->gameObject(), "imgStoreVideoGold", "BAG OF GOLD", {80, 80}, {0, 20})->depth = 2;
    AddText(gold->gameObject(), "lblStoreVideoGold", "+20", 26, {0, -42})->depth = 2;
    AddText(storeCard, "lblStoreWatch", Text("Watch"), 24, {0, -140})->depth = 1;
    hub.panelStoreTweener = store;

    auto* social = AddTweenerPanel(modal, "panelGooglePlay", {0, 0}, ScreenOrientation::Top);
    auto& socialCard = AddCardPanel(*social, "panelGooglePlay", {560, 360}, "GooglePlay");
    AddCloseButton(socialCard, "btnGooglePlayClose", {260, 160}, [] { Hub().OnSocialCloseButtonClicked(); });
    hub.btnGooglePlaySignIn = &AddButton(socialCard, "btnGooglePlaySignIn", "button", {220, 64}, {-120, 40}, kGreen,
                                         Text("SignIn"), [] { Hub().OnGooglePlaySignInClicked(); })->gameObject();
    hub.btnGooglePlaySignOut = &AddButton(socialCard, "btnGooglePlaySignOut", "button", {220, 64}, {120, 40}, kGrey,
                                          Text("SignOut"), [] { Hub().OnGooglePlaySignOutClicked(); })->gameObject();
    AddButton(socialCard, "btnGooglePlayLeaderboards", "button", {220, 64}, {-120, -60}, kBlue, Text("Leaderboard"),
              [] { Hub().OnGooglePlayLeaderboardsClicked(); });
    AddButton(socialCard, "btnGooglePlayAchievements", "button", {220, 64}, {120, -60}, kBlue, Text("Rewards"),
              [] { Hub().OnGooglePlayAchievementsClicked(); });
    hub.panelGooglePlayTweener = social;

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
    AddCloseButton(densityCard, "btnTrafficDensityClose", {290, 150}, [] { Hub().OnTrafficDensityCloseClicked(); });
    hub.lblTrafficDensityValue = AddText(densityCard, "lblTrafficDensityValue", "30%", 36, {0, 40});
    hub.lblTrafficDensityValue->depth = 1;
    auto* sliderObject = densityCard.AddChild("sldTrafficDensity");
    sliderObject->transform().localPosition = {0, -20, 0};
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    slider->size = {480, 24};
    slider->backgroundSprite = "bar_fill";
    slider->foregroundSprite = "bar_fill";
    slider->color = kGrey;
    slider->foregroundColor = kAccent;
    slider->thumbSprite = "circle";
    slider->thumbSize = {44, 44};
    slider->depth = 1;
    slider->onChange.Add([](float value) { Hub().OnTrafficDensitySliderValueChanged(value); });
    hub.sldTrafficDensity = slider;
    AddButton(densityCard, "btnTrafficDensityPlay", "button", {220, 72}, {0, -110}, kGreen, Text("Play"),
              [] { Hub().OnTrafficDensityPlayClicked(); });
    hub.panelTrafficDensityTweener = density;
}
