/*
 * Drives the career map from the selected world and mission indices held by MissionManager.
 * Opening the panel sets them to the active mission; a pin or world click then changes them. Each
 * change keeps one order: the old pin is reset while the indices still point at it, the indices
 * are written, and the display is redrawn from them. UpdateCareerGUI redraws everything, including
 * the visible world and pin sprites, while a pin click runs only the parts that depend on the
 * mission.
 */
#include "menu/MenuCareerManager.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameEnum.h"
#include "core/GameStateManager.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "core/UtilityFormats.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/Sprite.h"
#include "menu/MenuManager.h"
#include "menu/MenuTutorialManager.h"
#include "menu/MenuWidgets.h"
#include "menu/RideSetupRules.h"
#include "widgets/MenuMessageManager.h"

using namespace menu_widgets;

namespace {
constexpr int kWorld0Size = 42;

// Ignores the steps already bought, so the warning can tell whether upgrading this bike could ever
// be enough.
float FullUpgradePower(const MotorProperties& bike) {
    return bike.powerBase + static_cast<float>(bike.powerUpgradeMax * MotorProperties::perUpgradeIncrement);
}

MissionManager* Missions() { return MissionManager::Find(); }
}  // namespace

// An easy mission, or one that is not ready, returns the default view, which leaves Play visible.
// Past that check, a mission that is not hard is handled as Normal.
MissionWarningView MissionWarningFor(const Mission& mission, const MotorProperties& bike) {
    MissionWarningView view;
    if (!mission.IsReady() || mission.IsEasy()) return view;
    view.shown = true;
    view.hard = mission.IsHard();
    const float full = FullUpgradePower(bike);
    const int needed = MissionManager::GetNeededPowerFromDifficulty(mission.missionDifficulty);
    const int recommended = MissionManager::GetRecommendedPowerFromDifficulty(mission.missionDifficulty);
    // Points to another bike when upgrading cannot help: no steps are left, or even full power
    // falls short. The recommended figure counts only for a Normal mission. With full power 100,
    // needed 90, recommended 110 and steps left, a Normal mission gives the garage button and a
    // hard one the upgrade button.
    view.garageButton = bike.powerUpgradeCur >= bike.powerUpgradeMax || full < static_cast<float>(needed) ||
                        (!view.hard && full < static_cast<float>(recommended));
    view.textKey =
        std::string(view.garageButton ? "NewBike" : "Upgrade") + (view.hard ? "Needed" : "Recommended");
    return view;
}

void MenuCareerManager::Start() {
    if (pinBg) {
        engine::TweenOptions spin;
        spin.duration = 2;
        spin.loop = engine::TweenLoop::Loop;
        engine::Tween::Rotation(pinBg->gameObject(), {0, 0, 180}, spin);
        engine::TweenOptions pulse;
        pulse.duration = 1;
        pulse.ease = engine::Ease::InOutQuad;
        pulse.loop = engine::TweenLoop::PingPong;
        engine::Tween::Scale(pinBg->gameObject(), {1.2f, 1.2f, 1}, pulse);
    }
    SetActive(panelMissionWarning, false);
    Command(btnInfoToGarageMover, false);
    Command(btnCareerHelpMover, false);
}

// Called on every fixed step, but careerMenuInitialized lets only the first one do the work. Until
// then the scroll limits are zero.
void MenuCareerManager::FixedUpdate() { InitializeCareerMenu(); }

void MenuCareerManager::InitializeCareerMenu() {
    if (careerMenuInitialized) return;
    careerMenuInitialized = true;
    const engine::Vec2 container = scrollViewContainer ? scrollViewContainer->size : engine::Vec2{0, 0};
    for (int w = 0; w < 2; ++w) {
        // Half the overhang is the furthest the map may shift either way: a map 2000 wide in a
        // container 1200 wide gives 400. Without a map widget the container's own size stands in,
        // so the limit is 0.
        const engine::Vec2 map = worldMap[w] ? worldMap[w]->size : container;
        // A map smaller than its container does not scroll at all.
        widthDiff[w] = std::max(0.0f, (map.x - container.x) * 0.5f);
        heightDiff[w] = std::max(0.0f, (map.y - container.y) * 0.5f);
        if (!scrollViewPanel[w]) continue;
        if (auto* panel = scrollViewPanel[w]->GetComponent<engine::Panel>()) {
            panel->clipOffset = {0, 0};
            panel->clipRegion = {0, 0, container.x, container.y};
        }
        // Taken once, before this class scrolls the panel. ScrollToSelectedPin adds its offset to
        // this position, so reading it again after a scroll would shift every later target.
        scrollRest[w] = scrollViewPanel[w]->transform().localPosition;
    }
}

// The clamp keeps the index inside the two-element array; without a MissionManager the pins of
// world 0 are used.
const std::vector<MenuCareerManager::H<engine::Button>>& MenuCareerManager::ActivePins() const {
    const int world = Missions() ? std::clamp(Missions()->selectedWorldIndex, 0, 1) : 0;
    return missionPins[world];
}

// Gives null when there is no manager, the index lies outside the world's pins, or the handle is
// empty, so callers must check the result.
engine::GameObject* MenuCareerManager::SelectedPin() const {
    const auto& pins = ActivePins();
    const int index = Missions() ? Missions()->selectedMissionIndex : -1;
    if (index < 0 || index >= static_cast<int>(pins.size()) || !pins[index]) return nullptr;
    return &pins[index]->gameObject();
}

void MenuCareerManager::StartTweenForSelectedMissionPin() {
    if (auto* pin = SelectedPin()) {
        engine::TweenOptions grow;
        grow.duration = 0.3f;
        grow.ease = engine::Ease::OutQuad;
        engine::Tween::Scale(*pin, {1.3f, 1.3f, 1}, grow);
    }
}

// Works on whichever pin the indices name now, so call it before changing them; otherwise the old
// pin stays enlarged. The tween is stopped first because a grow still running would overwrite the
// reset scale.
void MenuCareerManager::StopTweenForSelectedMissionPin() {
    if (auto* pin = SelectedPin()) {
        engine::Tween::Stop(*pin, engine::TweenKind::Scale);
        pin->transform().localScale = {1, 1, 1};
    }
}

void MenuCareerManager::OnCareerPanelActivated() {
    if (auto* hub = MenuManager::Find()) hub->hooks.updateRateMeButton();
    // The indices still hold the selection from the previous visit here, so this must come before
    // they are overwritten below.
    StopTweenForSelectedMissionPin();
    MissionManager* missions = Missions();
    if (!missions) return;
    missions->CalculateActiveIndex();
    missions->CalculateDifficulties();
    // The pin picked on an earlier visit is dropped: each opening starts at the active mission.
    missions->selectedWorldIndex = missions->activeWorldIndex;
    missions->selectedMissionIndex = missions->activeMissionIndex;
    UpdateCareerGUI();
    Command(btnInfoToGarageMover, true);
    Command(btnCareerHelpMover, true);
    if (panelCareerInfoAlpha) panelCareerInfoAlpha->Show(MenuGlobals.animationDelay, true);
    bool tutorialStarted = false;
    if (auto* tutorials = engine::FindObjectOfType<MenuTutorialManager>())
        tutorialStarted = tutorials->RunCareerScreenTrigger();
    // The flag is set only in this branch, so when a tutorial takes this opening, the message
    // waits for a later one.
    if (!tutorialStarted && missions->AreAllMissionsCompleted() &&
        !MenuGlobals.hasShownMissionsFinishedMessage) {
        if (auto* box = MenuMessageManager::Find())
            box->Show(MessageBoxType::Info, LanguageHelper::GetMessageMissionsCompletedText(),
                      LanguageHelper::GetOkText(), true, false, MessageBoxImage::None, "");
        MenuGlobals.hasShownMissionsFinishedMessage = true;
    }
}

void MenuCareerManager::OnCareerPanelDeactivated() {
    Command(btnInfoToGarageMover, false);
    Command(btnCareerHelpMover, false);
    if (panelCareerInfoAlpha) panelCareerInfoAlpha->Hide(0);
}

void MenuCareerManager::ActivatePinBg() {
    engine::GameObject* pin = SelectedPin();
    const Mission* mission = Missions() ? Missions()->GetSelectedMission() : nullptr;
    if (!pinBg || !pin || !mission) return;
    engine::GameObject& bg = pinBg->gameObject();
    // As a child of the pin, the background scrolls and grows with it: at pin scale 1.3 its offset
    // of 48 becomes 62.4. The local position is set after the parent changes because it is
    // relative to the new pin.
    bg.SetParent(pin, false);
    bg.transform().localPosition = {0, 48, 0};
    bg.transform().localScale = {1, 1, 1};
    // Completed is tested first, so a finished mission gets that colour whatever its difficulty.
    // The hard colour is the fallback.
    pinBg->color = mission->IsCompleted() ? pinBgCompletedColor
                   : mission->IsEasy()    ? pinBgEasyColor
                   : mission->IsNormal()  ? pinBgNormalColor
                                          : pinBgHardColor;
}

void MenuCareerManager::UpdateCareerGUI() {
    MissionManager* missions = Missions();
    if (!missions) return;
    const int world = std::clamp(missions->selectedWorldIndex, 0, 1);
    for (int w = 0; w < 2; ++w) {
        SetActive(scrollViewPanel[w], w == world);
        SetActive(imgWorldSelection[w], w == world);
    }
    // Must come before AdjustSelectedMissionGUI, which places the bubble in its parent's space.
    // Under the visible scroll panel, the bubble also moves with the map.
    if (panelMissionInfo && scrollViewPanel[world])
        panelMissionInfo->SetParent(scrollViewPanel[world].Get(), false);
    ActivatePinBg();
    StartTweenForSelectedMissionPin();
    AdjustSelectedMissionGUI();
    ScrollToSelectedPin();
    const auto& pins = missionPins[world];
    for (size_t i = 0; i < pins.size(); ++i) {
        const Mission* mission = missions->GetMission(world, static_cast<int>(i));
        // The state's enum name is used as the sprite name, so renaming a state also changes the
        // sprite asked for. Pins are matched to missions by position in the list.
        if (pins[i] && mission) pins[i]->SetNormalSprite(std::string(EnumName(mission->missionState)));
    }
}

void MenuCareerManager::AdjustSelectedMissionGUI() {
    MissionManager* missions = Missions();
    Mission* mission = missions ? missions->GetSelectedMission() : nullptr;
    engine::GameObject* pin = SelectedPin();
    if (!mission) return;
    GameStateManager.location = mission->location;
    GameStateManager.difficultyMode = mission->difficultyMode;
    GameStateManager.timeOfDay = mission->timeOfDay;

    const bool locked = mission->IsLocked();
    // A locked mission hides the best score and its separator, hence the lower bubble.
    const float bubbleHeight = locked ? 34.0f : 90.0f;
    if (panelMissionInfo && pin && panelMissionInfo->parent()) {
        const engine::Vec3 world = pin->transform().position();
        // Goes through world space because the pin and the bubble need not share a parent.
        panelMissionInfo->transform().localPosition =
            panelMissionInfo->parent()->transform().InverseTransformPoint(world);
    }
    if (imgMissionInfoBg) imgMissionInfoBg->size.y = bubbleHeight;
    SetActive(lblMissionInfoHighestScoreHeader, !locked);
    SetActive(imgMissionImfoSeparator, !locked);
    if (lblMissionInfoHighestScoreValue) {
        lblMissionInfoHighestScoreValue->gameObject().SetActive(!locked);
        lblMissionInfoHighestScoreValue->text =
            mission->highestScore != 0 ? Utility::IntToStr(mission->highestScore) : "-";
    }
    // Indices start at 0 in each world, but the shown number runs on: index 4 in world 1 gives 4 +
    // 1 + 42 = 47.
    const int number =
        missions->selectedMissionIndex + 1 + (missions->selectedWorldIndex == 1 ? kWorld0Size : 0);
    SetText(lblMissionInfoHeader, LanguageHelper::GetMissionXText(number));

    // Being locked does not matter here, so a locked mission that is not easy gets the advice too.
    const bool advice = !mission->IsCompleted() && !mission->IsEasy();
    SetActive(panelPowerInfoObj, advice);
    if (advice && lblPowerInfo) {
        if (mission->IsNormal()) {
            lblPowerInfo->text = LanguageHelper::GetPowerRecommendedText(
                MissionManager::GetRecommendedPowerFromDifficulty(mission->missionDifficulty));
            lblPowerInfo->color = pinBgNormalColor;
        } else {
            lblPowerInfo->text = LanguageHelper::GetPowerNeededText(
                MissionManager::GetNeededPowerFromDifficulty(mission->missionDifficulty));
            lblPowerInfo->color = pinBgHardColor;
        }
        // Read after the text is set, since the width follows it: text 120 wide gives a background
        // of 136.
        if (imgPowerInfoBg) imgPowerInfoBg->size.x = lblPowerInfo->printedSize().x + 16;
        // Follows the bubble's height: y is -98 for an open mission and -42 for a locked one.
        if (panelPowerInfoObj) panelPowerInfoObj->transform().localPosition = {0, -8 - bubbleHeight, 0};
    }
    ShowWarning(*mission);
    ShowRewards(*mission);
}

// Without a selected bike the default view applies, so Play is shown. Play and the warning are
// always switched as opposites.
void MenuCareerManager::ShowWarning(const Mission& mission) {
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    const MissionWarningView view = bike ? MissionWarningFor(mission, *bike) : MissionWarningView{};
    SetActive(btnPlay, !view.shown);
    SetActive(panelMissionWarning, view.shown);
    if (!view.shown) return;
    SetActive(btnMissionWarningGarage, view.garageButton);
    SetActive(btnMissionWarningUpgrade, !view.garageButton);
    SetActive(lblMissionWarningOrange, !view.hard);
    SetActive(lblMissionWarningRed, view.hard);
    if (btnMissionWarningNext) btnMissionWarningNext->SetIsEnabled(!view.hard);
    SetText(lblMissionWarningDescription, LanguageHelper::GetTextFromKey(view.textKey));
}

// Repeats the hard check, so a hard mission cannot reach Play this way. The dismissal is not
// stored: the next ShowWarning, for instance after picking another pin, works the warning out
// afresh.
void MenuCareerManager::OnMissionWarningNextClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    const Mission* mission = Missions() ? Missions()->GetSelectedMission() : nullptr;
    if (!mission || mission->IsHard()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    SetActive(panelMissionWarning, false);
    SetActive(btnPlay, true);
}

void MenuCareerManager::ShowRewards(const Mission& mission) {
    SetText(lblCareerInfoCashMission, MissionManager::GetMissionDescription(mission));
    SetText(lblCareerInfoGoldMission, MissionManager::GetMissionBonusDescription(mission));
    SetText(lblCareerInfoCashValue, Utility::IntToStr(mission.GetCashReward()));
    SetText(lblCareerInfoGoldValue, Utility::IntToStr(mission.GetGoldReward()));
    // Needs the cash text set above. The icon sits 30 past the right edge of a centred label: x
    // 100 and width 60 give 100 + 30 + 30 = 160.
    if (imgCash && lblCareerInfoCashValue)
        imgCash->transform().localPosition.x = lblCareerInfoCashValue->transform().localPosition.x +
                                               lblCareerInfoCashValue->printedSize().x * 0.5f + 30;
    // With the star earned, the gold row is greyed, struck through and ticked. Both cases are
    // written each time, because the same widgets serve the next mission picked.
    const bool starred = mission.missionState == MissionState::CompletedWithStar;
    const engine::Color tint = starred ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color::White();
    if (imgGold) imgGold->color = tint;
    if (lblCareerInfoGoldMission) lblCareerInfoGoldMission->color = tint;
    if (lblCareerInfoGoldValue) lblCareerInfoGoldValue->color = tint;
    if (lblBonus) lblBonus->color = tint;
    const float starWidth = lblCareerInfoGoldMission ? lblCareerInfoGoldMission->printedSize().x : 0;
    if (imgLine1) {
        imgLine1->gameObject().SetActive(starred);
        imgLine1->size.x = starWidth + 10;
    }
    if (imgLine2) imgLine2->gameObject().SetActive(starred);
    if (imgTick) {
        imgTick->gameObject().SetActive(starred);
        // Beside the struck-through text, which is centred on its own place in the panel.
        const float textX =
            lblCareerInfoGoldMission ? lblCareerInfoGoldMission->transform().localPosition.x : 0;
        // Half the text width reaches its right end, then comes a gap of 35: text centred at 0 and
        // 200 wide puts the tick at 135.
        imgTick->transform().localPosition.x = textX + starWidth * 0.5f + 35;
    }
    if (imgBonusLine) {
        imgBonusLine->gameObject().SetActive(starred);
        if (lblBonus) imgBonusLine->size.x = lblBonus->printedSize().x + 10;
    }
    if (bonusGlow) bonusGlow->gameObject().SetActive(!starred);
}

void MenuCareerManager::ScrollToSelectedPin() {
    engine::GameObject* pin = SelectedPin();
    const int world = Missions() ? std::clamp(Missions()->selectedWorldIndex, 0, 1) : 0;
    engine::GameObject* panel = scrollViewPanel[world].Get();
    if (!pin || !panel || !panel->parent()) return;
    // Where the pin sits inside the scrolled content, with the content at rest.
    const engine::Vec3 inPanel = panel->transform().InverseTransformPoint(pin->transform().position());
    // The negated position would bring the pin to the centre; the clamp stops at the map's edge. A
    // pin at x 600 with a limit of 400 gives -400, leaving it 200 right of centre.
    engine::Vec3 offset{-inPanel.x, -inPanel.y, 0};
    offset.x = std::clamp(offset.x, -widthDiff[world], widthDiff[world]);
    offset.y = std::clamp(offset.y, -heightDiff[world], heightDiff[world]);
    // Aims from the rest position, not the current one, so repeated calls do not add up.
    engine::SpringPanel::Begin(*panel, scrollRest[world] + offset, 6);
}

void MenuCareerManager::OnMissionPinClicked(engine::GameObject& pin) {
    MissionManager* missions = Missions();
    // The mission comes from the object's name and counts from 1, so a pin's name must agree with
    // its place in missionPins.
    const auto number = ParseMissionPinNumber(pin.name);
    if (!missions || !number) return;
    const auto& pins = ActivePins();
    if (*number > static_cast<int>(pins.size())) return;
    // A click on the pin already selected changes nothing, so its grow tween and the scroll are
    // not restarted.
    if (*number == missions->selectedMissionIndex + 1) return;
    StopTweenForSelectedMissionPin();
    missions->selectedMissionIndex = *number - 1;
    StartTweenForSelectedMissionPin();
    ActivatePinBg();
    AdjustSelectedMissionGUI();
    ScrollToSelectedPin();
}

void MenuCareerManager::OnWorldClicked(int world) {
    MissionManager* missions = Missions();
    if (!MenuGlobals.IsButtonsReady() || !missions || world < 0 || world > 1) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    StopTweenForSelectedMissionPin();
    missions->selectedWorldIndex = world;
    // A negative result becomes 0, the world's first mission.
    missions->selectedMissionIndex = std::max(0, missions->GetLastAvailableMissionForWorld(world));
    UpdateCareerGUI();
}

void MenuCareerManager::OnCareerHelpButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    // Saved as soon as the panel is opened, without waiting for it to be closed.
    PlayerStats.everOpenedCareerHelpMenu = true;
    SaveManager::SavePlayerActions();
    MenuGlobals.isModalBackgroundLevel1Active = true;
    MoveIn(panelCareerHelpTweener, 0, true);
    MenuGlobals.isCareerHelpActive = true;
}

void MenuCareerManager::OnCareerHelpCloseClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    // Undoes both flags set on opening; they must change together with the panel.
    MenuGlobals.isModalBackgroundLevel1Active = false;
    MoveOut(panelCareerHelpTweener);
    MenuGlobals.isCareerHelpActive = false;
}

void MenuCareerManager::ProbeFields(ProbeFieldSink& sink) const {
    const MissionManager* missions = MissionManager::Find();
    // Reports -1 for both indices when no MissionManager exists.
    sink("selectedWorldIndex", missions ? missions->selectedWorldIndex : -1);
    sink("selectedMissionIndex", missions ? missions->selectedMissionIndex : -1);
    sink("isWarningShown", IsActive(panelMissionWarning));
}
