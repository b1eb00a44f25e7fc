/*
 * Moves the player's profile between the game's global holders and SaveHelper, one group at a
 * time. Simple groups are row tables run through LoadFields and SaveFields; values with run-time
 * keys, computed defaults or setters are moved by hand, and there the load and the save must name
 * the same keys. A save writes whatever the holder has at that moment, so a group has to be loaded
 * before it is first saved. Saves stay in memory until SaveAllGameData flushes them. Loads that
 * reject a value leave a note in SaveHelper, which SaveRepairsOfStartupLoad answers with a broad
 * save.
 */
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
#include "core/SaveRows.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Localization.h"

namespace {

using SC = SaveConstants;
using namespace save_rows;

// Every path of this edition sets the table's own language.
constexpr std::string_view kDefaultLanguage = "Chinese";

// Supplies only the default for a profile without a usable graphics value; a stored choice wins.
// The limits are tested from the top, so 1080 gives High, 720 gives Medium and 499 gives Low.
GraphicsQuality GraphicsQualityForScreenHeight(int heightPixels) {
    if (heightPixels >= 1080) return GraphicsQuality::High;
    if (heightPixels >= 500) return GraphicsQuality::Medium;
    return GraphicsQuality::Low;
}

// Today at 03:00 on the game's clock: the default of the daily clocks.
engine::DateTime TodayAtThree() {
    const engine::DateTime now = engine::DateTime::Now();
    // The remainder is the time elapsed since midnight, so subtracting it leaves the start of the
    // day. At 14:30 the function returns 03:00 of the same day, already past; at 01:00 it returns
    // a time two hours ahead. Keeping the kind of now makes the result comparable with the same
    // clock.
    const int64_t midnight = now.Ticks() - now.Ticks() % engine::DateTime::kTicksPerDay;
    return engine::DateTime(midnight, now.Kind()).AddHours(3);
}

}  // namespace

// HasKey is true only for two agreeing copies, so a damaged language entry takes the same path as
// a first start and ends with the default stored again.
void SaveManager::LoadLanguage() {
    if (SaveHelper::HasKey(SC::language)) {
        engine::Localization::SetLanguage(SaveHelper::LoadString(SC::language, kDefaultLanguage));
        return;
    }
    // A first start ignores the device's language.
    engine::Localization::SetLanguage(kDefaultLanguage);
    // Stores the default at once, so that the next load finds the key and takes the branch above.
    SaveLanguage();
}

// Saves the language that Localization reports as active, so a new choice has to be set there
// before this call.
void SaveManager::SaveLanguage() { SaveHelper::SaveString(SC::language, engine::Localization::Language()); }

void SaveManager::LoadSelections() { LoadFields(GameStateManager, kSelectionFields); }
void SaveManager::SaveSelections() { SaveFields(GameStateManager, kSelectionFields); }

void SaveManager::LoadControllerStates() { LoadFields(ControllerStates, kControllerFields); }
void SaveManager::SaveControllerStates() { SaveFields(ControllerStates, kControllerFields); }

void SaveManager::LoadSettings() {
    // With no sound manager the stored sound settings wait in the store for the next load.
    if (AudioManager* audio = AudioManager::Find()) {
        audio->SetMusicMute(SaveHelper::LoadBool(SC::musicMute, false));
        audio->SetSfxMute(SaveHelper::LoadBool(SC::sfxMute, false));
        // Volumes go through LoadValue for its range check: one outside kUnitRange, or NaN,
        // becomes 0.7 and is noted for repair.
        audio->SetMusicVolume(save_fields::LoadValue(SC::musicVolume, 0.7f, kUnitRange));
        audio->SetSfxVolume(save_fields::LoadValue(SC::sfxVolume, 0.7f, kUnitRange));
    }
    LoadFields(Globals, kSettingsFlagFields);
    GameStateManager.trafficDensityForRelaxMode =
        save_fields::LoadValue(SC::trafficDensityForRelaxMode, 30, kTrafficDensityRange);
    Globals.speedUnit = save_fields::LoadValue(SC::speedUnit, SpeedUnit::Kmh);
    // The default depends on the screen, so it is worked out at load time and cannot be a constant
    // in a row table.
    Globals.graphicsQuality =
        save_fields::LoadValue(SC::graphics, GraphicsQualityForScreenHeight(engine::Screen::height));
    // Has to follow the load of graphicsQuality, so that it works on the loaded value and not on
    // the previous one.
    Globals.AdjustGraphicsQuality();
}

void SaveManager::SaveSettings() {
    // No sound manager in the scenes: the saved sound settings stay as they are.
    if (const AudioManager* audio = AudioManager::Find()) {
        SaveHelper::SaveBool(SC::musicMute, audio->MusicMute());
        SaveHelper::SaveBool(SC::sfxMute, audio->SfxMute());
        SaveHelper::SaveFloat(SC::musicVolume, audio->MusicVolume());
        SaveHelper::SaveFloat(SC::sfxVolume, audio->SfxVolume());
    }
    SaveFields(Globals, kSettingsFlagFields);
    // Enumerations are stored as their integers, here and for speedUnit. Renumbering the
    // enumerators would change what existing profiles mean.
    save_fields::SaveValue(SC::graphics, Globals.graphicsQuality);
    save_fields::SaveValue(SC::speedUnit, Globals.speedUnit);
    SaveHelper::SaveInt(SC::trafficDensityForRelaxMode, GameStateManager.trafficDensityForRelaxMode);
}

void SaveManager::LoadAdStats() {
    LoadFields(PlayerStats, kAdStatsFields);
    // Dates have no LoadValue overload, so this one is loaded by hand between the two row tables.
    // Without a usable stored date, the award time becomes 03:00 today.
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
    // Has to come first: the branch below needs the loaded lifetimePlayCount, not the value the
    // holder started with.
    LoadFields(PlayerStats, kPlayerStatsFields);
    const engine::DateTime now = engine::DateTime::Now();
    if (PlayerStats.lifetimePlayCount != 0) {
        PlayerStats.firstTimeTheGameOpened = SaveHelper::LoadDateTime(SC::firstTimeTheGameOpened, now);
    } else {
        // Until the first ride is counted, every start counts as the first launch.
        PlayerStats.firstTimeTheGameOpened = now;
        // Written here because SavePlayerStats saves only the row table. Once the play count is no
        // longer 0, the branch above reads this date back.
        SaveHelper::SaveDateTime(SC::firstTimeTheGameOpened, now);
    }
}

void SaveManager::SavePlayerStats() { SaveFields(PlayerStats, kPlayerStatsFields); }

void SaveManager::LoadPlayerTerms() { LoadFields(PlayerStats, kTermsFields); }
void SaveManager::SavePlayerTerms() { SaveFields(PlayerStats, kTermsFields); }

void SaveManager::LoadPlayerActions() {
    LoadFields(PlayerStats, kPlayerActionFlagFields);
    // Same pattern as the daily video award: a date between two row tables, with 03:00 today as
    // its default.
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

// Needs uniqueId set beforehand, since every key is built from it. For ownership and upgrades the
// bike's present values are the defaults, so a bike that was never saved keeps what it came with.
// Decals fall back to 0 and the paint to the factory position.
void SaveManager::LoadMotorProperties(MotorProperties& bike) {
    const int id = bike.uniqueId;
    // Shared by the upgrades and decals: builds the bike's key and replaces a number outside
    // kCount with the given default.
    const auto count = [id](std::string_view key, int defaultValue) {
        return save_fields::LoadValue(SC::KeyForBike(key, id), defaultValue, kCount);
    };
    bike.isOwned = SaveHelper::LoadBool(SC::KeyForBike(SC::motorIsOwned, id), bike.isOwned);
    bike.powerUpgradeCur = count(SC::motorPowerUpgradeCur, bike.powerUpgradeCur);
    bike.handlingUpgradeCur = count(SC::motorHandlingUpgradeCur, bike.handlingUpgradeCur);
    bike.brakingUpgradeCur = count(SC::motorBrakingUpgradeCur, bike.brakingUpgradeCur);
    const engine::Vec3& factory = bike.defaultColorThumbPosition;
    engine::Vec3 paint = SaveHelper::LoadVec3(SC::KeyForBike(SC::motorSelectedColorThumbPosition, id),
                                              factory.x, factory.y, factory.z);
    // A picker position has to be somewhere.
    if (!std::isfinite(paint.x)) paint.x = factory.x;
    // Each axis is judged alone: a NaN y takes the factory y, while a finite x and z keep their
    // stored values.
    if (!std::isfinite(paint.y)) paint.y = factory.y;
    if (!std::isfinite(paint.z)) paint.z = factory.z;
    bike.selectedColorThumbPosition = paint;
    bike.decal1Index = count(SC::motorDecal1, 0);
    bike.decal2Index = count(SC::motorDecal2, 0);
    bike.decal3Index = count(SC::motorDecal3, 0);
    bike.decal4Index = count(SC::motorDecal4, 0);
}

// Writes eleven values: ownership, three upgrades, three paint components and four decals. With
// two copies of each, that is 22 store entries per bike.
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

// A mission without a usable state, or with a number that MissionState does not name, comes back
// as LockedHard. State and score are separate values, so one can fall back while the other loads.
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

// Writes true and has no counterpart for false; the flag reads false again when its entry is
// deleted, as ResetGameData does.
void SaveManager::SaveMissionsEverSaved(int worldIndex) {
    SaveHelper::SaveBool(SC::KeyForWorld(SC::missionsEverSaved, worldIndex), true);
}

void SaveManager::LoadGloves() {
    // A negative glove count is treated as none: the loop then loads nothing and the selection
    // becomes 0.
    const int count = std::max(Globals.gloveCount, 0);
    const int selected = SaveHelper::LoadInt(SC::selectedGloveId, 0);
    // A glove number outside the list would index past it later.
    Globals.selectedGloveIndex = selected >= 0 && selected < count ? selected : 0;
    // The start-up fills the list first; a shorter one grows rather than being written past.
    if (static_cast<int>(Globals.gloveOwningList.size()) < count)
        Globals.gloveOwningList.resize(count, false);
    // Glove 0 is owned by default and the others are not, so in a fresh profile the fallback
    // selection of 0 points at an owned glove.
    for (int i = 0; i < count; ++i) {
        Globals.gloveOwningList[i] = SaveHelper::LoadBool(SC::KeyForGlove(SC::gloveIsOwned, i), i == 0);
    }
}

void SaveManager::SaveGloves() {
    SaveHelper::SaveInt(SC::selectedGloveId, Globals.selectedGloveIndex);
    // The smaller number keeps the loop inside the list: with a gloveCount of 8 and a list of 5,
    // only gloves 0 to 4 are written. A negative count writes none.
    const int count = std::min(Globals.gloveCount, static_cast<int>(Globals.gloveOwningList.size()));
    for (int i = 0; i < count; ++i) {
        SaveHelper::SaveBool(SC::KeyForGlove(SC::gloveIsOwned, i), Globals.gloveOwningList[i]);
    }
}

void SaveManager::LoadLockInfo() { LoadFields(LockInfo, kLockInfoFields); }
void SaveManager::SaveLockInfo() { SaveFields(LockInfo, kLockInfoFields); }

void SaveManager::LoadNotificationIds() { LoadFields(Globals, kNotificationFields); }
void SaveManager::SaveNotificationIds() { SaveFields(Globals, kNotificationFields); }

// Each offer timer is a group of its own, so that one can be saved without writing the others.
void SaveManager::LoadStarterKitTime() { LoadFields(PlayerStats, kStarterKitFields); }
void SaveManager::SaveStarterKitTime() { SaveFields(PlayerStats, kStarterKitFields); }
void SaveManager::LoadCashPromTime() { LoadFields(PlayerStats, kCashPromFields); }
void SaveManager::SaveCashPromTime() { SaveFields(PlayerStats, kCashPromFields); }
void SaveManager::LoadGoldPromTime() { LoadFields(PlayerStats, kGoldPromFields); }
void SaveManager::SaveGoldPromTime() { SaveFields(PlayerStats, kGoldPromFields); }
void SaveManager::LoadBikePromTime() { LoadFields(PlayerStats, kBikePromFields); }
void SaveManager::SaveBikePromTime() { SaveFields(PlayerStats, kBikePromFields); }

// Returns microseconds since 1970 in UTC. With nothing usable stored, the default is the epoch
// itself and the result is 0.
int64_t SaveManager::LoadLatestClockTime() {
    const engine::DateTime epoch(engine::DateTime::kUnixEpochTicks, engine::DateTimeKind::Utc);
    const engine::DateTime saved = SaveHelper::LoadDateTime(SC::latestClockTime, epoch);
    // A tick is 100 nanoseconds, ten to a microsecond: 15,000,000 ticks after the epoch give
    // 1,500,000.
    return (saved.ToUniversalTime().Ticks() - engine::DateTime::kUnixEpochTicks) / 10;
}

void SaveManager::SaveLatestClockTime() {
    // Taking the larger value keeps the saved time from moving backwards. If 500 is stored and the
    // device clock now shows 300, 500 is written again.
    const int64_t micros = std::max(LoadLatestClockTime(), engine::CurrentWallClock().UtcNowMicros());
    SaveHelper::SaveDateTime(
        SC::latestClockTime,
        engine::DateTime(engine::DateTime::kUnixEpochTicks + micros * 10, engine::DateTimeKind::Utc));
}

// Call it after the start-up loads: a group not loaded yet would have its stored values
// overwritten by whatever its holder has. The repair flag names no key, so a single rejected value
// leads to all the saves below. Without a repair nothing is written.
void SaveManager::SaveRepairsOfStartupLoad() {
    if (!SaveHelper::TakeRepairs()) return;
    SaveSettings();
    SaveControllerStates();
    SavePlayerStats();
    SavePlayerActions();
    SaveSelectedMotorIndex();
    SaveSelections();
    SaveLockInfo();
    SaveGloves();
    SaveAdStats();
    SaveTutorials();
    SaveStarterKitTime();
    SaveCashPromTime();
    SaveGoldPromTime();
    SaveBikePromTime();
    SaveMissions();
    SaveAllMotorStats();
    // Has to stay last, because the saves above change only memory and this call flushes them to
    // disk.
    SaveAllGameData();
    engine::Log::Write("prefs: values repaired at start-up written back");
}

void SaveManager::SaveAllGameData() {
    // Comes before the flush, so that the clock time reaches the disk together with the rest.
    SaveLatestClockTime();
    SaveHelper::WriteToDisc();
}

// Empties the store only. The holders keep their values, and a later save call would write those
// back.
void SaveManager::ResetGameData() { SaveHelper::DeleteAllKeys(); }
