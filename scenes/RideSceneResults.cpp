// The end-of-ride layer of the ride HUD: the continue offer, the results panels (headline and
// score, the money rows with the total and its bonus lines, the level bar, the results buttons),
// the three reward panels and the skip-mission offer, all wired into the HUD.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"
#include "hud/InGameHUDManager.h"
#include "scenes/RideHudKit.h"
#include "scenes/SceneKit.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemMoverOptimized.h"
#include "widgets/MenuItemScaler.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/PanelShaker.h"
#include "widgets/SparkleBurst.h"

using engine::GameObject;
using engine::Vec2;
using namespace ridehud;

namespace {

// A higher depth puts a panel in front of a lower one. All five values lie above the 24 to 60 used
// by the ride's overlay layers, so the end-of-ride panels cover the crash pictures, pop-ups and
// tutorial bubbles. Keep the order 115, 120, 130, 150, 210 when changing one, because the panels
// overlap on screen.
constexpr int kContinueDepth = 115;
constexpr int kResultsDepth = 120;
constexpr int kSparklesDepth = 130;  // over the results, under the promotion and reward panels
constexpr int kSparkleCount = 18;
constexpr int kPromotionDepth = 150;
constexpr int kRewardDepth = 210;  // over the second cover

// Green backs the buttons that accept or go on. Red serves the refusal button, the negative
// headline and the line drawn for a completed mission.
const engine::Color kGreen{0.3f, 0.7f, 0.2f, 1};
const engine::Color kRed{0.78f, 0.22f, 0.2f, 1};
const engine::Color kGold{1, 0.84f, 0.2f, 1};

// Makes a number label that starts as "0" in a box of fixed size. The caller keeps the returned
// pointer in a HUD field, through which the amount is written later.
engine::Label* AddValue(GameObject& parent, const std::string& name, int fontSize, Vec2 position, Vec2 size,
                        engine::TextAlignment alignment = engine::TextAlignment::Center) {
    engine::Label* label = scenekit::AddLabel(parent, name, "0", fontSize, position, alignment);
    label->size = size;
    return label;
}

// A price line: a coin picture and its amount.
engine::Label* AddPrice(GameObject& parent, const std::string& name, const std::string& coin, Vec2 position) {
    // The position given lies between the two parts: the coin goes 60 to its left and the amount
    // 20 to its right. For {-90, 5} the coin is at x = -150 and the amount at x = -70. The coin's
    // object takes the amount's name plus "Icon".
    scenekit::AddSprite(parent, name + "Icon", coin, {40, 40}, {position.x - 60, position.y});
    engine::Label* amount = AddValue(parent, name, 34, {position.x + 20, position.y}, {140, 44});
    // The coin name is both the sprite to draw and the choice of colour: exactly "gold" gives the
    // gold colour, and another name such as "cash" gives orange.
    amount->color = coin == "gold" ? kGold : kOrange;
    return amount;
}

// The offer is one sliding panel that keeps the place AddSlidingPanel gives it. Reason, question,
// price, timer bar and buttons are stacked from y = 110 down to y = -110 around its centre.
void BuildContinueOffer(GameObject& ui, InGameHUDManager& hud) {
    MenuItemTweener* panel = AddSlidingPanel(ui, "panelContinue", {540, 320}, kContinueDepth);
    hud.panelContinueTweener = panel;
    GameObject& p = panel->gameObject();
    // Starts empty because the reason differs from ride to ride and is written through the HUD's
    // field, while the question below has a fixed text key.
    hud.lblContinueReason = scenekit::AddLabel(p, "lblContinueReason", "", 44, {0, 110});
    hud.lblContinueReason->color = kOrange;
    AddCaption(p, "lblContinueQuestion", "ContinueQuestion", 28, {0, 55});
    hud.lblContinuePrice = AddPrice(p, "lblContinuePrice", "gold", {0, 5});
    engine::Slider* timer = p.AddChild("sldContinue")->AddComponent<engine::Slider>();
    timer->size = {420, 14};
    timer->gameObject().transform().localPosition = {0, -45, 0};
    // Fill and track use the same sprite, so only the colours tell them apart: solid orange over
    // white at a quarter opacity.
    timer->foregroundSprite = "bar_fill";
    timer->backgroundSprite = "bar_fill";
    timer->foregroundColor = kOrange;
    timer->color = engine::Color{1, 1, 1, 0.25f};
    timer->catchesTouches = false;  // a readout, not a control
    hud.sldContinue = timer;
    hud.btnContinueYes = AddTextButton(p, "btnContinueYes", "Yes", {200, 64}, {-115, -110}, kGreen);
    hud.btnContinueNo = AddTextButton(p, "btnContinueNo", "No", {200, 64}, {115, -110}, kRed);
}

// Two objects are nested here: the shaker outside and the sliding panel inside it. Shake and slide
// thus act on different transforms and add up, where on a single object each would overwrite the
// other's position.
void BuildScorePanel(GameObject& ui, InGameHUDManager& hud) {
    // The shaker holds its own place while the panel slides beneath it.
    GameObject* shaken = ui.AddChild("panelGameOverScoreShaker");
    hud.panelShaker = shaken->AddComponent<PanelShaker>();
    MenuItemTweener* panel = AddSlidingPanel(*shaken, "panelGameOverScore", {760, 124}, kResultsDepth);
    // The offset goes on the panel and not on the shaker, which stays at its default place. With a
    // height of 124 the panel spans y = 192 to 316, just above the summary and level panels, which
    // end at 185.
    panel->gameObject().transform().localPosition = {0, 254, 0};
    hud.panelGameOverScoreTweener = panel;
    GameObject& p = panel->gameObject();
    // The negative and positive headlines stand on the same spot, so only one of them may carry
    // text at a time. Both start empty, and each has its own scaler so that either can be animated
    // alone.
    engine::Label* negative = scenekit::AddLabel(p, "lblGameOverNegativeResult", "", 40, {0, 24});
    negative->color = kRed;
    hud.lblGameOverNegativeResult = negative;
    hud.lblGameOverNegativeResultScaler = negative->gameObject().AddComponent<MenuItemScaler>();
    engine::Label* positive = scenekit::AddLabel(p, "lblGameOverPositiveResult", "", 44, {0, 24});
    positive->color = engine::Color{0.2353f, 1, 0, 1};
    hud.lblGameOverPositiveResult = positive;
    auto* popper = positive->gameObject().AddComponent<MenuItemScaler>();
    popper->scaleBig = 2.5f;
    hud.lblGameOverPositiveResultScaler = popper;
    engine::Sprite* strike =
        scenekit::AddSprite(p, "imgMissionCompletedLine", "white", {2, 5}, {0, 10}, kRed);
    // With the pivot at the left end, a wider size stretches the line to the right only. It begins
    // 2 wide, and with a centred pivot it would grow both ways and its start would wander.
    strike->pivot = {0, 0.5f};
    // Hidden at first, so a ride that completes no mission shows no stub of the line.
    strike->gameObject().SetActive(false);
    hud.imgMissionCompletedLine = strike;
    AddCaption(p, "lblGameOverScoreCaption", "Score", 22, {-90, -30}, engine::TextAlignment::Right);
    hud.lblGameOverScoreValue = AddValue(p, "lblGameOverScoreValue", 40, {60, -30}, {260, 50});
    hud.lblGameOverScoreValue->color = kOrange;
}

// Builds the money table from top to bottom with a running y, so the total and the bonus lines
// follow the last row by themselves. Adding a row moves them down by 44, and the panel's height of
// 370 has to leave room for it.
void BuildSummaryPanel(GameObject& ui, InGameHUDManager& hud) {
    MenuItemTweener* panel = AddSlidingPanel(ui, "panelGameOverSummary", {620, 370}, kResultsDepth);
    panel->gameObject().transform().localPosition = {-140, 0, 0};
    hud.panelGameOverSummaryTweener = panel;
    GameObject& p = panel->gameObject();
    // One line of the table: the caption's text key, the object names of its two labels, and the
    // addresses of the HUD fields that receive them. The pointers let the loop fill differently
    // named fields with the same code.
    struct Row {
        const char* caption;
        const char* value;
        const char* money;
        engine::Handle<engine::Label>* valueField;
        engine::Handle<engine::Label>* moneyField;
    };
    // The order here is the order on screen. The pointers refer into the HUD passed in and are
    // used only within this function.
    const Row rows[] = {
        {"Distance", "lblGameOverDistanceValue", "lblGameOverDistanceMoney", &hud.lblGameOverDistanceValue,
         &hud.lblGameOverDistanceMoney},
        {"Overtakes", "lblGameOverOvertakeValue", "lblGameOverOvertakeMoney", &hud.lblGameOverOvertakeValue,
         &hud.lblGameOverOvertakeMoney},
        {"HighSpeed", "lblGameOverHighSpeedValue", "lblGameOverHighSpeedMoney",
         &hud.lblGameOverHighSpeedValue, &hud.lblGameOverHighSpeedMoney},
        {"OpposingLane", "lblGameOverOppositeValue", "lblGameOverOppositeMoney",
         &hud.lblGameOverOppositeValue, &hud.lblGameOverOppositeMoney},
        {"Mission", "lblGameOverMissionValue", "lblGameOverMissionMoney", &hud.lblGameOverMissionValue,
         &hud.lblGameOverMissionMoney},
    };
    // The rows stand at y = 150, 106, 62, 18 and -26, and the loop leaves y at -70. The rule is
    // then drawn at -50, the total at -78 and the bonus lines at -128, inside the panel's lower
    // edge at -185.
    float y = 150;
    for (const Row& row : rows) {
        AddCaption(p, std::string(row.value) + "Caption", row.caption, 24, {-170, y},
                   engine::TextAlignment::Left)
            ->size = {220, 36};
        *row.valueField = AddValue(p, row.value, 26, {60, y}, {140, 36});
        (*row.valueField)->text = "-";
        scenekit::AddSprite(p, std::string(row.money) + "Icon", "cash", {30, 30}, {150, y});
        *row.moneyField = AddValue(p, row.money, 26, {235, y}, {140, 36}, engine::TextAlignment::Right);
        (*row.moneyField)->color = kOrange;
        y -= 44;
    }
    scenekit::AddSprite(p, "lblGameOverTotalRule", "white", {560, 2}, {0, y + 20}, {1, 1, 1, 0.3f});
    AddCaption(p, "lblGameOverTotalCaption", "Total", 30, {-170, y - 8}, engine::TextAlignment::Left)
        ->size = {220, 40};
    scenekit::AddSprite(p, "lblGameOverTotalMoneyIcon", "cash", {38, 38}, {120, y - 8});
    hud.lblGameOverTotalMoney =
        AddValue(p, "lblGameOverTotalMoney", 38, {220, y - 8}, {170, 46}, engine::TextAlignment::Right);
    hud.lblGameOverTotalMoney->color = kOrange;

    // The bonus lines slide in beside the total, from the left edge of the panel.
    MenuItemMover* timeOfDay =
        AddMover(p, "lblGameOverTotalTimeOfDayGroup", {-60, y - 58}, ScreenOrientation::Left, 900);
    // The label sits at {0, 0} inside the mover's object, so it travels with the mover and needs
    // no position of its own.
    hud.lblGameOverTotalTimeOfDayMover = timeOfDay;
    hud.lblGameOverTotalTimeOfDay =
        AddValue(timeOfDay->gameObject(), "lblGameOverTotalTimeOfDay", 28, {0, 0}, {300, 40});
    hud.lblGameOverTotalTimeOfDay->color = engine::Color{0.55f, 0.75f, 1, 1};
    // Has the same resting place as the time-of-day line, so the two would print over each other
    // if both were inside together. Each has its own mover, so one can leave before the other
    // comes in.
    MenuItemMover* doubled =
        AddMover(p, "lblGameOverTotalDoubleGroup", {-60, y - 58}, ScreenOrientation::Left, 900);
    hud.lblGameOverTotalDoubleMover = doubled;
    hud.lblGameOverTotalDouble =
        AddValue(doubled->gameObject(), "lblGameOverTotalDouble", 28, {0, 0}, {300, 40});
    hud.lblGameOverTotalDouble->color = kGold;
}

// Stands to the right of the summary: that one spans x = -450 to 170, this one 195 to 495. Both
// are 370 high and centred on y = 0, so their edges line up.
void BuildLevelPanel(GameObject& ui, InGameHUDManager& hud) {
    MenuItemTweener* panel = AddSlidingPanel(ui, "panelGameOverLevel", {300, 370}, kResultsDepth);
    panel->gameObject().transform().localPosition = {345, 0, 0};
    hud.panelGameOverLevelTweener = panel;
    GameObject& p = panel->gameObject();
    scenekit::AddSprite(p, "lblGameOverLevelBack", "button_round", {130, 130}, {0, 25},
                        {0.16f, 0.18f, 0.22f, 1});
    hud.lblGameOverLevel = AddValue(p, "lblGameOverLevel", 64, {0, 25}, {130, 80});
    hud.lblGameOverLevel->color = kOrange;
    // The new level's number has the same place, font size and box as the current one, so it lands
    // exactly over it. It stays inactive until the HUD needs it; otherwise both numbers would show
    // at once.
    engine::Label* upper = AddValue(p, "lblGameOverLevelUpper", 64, {0, 25}, {130, 80});
    upper->color = engine::Color{0.2353f, 1, 0, 1};
    upper->gameObject().SetActive(false);
    hud.lblGameOverLevelUpper = upper;
    auto* popper = upper->gameObject().AddComponent<MenuItemScaler>();
    popper->scaleBig = 3;
    hud.lblGameOverLevelUpperScaler = popper;
    // The level bar is two separate bars, left and right of the middle. Each is 110 wide and
    // centred 65 from it, so they span -120 to -10 and 10 to 120 with a gap of 20. The HUD has to
    // fill them as two fields.
    for (int side = 0; side < 2; ++side) {
        auto* bar = p.AddChild(side == 0 ? "sldGameOverLevelLeft" : "sldGameOverLevelRight")
                        ->AddComponent<engine::ProgressBar>();
        bar->size = {110, 16};
        bar->gameObject().transform().localPosition = {side == 0 ? -65.0f : 65.0f, -90, 0};
        bar->foregroundSprite = "bar_fill";
        bar->backgroundSprite = "bar_fill";
        bar->foregroundColor = engine::Color{0.2353f, 1, 0, 1};
        bar->color = engine::Color{1, 1, 1, 0.2f};
        (side == 0 ? hud.sldGameOverLevelLeft : hud.sldGameOverLevelRight) = bar;
    }
}

// Holds the buttons of several result layouts in one panel, and some share a place. The
// leaderboard button spans x = -160 to 40 and overlaps both mission restart buttons at -90, while
// the next-mission button reaches 250 and overlaps the plain restart, which begins at 228. The HUD
// must therefore show a matching set and not all of them.
void BuildResultsButtons(GameObject& ui, InGameHUDManager& hud) {
    MenuItemTweener* panel = AddSlidingPanel(ui, "panelGameOverButtons", {760, 110}, kResultsDepth);
    panel->gameObject().transform().localPosition = {0, -250, 0};
    // This panel rests at the foot of the screen, so it is given the bottom edge as its direction;
    // the other panels here keep what AddSlidingPanel sets.
    panel->screenOrientation = ScreenOrientation::Bottom;
    hud.panelGameOverButtonsTweener = panel;
    GameObject& p = panel->gameObject();
    hud.btnGameOverHome = AddIconButton(p, "btnGameOverHome", "home", {84, 84}, {-270, 0});
    hud.btnGameOverLeaderboard = AddTextButton(p, "btnGameOverLeaderboard", "Leaderboard", {200, 70},
                                               {-60, 0}, {0.22f, 0.47f, 0.86f, 1});
    hud.btnGameOverRestart = AddIconButton(p, "btnGameOverRestart", "restart", {84, 84}, {270, 0});
    hud.btnGameOverMissionRestart =
        AddIconButton(p, "btnGameOverMissionRestart", "restart", {84, 84}, {-90, 0});
    // A twin of the mission restart button on the same spot, differing only in colour, so one of
    // the two is shown at a time.
    engine::Button* green = AddIconButton(p, "btnGameOverMissionRestartGreen", "restart", {84, 84}, {-90, 0});
    // Relies on AddIconButton putting a Sprite on the button's own object, since the result is
    // used without a null check.
    green->gameObject().GetComponent<engine::Sprite>()->color = kGreen;
    hud.btnGameOverMissionRestartGreen = green;
    hud.btnGameOverMissionNext =
        AddTextButton(p, "btnGameOverMissionNext", "NextMission", {240, 70}, {130, 0}, kGreen);
}

// Shared frame of the level and mission rewards: same size, same depth and a fixed orange title.
// The caller adds the contents and stores the returned tweener in the HUD.
MenuItemTweener* AddRewardPanel(GameObject& ui, const std::string& name, const std::string& titleKey) {
    MenuItemTweener* panel = AddSlidingPanel(ui, name, {520, 340}, kRewardDepth);
    AddCaption(panel->gameObject(), name + "Title", titleKey, 34, {0, 130})->color = kOrange;
    return panel;
}

void BuildRewardPanels(GameObject& ui, InGameHUDManager& hud) {
    MenuItemTweener* level = AddRewardPanel(ui, "panelLevelReward", "LevelReward");
    hud.panelLevelRewardTweener = level;
    GameObject& l = level->gameObject();
    hud.lblLevelRewardDesc = scenekit::AddLabel(l, "lblLevelRewardDesc", "", 26, {0, 70});
    hud.lblLevelRewardDesc->maxWidth = 460;
    hud.lblLevelRewardPriceCash = AddPrice(l, "lblLevelRewardPriceCash", "cash", {-90, 5});
    hud.lblLevelRewardPriceGold = AddPrice(l, "lblLevelRewardPriceGold", "gold", {130, 5});
    hud.btnLevelRewardOk = AddTextButton(l, "btnLevelRewardOk", "Ok", {200, 64}, {0, -115}, kGreen);

    // Does not use AddRewardPanel because its header changes with the feature: the label starts
    // empty and is kept in a HUD field, where the shared frame makes a fixed caption.
    MenuItemTweener* feature = AddSlidingPanel(ui, "panelFeatureUnlock", {520, 340}, kRewardDepth);
    hud.panelFeatureUnlockTweener = feature;
    GameObject& f = feature->gameObject();
    hud.lblFeatureUnlockHeader = scenekit::AddLabel(f, "lblFeatureUnlockHeader", "", 32, {0, 130});
    hud.lblFeatureUnlockHeader->color = kOrange;
    // The pictures share one area, so they are alternatives: the bike, the square, or the big and
    // small pair side by side (x = -125 to 5 and 30 to 110). All begin with the plain "white"
    // sprite.
    hud.imgFeatureBike = scenekit::AddSprite(f, "imgFeatureBike", "white", {220, 120}, {0, 35});
    hud.imgFeatureBig = scenekit::AddSprite(f, "imgFeatureBig", "white", {130, 130}, {-60, 35});
    hud.imgFeatureSmall = scenekit::AddSprite(f, "imgFeatureSmall", "white", {80, 80}, {70, 10});
    hud.imgFeatureSquare = scenekit::AddSprite(f, "imgFeatureSquare", "white", {120, 120}, {0, 35});
    hud.lblFeature = scenekit::AddLabel(f, "lblFeature", "", 28, {0, -50});
    hud.btnFeatureUnlockOk = AddTextButton(f, "btnFeatureUnlockOk", "Ok", {180, 64}, {-100, -115}, kGreen);
    // The view button slides in from below on a bike unlock only.
    MenuItemMoverOptimized* viewMover =
        f.AddChild("btnFeatureUnlockViewMover")->AddComponent<MenuItemMoverOptimized>();
    hud.btnFeatureUnlockView =
        AddTextButton(f, "btnFeatureUnlockView", "Inspect", {180, 64}, {100, -115}, {0.22f, 0.47f, 0.86f, 1});
    // The mover sits on an object of its own and is pointed at the button, so the button must
    // exist before this line.
    viewMover->targetObj = &hud.btnFeatureUnlockView->gameObject();
    viewMover->screenOrientation = ScreenOrientation::Bottom;
    viewMover->moveUpVec = {0, 500, 0};
    // These two flags describe the same starting state and must agree: the button begins outside
    // and the mover knows it is not inside yet.
    viewMover->startOutside = true;
    viewMover->isInside = false;
    hud.btnFeatureUnlockViewMover = viewMover;

    MenuItemTweener* mission = AddRewardPanel(ui, "panelMissionReward", "MissionReward");
    hud.panelMissionRewardTweener = mission;
    GameObject& m = mission->gameObject();
    hud.lblMissionRewardPriceGold = AddPrice(m, "lblMissionRewardPriceGold", "gold", {0, 20});
    hud.btnMissionRewardOk = AddTextButton(m, "btnMissionRewardOk", "Ok", {200, 64}, {0, -115}, kGreen);
}

void BuildPromotion(GameObject& ui, InGameHUDManager& hud) {
    // Over the level panel, which it covers while it is up.
    MenuItemTweener* panel = AddSlidingPanel(ui, "panelPromotion", {310, 260}, kPromotionDepth);
    // Centred on the same point as the level panel but 310 wide against 300, so it reaches 5 past
    // it on either side.
    panel->gameObject().transform().localPosition = {345, 0, 0};
    hud.panelPromotionTweener = panel;
    GameObject& p = panel->gameObject();
    hud.lblPromotionMessage = scenekit::AddLabel(p, "lblPromotionMessage", "", 24, {0, 40});
    hud.lblPromotionMessage->maxWidth = 270;
    // Put together by hand instead of with AddTextButton, because the caption changes and its
    // label has to be kept in the HUD. The label is a child of the face, so it moves and hides
    // with it.
    engine::Sprite* face = scenekit::AddSprite(p, "btnPromotionOk", "button", {240, 64}, {0, -55}, kGreen);
    face->type = engine::SpriteType::Sliced;
    // The face is the button's touch area, so the sprite has to take touches itself.
    face->catchesTouches = true;
    hud.lblPromotionBtn = scenekit::AddLabel(face->gameObject(), "lblPromotionBtn", "", 26, {0, 2});
    hud.btnPromotionOk = face->gameObject().AddComponent<engine::Button>();
}

}  // namespace

// The results' sparkles: a layer over the results panels (switched on by the settlement) holding
// the burst that the shakes move to a headline and replay.
void BuildSparkles(GameObject& ui, InGameHUDManager& hud) {
    GameObject* layer = ui.AddChild("sparkleCam");
    layer->AddComponent<engine::Panel>()->depth = kSparklesDepth;
    hud.sparkleCam = layer;
    GameObject* burst = layer->AddChild("menuSparkle");
    // The burst's own widget has no size; what is seen are the sprites below it, which all start
    // at its centre.
    burst->AddComponent<engine::Widget>()->size = {0, 0};
    burst->AddComponent<SparkleBurst>();
    const engine::Color gold{1, 0.85f, 0.35f, 1}, white{1, 1, 0.92f, 1};
    for (int i = 0; i < kSparkleCount; ++i) {
        // Shape repeats every third sprite and colour every second, so the two mix: of the 18,
        // numbers 0, 3, 6, 9, 12 and 15 are stars, alternating white and gold, and the other 12
        // are smaller glows in both colours.
        const bool big = i % 3 == 0;
        scenekit::AddSprite(*burst, "sparkle" + std::to_string(i), big ? "star" : "glow",
                            big ? Vec2{30, 30} : Vec2{22, 22}, {0, 0}, i % 2 ? gold : white);
    }
    burst->SetActive(false);  // the first shake switches it on
}

// Each builder hangs its objects under the same parent and fills its own HUD fields, and none
// reads what another has set. What lies in front is decided by the depth constants, not by the
// order of these calls.
void BuildRideResults(GameObject& ui, InGameHUDManager& hud) {
    BuildContinueOffer(ui, hud);
    BuildScorePanel(ui, hud);
    BuildSummaryPanel(ui, hud);
    BuildLevelPanel(ui, hud);
    BuildResultsButtons(ui, hud);
    BuildPromotion(ui, hud);
    BuildRewardPanels(ui, hud);
    BuildSparkles(ui, hud);
}
