// The hub of the menu scene, on the object named "MenuManager" (the host calls it back by that
// name): the four-screen machine over MenuGlobals.menuMode (Garage with its home and garage
// views, GameMode, Location, Career), the start and share screens, the modal panels with the
// three dimmer levels, the back key, the hand-over from a finished ride, the balances and level,
// Next/Play and Back. The ride selection with its locks, unlocks, video offers, Relax density and
// the ride start is the same class (MenuManagerSelection.cpp, MenuManagerUnlocks.cpp), and so are
// the career map's shortcuts to the garage (MenuManagerCareer.cpp). Later screens are reached
// through `hooks`.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "core/Enums.h"
#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "menu/MenuHooks.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
class Button;
class Slider;
}  // namespace engine
class MenuItemMover;
class MenuItemTweener;
class MenuItemAlpha;

// The rewarded videos the menu asks for; a callback counts only for the one that is pending.
enum class VideoOffer { OneWay, TwoWay, Noon, Evening, Night, Cash, Gold };
inline constexpr int kVideoOfferCount = 7;

class MenuManager : public SceneSingleton<MenuManager>, public ProbedComponent {
  public:
    // The scene object's name, under which the host and the platform call the hub back.
    static constexpr const char* kHostObjectName = "MenuManager";
    template <class T>
    using H = engine::Handle<T>;

    // --- Play, back, avatar, balances
    H<engine::Button> btnPlay;
    H<engine::Label> lblPlay;
    H<MenuItemMover> panelPlayButtonMover;
    H<engine::Sprite> infoBackgroundBorder;
    H<engine::GameObject> btnPlayObj;
    H<MenuItemMover> btnBackMover, panelAvatarMover;
    H<engine::Label> lblAvatarName, lblAvatarLevel;
    H<engine::Slider> sldAvatarLevel;
    H<engine::Label> lblTotalCash, lblTotalGold;
    // --- start and share screens, top bars, home and garage views
    H<MenuItemTweener> panelStartScreenLeftTweener, panelStartScreenBottomTweener,
        panelStartScreenRightTweener;
    H<engine::GameObject> btnTouchToStartObj, lblTouchToStartObj, panelShareScreenButtons;
    H<engine::Label> lblTouchToStart;
    H<MenuItemTweener> panelTopTopTweener, panelTopLeftTweener, panelTopRightTweener;
    H<MenuItemTweener> panelMainBottomButtonsTweener;
    H<engine::Label> lblSocialButton;
    std::array<H<MenuItemTweener>, 5>
        garagePanels;  // right, left arrow, right arrow, top buttons, thumbnails
    // --- screens
    H<MenuItemTweener> panelGameModeTweener, panelLocationTweener, panelCareerTweener;
    H<MenuItemAlpha> panelDashedBackgroundAlpha;
    std::array<H<MenuItemTweener>, 3> rightInfoFrame;  // top, right, bottom
    H<MenuItemMover> panelDifficultyModeMover, panelDifficultyModeHighScoreMover, panelTimeOfDayMover;
    H<engine::GameObject> lblEveningCashBonusObj, lblNightCashBonusObj;
    // --- career shortcuts
    H<engine::Label> lblCareerPower;
    H<engine::GameObject> panelMissionWarning;
    engine::Color playButtonGreenColorDefault{0.32f, 0.62f, 0.1f, 1},
        playButtonGreenColorPressed{0.24f, 0.48f, 0.07f, 1};
    engine::Color playButtonOrangeColorDefault{1, 0.55f, 0.12f, 1},
        playButtonOrangeColorPressed{0.8f, 0.42f, 0.08f, 1};
    engine::Color playButtonRedColorDefault{0.86f, 0.18f, 0.14f, 1},
        playButtonRedColorPressed{0.66f, 0.12f, 0.1f, 1};
    // --- modal panels and dimmers
    H<MenuItemTweener> panelSettingsTweener, panelStoreTweener, panelGooglePlayTweener,
        panelTrafficDensityTweener;
    H<MenuItemTweener> panelExitTopTweener, panelExitBottomTweener;
    std::array<H<engine::GameObject>, 3> modalBackground;  // levels 1, 2, 3
    std::array<H<engine::Sprite>, 3> modalBackgroundScript;
    H<engine::GameObject> lblPleaseWaitObj;
    H<engine::GameObject> btnGooglePlaySignIn, btnGooglePlaySignOut;
    // --- the profile panel (MenuManagerProfile.cpp)
    H<MenuItemTweener> panelProfileTweener;
    H<engine::Label> lblProfileName;
    H<engine::GameObject> lblProfileHeaderTrans;
    H<engine::Label> lblProfilePlayCountValue, lblProfilePlayTimeValue, lblProfileTotalDistanceValue,
        lblProfileMaxSpeedValue, lblProfileAverageSpeedValue, lblProfileTotalOvertakesValue,
        lblProfileOpposingLaneValue, lblProfileWheelieValue, lblProfileTotalCrashesValue,
        lblProfileTotalContinueValue, lblProfileCashCollectedValue, lblProfileGoldCollectedValue,
        lblProfileGradeValue, lblProfileLevelValue;
    H<engine::Slider> sldProfileLevelRight, sldProfileLevelLeft;

    // --- ride selection widgets: per group the buttons' objects, labels, glow and selection marks
    std::array<H<engine::GameObject>, 4> gameModeButtons;  // Career, Endless, TimeTrial, Relax
    std::array<H<engine::Label>, 4> gameModeLabels;
    std::array<H<engine::GameObject>, 2> difficultyButtons;  // OneWay, TwoWay
    std::array<H<engine::Label>, 2> difficultyLabels;
    std::array<H<engine::GameObject>, 4> locationButtons;  // Highway, Desert, City, Winter
    std::array<H<engine::Label>, 4> locationLabels;
    std::array<H<engine::GameObject>, 3> timeOfDayButtons;  // Noon, Evening, Night
    std::array<H<engine::Label>, 3> timeOfDayLabels;
    H<engine::GameObject> imgGameModeGlowObj, imgGameModeSelectionObj, imgDifficultyModeGlowObj,
        imgDifficultyModeSelectionObj, imgLocationGlowObj, imgLocationSelectionObj, imgTimeOfDayGlowObj,
        imgTimeOfDaySelectionObj;
    // road-kind locks
    std::array<H<engine::GameObject>, 2> panelDifficultyLock;  // panelOneWayLock, panelTwoWayLock
    std::array<H<engine::Label>, 2> lblDifficultyLevelRequirement;
    // time-of-day locks
    std::array<H<engine::GameObject>, 3> panelTimeOfDayLock, timeOfDayBuyGroup, timeOfDayUnlockGroup;
    std::array<H<engine::Label>, 3> lblTimeOfDayPrice, lblTimeOfDayLevelRequirement;
    H<engine::Label> lblDifficultyModeHighScoreValue;
    // the five video offer panels: WayClicked, Twopanl, lockNoonClicked, lockEveningClicked, lockNightClicked
    std::array<H<engine::GameObject>, 5> offerPanels;
    H<engine::Label> lblTrafficDensityValue;
    H<engine::Slider> sldTrafficDensity;

    engine::Color selectionColor{1, 0.247f, 0, 1};

    // --- state
    bool firstUpdate = true;
    bool oldBtnPlayIsEnabled = true;
    bool oldIsCameraRotatorActive = true;
    float touchToStartLabelTimer = 0;
    bool forceOpenGarageAvailable = false;
    bool hasComeToGarageFromCareer = false;
    bool trafficDensityPanelOpened = false;
    // Offers shown and not yet answered, with what they were shown for.
    struct PendingVideo {
        GameMode mode = GameMode::Endless;
        Location location = Location::Highway;
    };
    std::array<std::optional<PendingVideo>, kVideoOfferCount> pendingVideos;

    MenuHooks hooks;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // --- screens and navigation
    void OnStartButtonClicked();
    void OnBackButtonClicked();
    void OnTouchToStartButtonClicked();
    void OnMainGarageButtonClicked();
    void OnShareScreenButtonClicked();
    void OnShareScreenCloseButtonClicked();
    void OpenGarage();
    void CloseGarage();
    void HandleBackKey();
    // --- panels of the home view
    void OnMainSettingsButtonClicked();
    void OnSettingsCloseButtonClicked();
    void OnMainStoreButtonClicked();
    void OnStoreCloseButtonClicked();
    void OnMainSocialButtonClicked();
    void OnSocialCloseButtonClicked();
    void OnMainMoreGamesButtonClicked();
    void OnExitPanelNoClicked();
    void OnExitPanelYesClicked();
    void OnGooglePlaySignInClicked();
    void OnGooglePlaySignOutClicked();
    void OnGooglePlayLeaderboardsClicked();
    void OnGooglePlayAchievementsClicked();
    void OnGooglePlayQuestsClicked();
    void OnAvatarInfoChanged();
    // The game-services sign-in's answers.
    void OnGPGSAuthSuccess();
    void OnGPGSAuthFail(const std::string& reason);
    // The GPGS message box's OK: the game-services app's store page.
    void OnGooglePlayGameServicesInspectClicked();
    void OnDownloadCorsanto();
    void OnDownloadPlumevast();
    void OnChangeLanguage();
    // --- the profile panel (MenuManagerProfile.cpp)
    void OnProfileButtonClicked();
    void OnProfileCloseClicked();
    void ShowNext();
    void StartExitPanel();
    // --- level, balances, gifts
    void UpdateLevelUI();
    void UpdateBalances();
    void AddCash();
    void AddGold();
    void GiftCash();
    void GiftGold();
    // Whether Play may be pressed for the screen and choice now.
    bool IsPlayAllowed() const;

    // --- ride selection (MenuManagerSelection.cpp)
    void HandleGameModeSelection();
    void HandleDifficultyModeSelection();
    void HandleDifficultyModeLock();
    bool IsOneWayAvailable() const;
    bool IsTwoWayAvailable() const;
    void HandleLocationSelection();
    void HandleTimeOfDaySelection();
    void HandleTimeOfDayLock();
    bool IsNoonAvailable() const;
    bool IsEveningAvailable() const;
    bool IsNightAvailable() const;
    void OnGameModeClicked(GameMode mode);
    void OnDifficultyClicked(DifficultyMode roadKind);
    void OnLocationClicked(Location location);
    void OnTimeOfDayClicked(TimeOfDay time);
    // --- unlocks, offers, density, ride start (MenuManagerUnlocks.cpp)
    void OnDifficultyModeUnlockClicked(DifficultyMode roadKind);
    void OnTimeOfDayBuyClicked(TimeOfDay time);
    void OnTimeOfDayUnlockClicked(TimeOfDay time);
    void OnVideoOfferWatchClicked(VideoOffer offer);
    void OnVideoOfferDeclineClicked(VideoOffer offer);
    // The host's answer: the video was watched.
    void OnVideoWatched(VideoOffer offer);
    void OpenTrafficDensityPanel();
    void OnTrafficDensitySliderValueChanged(float value);
    void OnTrafficDensityPlayClicked();
    void OnTrafficDensityCloseClicked();
    void PrepareToStartGame();
    // --- career shortcuts (MenuManagerCareer.cpp)
    void GoToGarageFromCareerMenu();
    void GoToGarageFromCareerMenuForUpgrade();
    void GoToGarageFromCareerMenuForNewBike();
    void UpdateCareerMissionPowerLabel();
    void UpdatePlayButtonColor();

    void ProbeFields(ProbeFieldSink& sink) const override;

  private:
    void ShowOffer(VideoOffer offer);
    void ShowSignedIn(bool signedIn);
    void RegisterHostCallbacks();
    void ApplyScreenMovers();
    void ApplyPlayEnabled();
    void UpdateDimmers(float dt);
    void ShowRightInfoBike();
    void MoveRightInfoFrame(bool in, float delay);
    void MoveGaragePanels(bool in, float delay);
    void SaveOfferTimers();
    void SetPlayCaptionNext(bool next);
    void OpenUpgradeTabLater();
    void OpenModal(H<MenuItemTweener> panel, bool& flag);
    void CloseModal(H<MenuItemTweener> panel, bool& flag);
    bool settingSliderFromCode_ = false;
    bool exitSequenceRunning_ = false;
};
