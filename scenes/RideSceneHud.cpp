// The ride's screen layer: readouts along the top, the countdown, the career mission panel,
// the pause panel, the two modal covers, the "please wait" line and the message box, all wired
// into the ride HUD.
#include "assets/ui/UiSkin.h"
#include "core/LanguageHelper.h"
#include "core/MotorManager.h"
#include "core/MotorProperties.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiAtlas.h"
#include "hud/InGameHUDManager.h"
#include "scenes/RideHudKit.h"
#include "scenes/SceneKit.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemScaler.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/MenuMessageManager.h"
#include "widgets/MessageBoxLayout.h"

using engine::GameObject;
using engine::Vec2;
using namespace ridehud;

namespace {

// Depths set what covers what: controls 20, countdown 50, first cover 100, pause panel 110, second
// cover 200, settings panel 210. A new panel has to be numbered between the covers according to
// which of them should dim it.
constexpr int kCountdownDepth = 50;
constexpr int kCover1Depth = 100;
constexpr int kPausePanelDepth = 110;
constexpr int kCover2Depth = 200;  // under the settings panel and the message box
// Tied to the message box's depth, so the line stays above the box even if that depth changes.
constexpr int kPleaseWaitDepth = kMessageBoxDepth + 10;

// A readout: a small caption over a large orange value.
engine::Label* AddReadout(GameObject& group, const std::string& captionKey, const std::string& valueName,
                          float width) {
    // Positions are relative to the group, with the caption 26 above its centre and the value 8
    // below, so moving the group carries both. Both are outlined because they stand over the
    // scenery.
    Outlined(AddCaption(group, valueName + "Caption", captionKey, 20, {0, 26}));
    engine::Label* value = Outlined(scenekit::AddLabel(group, valueName, "0", 40, {0, -8}));
    value->size = {width, 56};
    value->color = kOrange;
    return value;
}

engine::GameObject* AddCover(GameObject& ui, const std::string& name, int depth,
                             engine::Handle<engine::Sprite>& sprite) {
    GameObject* panel = ui.AddChild(name + "Panel");
    // Each cover gets a panel of its own, because the depth is set on the panel and not on the
    // sprite.
    panel->AddComponent<engine::Panel>()->depth = depth;
    // The cover starts with alpha 0, so it dims nothing until its alpha is raised. The function
    // gives back two handles to the same widget: the sprite through the parameter and its object,
    // not the panel's, as the result.
    engine::Sprite* cover =
        scenekit::AddSprite(*panel, name, "dimmer", {1152, 648}, {0, 0}, {0.01f, 0.02f, 0.04f, 0});
    cover->StretchTo();
    sprite = cover;
    return &cover->gameObject();
}

// Every group here uses AddMover's default and starts outside the screen, so nothing shows until
// its mover brings it in. The HUD receives the mover and the value label of each group separately.
void BuildReadouts(GameObject& ui, InGameHUDManager& hud) {
    MenuItemMover* score = AddMover(ui, "scoreGroup", {-420, 282}, ScreenOrientation::Top, 200);
    hud.scoreGroupMover = score;
    hud.lblScoreValue = AddReadout(score->gameObject(), "Score", "lblScoreValue", 260);
    // The three boost badges share one place beside the score, so they would cover each other if
    // shown together.
    hud.scoreOneBoost =
        &scenekit::AddSprite(score->gameObject(), "scoreOneBoost", "boost_one", {60, 40}, {150, -8})
             ->gameObject();
    hud.scoreTwoBoost =
        &scenekit::AddSprite(score->gameObject(), "scoreTwoBoost", "boost_two", {60, 40}, {150, -8})
             ->gameObject();
    hud.scoreWheelieBoost =
        &scenekit::AddSprite(score->gameObject(), "scoreWheelieBoost", "boost_wheelie", {60, 40}, {150, -8})
             ->gameObject();

    MenuItemMover* time = AddMover(ui, "timeLeftGroup", {0, 282}, ScreenOrientation::Top, 200);
    hud.timeLeftMover = time;
    // A frame round the clock: the HUD colours it with the time, grey, and red in the last seconds.
    hud.bckTimeImg = scenekit::AddSprite(time->gameObject(), "bckTimeImg", "panel_outline", {180, 86}, {0, 4},
                                         {0.7843f, 0.7843f, 0.7843f, 1});
    hud.bckTimeImg->type = engine::SpriteType::Sliced;
    hud.lblTimeValue = AddReadout(time->gameObject(), "TimeLeft", "lblTimeValue", 120);
    // The letter is read from the language once, when the HUD is built; unlike the captions, this
    // label has no localisation key attached.
    hud.lblTimeSeconds = scenekit::AddLabel(time->gameObject(), "lblTimeSeconds",
                                            LanguageHelper::GetFirstLetterOfSecondText(), 28, {66, -14});
    hud.lblTimeSeconds->size = {30, 40};
    Outlined(hud.lblTimeSeconds.Get());
    hud.lblTimeSeconds->color = kOrange;

    MenuItemMover* distance = AddMover(ui, "distanceGroup", {270, 282}, ScreenOrientation::Top, 200);
    hud.distanceGroupMover = distance;
    hud.lblDistanceValue = AddReadout(distance->gameObject(), "Distance", "lblDistanceValue", 150);
    hud.lblDistanceUnit = scenekit::AddLabel(distance->gameObject(), "lblDistanceUnit", "KM", 20, {92, -16});
    hud.lblDistanceUnit->size = {50, 30};
    Outlined(hud.lblDistanceUnit.Get());

    // This group leaves sideways. Moved 300 from x 420 it stands at 720, and its 120-wide value
    // begins at 660, past the 576 half width.
    MenuItemMover* speed = AddMover(ui, "speedGroup", {420, 200}, ScreenOrientation::Right, 300);
    hud.speedGroupMover = speed;
    hud.lblSpeedValue = AddReadout(speed->gameObject(), "Speed", "lblSpeedValue", 120);
    hud.lblSpeedUnit = scenekit::AddLabel(speed->gameObject(), "lblSpeedUnit", "KMH", 20, {80, -16});
    hud.lblSpeedUnit->size = {60, 30};
    Outlined(hud.lblSpeedUnit.Get());

    MenuItemMover* pause = AddMover(ui, "btnPauseGroup", {530, 282}, ScreenOrientation::Top, 200);
    hud.btnPauseMover = pause;
    hud.btnPause = AddIconButton(pause->gameObject(), "btnPause", "pause", {70, 70}, {0, 0});

    MenuItemMover* combo = AddMover(ui, "comboGroup", {-420, 200}, ScreenOrientation::Left, 400);
    hud.comboMover = combo;
    hud.lblComboValue = AddReadout(combo->gameObject(), "Combo", "lblComboValue", 140);
    engine::Sprite* comboBar = scenekit::AddSprite(combo->gameObject(), "sldComboProgress", "bar_fill",
                                                   {160, 10}, {0, -40}, kOrange);
    comboBar->type = engine::SpriteType::Filled;
    hud.sldComboProgress = comboBar;

    // The second row hangs lower, at y 200, so it gets a longer shift than the first: 200 + 300 =
    // 500, against 282 + 200 = 482 for the row above.
    MenuItemMover* high = AddMover(ui, "highSpeedGroup", {-190, 200}, ScreenOrientation::Top, 300);
    hud.highSpeedMover = high;
    hud.lblHighSpeedValue = AddReadout(high->gameObject(), "HighSpeed", "lblHighSpeedValue", 140);

    MenuItemMover* opposite = AddMover(ui, "opposingLaneGroup", {190, 200}, ScreenOrientation::Top, 300);
    hud.opposingLaneMover = opposite;
    hud.lblOpposingLaneValue =
        AddReadout(opposite->gameObject(), "OpposingLane", "lblOpposingLaneValue", 140);
}

void BuildMissionPanel(GameObject& ui, InGameHUDManager& hud) {
    MenuItemMover* group = AddMover(ui, "missionGroup", {0, 130}, ScreenOrientation::Top, 500);
    hud.missionGroupMover = group;
    GameObject& g = group->gameObject();
    // The panel's contents are centred on x 25, not 0: the backing spans -255 to 305 and the track
    // -200 to 250. Shift them together.
    engine::Sprite* back = scenekit::AddSprite(g, "missionBack", "panel", {560, 110}, {25, 0}, kPanelColour);
    back->type = engine::SpriteType::Sliced;
    back->SetAlpha(0.6f);
    hud.missionLabel = scenekit::AddLabel(g, "missionLabel", "", 24, {25, 30});
    hud.missionLabel->color = kOrange;
    hud.missionValueLabel = scenekit::AddLabel(g, "missionValueLabel", "", 22, {25, -12});
    // The text is held to 520, which leaves 20 free at each side of the backing, 560 wide.
    hud.missionValueLabel->maxWidth = 520;
    hud.missionValueLabel->size = {520, 60};

    const engine::Color trackColour{0.35f, 0.8f, 1, 1};
    engine::Sprite* track =
        scenekit::AddSprite(g, "missionTrack", "mission_track", {450, 10}, {25, -20}, trackColour);
    hud.missionTrack = &track->gameObject();
    hud.missionTrackSprite = track;
    // Eight markers are made in advance, all at x 0, so whoever shows them has to place them along
    // the track. The object names count from 1 while the list counts from 0: missionCheckpoint1 is
    // entry 0. The list is appended to, so this must run once per HUD.
    for (int i = 0; i < 8; ++i) {
        engine::Sprite* marker =
            scenekit::AddSprite(g, "missionCheckpoint" + std::to_string(i + 1), "mission_checkpoint",
                                {20, 30}, {0, -20}, {0.2353f, 1, 0, 1});
        marker->pivot = {0.25f, 0};
        hud.missionCheckpoints.push_back(&marker->gameObject());
    }
    // The finish stands at 250, the track's right end, and the bike marker below starts at -200,
    // its left end. A change to the track's width or centre must be carried over to both.
    engine::Sprite* finish =
        scenekit::AddSprite(g, "missionFinishLine", "mission_finish", {20, 30}, {250, -20});
    finish->pivot = {0.5f, 0};
    hud.missionFinishLine = &finish->gameObject();
    engine::Sprite* bike =
        scenekit::AddSprite(g, "missionMotor", "circle", {44, 44}, {-200, -17}, trackColour);
    bike->pivot = {0.5f, 0};
    hud.missionMotor = &bike->gameObject();
    hud.missionMotorSprite = bike;
}

void BuildPausePanel(GameObject& ui, InGameHUDManager& hud) {
    // At depth 110 the panel lies just above the first cover and below the second, so opening the
    // settings over it can dim it as well.
    MenuItemTweener* panel = AddSlidingPanel(ui, "panelPause", {560, 330}, kPausePanelDepth);
    hud.panelPauseTweener = panel;
    GameObject& p = panel->gameObject();
    AddCaption(p, "lblPaused", "Paused", 40, {0, 115})->color = kOrange;
    hud.btnPauseContinue =
        AddTextButton(p, "btnPauseContinue", "Continue", {300, 70}, {0, 25}, {0.3f, 0.7f, 0.2f, 1});
    hud.btnPauseHome = AddIconButton(p, "btnPauseHome", "home", {84, 84}, {-150, -90});
    hud.btnPauseRestart = AddIconButton(p, "btnPauseRestart", "restart", {84, 84}, {0, -90});
    hud.btnPauseSettings = AddIconButton(p, "btnPauseSettings", "settings", {84, 84}, {150, -90});
}

void BuildCountdown(GameObject& ui, InGameHUDManager& hud) {
    GameObject* panel = ui.AddChild("countdownPanel");
    panel->AddComponent<engine::Panel>()->depth = kCountdownDepth;
    // The text is empty at first, so nothing is visible before the countdown writes to it.
    engine::Label* label = scenekit::AddLabel(*panel, "lblCountdown", "", 150, {0, 0});
    label->size = {600, 220};
    label->color = kOrange;
    // The outline is twice the default width, to suit characters of size 150.
    Outlined(label, 4);
    hud.lblCountdown = label;
    hud.lblCountdownTrans = &label->gameObject();
    // The scaler sits on the label's own object, so the label, transform and scaler handles in the
    // HUD all refer to one object.
    auto* scaler = label->gameObject().AddComponent<MenuItemScaler>();
    scaler->scaleBig = 2.5f;
    hud.lblCountdownScaler = scaler;
}

// The roster's icons join the skin the first time a ride is built.
void AddBikeIcons() {
    engine::UiAtlas& atlas = engine::UiAtlas::Current();
    int i = 0;
    for (const auto& bike : MotorManager::LoadedRoster()) {
        // Counted before the skip below, so a bike's colour depends on its place in the roster and
        // not on how many entries were passed over.
        ++i;
        // Skips empty roster entries, bikes without an icon name and icons the atlas already has.
        // The last test makes repeated calls harmless and keeps an existing picture from being
        // replaced.
        if (!bike || bike->iconName.empty() || atlas.Has(bike->iconName)) continue;
        // A body colour per bike, spread round the colour wheel.
        const float h = static_cast<float>(i) * 0.381966f;
        // Keeps the fraction of h, which is enough as h is positive. The first three bikes get
        // about 0.38, 0.76 and 0.15, so neighbours differ clearly. For 0.38 the body colour comes
        // to roughly (0.72, 0.66, 0.37).
        const float f = h - static_cast<float>(static_cast<int>(h));
        const engine::Color body{0.55f + 0.45f * f, 0.35f + 0.5f * (1 - f),
                                 0.3f + 0.6f * (f > 0.5f ? f - 0.5f : 0.5f - f), 1};
        UiSkin::AddBikePicture(atlas, bike->iconName, body);
    }
}

}  // namespace

// The HUD component is created first, on an inactive object, and every builder below fills in its
// handles. Anything the HUD needs on waking has to be wired before the object is activated at the
// end.
InGameHUDManager* BuildRideHud(GameObject& ui) {
    AddBikeIcons();
    GameObject* hudObject = ui.AddChild("InGameHUDManager");
    hudObject->SetActive(false);  // Awake sees the wired widgets
    auto* hud = hudObject->AddComponent<InGameHUDManager>();

    // The readouts and the mission panel under them keep to the top edge.
    GameObject& top = *scenekit::AddEdgeHolder(ui, "readoutsEdge", scenekit::Edge::Top);
    BuildReadouts(top, *hud);
    BuildMissionPanel(top, *hud);
    BuildCountdown(ui, *hud);
    BuildRideControls(ui, *hud);
    BuildRideOverlays(ui, *hud);

    // Each call fills two HUD fields: the cover's object by assignment and its sprite through the
    // last argument.
    hud->modalBackgroundLevel1 =
        AddCover(ui, "modalBackgroundLevel1", kCover1Depth, hud->modalBackgroundLevel1Script);
    BuildPausePanel(ui, *hud);
    hud->modalBackgroundLevel2 =
        AddCover(ui, "modalBackgroundLevel2", kCover2Depth, hud->modalBackgroundLevel2Script);
    BuildRideSettingsPanel(ui, *hud);
    BuildRideResults(ui, *hud);

    GameObject* wait = ui.AddChild("pleaseWaitPanel");
    wait->AddComponent<engine::Panel>()->depth = kPleaseWaitDepth;
    // The wording is fetched once at build time. The HUD gets the label's object rather than the
    // label, so it can switch the line on and off but is not handed its text.
    engine::Label* pleaseWait =
        scenekit::AddLabel(*wait, "lblPleaseWait", LanguageHelper::GetMessagePleaseWaitText(), 36, {0, 0});
    hud->lblPleaseWaitObj = &pleaseWait->gameObject();

    MenuMessageManager* box = BuildMessageBox(ui, false);
    // The message box keeps this callback, so it captures a handle instead of the raw pointer:
    // once the HUD is gone the test fails and the call does nothing. The box uses the second
    // cover, the one that also dims the pause panel.
    const engine::Handle<InGameHUDManager> self(hud);
    box->setRideModalCover = [self](bool active) {
        if (self) self->SetModalBackground2Enabled(active);
    };

    // Last step of the build: the HUD wakes with its widgets and the message box callback in
    // place.
    hudObject->SetActive(true);
    return hud;
}
