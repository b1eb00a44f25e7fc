// A profile with a value other than its load default in every field a profile group saves, for the
// tests that compare whole profiles and for the committed sample profile file.
#pragma once
#include <type_traits>

#include "SaveProfileFixture.h"

namespace save_profile_test {

// A value other than its load default for every field a profile group saves.
inline void ChangeEverySavedField() {
    // MotorManager must already exist with its bikes loaded. The counter starts at 1 and gives
    // each bike its own numbers: the third gets power 3, handling 4, braking 5 and decals 3, 13,
    // 23 and 33, so values swapped between bikes or fields show up in a comparison.
    int step = 0;
    for (const auto& handle : MotorManager::Instance()->motorProperties) {
        MotorProperties& bike = *handle.Get();
        ++step;
        // Every bike is owned except the one with id 1.
        bike.isOwned = bike.uniqueId != 1;
        bike.powerUpgradeCur = step;
        bike.handlingUpgradeCur = step + 1;
        bike.brakingUpgradeCur = step + 2;
        // Only the first part follows the bike: 0.5 for the first, 1.0 for the second, 1.5 for the
        // third.
        bike.selectedColorThumbPosition = {0.5f * static_cast<float>(step), -1.0f, 0.75f};
        bike.decal1Index = step;
        bike.decal2Index = step + 10;
        bike.decal3Index = step + 20;
        bike.decal4Index = step + 30;
    }
    GameStateManager.selectedMotorIndex = 2;  // id 22, owned above

    engine::Localization::SetLanguage("English");

    // None of these four choices is its enum's value 0, so a field that was skipped and left at
    // zero would be noticed.
    GameStateManager.gameMode = GameMode::TimeTrial;
    GameStateManager.difficultyMode = DifficultyMode::TwoWay;
    GameStateManager.location = Location::Winter;
    GameStateManager.timeOfDay = TimeOfDay::Night;
    GameStateManager.trafficDensityForRelaxMode = 55;

    ControllerStates.steeringType = SteeringType::Gamepad;
    ControllerStates.throttleType = ThrottleType::Auto;
    ControllerStates.gearType = GearType::Manual;
    ControllerStates.detachBrakes = false;
    ControllerStates.invertControls = true;
    // 0.25 and -0.125 are exact in binary, so rounding cannot blur a comparison.
    ControllerStates.sensitivity = 0.25f;
    ControllerStates.calibrationOffset = -0.125f;

    // The audio manager must exist before this call, as the pointer is used without a check.
    AudioManager* audio = AudioManager::Instance();
    audio->SetMusicMute(true);
    audio->SetSfxMute(true);
    // The two volumes differ, so mixing up music and effects would be visible.
    audio->SetMusicVolume(0.3f);
    audio->SetSfxVolume(0.45f);
    Globals.driveOnLeft = true;
    Globals.showWeatherEffects = false;
    Globals.showBloodEffects = true;
    Globals.speedUnit = SpeedUnit::Mph;
    Globals.graphicsQuality = GraphicsQuality::High;  // the default at 720 pixels is Medium

    PlayerStats.lifetimeWatchedVideoCount = 17;
    PlayerStats.isDailyVideoAwardActive = false;
    // Differs from the daily bonus time set further down, so the two saved times cannot be
    // confused unnoticed.
    PlayerStats.timeForNextDailyVideoAward = LocalAt(1'700'000'000);
    PlayerStats.gamesPlayedAfterLastAd = 2;
    PlayerStats.lastPlayCountWhenMoreAppsClicked = 8;

    // The amounts are all different: cash 12345, gold 7, keys 3 and so on, which exposes a value
    // saved under the wrong name.
    PlayerStats.totalCash = 12345;
    PlayerStats.totalGold = 7;
    PlayerStats.totalKeys = 3;
    PlayerStats.extraLifeCount = 2;
    PlayerStats.experience = 4999;
    PlayerStats.level = 17;
    PlayerStats.localMaxScoreEndlessOneWay = 101;
    PlayerStats.localMaxScoreEndlessTwoWay = 202;
    PlayerStats.localMaxScoreTimeTrialOneWay = 303;
    PlayerStats.localMaxScoreTimeTrialTwoWay = 404;
    // Large but still within a signed 32-bit int, whose limit is 2147483647; a test that adds more
    // than 147483647 to it would need a wider type.
    PlayerStats.lifetimeCash = 2'000'000'000;
    PlayerStats.lifetimeGold = 600;
    PlayerStats.lifetimePlayCount = 9;
    PlayerStats.lifetimePlayTime = 3600;
    PlayerStats.lifetimeContinued = 4;
    // The fractions in these totals would be lost if the values passed through an integer on the
    // way.
    PlayerStats.lifetimeDistanceTraveled = 123.5f;
    PlayerStats.lifetimeOpposingLaneTimer = 3.25f;
    PlayerStats.lifetimeWheelieTimer = 7.75f;
    PlayerStats.lifetimeMaxSpeed = 301.5f;
    PlayerStats.lifetimeCrashes = 21;
    PlayerStats.lifetimeOvertakes = 1500;
    PlayerStats.lifetimePlayCountAboveMultistrada = 5;

    PlayerStats.hasAgreedTerms = true;

    PlayerStats.hasPermanentDoubleCash = true;
    PlayerStats.hasPermanentRemoveAds = true;
    PlayerStats.everConnectedToFacebook = true;
    PlayerStats.everLikedFacebook = true;
    PlayerStats.everFollowedInstagram = true;
    PlayerStats.everSubscribedYoutube = true;
    PlayerStats.everRatedMe = true;
    PlayerStats.everClickedRateMeButton = true;
    // The one flag in this group that is set to false, because a new holder starts with it true.
    PlayerStats.tryToConnectGPGSAtStart = false;
    PlayerStats.everOpenedProfileMenu = true;
    PlayerStats.everOpenedCareerHelpMenu = true;
    PlayerStats.everSavedToCloud = true;
    PlayerStats.hasReceivedStarterKitRewards = true;
    PlayerStats.hasReceivedHolidayKitRewards = true;
    PlayerStats.hasReceivedPremiumKitRewards = true;
    PlayerStats.hasReceivedBestofKitRewards = true;
    PlayerStats.hasReceivedCashPromRewards = true;
    PlayerStats.hasReceivedGoldPromRewards = true;
    PlayerStats.hasReceivedBikePromRewards = true;
    PlayerStats.nextDailyBonusTime = LocalAt(1'712'000'000);
    PlayerStats.lastTakenDailyBonusDay = 4;

    PlayerStats.everShownTutorialProfile = true;
    PlayerStats.everShownTutorialCloud = true;
    PlayerStats.everShownTutorialStarterKit = true;
    PlayerStats.everShownTutorialCashProm = true;
    PlayerStats.everShownTutorialGoldProm = true;
    PlayerStats.everShownTutorialBikeProm = true;
    PlayerStats.everShownTutorialPowerUpgradeOnMission = true;
    PlayerStats.everShownTutorialCareer = true;
    PlayerStats.everShownTutorialThrottle = true;
    PlayerStats.everShownTutorialBrake = true;
    PlayerStats.everShownTutorialTimeLeft = true;
    PlayerStats.everShownTutorialHighSpeed = true;
    PlayerStats.everShownTutorialWheelie = true;
    PlayerStats.everShownTutorialOvertake = true;

    Globals.selectedGloveIndex = 3;
    // Ten entries, one per glove. The selected index 3 is true here, so the profile wears a glove
    // it owns, and the mix of values shows whether the order is kept.
    Globals.gloveOwningList = {false, true, false, true, true, false, false, false, false, true};

    // Walking the fields sets each bool without naming it, so a flag added later is covered too.
    // Fields of other types, such as the level requirements, fail the type test and keep their
    // values.
    LockInfo.ForEachField([](const char*, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, bool>) field = true;
    });

    Globals.notificationDailyBonusId = 11;
    // 0 is a real id here and must not be mistaken for the unset value -9999.
    Globals.notificationGettingRustyId = 0;
    Globals.notificationMissedYouId = 33;

    PlayerStats.starterKitTime = 100.5f;
    // Zero here and -1 below are values a loader could take for missing; they have to come back as
    // they are and not turn into a default.
    PlayerStats.cashPromTime = 0;
    PlayerStats.goldPromTime = 300.75f;
    PlayerStats.bikePromTime = -1;
}

}  // namespace save_profile_test
