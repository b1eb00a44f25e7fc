// The career map screen: the two worlds' scrollable maps with their pins, the selected mission's
// bubble and rewards, the weak-bike warning, the world, help and to-garage buttons and the help
// panel.
#include "assets/ui/CareerMaps.h"
#include "core/MissionManager.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextureWidget.h"
#include "menu/MenuCareerManager.h"
#include "menu/MenuManager.h"
#include "scenes/MenuSceneKit.h"
#include "scenes/MenuSceneParts.h"
#include "widgets/MenuItemAlpha.h"

using namespace menukit;
using engine::Vec2;

namespace {
// The map stops short of the menu's back button in the top-left corner, which it would cover.
constexpr Vec2 kContainerAt{-130, 0};
// Centred on kContainerAt, the map window spans x from -510 to 250 and y from -195 to 195. The
// world tabs above it and the rewards panel below it are placed to clear those edges.
constexpr Vec2 kContainerSize{760, 390};
// The world tabs start right of the menu's back button (72 wide at x = -536), so neither takes
// the other's taps.
constexpr float kWorldTabsX = -400;
// Indexed by world. The same count goes to the map picture and to the pin positions, so the drawn
// map and its pins agree.
constexpr int kMissionsPerWorld[2] = {42, 36};

// Used inside click handlers, so the manager is looked up at the click and not while building. It
// must exist by then, as the pointer is not checked.
MenuCareerManager& Career() { return *MenuCareerManager::Instance(); }

// Builds one world as a clipped, scrollable panel holding the map, with the pins as children of
// the map so that they move with it. The panel, map and pins are stored in the manager under the
// world's index.
void BuildWorld(engine::GameObject& career, MenuCareerManager& manager, int world) {
    auto* panelObject = career.AddChild("scrollViewPanelW" + std::to_string(world));
    panelObject->transform().localPosition = {kContainerAt.x, kContainerAt.y, 0};
    auto* panel = panelObject->AddComponent<engine::Panel>();
    panel->clipping = true;
    panel->depth = kScreens + 1;  // a panel of its own draws in its own layer
    // Given in the panel's own space, so the window moves along when kContainerAt changes.
    panel->clipRegion = {0, 0, kContainerSize.x, kContainerSize.y};
    panelObject->AddComponent<engine::ScrollView>()->axes = engine::ScrollAxes::Both;
    manager.scrollViewPanel[world] = panelObject;

    auto* mapObject = panelObject->AddChild("world" + std::to_string(world) + "Map");
    auto* map = mapObject->AddComponent<engine::TextureWidget>();
    map->image = career_maps::Picture(world, kMissionsPerWorld[world]);
    map->size = career_maps::MapSize(world);
    // The map has to catch touches itself, or a drag that starts between the pins would not reach
    // the DragScrollView.
    map->catchesTouches = true;
    mapObject->AddComponent<engine::DragScrollView>();
    manager.worldMap[world] = map;

    const auto pins = career_maps::PinPositions(world, kMissionsPerWorld[world]);
    for (size_t i = 0; i < pins.size(); ++i) {
        // 11 characters, then the mission's number within the world.
        const std::string name = "PinWorld" + std::to_string(world) + "M_" + std::to_string(i + 1);
        // No handler is passed here because the click needs to know which pin was hit; the handler
        // added below receives the pin's object.
        auto* button =
            AddButton(*mapObject, name, "LockedEasy", {56, 70}, pins[i], engine::Color::White(), "", nullptr);
        auto* face = button->gameObject().GetComponent<engine::Sprite>();
        // The pin's position lies a tenth of the way up its face: at 70 high, the face reaches 7
        // below the map point and 63 above it, so the pin stands on its place.
        face->pivot = {0.5f, 0.1f};
        face->depth = 3;
        button->SetDefaultColor(engine::Color::White());
        button->hoverColor = engine::Color::White();
        button->pressedColor = {0.85f, 0.85f, 0.85f, 1};
        button->onClick.Add([](engine::GameObject& pin) { Career().OnMissionPinClicked(pin); });
        // Without this, a drag that begins on a pin would not scroll the map.
        button->gameObject().AddComponent<engine::DragScrollView>();
        auto* number = AddText(button->gameObject(), name + "Number", std::to_string(i + 1), 18, {0, 40});
        number->depth = 4;
        // Pins are added in mission order, so mission 1 is at index 0 and mission n at n - 1.
        manager.missionPins[world].push_back(button);
    }
}

// Builds one bubble and one pin background for both worlds, as children of the career screen and
// not of a map. The texts that depend on the mission start empty or as a dash.
void BuildBubble(engine::GameObject& career, MenuCareerManager& m) {
    auto* bubble = career.AddChild("panelMissionInfo");
    m.panelMissionInfo = bubble;
    auto* bg = scenekit::AddSprite(*bubble, "imgMissionInfoBg", "panel", {190, 90}, {0, -6},
                                   {0.08f, 0.09f, 0.13f, 0.95f});
    // With the pivot at the top edge, the background hangs down from y = -6 to -96. A change of
    // height moves only the bottom edge and leaves the header in place.
    bg->pivot = {0.5f, 1};
    bg->depth = 10;
    m.imgMissionInfoBg = bg;
    m.lblMissionInfoHeader = AddText(*bubble, "lblMissionInfoHeader", "", 22, {0, -23});
    m.lblMissionInfoHeader->depth = 11;
    auto* separator =
        scenekit::AddSprite(*bubble, "imgMissionImfoSeparator", "white", {160, 2}, {0, -42}, {1, 1, 1, 0.4f});
    separator->depth = 11;
    m.imgMissionImfoSeparator = &separator->gameObject();
    auto* header = AddText(*bubble, "lblMissionInfoHighestScoreHeader", Text("BestScore"), 16, {0, -56});
    header->depth = 11;
    m.lblMissionInfoHighestScoreHeader = &header->gameObject();
    m.lblMissionInfoHighestScoreValue =
        AddText(*bubble, "lblMissionInfoHighestScoreValue", "-", 20, {0, -78}, kAccent);
    m.lblMissionInfoHighestScoreValue->depth = 11;
    auto* power = bubble->AddChild("panelPowerInfo");
    m.panelPowerInfoObj = power;
    auto* powerBg = scenekit::AddSprite(*power, "imgPowerInfoBg", "panel", {150, 30}, {0, 0},
                                        {0.05f, 0.05f, 0.07f, 0.95f});
    // Hangs from the top edge like the bubble: 30 high from y = 0, which puts the text at -15 in
    // its middle.
    powerBg->pivot = {0.5f, 1};
    powerBg->depth = 10;
    m.imgPowerInfoBg = powerBg;
    m.lblPowerInfo = AddText(*power, "lblPowerInfo", "", 18, {0, -15});
    m.lblPowerInfo->depth = 11;
    auto* pinBg = scenekit::AddSprite(career, "pinBg", "pin_bg", {90, 90}, {0, 0}, m.pinBgEasyColor);
    // Below the pin faces at 3 and their numbers at 4; the bubble uses 10 and 11 to stay above all
    // of them.
    pinBg->depth = 2;
    m.pinBg = pinBg;
}

// Lays the rewards out in two rows, cash at y = 20 and gold at y = -20, each with its text, value
// and icon. The bonus, the tick and the strike lines belong to the gold row.
void BuildRewards(engine::GameObject& career, MenuCareerManager& m) {
    auto* rewards =
        scenekit::AddSprite(career, "panelCareerInfo", "panel", {780, 96}, {-150, -248}, kPanelColor);
    auto& r = rewards->gameObject();
    auto* alpha = r.AddComponent<MenuItemAlpha>();
    // The panel starts unseen and is shown through the alpha that the manager is given.
    alpha->startInvisible = true;
    m.panelCareerInfoAlpha = alpha;
    AddText(r, "lblRewards", Text("Rewards"), 20, {-320, 26}, kAccent)->depth = 1;
    m.lblCareerInfoCashMission = AddText(r, "lblCareerInfoCashMission", "", 20, {-110, 20});
    m.lblCareerInfoCashMission->size = {420, 30};
    m.lblCareerInfoGoldMission = AddText(r, "lblCareerInfoGoldMission", "", 18, {-110, -20});
    m.lblCareerInfoGoldMission->size = {420, 30};
    m.lblCareerInfoCashValue = AddText(r, "lblCareerInfoCashValue", "", 24, {200, 20});
    m.imgCash = &scenekit::AddSprite(r, "imgCash", "cash", {30, 30}, {250, 20})->gameObject();
    m.lblCareerInfoGoldValue = AddText(r, "lblCareerInfoGoldValue", "", 24, {200, -20});
    m.imgGold = scenekit::AddSprite(r, "imgGoldReward", "gold", {30, 30}, {250, -20});
    m.lblBonus = AddText(r, "lblBonus", "+", 20, {330, -20}, kAccent);
    m.bonusGlow = scenekit::AddSprite(r, "bonusGlow", "glow", {80, 50}, {330, -20}, {1, 0.8f, 0.2f, 0.5f});
    m.imgTick = scenekit::AddSprite(r, "imgTick", "tick", {26, 26}, {0, -20}, {0.4f, 0.9f, 0.3f, 1});
    m.imgLine1 = scenekit::AddSprite(r, "imgLine1", "white", {200, 2}, {-110, -20}, {0.7f, 0.7f, 0.7f, 1});
    m.imgLine2 = scenekit::AddSprite(r, "imgLine2", "white", {60, 2}, {220, -20}, {0.7f, 0.7f, 0.7f, 1});
    m.imgBonusLine =
        scenekit::AddSprite(r, "imgBonusLine", "white", {30, 2}, {330, -20}, {0.7f, 0.7f, 0.7f, 1});
    // The tick and the lines cross the gold row's texts and icons, so they are raised to be drawn
    // over them.
    for (auto* s : {m.imgTick.Get(), m.imgLine1.Get(), m.imgLine2.Get(), m.imgBonusLine.Get()}) s->depth = 2;
}

// The warning takes the Play button's place in the right column: under the ride's info and its
// closing line, as wide as the column and inside the screen's bottom edge.
void BuildWarning(engine::GameObject& career, MenuCareerManager& m, MenuManager& hub) {
    auto* warning = scenekit::AddSprite(career, "panelMissionWarning", "panel", {248, 118}, {440, -262},
                                        {0.08f, 0.09f, 0.13f, 1});
    // Taps on the warning stop here and do not reach what lies beneath it.
    warning->catchesTouches = true;
    auto& w = warning->gameObject();
    // The orange and the red heading share one spot, so only one of them can be shown at a time
    // without overlap.
    m.lblMissionWarningOrange =
        &AddText(w, "lblMissionWarningOrange", Text("MissionWarningNormal"), 22, {0, 36}, {1, 0.6f, 0.1f, 1})
             ->gameObject();
    m.lblMissionWarningRed =
        &AddText(w, "lblMissionWarningRed", Text("MissionWarningHard"), 22, {0, 36}, {0.95f, 0.25f, 0.2f, 1})
             ->gameObject();
    m.lblMissionWarningDescription = AddText(w, "lblMissionWarningDescription", "", 18, {0, 8});
    // The text wraps at 232, inside the panel's width of 248.
    m.lblMissionWarningDescription->maxWidth = 232;
    m.lblMissionWarningDescription->size = {236, 27};
    // Upgrade and NewBike stand in the same place and are alternatives. Either spans x from -116
    // to -4, next to the Next button at 4 to 116.
    m.btnMissionWarningUpgrade = &AddButton(
                                      w, "btnMissionWarningUpgrade", "button", {112, 44}, {-60, -30}, kBlue,
                                      Text("Upgrade"), [] { Hub().GoToGarageFromCareerMenuForUpgrade(); }, 22)
                                      ->gameObject();
    m.btnMissionWarningGarage = &AddButton(
                                     w, "btnMissionWarningGarage", "button", {112, 44}, {-60, -30}, kBlue,
                                     Text("NewBike"), [] { Hub().GoToGarageFromCareerMenuForNewBike(); }, 22)
                                     ->gameObject();
    m.btnMissionWarningNext = AddButton(
        w, "btnMissionWarningNext", "button", {112, 44}, {60, -30}, kGreen, Text("Next"),
        [] { Career().OnMissionWarningNextClicked(); }, 22);
    // The two headings are held as objects and the description as a label, so all three are
    // brought to objects first and their widget is fetched from there.
    for (auto* label : {m.lblMissionWarningOrange.Get(), m.lblMissionWarningRed.Get(),
                        &m.lblMissionWarningDescription->gameObject()})
        label->GetComponent<engine::Widget>()->depth = 1;
    // Runs after the last child is added, so that the buttons are included.
    RaiseChildren(w, 1);
    // Hidden until a manager shows it; both the career manager and the hub are given the same
    // object.
    w.SetActive(false);
    m.panelMissionWarning = &w;
    hub.panelMissionWarning = &w;
}
}  // namespace

// Builds the career screen in its layer and the help panel in the modal layer. The parts must
// already hold the hub, the career manager and both layers.
void BuildMenuCareer(MenuSceneParts& parts) {
    MenuCareerManager& m = *parts.career;
    auto* screen = AddTweenerPanel(*parts.screens, "panelCareer", {0, 0}, ScreenOrientation::Bottom);
    auto& career = screen->gameObject();
    auto* frame =
        scenekit::AddSprite(career, "scrollViewContainer", "panel_outline",
                            {kContainerSize.x + 8, kContainerSize.y + 8}, kContainerAt, {1, 1, 1, 0.5f});
    m.scrollViewContainer = frame;
    // The frame ends up the size of the maps' clip region, so its outline marks the edge of what
    // can be seen.
    frame->size = kContainerSize;
    BuildWorld(career, m, 0);
    BuildWorld(career, m, 1);
    BuildBubble(career, m);
    // The tabs stand 150 apart: world 0 at x = -400 and world 1 at -250. Each is 140 wide, which
    // leaves 10 between them. The captions count from 1, the handlers from 0.
    for (int world = 0; world < 2; ++world) {
        auto* button = AddButton(
            career, "btnWorld" + std::to_string(world), "button", {140, 52},
            {kWorldTabsX + 150.0f * world, 238}, kPanelColor, Text("World") + " " + std::to_string(world + 1),
            [world] { Career().OnWorldClicked(world); }, 22);
        // The outline reaches 4 units past the tab on each side. It is a child of the button, so
        // it moves and hides with it.
        auto* mark =
            scenekit::AddSprite(button->gameObject(), "imgWorld" + std::to_string(world) + "Selection",
                                "panel_outline", {148, 60}, {0, 0}, kAccent);
        mark->depth = 2;
        m.imgWorldSelection[world] = &mark->gameObject();
    }
    BuildRewards(career, m);
    BuildWarning(career, m, *parts.hub);

    auto* help = AddMoverPanel(career, "btnCareerHelpMover", {205, 238}, ScreenOrientation::Top, 200);
    // The button sits at the mover's centre and goes wherever the mover takes it.
    AddButton(
        help->gameObject(), "btnCareerHelp", "button_round", {52, 52}, {0, 0}, kBlue, "?",
        [] { Career().OnCareerHelpButtonClicked(); }, 28);
    m.btnCareerHelpMover = help;
    auto* toGarage = AddMoverPanel(career, "btnInfoToGarageMover", {130, 238}, ScreenOrientation::Top, 200);
    auto* garageButton = AddButton(toGarage->gameObject(), "btnInfoToGarage", "button_round", {52, 52},
                                   {0, 0}, kBlue, "", [] { Hub().GoToGarageFromCareerMenuForUpgrade(); });
    scenekit::AddSprite(garageButton->gameObject(), "btnInfoToGarageIcon", "settings", {30, 30}, {0, 0})
        ->depth = 1;
    m.btnInfoToGarageMover = toGarage;
    parts.hub->panelCareerTweener = screen;

    // Hangs in the modal layer and not under the career screen, so it does not move with that
    // screen.
    auto* helpPanel = AddTweenerPanel(*parts.modal, "panelCareerHelp", {0, 0}, ScreenOrientation::Top);
    auto* card = scenekit::AddSprite(helpPanel->gameObject(), "panelCareerHelpBg", "panel", {640, 380},
                                     {0, 0}, {0.1f, 0.12f, 0.17f, 0.98f});
    card->catchesTouches = true;
    // Puts the card behind its title and text, which are at depth 1.
    card->depth = -1;
    AddText(card->gameObject(), "lblCareerHelpTitle", Text("Help"), 30, {0, 150}, kAccent)->depth = 1;
    auto* text = AddText(card->gameObject(), "lblCareerHelp", Text("CareerHelp"), 22, {0, 10});
    text->maxWidth = 560;
    // The box is a little wider than the wrap width of 560, so wrapped lines fit inside it.
    text->size = {580, 220};
    text->depth = 1;
    // Sits across the card's top-right corner: the card ends at x = 320 and y = 190, and the
    // button reaches 12 units past both.
    auto* close = AddButton(card->gameObject(), "btnCareerHelpClose", "button_round", {64, 64}, {300, 170},
                            {0.86f, 0.24f, 0.2f, 1}, "", [] { Career().OnCareerHelpCloseClicked(); });
    scenekit::AddSprite(close->gameObject(), "btnCareerHelpCloseIcon", "close", {34, 34}, {0, 0})->depth = 2;
    m.panelCareerHelpTweener = helpPanel;
}
