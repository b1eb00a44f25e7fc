// The reward panels of the results (level reward, feature or bike unlock with its carousel,
// mission reward), one opened by the OK of the one before; the panel shake with its sparkles and
// the strike line of a completed career mission.
#include <cmath>

#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/LanguageHelper.h"
#include "core/LockInfo.h"
#include "core/MainManager.h"
#include "core/MenuGlobals.h"
#include "core/MotorManager.h"
#include "core/SceneObjectHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"
#include "hud/InGameHUDManager.h"
#include "widgets/MenuItemMoverOptimized.h"
#include "widgets/MenuItemScaler.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/PanelShaker.h"

namespace {
// OpenRewardPanelSequence takes these numbers; HandleLeveling in the results code passes 0 and 2
// as plain literals, so changing them here means changing them there.
constexpr int kLevelPanel = 0, kFeaturePanel = 1, kMissionPanel = 2;

// An empty name hides the picture and leaves its old sprite name alone; any other name shows it
// again, so one call is enough to switch between layouts.
void ShowPicture(const engine::Handle<engine::Sprite>& picture, const std::string& name) {
    if (!picture) return;
    picture->gameObject().SetActive(!name.empty());
    if (!name.empty()) picture->spriteName = name;
}

// One row of the unlock table: a feature gate, a mode's road or a location's time of day.
struct FeatureRow {
    // Matched for equality with the level just reached, not as a minimum.
    int level;
    bool forSale;     // "ready for sale" rather than "unlocked"
    const char* big;  // two-picture rows; null: a single square picture
    const char* small;
    const char* square;  // single-feature rows
    // A function rather than a string, so only the row that is shown looks up its text. The
    // lambdas in the table capture nothing, which is what lets them convert to this pointer.
    std::string (*text)();
    bool* owned;  // null: the row always shows
};

std::string ModeRoad(GameMode mode, DifficultyMode road) {
    return LanguageHelper::GetGameModeText(mode) + " - " + LanguageHelper::GetDifficultyModeText(road);
}
std::string PlaceTime(Location where, TimeOfDay when) {
    return LanguageHelper::GetLocationText(where) + " - " + LanguageHelper::GetTimeOfDayText(when);
}

// The unlock table, read fresh so it sees the owned flags as they are now.
std::vector<FeatureRow> FeatureRows() {
    using G = GameMode;
    using D = DifficultyMode;
    using L = Location;
    using T = TimeOfDay;
    // Must stay a reference: the rows keep addresses of these flags, and addresses into a local
    // copy would dangle once the function returns.
    auto& lock = LockInfo;
    return {
        // clang-format off
        {2, false, "endless", "oneway", nullptr, [] { return ModeRoad(G::Endless, D::OneWay); }, &lock.endlessOneWayLevelOwned},
        {4, false, nullptr, nullptr, "horn2", &LanguageHelper::GetFeatureHornText, nullptr},
        {6, false, "timeTrial", "oneway", nullptr, [] { return ModeRoad(G::TimeTrial, D::OneWay); }, &lock.timeTrialOneWayLevelOwned},
        {8, false, nullptr, nullptr, "wheelie", &LanguageHelper::GetFeatureWheelieText, nullptr},
        {10, true, "highway", "evening", nullptr, [] { return PlaceTime(L::Highway, T::Evening); }, &lock.highwayEveningOwned},
        {12, true, "desert", "noon", nullptr, [] { return PlaceTime(L::Desert, T::Noon); }, &lock.desertNoonOwned},
        {14, false, "relax", "oneway", nullptr, [] { return ModeRoad(G::Relax, D::OneWay); }, &lock.relaxOneWayLevelOwned},
        {16, true, "highway", "night", nullptr, [] { return PlaceTime(L::Highway, T::Night); }, &lock.highwayNightOwned},
        {18, true, "desert", "evening", nullptr, [] { return PlaceTime(L::Desert, T::Evening); }, &lock.desertEveningOwned},
        {20, false, "endless", "twoway", nullptr, [] { return ModeRoad(G::Endless, D::TwoWay); }, &lock.endlessTwoWayLevelOwned},
        {22, true, "city", "noon", nullptr, [] { return PlaceTime(L::City, T::Noon); }, &lock.cityNoonOwned},
        {24, false, "timeTrial", "twoway", nullptr, [] { return ModeRoad(G::TimeTrial, D::TwoWay); }, &lock.timeTrialTwoWayLevelOwned},
        {26, false, nullptr, nullptr, "look", &LanguageHelper::GetFeatureLookText, nullptr},
        {28, true, "desert", "night", nullptr, [] { return PlaceTime(L::Desert, T::Night); }, &lock.desertNightOwned},
        {30, true, "city", "evening", nullptr, [] { return PlaceTime(L::City, T::Evening); }, &lock.cityEveningOwned},
        {32, false, "relax", "twoway", nullptr, [] { return ModeRoad(G::Relax, D::TwoWay); }, &lock.relaxTwoWayLevelOwned},
        {34, true, "winter", "noon", nullptr, [] { return PlaceTime(L::Winter, T::Noon); }, &lock.winterNoonOwned},
        {36, true, "city", "night", nullptr, [] { return PlaceTime(L::City, T::Night); }, &lock.cityNightOwned},
        {38, true, "winter", "evening", nullptr, [] { return PlaceTime(L::Winter, T::Evening); }, &lock.winterEveningOwned},
        {40, true, "winter", "night", nullptr, [] { return PlaceTime(L::Winter, T::Night); }, &lock.winterNightOwned},
        // clang-format on
    };
}
}  // namespace

std::vector<engine::Handle<MotorProperties>> InGameHUDManager::GetMotorsWithLevelRequirement(
    int requiredLevel) {
    std::vector<engine::Handle<MotorProperties>> bikes;
    // Takes bikes that need exactly this level and are not owned yet; empty roster entries are
    // skipped.
    for (const auto& bike : MotorManager::LoadedRoster())
        if (bike && bike->requiredLevel == requiredLevel && !bike->isOwned) bikes.push_back(bike);
    return bikes;
}

void InGameHUDManager::AdjustFeatureUnlockPanel() {
    // Both flags are cleared first, so every early return below means that no unlock panel follows
    // the level reward.
    featureUnlockPanelToBeShown = false;
    btnFeatureUnlockViewToBeShown = false;
    const int level = levelAfter;
    for (const FeatureRow& row : FeatureRows()) {
        if (row.level != level) continue;
        // An owned feature ends the search with no panel. No bikes are missed by this, as the
        // table uses the even levels 2 to 40, which the bike levels below leave out.
        if (row.owned && *row.owned) return;
        if (lblFeatureUnlockHeader)
            lblFeatureUnlockHeader->text = row.forSale ? LanguageHelper::GetFeatureReadyForSaleText()
                                                       : LanguageHelper::GetFeatureUnlockedText();
        if (lblFeature) lblFeature->text = row.text();
        // Feature rows and bikes share one panel, so each branch hides the pictures that the other
        // one uses.
        ShowPicture(imgFeatureBike, "");
        ShowPicture(imgFeatureBig, row.big ? row.big : "");
        ShowPicture(imgFeatureSmall, row.small ? row.small : "");
        ShowPicture(imgFeatureSquare, row.square ? row.square : "");
        featureUnlockPanelToBeShown = true;
        return;
    }
    // Odd levels from 3 to 39 and every level from 41 to 59 can bring bikes: 17, 41 and 42 pass,
    // while 1, 18, 40 and 60 do not.
    const bool bikeLevel = (level >= 3 && level <= 39 && level % 2 == 1) || (level >= 41 && level <= 59);
    if (!bikeLevel) return;
    bikeListToBeUnlocked = GetMotorsWithLevelRequirement(level);
    bikeListToBeUnlockedIndex = 0;
    // Nobody needs a panel without bikes: if all bikes of this level are owned, the flags stay
    // false and the chain goes on without it.
    if (bikeListToBeUnlocked.empty()) return;
    if (lblFeatureUnlockHeader) lblFeatureUnlockHeader->text = LanguageHelper::GetBikeReadyForSaleText();
    ShowPicture(imgFeatureBig, "");
    ShowPicture(imgFeatureSmall, "");
    ShowPicture(imgFeatureSquare, "");
    ShowFeatureBike();
    // Only the bike case offers the View button, since it leads to the garage.
    btnFeatureUnlockViewToBeShown = true;
    featureUnlockPanelToBeShown = true;
}

// Fills the panel from the bike at the current index; an index outside the list or an empty handle
// leaves the panel as it was.
void InGameHUDManager::ShowFeatureBike() {
    if (bikeListToBeUnlockedIndex < 0 ||
        bikeListToBeUnlockedIndex >= static_cast<int>(bikeListToBeUnlocked.size()))
        return;
    MotorProperties* bike = bikeListToBeUnlocked[static_cast<size_t>(bikeListToBeUnlockedIndex)].Get();
    if (!bike) return;
    if (lblFeature) lblFeature->text = bike->nickName;
    // The ride's skin carries the roster's icons; a thumbnail it lacks shows as the icon.
    const bool hasThumb = engine::UiAtlas::Current().Has(bike->thumbnailName);
    ShowPicture(imgFeatureBike, hasThumb ? bike->thumbnailName : bike->iconName);
    // Follows the bike on screen, so each step of the carousel moves it on too.
    MenuGlobals.bikeIdToBeShown = bike->uniqueId;
}

engine::Sequence InGameHUDManager::OpenRewardPanelSequence(int which) {
    // The level panel comes after HandleLeveling has just swapped the level number, so it waits
    // four animation lengths; the later panels follow an OK click and wait only 0.1 s.
    co_await engine::WaitSeconds(which == kLevelPanel ? 4 * MenuGlobals.animationDuration : 0.1f);
    SetModalBackground2Enabled(true);
    const engine::Handle<MenuItemTweener> panel = which == kLevelPanel     ? panelLevelRewardTweener
                                                  : which == kFeaturePanel ? panelFeatureUnlockTweener
                                                                           : panelMissionRewardTweener;
    // The conditional below yields a reference to one of the three flags and sets it. Until then
    // the OK handler of that panel ignores clicks.
    if (panel) panel->MoveIn(0, true, true);
    (which == kLevelPanel     ? isPanelLevelRewardActive
     : which == kFeaturePanel ? isPanelFeatureUnlockActive
                              : isPanelMissionRewardActive) = true;
    co_await engine::WaitSeconds(0.1f);
    if (AudioManager* sound = AudioManager::Find()) {
        sound->StopInGameMusic();
        if (which == kLevelPanel) sound->PlayLevelUp();
        if (which == kFeaturePanel) sound->PlayFeatureUnlock();
        if (which == kMissionPanel) sound->PlayMissionReward();
    }
    // The View button comes in after its panel, and only when AdjustFeatureUnlockPanel found bikes
    // to show.
    if (which == kFeaturePanel && btnFeatureUnlockViewToBeShown && btnFeatureUnlockViewMover)
        btnFeatureUnlockViewMover->isInside = true;
}

// Reached when an OK click finds no further panel. It gives back three of the six buttons that
// LevelSequence locked; in career mode HandleCareerButtons is called as well.
void InGameHUDManager::EndOfRewards() {
    SetModalBackground2Enabled(false);
    isRewardChainPending = false;
    for (auto* button : {&btnGameOverHome, &btnGameOverLeaderboard, &btnGameOverRestart})
        if (*button) (*button)->SetIsEnabled(true);
    if (GameStateManager.gameMode == GameMode::Career) HandleCareerButtons();
}

void InGameHUDManager::OnPanelRewardOkClicked() {
    // The active flag is cleared on closing, so a second click during the move out returns here
    // and cannot start the next panel twice.
    if (!MenuGlobals.IsButtonsReady() || !isPanelLevelRewardActive) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    if (panelLevelRewardTweener) panelLevelRewardTweener->MoveOut(0, true);
    isPanelLevelRewardActive = false;
    // The order is fixed: the unlock panel first, then the mission reward, and the end of the
    // chain only if neither is due.
    if (featureUnlockPanelToBeShown)
        StartSequence(OpenRewardPanelSequence(kFeaturePanel));
    else if (missionRewardPanelToBeShown)
        StartSequence(OpenRewardPanelSequence(kMissionPanel));
    else
        EndOfRewards();
}

void InGameHUDManager::OnFeatureUnlockOkClicked() {
    if (!MenuGlobals.IsButtonsReady() || !isPanelFeatureUnlockActive) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    const int count = static_cast<int>(bikeListToBeUnlocked.size());
    // With three bikes the first two clicks move to the next bike and the third closes the panel;
    // with one bike the first click closes it.
    if (count > 1 && bikeListToBeUnlockedIndex < count - 1) {
        ChangeBikeFeature();
        return;
    }
    if (panelFeatureUnlockTweener) panelFeatureUnlockTweener->MoveOut(0, true);
    isPanelFeatureUnlockActive = false;
    if (btnFeatureUnlockViewMover) btnFeatureUnlockViewMover->isInside = false;
    if (missionRewardPanelToBeShown)
        StartSequence(OpenRewardPanelSequence(kMissionPanel));
    else
        EndOfRewards();
}

// The last panel of the chain, so it drops the background and unlocks the buttons itself and looks
// for no successor.
void InGameHUDManager::OnMissionRewardOkClicked() {
    if (!MenuGlobals.IsButtonsReady() || !isPanelMissionRewardActive) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    SetModalBackground2Enabled(false);
    if (panelMissionRewardTweener) panelMissionRewardTweener->MoveOut(0, true);
    isPanelMissionRewardActive = false;
    isRewardChainPending = false;
    for (auto* button : {&btnGameOverHome, &btnGameOverLeaderboard, &btnGameOverRestart})
        if (*button) (*button)->SetIsEnabled(true);
    HandleCareerButtons();
}

void InGameHUDManager::OnFeatureUnlockViewClicked() {
    if (!MenuGlobals.IsButtonsReady() || !isPanelFeatureUnlockActive) return;
    // Set before the home click so that it is already in place when the ride is left.
    MenuGlobals.willOpenGarageMenu = true;
    OnHomeButtonClicked();
    // The panel and its button are switched off at once instead of moving out.
    if (panelFeatureUnlockTweener) panelFeatureUnlockTweener->gameObject().SetActive(false);
    if (btnFeatureUnlockView) btnFeatureUnlockView->gameObject().SetActive(false);
    isPanelFeatureUnlockActive = false;
}

void InGameHUDManager::ChangeBikeFeature() { StartSequence(ChangeBikeFeatureSequence()); }

// Swaps the carousel to the next bike: the name and picture shrink for about 0.22 s, change while
// small and grow back over the same time.
engine::Sequence InGameHUDManager::ChangeBikeFeatureSequence() {
    auto setScale = [this](float t) {
        // t = 0 gives full size, 0.11 gives 0.56 and 0.22 gives 0.12, so the widgets never shrink
        // to nothing or flip over. The cap keeps the scale from passing 1.
        const float s = std::min(1.0f, 1 - 4 * t);
        for (engine::Widget* w : {static_cast<engine::Widget*>(lblFeature.Get()),
                                  static_cast<engine::Widget*>(imgFeatureBike.Get())})
            if (w) w->gameObject().transform().localScale = {s, s, 1};
    };
    // The OK handler tests IsButtonsReady(), and a click during the swap would start a second
    // sequence on the same index.
    MenuGlobals.BlockButtons();
    if (auto* audio = AudioManager::Find()) audio->PlayFeatureUnlock();
    float t = 0;
    while (t < 0.22f) {
        co_await engine::NextFrame();
        t += MainManager::SmartRealTime();
        setScale(std::min(t, 0.22f));
    }
    MenuGlobals.BlockButtons();
    // Stays inside the list because OnFeatureUnlockOkClicked starts this only while a further bike
    // remains.
    bikeListToBeUnlockedIndex += 1;
    ShowFeatureBike();
    // Runs the same t back down, so the growth mirrors the shrink; the clamp makes the last step
    // land on exactly full size.
    while (t > 0) {
        co_await engine::NextFrame();
        t -= MainManager::SmartRealTime();
        setScale(std::max(t, 0.0f));
    }
    setScale(0);
    MenuGlobals.UnblockButtons();
}

void InGameHUDManager::ShakePanel(float dly, SparkleLocation sLoc) {
    StartSequence(ShakePanelSequence(dly, sLoc));
}

engine::Sequence InGameHUDManager::ShakePanelSequence(float dly, SparkleLocation sLoc) {
    co_await engine::WaitSeconds(dly);
    if (panelShaker) panelShaker->Shake();
    if (auto* audio = AudioManager::Find()) audio->PlayHit();
    if (auto* audio = AudioManager::Find()) audio->PlayExplosion();
    // With None the panel still shakes and both sounds play; only the sparkle is left out.
    if (sLoc == SparkleLocation::None) co_return;
    const SceneObjectHolder* holder = SceneObjectHolder::Find();
    engine::GameObject* sparkle = holder ? holder->menuSparkle.Get() : nullptr;
    // Any place other than HighScore means the level label. Its position is still usable after
    // HandleLeveling has hidden it.
    const engine::Label* at =
        sLoc == SparkleLocation::HighScore ? lblGameOverNegativeResult.Get() : lblGameOverLevel.Get();
    if (!sparkle || !at) co_return;
    // Moved before it is switched on again, so the effect starts at the label and not where it
    // last played.
    sparkle->transform().SetPosition(at->gameObject().transform().position());
    sparkle->SetActive(false);
    sparkle->SetActive(true);  // plays from the start
}

void InGameHUDManager::StartMissionCompletion() { StartSequence(MissionCompletionSequence()); }

engine::Sequence InGameHUDManager::MissionCompletionSequence() {
    co_await engine::WaitSeconds(1.2f);
    // Both are needed for the line's place and length; without either the whole completion is
    // skipped, including the swap of the result labels.
    if (!imgMissionCompletedLine || !lblGameOverNegativeResult) co_return;
    engine::Sprite& line = *imgMissionCompletedLine;
    line.gameObject().SetActive(true);
    float w = 2;
    // 20 wider than the printed text: a text of 180 gives a line of 200.
    const float target = lblGameOverNegativeResult->printedSize().x + 20;
    const engine::Vec3 centre = lblGameOverNegativeResult->gameObject().transform().localPosition;
    // Starts half the length to the left of the label's centre and 20 below it, so a line rising
    // 40 over its width passes through the centre midway.
    line.gameObject().transform().localPosition = {centre.x - target / 2, centre.y - 20, 0};
    // The angle follows from a rise of 40 over the length, turned from radians into degrees: for
    // 200 it is atan(0.2), about 11.3 degrees. Longer texts get a flatter line.
    line.gameObject().transform().SetLocalEulerAngles({0, 0, std::atan(40 / target) * 57.29578f});
    line.size.x = w;
    while (w < target) {
        co_await engine::NextFrame();
        // Grows by its full length per second, so a line of any length takes about a second. The
        // cap lies above target, so the loop condition is sure to end.
        w = std::min(target + 2, w + target * engine::Time::deltaTime);
        line.size.x = w;
    }
    // The two result labels cross over: this one's alpha goes to zero while the positive one,
    // switched on first, goes to one.
    if (lblGameOverNegativeResultScaler)
        lblGameOverNegativeResultScaler->ScaleToSmall(0, false, true, AlphaTweenType::ToZero);
    if (lblGameOverPositiveResult) lblGameOverPositiveResult->gameObject().SetActive(true);
    if (lblGameOverPositiveResultScaler)
        lblGameOverPositiveResultScaler->ScaleToSmall(0, false, false, AlphaTweenType::ToOne);
    // Waits one animation length before the hit, and HighScore puts the sparkle at the label that
    // was just struck through.
    ShakePanel(MenuGlobals.animationDuration, SparkleLocation::HighScore);
}
