// A saved profile under test: fresh holders, an in-memory store that counts flushes, a fixed wall
// clock, a headless engine for the sound manager and a roster of three bikes. Dump() prints every saved field
// by name so a whole profile can be compared and a difference names its field.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>

#include "EngineFixture.h"
#include "FreshHolders.h"
#include "TestRoster.h"
#include "core/AudioManager.h"
#include "core/FieldText.h"
#include "core/LockInfo.h"
#include "core/MotorManager.h"
#include "core/SaveManager.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/platform/Clock.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/ui/Localization.h"

namespace save_profile_test {

// 2024-03-10 15:30 UTC, shown at UTC+2 (17:30 local).
constexpr int64_t kNowUtcSeconds = 1'710'084'600;
// Seconds added to UTC to reach local time. The clock is built with the same offset, so NowLocal()
// and the clock describe the same moment.
constexpr int64_t kZoneOffsetSeconds = 7200;
// 2024-03-10 03:00 local time.
constexpr int64_t kTodayThreeLocalSeconds = 1'710'039'600;

// Takes a second count that already includes the zone offset and only marks the result as Local;
// nothing is converted. LocalAt(1'710'039'600) is therefore 03:00 local, while a UTC count has to
// have kZoneOffsetSeconds added first, as NowLocal() does.
inline engine::DateTime LocalAt(int64_t localSeconds) {
    return {engine::DateTime::kUnixEpochTicks + localSeconds * engine::DateTime::kTicksPerSecond,
            engine::DateTimeKind::Local};
}
inline engine::DateTime NowLocal() { return LocalAt(kNowUtcSeconds + kZoneOffsetSeconds); }

// Every group of the profile, load and save.
struct SaveGroup {
    const char* name;
    void (*load)();
    void (*save)();
};

// Both walks below follow this order. A group left out of the table is neither saved nor loaded by
// the tests that go through it, so a new group of the profile needs a row here.
inline const SaveGroup kProfileGroups[] = {
    {"language", SaveManager::LoadLanguage, SaveManager::SaveLanguage},
    {"selections", SaveManager::LoadSelections, SaveManager::SaveSelections},
    {"control settings", SaveManager::LoadControllerStates, SaveManager::SaveControllerStates},
    {"settings", SaveManager::LoadSettings, SaveManager::SaveSettings},
    {"ad statistics", SaveManager::LoadAdStats, SaveManager::SaveAdStats},
    {"player statistics", SaveManager::LoadPlayerStats, SaveManager::SavePlayerStats},
    {"terms", SaveManager::LoadPlayerTerms, SaveManager::SavePlayerTerms},
    {"player actions", SaveManager::LoadPlayerActions, SaveManager::SavePlayerActions},
    {"tutorials", SaveManager::LoadTutorials, SaveManager::SaveTutorials},
    {"bike stats", SaveManager::LoadMotorStats, SaveManager::SaveAllMotorStats},
    {"selected bike", SaveManager::LoadSelectedMotorIndex, SaveManager::SaveSelectedMotorIndex},
    {"gloves", SaveManager::LoadGloves, SaveManager::SaveGloves},
    {"unlocks", SaveManager::LoadLockInfo, SaveManager::SaveLockInfo},
    {"reminder ids", SaveManager::LoadNotificationIds, SaveManager::SaveNotificationIds},
    {"starter kit time", SaveManager::LoadStarterKitTime, SaveManager::SaveStarterKitTime},
    {"cash offer time", SaveManager::LoadCashPromTime, SaveManager::SaveCashPromTime},
    {"gold offer time", SaveManager::LoadGoldPromTime, SaveManager::SaveGoldPromTime},
    {"bike offer time", SaveManager::LoadBikePromTime, SaveManager::SaveBikePromTime},
};

// Loads over whatever the holders contain. Call ResetProfile() first when a field that fails to
// load should show up as a difference.
inline void LoadAllGroups() {
    for (const SaveGroup& group : kProfileGroups) group.load();
}
// Covers the table's groups only. Missions and the first-launch date are not in it, and a test
// that needs them stores them by separate calls.
inline void SaveAllGroups() {
    for (const SaveGroup& group : kProfileGroups) group.save();
}

using ProfileDump = std::map<std::string, std::string>;

// Every field of the holders, the sound manager's mutes and volumes and the language.
inline ProfileDump Dump() {
    ProfileDump out;
    // Builds one visitor per holder. The visitor prefixes the holder's name, giving keys such as
    // "PlayerStats.level", so fields of the same name in two holders do not overwrite each other.
    auto into = [&out](const char* holder) {
        return [&out, holder](const char* name, const auto& value) {
            std::string text;
            // The kind is printed beside the time, so a value that comes back with the right time
            // but no longer marked Local still counts as different.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, engine::DateTime>) {
                text = FieldToText(value) + " kind " + FieldToText(static_cast<int>(value.Kind()));
            } else {
                text = FieldToText(value);
            }
            out[std::string(holder) + "." + name] = text;
        };
    };
    PlayerStats.ForEachField(into("PlayerStats"));
    Globals.ForEachField(into("Globals"));
    GameStateManager.ForEachField(into("GameStateManager"));
    ControllerStates.ForEachField(into("ControllerStates"));
    MenuGlobals.ForEachField(into("MenuGlobals"));
    LockInfo.ForEachField(into("LockInfo"));
    // Mutes, volumes and the language live outside the holders, so ForEachField does not reach
    // them and they are added by hand.
    const AudioManager* audio = AudioManager::Instance();
    out["AudioManager.MusicMute"] = FieldToText(audio->MusicMute());
    out["AudioManager.SfxMute"] = FieldToText(audio->SfxMute());
    out["AudioManager.MusicVolume"] = FieldToText(audio->MusicVolume());
    out["AudioManager.SfxVolume"] = FieldToText(audio->SfxVolume());
    out["Localization.Language"] = engine::Localization::Language();
    // Bikes are keyed by uniqueId rather than by position, as in "Bike22.isOwned", so the ids in a
    // roster must be distinct. Every handle must point to a live bike, because it is dereferenced
    // unchecked.
    for (const auto& handle : MotorManager::Instance()->motorProperties) {
        const MotorProperties& bike = *handle.Get();
        const std::string name = "Bike" + std::to_string(bike.uniqueId) + ".";
        out[name + "isOwned"] = FieldToText(bike.isOwned);
        out[name + "powerUpgradeCur"] = FieldToText(bike.powerUpgradeCur);
        out[name + "handlingUpgradeCur"] = FieldToText(bike.handlingUpgradeCur);
        out[name + "brakingUpgradeCur"] = FieldToText(bike.brakingUpgradeCur);
        const engine::Vec3& paint = bike.selectedColorThumbPosition;
        out[name + "selectedColorThumbPosition"] =
            FieldToText(paint.x) + " " + FieldToText(paint.y) + " " + FieldToText(paint.z);
        out[name + "decals"] = FieldToText(bike.decal1Index) + " " + FieldToText(bike.decal2Index) + " " +
                               FieldToText(bike.decal3Index) + " " + FieldToText(bike.decal4Index);
    }
    return out;
}

// Names each field whose text differs.
inline void ExpectSameProfile(const ProfileDump& actual, const ProfileDump& expected) {
    // Equal sizes together with every expected name being found mean that both dumps have exactly
    // the same keys. A failed ASSERT leaves only this helper, not the calling test, while EXPECT
    // goes on to list the remaining differences.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, text] : expected) {
        const auto found = actual.find(name);
        ASSERT_NE(found, actual.end()) << name;
        EXPECT_EQ(found->second, text) << name;
    }
}

// SetUp puts the clock and the store in place, then builds the roster, then resets the profile.
// Tests change the holders, save, reset and load again, and compare dumps taken before and after.
class SaveProfileTest : public FreshHolders {
  protected:
    void SetUp() override {
        // The screen height is shared by the whole process, so the value found here is kept for
        // TearDown.
        savedHeight_ = engine::Screen::height;
        engine::Screen::height = 720;
        // The engine receives plain pointers to members of this fixture, so TearDown has to detach
        // both before the members are destroyed.
        engine::SetWallClock(&clock_);
        engine::SetPrefs(&store_);
        // The starting bike is not first, so its index cannot be mistaken for "no such bike".
        roster_ = testing_support::MakeRoster({{.id = 8}, {.id = 1, .owned = true}, {.id = 22}});
        // Must come after MakeRoster, since it walks roster_.
        ResetProfile();
    }
    void TearDown() override {
        engine::SetPrefs(nullptr);
        engine::SetWallClock(nullptr);
        engine::Screen::height = savedHeight_;
        // These settings belong to the process rather than to the fixture. They go back to fixed
        // values so that what one test set or loaded does not reach the next.
        engine::QualitySettings::SetQualityLevel(1);
        engine::Application::targetFrameRate = 60;
        engine::Localization::SetLanguage("");
        FreshHolders::TearDown();
    }

    // Fresh holders, sound manager and language, as in a new process before the start-up load.
    void ResetProfile() {
        // Leaves store_ alone on purpose: saved values survive the reset, and a following
        // LoadAllGroups() has to bring them back from the store.
        ResetAllHolders();
        // The sound manager is not one of the holders, so ResetAllHolders() is followed by setting
        // its four values here.
        AudioManager* audio = AudioManager::Instance();
        audio->SetMusicMute(false);
        audio->SetSfxMute(false);
        audio->SetMusicVolume(0.7f);
        audio->SetSfxVolume(0.7f);
        engine::Localization::SetLanguage("");
        for (const auto& handle : roster_->motorProperties) ResetToSceneValues(*handle.Get());
    }

    // A bike as the roster builds it, before its saved stats load.
    static void ResetToSceneValues(MotorProperties& bike) {
        // Has to agree with the roster made in SetUp, where only the bike with id 1 is owned.
        bike.isOwned = bike.uniqueId == 1;
        bike.powerUpgradeCur = bike.handlingUpgradeCur = bike.brakingUpgradeCur = 0;
        // The last coordinate depends on the id, so each bike has a paint position of its own: ids
        // 8, 1 and 22 give 1, 0.125 and 2.75. A value loaded into the wrong bike is then visible.
        bike.defaultColorThumbPosition = {0.25f, -0.5f, 0.125f * static_cast<float>(bike.uniqueId)};
        bike.selectedColorThumbPosition = bike.defaultColorThumbPosition;
        bike.decal1Index = bike.decal2Index = bike.decal3Index = bike.decal4Index = 0;
    }

    // The index is the position in the roster, not the bike's id: Bike(0) has id 8, Bike(1) has id
    // 1 and Bike(2) has id 22. Another index throws from at().
    MotorProperties& Bike(int index) { return *roster_->motorProperties.at(index).Get(); }

    // Declared before the store and the clock, so it is destroyed after them.
    testing_support::EngineFixture fx_;
    engine::MemoryPrefsStore store_;
    // Takes the UTC time in microseconds, hence the factor of a million, but the zone offset in
    // seconds.
    engine::ManualWallClock clock_{kNowUtcSeconds * 1'000'000, kZoneOffsetSeconds};
    // Not owned here: the component belongs to an object in the engine's active scene. It is null
    // until SetUp has built the roster.
    MotorManager* roster_ = nullptr;

  private:
    int savedHeight_ = 0;
};

}  // namespace save_profile_test
