// The career map: the two worlds as scrollable map pictures with one pin per mission showing the
// mission's state, the selected mission's bubble (number, best score, power advice) and rewards
// panel, the weak-bike warning with its ways to the garage, and the career help panel. Picking a
// mission puts its place, road kind and time of day into the ride selection (unsaved), so Play
// rides it.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Sprite;
class Widget;
}  // namespace engine
class Mission;
class MotorProperties;
class MenuItemMover;
class MenuItemTweener;
class MenuItemAlpha;

// What the warning shows for a mission on the selected bike.
struct MissionWarningView {
    bool shown = false;         // also hides the Play button
    bool garageButton = false;  // another bike, instead of upgrading this one
    bool hard = false;          // red headline, Next disabled; else orange, Next enabled
    std::string textKey;  // "UpgradeRecommended", "UpgradeNeeded", "NewBikeRecommended", "NewBikeNeeded"
};
MissionWarningView MissionWarningFor(const Mission& mission, const MotorProperties& bike);

class MenuCareerManager : public SceneSingleton<MenuCareerManager>, public ProbedComponent {
  public:
    template <class T>
    using H = engine::Handle<T>;

    engine::Color pinBgEasyColor{0.36f, 0.78f, 0.2f, 1}, pinBgNormalColor{1, 0.6f, 0.1f, 1},
        pinBgHardColor{0.92f, 0.2f, 0.16f, 1}, pinBgCompletedColor{0.25f, 0.6f, 1, 1};
    H<engine::Sprite> pinBg;
    H<engine::GameObject> panelMissionInfo;
    H<engine::Sprite> imgMissionInfoBg;
    H<engine::Label> lblMissionInfoHeader, lblMissionInfoHighestScoreValue;
    H<engine::GameObject> lblMissionInfoHighestScoreHeader, imgMissionImfoSeparator;
    H<engine::GameObject> panelPowerInfoObj;
    H<engine::Sprite> imgPowerInfoBg;
    H<engine::Label> lblPowerInfo;
    H<engine::Widget> scrollViewContainer;
    std::array<H<engine::GameObject>, 2> scrollViewPanel;  // W0, W1
    std::array<H<engine::Widget>, 2> worldMap;
    std::array<H<engine::GameObject>, 2> imgWorldSelection;
    std::array<float, 2> widthDiff{0, 0}, heightDiff{0, 0};
    // Where each scroll panel stands unscrolled.
    std::array<engine::Vec3, 2> scrollRest{};
    H<engine::GameObject> btnPlay;
    H<engine::GameObject> panelMissionWarning, btnMissionWarningUpgrade, btnMissionWarningGarage;
    H<engine::Button> btnMissionWarningNext;
    H<engine::GameObject> lblMissionWarningOrange, lblMissionWarningRed;
    H<engine::Label> lblMissionWarningDescription;
    H<MenuItemMover> btnInfoToGarageMover, btnCareerHelpMover;
    H<MenuItemTweener> panelCareerHelpTweener;
    H<MenuItemAlpha> panelCareerInfoAlpha;
    H<engine::Label> lblCareerInfoCashMission, lblCareerInfoGoldMission, lblCareerInfoCashValue,
        lblCareerInfoGoldValue, lblBonus;
    H<engine::Sprite> imgGold, imgTick, imgLine1, imgLine2, bonusGlow, imgBonusLine;
    H<engine::GameObject> imgCash;
    std::array<std::vector<H<engine::Button>>, 2> missionPins;  // per world, in mission order
    bool careerMenuInitialized = false;

    void Start() override;
    void FixedUpdate() override;
    void InitializeCareerMenu();
    void OnCareerPanelActivated();
    void OnCareerPanelDeactivated();
    void UpdateCareerGUI();
    void OnMissionPinClicked(engine::GameObject& pin);
    void OnWorldClicked(int world);
    void OnCareerHelpButtonClicked();
    void OnCareerHelpCloseClicked();
    // The warning's Next on a Normal mission: the warning gives way to Play.
    void OnMissionWarningNextClicked();

    void ProbeFields(ProbeFieldSink& sink) const override;

  private:
    const std::vector<H<engine::Button>>& ActivePins() const;
    engine::GameObject* SelectedPin() const;
    void StartTweenForSelectedMissionPin();
    void StopTweenForSelectedMissionPin();
    void AdjustSelectedMissionGUI();
    void ShowRewards(const Mission& mission);
    void ShowWarning(const Mission& mission);
    void ScrollToSelectedPin();
    void ActivatePinBg();
};
