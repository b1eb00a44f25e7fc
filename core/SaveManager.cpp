#include "core/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "core/AudioManager.h"
#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/LockInfo.h"
#include "core/Mission.h"
#include "core/MotorProperties.h"
#include "core/PlayerStats.h"
#include "core/SaveConstants.h"
#include "core/SaveFields.h"
#include "core/SaveHelper.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Localization.h"

namespace {

using SC = SaveConstants;
using GS = GameStateManagerHolder;
using CS = ControllerStatesHolder;
using PS = PlayerStatsHolder;
using GL = GlobalsHolder;
using LI = LockInfoHolder;

// Every path of this edition sets the table's own language.
constexpr std::string_view kDefaultLanguage = "Chinese";
constexpr float kOfferSeconds = 10800;

// What the saved numbers can mean; anything else in a profile loads as the field's default.
constexpr auto kCount = AtLeast(0);             // balances, counters, scores, bought steps
constexpr auto kAmount = AtLeast(0.0f);         // distances, times and speeds added up
constexpr auto kUnitRange = Within(0.0f, 1.0f);  // sliders: sensitivity, volumes
// An offer counts down from its full time and may end a little below 0.
constexpr auto kOfferTimeRange = Within(-std::numeric_limits<float>::max(), kOfferSeconds);
// The Relax traffic slider's percent.
constexpr auto kTrafficDensityRange = Within(0, 100);

constexpr auto kSelectionFields =
    std::make_tuple(SaveField{SC::lastSelectedGameMode, &GS::gameMode, GameMode::Career},
                    SaveField{SC::lastSelectedDifficultyMode, &GS::difficultyMode, DifficultyMode::OneWay},
                    SaveField{SC::lastSelectedLocation, &GS::location, Location::Highway},
                    SaveField{SC::lastSelectedTimeOfDay, &GS::timeOfDay, TimeOfDay::Noon});

constexpr auto kControllerFields =
    std::make_tuple(SaveField{SC::steeringType, &CS::steeringType, SteeringType::Tilt},
                    SaveField{SC::throttleType, &CS::throttleType, ThrottleType::Manual},
                    SaveField{SC::gearType, &CS::gearType, GearType::Auto},
                    SaveField{SC::detachBrakes, &CS::detachBrakes, true},
                    SaveField{SC::invertControls, &CS::invertControls, false},
                    SaveField{SC::sensitivity, &CS::sensitivity, 0.5f, kUnitRange},
                    SaveField{SC::calibrationOffset, &CS::calibrationOffset, 0.0f, Within(-1.0f, 1.0f)});

constexpr auto kSettingsFlagFields =
    std::make_tuple(SaveField{SC::driveOnLeft, &GL::driveOnLeft, false},
                    SaveField{SC::showWeatherEffects, &GL::showWeatherEffects, true},
                    SaveField{SC::showBloodEffects, &GL::showBloodEffects, false});

constexpr auto kAdStatsFields =
    std::make_tuple(SaveField{SC::lifetimeWatchedVideoCount, &PS::lifetimeWatchedVideoCount, 0, kCount},
                    SaveField{SC::isDailyVideoAwardActive, &PS::isDailyVideoAwardActive, true});
constexpr auto kAdStatsCounterFields = std::make_tuple(
    SaveField{SC::gamesPlayedAfterLastAd, &PS::gamesPlayedAfterLastAd, 0, kCount},
    SaveField{SC::lastPlayCountWhenMoreAppsClicked, &PS::lastPlayCountWhenMoreAppsClicked, 0, kCount});

constexpr auto kPlayerStatsFields = std::make_tuple(
    SaveField{SC::totalCash, &PS::totalCash, 0, kCount}, SaveField{SC::totalGold, &PS::totalGold, 0, kCount},
    SaveField{SC::totalKeys, &PS::totalKeys, 0, kCount}, SaveField{SC::extraLifeCount, &PS::extraLifeCount, 0, kCount},
    SaveField{SC::experience, &PS::experience, 0, kCount}, SaveField{SC::level, &PS::level, 1, AtLeast(1)},
    SaveField{SC::localMaxScoreEndlessOneWay, &PS::localMaxScoreEndlessOneWay, 0, kCount},
    SaveField{SC::localMaxScoreEndlessTwoWay, &PS::localMaxScoreEndlessTwoWay, 0, kCount},
    SaveField{SC::localMaxScoreTimeTrialOneWay, &PS::localMaxScoreTimeTrialOneWay, 0, kCount},
    SaveField{SC::localMaxScoreTimeTrialTwoWay, &PS::localMaxScoreTimeTrialTwoWay, 0, kCount},
    SaveField{SC::lifetimeCash, &PS::lifetimeCash, 0, kCount}, SaveField{SC::lifetimeGold, &PS::lifetimeGold, 0, kCount},
    SaveField{SC::lifetimePlayCount, &PS::lifetimePlayCount, 0, kCount},
    SaveField{SC::lifetimePlayTime, &PS::lifetimePlayTime, 0, kCount},
    SaveField{SC::lifetimeContinued, &PS::lifetimeContinued, 0, kCount},
    SaveField{SC::lifetimeDistanceTraveled, &PS::lifetimeDistanceTraveled, 0.0f, kAmount},
    SaveField{SC::lifetimeOpposingLaneTimer, &PS::lifetimeOpposingLaneTimer, 0.0f, kAmount},
    SaveField{SC::lifetimeWheelieTimer, &PS::lifetimeWheelieTimer, 0.0f, kAmount},
    SaveField{SC::lifetimeMaxSpeed, &PS::lifetimeMaxSpeed, 0.0f, kAmount},
    SaveField{SC::lifetimeCrashes, &PS::lifetimeCrashes, 0, kCount},
    SaveField{SC::lifetimeOvertakes, &PS::lifetimeOvertakes, 0, kCount},
    SaveField{SC::lifetimePlayCountAboveMultistrada, &PS::lifetimePlayCountAboveMultistrada, 0, kCount});
static_assert(std::tuple_size_v<decltype(kPlayerStatsFields)> == 22);

constexpr auto kTermsFields = std::make_tuple(SaveField{SC::hasAgreedTerms, &PS::hasAgreedTerms, false});

constexpr auto kPlayerActionFlagFields =
    std::make_tuple(SaveField{SC::hasPermanentDoubleCash, &PS::hasPermanentDoubleCash, false},
                    SaveField{SC::hasPermanentRemoveAds, &PS::hasPermanentRemoveAds, false},
                    SaveField{SC::everConnectedToFacebook, &PS::everConnectedToFacebook, false},
                    SaveField{SC::everLikedFacebook, &PS::everLikedFacebook, false},
                    SaveField{SC::everFollowedInstagram, &PS::everFollowedInstagram, false},
                    SaveField{SC::everSubscribedYoutube, &PS::everSubscribedYoutube, false},
                    SaveField{SC::everRatedMe, &PS::everRatedMe, false},
                    SaveField{SC::everClickedRateMeButton, &PS::everClickedRateMeButton, false},
                    SaveField{SC::tryToConnectGPGSAtStart, &PS::tryToConnectGPGSAtStart, true},
                    SaveField{SC::everOpenedProfileMenu, &PS::everOpenedProfileMenu, false},
                    SaveField{SC::everOpenedCareerHelpMenu, &PS::everOpenedCareerHelpMenu, false},
                    SaveField{SC::everSavedToCloud, &PS::everSavedToCloud, false},
                    SaveField{SC::hasReceivedStarterKitRewards, &PS::hasReceivedStarterKitRewards, false},
                    SaveField{SC::hasReceivedHolidayKitRewards, &PS::hasReceivedHolidayKitRewards, false},
                    SaveField{SC::hasReceivedPremiumKitRewards, &PS::hasReceivedPremiumKitRewards, false},
                    SaveField{SC::hasReceivedBestofKitRewards, &PS::hasReceivedBestofKitRewards, false},
                    SaveField{SC::hasReceivedCashPromRewards, &PS::hasReceivedCashPromRewards, false},
                    SaveField{SC::hasReceivedGoldPromRewards, &PS::hasReceivedGoldPromRewards, false},
                    SaveField{SC::hasReceivedBikePromRewards, &PS::hasReceivedBikePromRewards, false});
constexpr auto kDailyBonusDayFields =
    std::make_tuple(SaveField{SC::lastTakenDailyBonusDay, &PS::lastTakenDailyBonusDay, 0, kCount});

constexpr auto kTutorialFields = std::make_tuple(
    SaveField{SC::everShownTutorialProfile, &PS::everShownTutorialProfile, false},
    SaveField{SC::everShownTutorialCloud, &PS::everShownTutorialCloud, false},
    SaveField{SC::everShownTutorialStarterKit, &PS::everShownTutorialStarterKit, false},
    SaveField{SC::everShownTutorialCashProm, &PS::everShownTutorialCashProm, false},
    SaveField{SC::everShownTutorialGoldProm, &PS::everShownTutorialGoldProm, false},
    SaveField{SC::everShownTutorialBikeProm, &PS::everShownTutorialBikeProm, false},
    SaveField{SC::everShownTutorialPowerUpgradeOnMission, &PS::everShownTutorialPowerUpgradeOnMission, false},
    SaveField{SC::everShownTutorialCareer, &PS::everShownTutorialCareer, false},
    SaveField{SC::everShownTutorialThrottle, &PS::everShownTutorialThrottle, false},
    SaveField{SC::everShownTutorialBrake, &PS::everShownTutorialBrake, false},
    SaveField{SC::everShownTutorialTimeLeft, &PS::everShownTutorialTimeLeft, false},
    SaveField{SC::everShownTutorialHighSpeed, &PS::everShownTutorialHighSpeed, false},
    SaveField{SC::everShownTutorialWheelie, &PS::everShownTutorialWheelie, false},
    SaveField{SC::everShownTutorialOvertake, &PS::everShownTutorialOvertake, false});

constexpr auto kNotificationFields =
    std::make_tuple(SaveField{SC::notificationDailyBonusId, &GL::notificationDailyBonusId, -9999},
                    SaveField{SC::notificationGettingRustyId, &GL::notificationGettingRustyId, -9999},
                    SaveField{SC::notificationMissedYouId, &GL::notificationMissedYouId, -9999});

constexpr auto kStarterKitFields =
    std::make_tuple(SaveField{SC::starterKitTime, &PS::starterKitTime, kOfferSeconds, kOfferTimeRange});
constexpr auto kCashPromFields =
    std::make_tuple(SaveField{SC::cashPromTime, &PS::cashPromTime, kOfferSeconds, kOfferTimeRange});
constexpr auto kGoldPromFields =
    std::make_tuple(SaveField{SC::goldPromTime, &PS::goldPromTime, kOfferSeconds, kOfferTimeRange});
constexpr auto kBikePromFields =
    std::make_tuple(SaveField{SC::bikePromTime, &PS::bikePromTime, kOfferSeconds, kOfferTimeRange});

constexpr auto kLockInfoFields =
    std::make_tuple(SaveField{SC::endlessOneWayLevelOwned, &LI::endlessOneWayLevelOwned, false},
                    SaveField{SC::endlessTwoWayLevelOwned, &LI::endlessTwoWayLevelOwned, false},
                    SaveField{SC::timeTrialOneWayLevelOwned, &LI::timeTrialOneWayLevelOwned, false},
                    SaveField{SC::timeTrialTwoWayLevelOwned, &LI::timeTrialTwoWayLevelOwned, false},
                    SaveField{SC::relaxOneWayLevelOwned, &LI::relaxOneWayLevelOwned, false},
                    SaveField{SC::relaxTwoWayLevelOwned, &LI::relaxTwoWayLevelOwned, false},
                    SaveField{SC::highwayEveningOwned, &LI::highwayEveningOwned, false},
                    SaveField{SC::highwayNightOwned, &LI::highwayNightOwned, false},
                    SaveField{SC::desertNoonOwned, &LI::desertNoonOwned, false},
                    SaveField{SC::desertEveningOwned, &LI::desertEveningOwned, false},
                    SaveField{SC::desertNightOwned, &LI::desertNightOwned, false},
                    SaveField{SC::cityNoonOwned, &LI::cityNoonOwned, false},
                    SaveField{SC::cityEveningOwned, &LI::cityEveningOwned, false},
                    SaveField{SC::cityNightOwned, &LI::cityNightOwned, false},
                    SaveField{SC::winterNoonOwned, &LI::winterNoonOwned, false},
                    SaveField{SC::winterEveningOwned, &LI::winterEveningOwned, false},
                    SaveField{SC::winterNightOwned, &LI::winterNightOwned, false});
static_assert(std::tuple_size_v<decltype(kLockInfoFields)> == 17);

GraphicsQuality GraphicsQualityForScreenHeight(int heightPixels) {
    if (heightPixels >= 1080) return GraphicsQuality::High;
    if (heightPixels >= 500) return GraphicsQuality::Medium;
    return GraphicsQuality::Low;
}

// Today at 03:00 on the game's clock: the default of the daily clocks.
engine::DateTime TodayAtThree() {
    const engine::DateTime now = engine::DateTime::Now();
    const int64_t midnight = now.Ticks() - now.Ticks() % engine::DateTime::kTicksPerDay;
    return engine::DateTime(midnight, now.Kind()).AddHours(3);
}

}  // namespace

void SaveManager::LoadLanguage() {
    if (SaveHelper::HasKey(SC::language)) {
        engine::Localization::SetLanguage(SaveHelper::LoadString(SC::language, kDefaultLanguage));
        return;
    }
    // A first start ignores the device's language.
    engine::Localization::SetLanguage(kDefaultLanguage);
    SaveLanguage();
}

void SaveManager::SaveLanguage() { SaveHelper::SaveString(SC::language, engine::Localization::Language()); }

void SaveManager::LoadSelections() { LoadFields(GameStateManager, kSelectionFields); }
void SaveManager::SaveSelections() { SaveFields(GameStateManager, kSelectionFields); }

void SaveManager::LoadControllerStates() { LoadFields(ControllerStates, kControllerFields); }
void SaveManager::SaveControllerStates() { SaveFields(ControllerStates, kControllerFields); }

void SaveManager::LoadSettings() {
    AudioManager* audio = AudioManager::Instance();
    audio->SetMusicMute(SaveHelper::LoadBool(SC::musicMute, false));
    audio->SetSfxMute(SaveHelper::LoadBool(SC::sfxMute, false));
    audio->SetMusicVolume(save_fields::LoadValue(SC::musicVolume, 0.7f, kUnitRange));
    audio->SetSfxVolume(save_fields::LoadValue(SC::sfxVolume, 0.7f, kUnitRange));
    LoadFields(Globals, kSettingsFlagFields);
    GameStateManager.trafficDensityForRelaxMode =
        save_fields::LoadValue(SC::trafficDensityForRelaxMode, 30, kTrafficDensityRange);
    Globals.speedUnit = save_fields::LoadValue(SC::speedUnit, SpeedUnit::Kmh);
    Globals.graphicsQuality =
        save_fields::LoadValue(SC::graphics, GraphicsQualityForScreenHeight(engine::Screen::height));
    Globals.AdjustGraphicsQuality();
}

void SaveManager::SaveSettings() {
    const AudioManager* audio = AudioManager::Instance();
    SaveHelper::SaveBool(SC::musicMute, audio->MusicMute());
    SaveHelper::SaveBool(SC::sfxMute, audio->SfxMute());
    SaveHelper::SaveFloat(SC::musicVolume, audio->MusicVolume());
    SaveHelper::SaveFloat(SC::sfxVolume, audio->SfxVolume());
    SaveFields(Globals, kSettingsFlagFields);
    save_fields::SaveValue(SC::graphics, Globals.graphicsQuality);
    save_fields::SaveValue(SC::speedUnit, Globals.speedUnit);
    SaveHelper::SaveInt(SC::trafficDensityForRelaxMode, GameStateManager.trafficDensityForRelaxMode);
}

void SaveManager::LoadAdStats() {
    LoadFields(PlayerStats, kAdStatsFields);
    PlayerStats.timeForNextDailyVideoAward =
        SaveHelper::LoadDateTime(SC::timeForNextDailyVideoAward, TodayAtThree());
    LoadFields(PlayerStats, kAdStatsCounterFields);
}

void SaveManager::SaveAdStats() {
    SaveFields(PlayerStats, kAdStatsFields);
    SaveHelper::SaveDateTime(SC::timeForNextDailyVideoAward, PlayerStats.timeForNextDailyVideoAward);
    SaveFields(PlayerStats, kAdStatsCounterFields);
}

void SaveManager::LoadPlayerStats() {
    LoadFields(PlayerStats, kPlayerStatsFields);
    const engine::DateTime now = engine::DateTime::Now();
    if (PlayerStats.lifetimePlayCount != 0) {
        PlayerStats.firstTimeTheGameOpened = SaveHelper::LoadDateTime(SC::firstTimeTheGameOpened, now);
    } else {
        // Until the first ride is counted, every start counts as the first launch.
        PlayerStats.firstTimeTheGameOpened = now;
        SaveHelper::SaveDateTime(SC::firstTimeTheGameOpened, now);
    }
}

void SaveManager::SavePlayerStats() { SaveFields(PlayerStats, kPlayerStatsFields); }

void SaveManager::LoadPlayerTerms() { LoadFields(PlayerStats, kTermsFields); }
void SaveManager::SavePlayerTerms() { SaveFields(PlayerStats, kTermsFields); }

void SaveManager::LoadPlayerActions() {
    LoadFields(PlayerStats, kPlayerActionFlagFields);
    PlayerStats.nextDailyBonusTime = SaveHelper::LoadDateTime(SC::nextDailyBonusTime, TodayAtThree());
    LoadFields(PlayerStats, kDailyBonusDayFields);
}

void SaveManager::SavePlayerActions() {
    SaveFields(PlayerStats, kPlayerActionFlagFields);
    SaveHelper::SaveDateTime(SC::nextDailyBonusTime, PlayerStats.nextDailyBonusTime);
    SaveFields(PlayerStats, kDailyBonusDayFields);
}

void SaveManager::LoadTutorials() { LoadFields(PlayerStats, kTutorialFields); }
void SaveManager::SaveTutorials() { SaveFields(PlayerStats, kTutorialFields); }

void SaveManager::LoadMotorProperties(MotorProperties& bike) {
    const int id = bike.uniqueId;
    const auto count = [id](std::string_view key, int defaultValue) {
        return save_fields::LoadValue(SC::KeyForBike(key, id), defaultValue, kCount);
    };
    bike.isOwned = SaveHelper::LoadBool(SC::KeyForBike(SC::motorIsOwned, id), bike.isOwned);
    bike.powerUpgradeCur = count(SC::motorPowerUpgradeCur, bike.powerUpgradeCur);
    bike.handlingUpgradeCur = count(SC::motorHandlingUpgradeCur, bike.handlingUpgradeCur);
    bike.brakingUpgradeCur = count(SC::motorBrakingUpgradeCur, bike.brakingUpgradeCur);
    const engine::Vec3& factory = bike.defaultColorThumbPosition;
    engine::Vec3 paint = SaveHelper::LoadVec3(SC::KeyForBike(SC::motorSelectedColorThumbPosition, id), factory.x,
                                              factory.y, factory.z);
    // A picker position has to be somewhere.
    if (!std::isfinite(paint.x)) paint.x = factory.x;
    if (!std::isfinite(paint.y)) paint.y = factory.y;
    if (!std::isfinite(paint.z)) paint.z = factory.z;
    bike.selectedColorThumbPosition = paint;
    bike.decal1Index = count(SC::motorDecal1, 0);
    bike.decal2Index = count(SC::motorDecal2, 0);
    bike.decal3Index = count(SC::motorDecal3, 0);
    bike.decal4Index = count(SC::motorDecal4, 0);
}

void SaveManager::SaveMotorProperties(const MotorProperties& bike) {
    const int id = bike.uniqueId;
    SaveHelper::SaveBool(SC::KeyForBike(SC::motorIsOwned, id), bike.isOwned);
    SaveHelper::SaveInt(SC::KeyForBike(SC::motorPowerUpgradeCur, id), bike.powerUpgradeCur);
    SaveHelper::SaveInt(SC::KeyForBike(SC::motorHandlingUpgradeCur, id), bike.handlingUpgradeCur);
    SaveHelper::SaveInt(SC::KeyForBike(SC::motorBrakingUpgradeCur, id), bike.brakingUpgradeCur);
    const engine::Vec3& paint = bike.selectedColorThumbPosition;
    SaveHelper::SaveVec3(SC::KeyForBike(SC::motorSelectedColorThumbPosition, id), paint.x, paint.y, paint.z);
    SaveHelper::SaveInt(SC::KeyForBike(SC::motorDecal1, id), bike.decal1Index);
    SaveHelper::SaveInt(SC::KeyForBike(SC::motorDecal2, id), bike.decal2Index);
    SaveHelper::SaveInt(SC::KeyForBike(SC::motorDecal3, id), bike.decal3Index);
    SaveHelper::SaveInt(SC::KeyForBike(SC::motorDecal4, id), bike.decal4Index);
}

void SaveManager::LoadMission(Mission& mission, int worldIndex, int missionIndex) {
    mission.missionState = save_fields::LoadValue(SC::KeyForMission(SC::mission, worldIndex, missionIndex),
                                                  MissionState::LockedHard);
    mission.highestScore =
        save_fields::LoadValue(SC::KeyForMission(SC::missionScore, worldIndex, missionIndex), 0, kCount);
}

void SaveManager::SaveMission(const Mission& mission, int worldIndex, int missionIndex) {
    save_fields::SaveValue(SC::KeyForMission(SC::mission, worldIndex, missionIndex), mission.missionState);
    SaveHelper::SaveInt(SC::KeyForMission(SC::missionScore, worldIndex, missionIndex), mission.highestScore);
}

bool SaveManager::LoadMissionsEverSaved(int worldIndex) {
    return SaveHelper::LoadBool(SC::KeyForWorld(SC::missionsEverSaved, worldIndex), false);
}

void SaveManager::SaveMissionsEverSaved(int worldIndex) {
    SaveHelper::SaveBool(SC::KeyForWorld(SC::missionsEverSaved, worldIndex), true);
}

void SaveManager::LoadGloves() {
    const int count = std::max(Globals.gloveCount, 0);
    const int selected = SaveHelper::LoadInt(SC::selectedGloveId, 0);
    // A glove number outside the list would index past it later.
    Globals.selectedGloveIndex = selected >= 0 && selected < count ? selected : 0;
    // The start-up fills the list first; a shorter one grows rather than being written past.
    if (static_cast<int>(Globals.gloveOwningList.size()) < count)
        Globals.gloveOwningList.resize(count, false);
    for (int i = 0; i < count; ++i) {
        Globals.gloveOwningList[i] = SaveHelper::LoadBool(SC::KeyForGlove(SC::gloveIsOwned, i), i == 0);
    }
}

void SaveManager::SaveGloves() {
    SaveHelper::SaveInt(SC::selectedGloveId, Globals.selectedGloveIndex);
    const int count = std::min(Globals.gloveCount, static_cast<int>(Globals.gloveOwningList.size()));
    for (int i = 0; i < count; ++i) {
        SaveHelper::SaveBool(SC::KeyForGlove(SC::gloveIsOwned, i), Globals.gloveOwningList[i]);
    }
}

void SaveManager::LoadLockInfo() { LoadFields(LockInfo, kLockInfoFields); }
void SaveManager::SaveLockInfo() { SaveFields(LockInfo, kLockInfoFields); }

void SaveManager::LoadNotificationIds() { LoadFields(Globals, kNotificationFields); }
void SaveManager::SaveNotificationIds() { SaveFields(Globals, kNotificationFields); }

void SaveManager::LoadStarterKitTime() { LoadFields(PlayerStats, kStarterKitFields); }
void SaveManager::SaveStarterKitTime() { SaveFields(PlayerStats, kStarterKitFields); }
void SaveManager::LoadCashPromTime() { LoadFields(PlayerStats, kCashPromFields); }
void SaveManager::SaveCashPromTime() { SaveFields(PlayerStats, kCashPromFields); }
void SaveManager::LoadGoldPromTime() { LoadFields(PlayerStats, kGoldPromFields); }
void SaveManager::SaveGoldPromTime() { SaveFields(PlayerStats, kGoldPromFields); }
void SaveManager::LoadBikePromTime() { LoadFields(PlayerStats, kBikePromFields); }
void SaveManager::SaveBikePromTime() { SaveFields(PlayerStats, kBikePromFields); }

int64_t SaveManager::LoadLatestClockTime() {
    const engine::DateTime epoch(engine::DateTime::kUnixEpochTicks, engine::DateTimeKind::Utc);
    const engine::DateTime saved = SaveHelper::LoadDateTime(SC::latestClockTime, epoch);
    return (saved.ToUniversalTime().Ticks() - engine::DateTime::kUnixEpochTicks) / 10;
}

void SaveManager::SaveLatestClockTime() {
    const int64_t micros = std::max(LoadLatestClockTime(), engine::CurrentWallClock().UtcNowMicros());
    SaveHelper::SaveDateTime(SC::latestClockTime,
                             engine::DateTime(engine::DateTime::kUnixEpochTicks + micros * 10, engine::DateTimeKind::Utc));
}

void SaveManager::SaveAllGameData() {
    SaveLatestClockTime();
    SaveHelper::WriteToDisc();
}

void SaveManager::ResetGameData() { SaveHelper::DeleteAllKeys(); }
