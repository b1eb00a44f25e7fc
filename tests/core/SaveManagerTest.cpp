/*
 * Checks that SaveManager carries the game's global state into the prefs store and back, group by
 * group. The usual path is to change the saved fields, save, reset the live state and load; the
 * reset matters, because without it a load that did nothing would still pass. Damage is done
 * between the save and the reset, either to one scrambled copy or by saving an unfit text through
 * SaveHelper. Other tests fix the rules around loading: which defaults depend on the screen or the
 * clock, which loads also write, when the store is flushed, and what happens when the managers are
 * gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "KnownProfile.h"
#include "SaveProfileFixture.h"
#include "core/FieldText.h"
#include "core/MissionManager.h"
#include "core/SaveConstants.h"
#include "core/SaveHelper.h"
#include "core/StringEncryptor.h"
#include "engine/core/GameObject.h"

using namespace save_profile_test;

namespace {

// Adds the expected state of a first start to the shared profile fixture, which supplies the
// store, the clock, the bikes and the helpers that change, reset and dump the profile.
class SaveManagerTest : public SaveProfileTest {
  protected:
    // The profile a first start shows: the fresh holders with the load defaults that differ.
    ProfileDump FirstStartProfile() {
        // The expectation is built by editing the live globals and dumping them, so calling this
        // overwrites the current state. A caller must disturb that state again before the load it
        // wants to check.
        ResetProfile();
        engine::Localization::SetLanguage("Chinese");
        GameStateManager.gameMode = GameMode::Career;       // the holder's own default is Endless
        GameStateManager.selectedMotorIndex = 1;            // the starting bike, id 1
        Globals.graphicsQuality = GraphicsQuality::Medium;  // by the screen height, 720
        Globals.showWeatherEffects = false;                 // Medium turns the weather effects off
        Globals.gloveOwningList = {true, false, false, false, false, false, false, false, false, false};
        PlayerStats.firstTimeTheGameOpened = NowLocal();
        PlayerStats.timeForNextDailyVideoAward = LocalAt(kTodayThreeLocalSeconds);
        PlayerStats.nextDailyBonusTime = LocalAt(kTodayThreeLocalSeconds);
        return Dump();
    }
};

}  // namespace

TEST_F(SaveManagerTest, AnEmptyStoreLoadsEveryGroupsDefaults) {
    // Taken first, because the changes below must start from a state that differs from it.
    const ProfileDump expected = FirstStartProfile();
    ChangeEverySavedField();
    // Loading from an empty store cannot bring the changed bike numbers back to the scene's, so
    // they are put back by hand.
    for (const auto& handle : roster_->motorProperties) {
        // The bikes' scene values are their load defaults; only the paint changes here.
        ResetToSceneValues(*handle.Get());
        // The paint is the exception: it must return to its own default, which shows that the load
        // does not just keep what the bike holds.
        handle.Get()->selectedColorThumbPosition = {5, 5, 5};
    }
    // The list keeps its ten entries but owns nothing, so the first glove can become owned again
    // only through the load.
    Globals.gloveOwningList.assign(10, false);

    LoadAllGroups();

    ExpectSameProfile(Dump(), expected);
}

TEST_F(SaveManagerTest, EveryGroupRoundTripsThroughTheStore) {
    ChangeEverySavedField();
    // The first-launch date only the load writes; a counted ride makes the load read it back.
    PlayerStats.firstTimeTheGameOpened = NowLocal();
    // The dump is taken before the save, so it would also show a save that altered the live
    // fields.
    const ProfileDump saved = Dump();

    SaveAllGroups();
    ResetProfile();
    LoadAllGroups();

    ExpectSameProfile(Dump(), saved);
}

TEST_F(SaveManagerTest, DamagedValuesLoadAsTheirDefaults) {
    // Writes the main copy only. The control copy keeps the saved text, so the two disagree unless
    // the texts are equal.
    const auto putMainCopy = [this](std::string_view key, std::string_view text) {
        store_.SetString(StringEncryptor::EncryptStr(key), StringEncryptor::EncryptStr(text));
    };
    // Each case spoils one stored value and names the default it must load as. Some are
    // unreadable, such as 99999999999, which is above the int limit of 2147483647. Others are
    // readable but name nothing: ten gloves have indexes 0 to 9, so both 10 and -1 select glove 0.
    // The date 4611686018427387903 is 2^62 - 1, a valid kind with a tick count far beyond the
    // calendar.
    const struct {
        const char* what;
        std::function<void()> damage;
        std::function<void()> check;
    } cases[] = {
        {"control copy deleted",
         [&] { store_.DeleteKey(StringEncryptor::EncryptStrControl(SaveConstants::musicVolume)); },
         [] { EXPECT_FLOAT_EQ(AudioManager::Instance()->MusicVolume(), 0.7f); }},
        {"main copy holds another number", [&] { putMainCopy(SaveConstants::totalGold, "5"); },
         [] { EXPECT_EQ(PlayerStats.totalGold, 0); }},
        {"not a number", [] { SaveHelper::SaveString(SaveConstants::sensitivity, "fast"); },
         [] { EXPECT_FLOAT_EQ(ControllerStates.sensitivity, 0.5f); }},
        {"level with a fraction", [] { SaveHelper::SaveString(SaveConstants::level, "1.5"); },
         [] { EXPECT_EQ(PlayerStats.level, 1); }},
        {"cash beyond int", [] { SaveHelper::SaveString(SaveConstants::totalCash, "99999999999"); },
         [] { EXPECT_EQ(PlayerStats.totalCash, 0); }},
        {"game mode no mode has", [] { SaveHelper::SaveInt(SaveConstants::lastSelectedGameMode, 7); },
         [] { EXPECT_EQ(GameStateManager.gameMode, GameMode::Career); }},
        {"negative location", [] { SaveHelper::SaveInt(SaveConstants::lastSelectedLocation, -1); },
         [] { EXPECT_EQ(GameStateManager.location, Location::Highway); }},
        {"steering type past the last", [] { SaveHelper::SaveInt(SaveConstants::steeringType, 4); },
         [] { EXPECT_EQ(ControllerStates.steeringType, SteeringType::Tilt); }},
        {"graphics quality past Low", [] { SaveHelper::SaveInt(SaveConstants::graphics, 3); },
         [] { EXPECT_EQ(Globals.graphicsQuality, GraphicsQuality::Medium); }},
        {"speed unit past Mph", [] { SaveHelper::SaveInt(SaveConstants::speedUnit, 2); },
         [] { EXPECT_EQ(Globals.speedUnit, SpeedUnit::Kmh); }},
        {"glove past the list", [] { SaveHelper::SaveInt(SaveConstants::selectedGloveId, 10); },
         [] { EXPECT_EQ(Globals.selectedGloveIndex, 0); }},
        {"negative glove", [] { SaveHelper::SaveInt(SaveConstants::selectedGloveId, -1); },
         [] { EXPECT_EQ(Globals.selectedGloveIndex, 0); }},
        {"date not a number",
         [] { SaveHelper::SaveString(SaveConstants::timeForNextDailyVideoAward, "12abc"); },
         [] { EXPECT_EQ(PlayerStats.timeForNextDailyVideoAward, LocalAt(kTodayThreeLocalSeconds)); }},
        {"date past the calendar",
         [] { SaveHelper::SaveString(SaveConstants::nextDailyBonusTime, "4611686018427387903"); },
         [] { EXPECT_EQ(PlayerStats.nextDailyBonusTime, LocalAt(kTodayThreeLocalSeconds)); }},
        {"date of no kind", [] { SaveHelper::SaveString(SaveConstants::nextDailyBonusTime, "-1"); },
         [] { EXPECT_EQ(PlayerStats.nextDailyBonusTime, LocalAt(kTodayThreeLocalSeconds)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store_.DeleteAll();
        ChangeEverySavedField();
        // The save has to come before the damage, or it would write good copies over it.
        SaveAllGroups();
        c.damage();
        ResetProfile();
        LoadAllGroups();
        c.check();
        // The damage stays with its own value.
        EXPECT_EQ(GameStateManager.timeOfDay, TimeOfDay::Night);
        // Night and 3 are values set by ChangeEverySavedField. They show that one bad value does
        // not make the load give up on the others.
        EXPECT_EQ(PlayerStats.totalKeys, 3);
    }
}

// Numbers that parse but mean nothing for their field load as the field's default, and the next
// save writes that default back; the ends of each range still load as they are.
TEST_F(SaveManagerTest, SavedNumbersOutsideTheirMeaningLoadAsDefaultsAndAreRepairedBySaving) {
    // Bike keys are built from the bike's id, while Bike() takes its place in the roster: id 8 is
    // Bike(0), id 1 is Bike(1) and id 22 is Bike(2).
    const std::string bikePower = SaveConstants::KeyForBike(SaveConstants::motorPowerUpgradeCur, 8);
    const std::string bikeDecal = SaveConstants::KeyForBike(SaveConstants::motorDecal2, 22);
    // The paint position is a vector, so its key also ends in a component digit; 1 stands for y.
    const std::string bikePaintY =
        SaveConstants::KeyForBike(SaveConstants::motorSelectedColorThumbPosition, 1) + "1";
    // Pairs on either side of a limit show where it lies: level 0 becomes 1 but 1 stays, and
    // traffic density 101 becomes 30 but 100 stays. Limits belong to the field, not the type: -0.5
    // is kept as a promotion time, while a top speed of -1 becomes 0. Being finite is not enough
    // either, as 1E+30 is refused for a promotion time.
    const struct {
        std::string_view key;
        const char* text;
        // A function rather than a value, because the field is read again after each of the two
        // loads.
        std::function<std::string()> field;
        std::string loaded;  // the field's text after the load
    } cases[] = {
        // clang-format off
        {SaveConstants::level, "-2147483648", [] { return FieldToText(PlayerStats.level); }, "1"},
        {SaveConstants::level, "0", [] { return FieldToText(PlayerStats.level); }, "1"},
        {SaveConstants::level, "1", [] { return FieldToText(PlayerStats.level); }, "1"},
        {SaveConstants::totalCash, "-1", [] { return FieldToText(PlayerStats.totalCash); }, "0"},
        {SaveConstants::totalGold, "-2147483648", [] { return FieldToText(PlayerStats.totalGold); }, "0"},
        {SaveConstants::totalKeys, "-3", [] { return FieldToText(PlayerStats.totalKeys); }, "0"},
        {SaveConstants::lifetimeCrashes, "-1", [] { return FieldToText(PlayerStats.lifetimeCrashes); }, "0"},
        {SaveConstants::lastTakenDailyBonusDay, "-1", [] { return FieldToText(PlayerStats.lastTakenDailyBonusDay); },
         // clang-format on
         "0"},
        {SaveConstants::lastTakenDailyBonusDay, "9",
         [] { return FieldToText(PlayerStats.lastTakenDailyBonusDay); }, "9"},
        // clang-format off
        {SaveConstants::sensitivity, "NaN", [] { return FieldToText(ControllerStates.sensitivity); }, "0.5"},
        {SaveConstants::sensitivity, "Infinity", [] { return FieldToText(ControllerStates.sensitivity); }, "0.5"},
        {SaveConstants::sensitivity, "1.5", [] { return FieldToText(ControllerStates.sensitivity); }, "0.5"},
        {SaveConstants::sensitivity, "1", [] { return FieldToText(ControllerStates.sensitivity); }, "1"},
        {SaveConstants::sensitivity, "0", [] { return FieldToText(ControllerStates.sensitivity); }, "0"},
        {SaveConstants::calibrationOffset, "-Infinity", [] { return FieldToText(ControllerStates.calibrationOffset); },
         // clang-format on
         "0"},
        // clang-format off
        {SaveConstants::calibrationOffset, "NaN", [] { return FieldToText(ControllerStates.calibrationOffset); }, "0"},
        {SaveConstants::musicVolume, "2", [] { return FieldToText(AudioManager::Instance()->MusicVolume()); }, "0.7"},
        {SaveConstants::sfxVolume, "-0.5", [] { return FieldToText(AudioManager::Instance()->SfxVolume()); }, "0.7"},
        // clang-format on
        {SaveConstants::trafficDensityForRelaxMode, "101",
         [] { return FieldToText(GameStateManager.trafficDensityForRelaxMode); }, "30"},
        {SaveConstants::trafficDensityForRelaxMode, "100",
         [] { return FieldToText(GameStateManager.trafficDensityForRelaxMode); }, "100"},
        {SaveConstants::lifetimeDistanceTraveled, "NaN",
         [] { return FieldToText(PlayerStats.lifetimeDistanceTraveled); }, "0"},
        // clang-format off
        {SaveConstants::lifetimeMaxSpeed, "-1", [] { return FieldToText(PlayerStats.lifetimeMaxSpeed); }, "0"},
        {SaveConstants::starterKitTime, "NaN", [] { return FieldToText(PlayerStats.starterKitTime); }, "10800"},
        {SaveConstants::cashPromTime, "Infinity", [] { return FieldToText(PlayerStats.cashPromTime); }, "10800"},
        {SaveConstants::goldPromTime, "1E+30", [] { return FieldToText(PlayerStats.goldPromTime); }, "10800"},
        {SaveConstants::bikePromTime, "-0.5", [] { return FieldToText(PlayerStats.bikePromTime); }, "-0.5"},
        // clang-format on
        {SaveConstants::timeForNextDailyVideoAward, "-9223372036854775808",
         [] { return FieldToText(PlayerStats.timeForNextDailyVideoAward); },
         FieldToText(LocalAt(kTodayThreeLocalSeconds))},
        {SaveConstants::nextDailyBonusTime, "0", [] { return FieldToText(PlayerStats.nextDailyBonusTime); },
         FieldToText(LocalAt(kTodayThreeLocalSeconds))},
        {bikePower, "-1", [this] { return FieldToText(Bike(0).powerUpgradeCur); }, "0"},
        {bikeDecal, "-2", [this] { return FieldToText(Bike(2).decal2Index); }, "0"},
        {bikePaintY, "NaN", [this] { return FieldToText(Bike(1).selectedColorThumbPosition.y); }, "-0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        store_.DeleteAll();
        ChangeEverySavedField();
        SaveAllGroups();
        SaveHelper::SaveString(c.key, c.text);  // both copies agree: only the number is wrong
        // Clears the changed values, so that the default seen next is the load's choice and not a
        // leftover.
        ResetProfile();
        LoadAllGroups();
        EXPECT_EQ(c.field(), c.loaded);

        // The field now holds the default, and this save writes it over the unfit number. The
        // second load must then give the same result from a sound entry.
        SaveAllGroups();
        ResetProfile();
        LoadAllGroups();
        EXPECT_EQ(c.field(), c.loaded);
        // Values inside their range load unchanged and need no repair, so they skip the check. For
        // density, 100 stays 100, while 101 loaded as 30 and must no longer be in the store.
        if (c.field() != c.text) {
            EXPECT_NE(SaveHelper::LoadString(c.key, ""), c.text) << "not repaired";
        }
    }
}

TEST_F(SaveManagerTest, AFirstStartPicksChineseWhateverTheLanguageAndSavesIt) {
    engine::Localization::SetLanguage("English");  // as a device in English would start
    SaveManager::LoadLanguage();
    EXPECT_EQ(engine::Localization::Language(), "Chinese");
    EXPECT_EQ(SaveHelper::LoadString(SaveConstants::language, ""), "Chinese");
    // The load has put the language into the store but leaves the flush to a later
    // SaveAllGameData.
    EXPECT_EQ(store_.FlushCount(), 0);

    // A stored language is taken as it is and not written again.
    SaveHelper::SaveString(SaveConstants::language, "English");
    // A copy of the whole store, so that the comparison after the load catches any write, not just
    // one to the language.
    const auto entries = store_.Entries();
    // With the language cleared, English can come only from the stored value.
    engine::Localization::SetLanguage("");
    SaveManager::LoadLanguage();
    EXPECT_EQ(engine::Localization::Language(), "English");
    EXPECT_EQ(store_.Entries(), entries);

    // A damaged language counts as absent: a first start again.
    store_.DeleteKey(StringEncryptor::EncryptStrControl(SaveConstants::language));
    SaveManager::LoadLanguage();
    EXPECT_EQ(engine::Localization::Language(), "Chinese");
    // HasKey needs both copies, so this shows that the first-start path also wrote the missing
    // control copy again.
    EXPECT_TRUE(SaveHelper::HasKey(SaveConstants::language));
}

TEST_F(SaveManagerTest, GraphicsDefaultFollowsTheScreenHeight) {
    const struct {
        int height;
        GraphicsQuality quality;
    } cases[] = {{2160, GraphicsQuality::High},   {1080, GraphicsQuality::High},
                 {1079, GraphicsQuality::Medium}, {500, GraphicsQuality::Medium},
                 {499, GraphicsQuality::Low},     {0, GraphicsQuality::Low}};
    // The passes share one store, so this works only while LoadSettings leaves a default quality
    // unsaved. If the first pass stored High, each later pass would load High whatever its height.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        engine::Screen::height = c.height;
        // Starts each pass with the effects on, so false afterwards is the work of the load.
        Globals.showWeatherEffects = true;
        SaveManager::LoadSettings();
        EXPECT_EQ(Globals.graphicsQuality, c.quality);
        // The quality is applied: only High keeps the weather effects.
        EXPECT_EQ(Globals.showWeatherEffects, c.quality == GraphicsQuality::High);
    }
    // A saved quality wins over the screen.
    Globals.graphicsQuality = GraphicsQuality::Low;
    SaveManager::SaveSettings();
    // This height alone would pick High, so Low after the load must come from the store.
    engine::Screen::height = 1440;
    SaveManager::LoadSettings();
    EXPECT_EQ(Globals.graphicsQuality, GraphicsQuality::Low);
}

TEST_F(SaveManagerTest, FirstLaunchIsStampedOnEveryStartUntilARideIsCounted) {
    // With no ride counted, this load also writes: it stamps the current time and saves it at
    // once, as the stored date below shows.
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats.firstTimeTheGameOpened, NowLocal());
    EXPECT_EQ(SaveHelper::LoadDateTime(SaveConstants::firstTimeTheGameOpened, {}), NowLocal());

    // The next start, a day later, with still no ride counted.
    clock_.Advance(86'400'000'000LL);
    // The clock advances in microseconds and LocalAt takes seconds, so 86'400'000'000 there and
    // 86'400 here are the same day.
    const engine::DateTime dayLater = LocalAt(kNowUtcSeconds + kZoneOffsetSeconds + 86'400);
    ResetProfile();
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats.firstTimeTheGameOpened, dayLater);

    // The first counted ride fixes it; saving the statistics never writes the date.
    PlayerStats.lifetimePlayCount = 1;
    // A date that must not survive: if SavePlayerStats wrote it, the load below would bring it
    // back.
    PlayerStats.firstTimeTheGameOpened = LocalAt(0);
    SaveManager::SavePlayerStats();
    clock_.Advance(86'400'000'000LL);
    ResetProfile();
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats.lifetimePlayCount, 1);
    // The clock is now two days past the first start. The date stays at one day, the stamp of the
    // last load before a ride was counted.
    EXPECT_EQ(PlayerStats.firstTimeTheGameOpened, dayLater);
}

TEST_F(SaveManagerTest, OnlySaveAllGameDataFlushes) {
    ChangeEverySavedField();
    // Runs each group both ways on its own, so that the flush count below covers every save and
    // load in the list.
    for (const SaveGroup& group : kProfileGroups) {
        SCOPED_TRACE(group.name);
        group.save();
        group.load();
    }
    store_.DeleteAll();  // a first start: the language and first-launch stamps save too
    LoadAllGroups();
    EXPECT_EQ(store_.FlushCount(), 0);

    SaveManager::SaveAllGameData();
    EXPECT_EQ(store_.FlushCount(), 1);
}

// The player sets the machine's clock back a day between two runs: the game's dates do not follow.
TEST_F(SaveManagerTest, SettingTheClockBackBetweenRunsDoesNotTurnTheGamesDatesBack) {
    // Stands for time since start, in microseconds. The lambda holds it by reference, so adding to
    // it moves the resistant clock on while clock_ stands still.
    int64_t monotonic = 0;
    const auto steady = [&monotonic] { return monotonic; };
    const int64_t firstRun = kNowUtcSeconds * 1'000'000;
    {
        // The store is still empty, so this first run has no recorded time to start from.
        const engine::ResistantWallClock clock(clock_, SaveManager::LoadLatestClockTime(), steady);
        engine::SetWallClock(&clock);
        monotonic += 3'600'000'000LL;  // an hour of play
        SaveManager::SaveAllGameData();
        // The resistant clock dies at the end of this block, so the global pointer goes back to
        // the fixture's clock first.
        engine::SetWallClock(&clock_);
    }
    // SaveAllGameData recorded the time the game was showing, an hour past the start, although
    // clock_ itself had not moved.
    EXPECT_EQ(SaveManager::LoadLatestClockTime(), firstRun + 3'600'000'000LL);

    // Set a day before the first run began, which is 25 hours before the recorded time.
    clock_.Set(firstRun - 86'400'000'000LL);
    ResetProfile();
    // This clock starts from the record and not from clock_, so the second run goes on at one hour
    // past the first start.
    const engine::ResistantWallClock clock(clock_, SaveManager::LoadLatestClockTime(), steady);
    engine::SetWallClock(&clock);
    SaveManager::LoadPlayerStats();  // a start before any ride stamps the first launch with now
    EXPECT_EQ(PlayerStats.firstTimeTheGameOpened, LocalAt(kNowUtcSeconds + kZoneOffsetSeconds + 3600));
    // Saving with an earlier clock (a test's, here) never lowers the record.
    engine::SetWallClock(&clock_);
    SaveManager::SaveAllGameData();
    EXPECT_EQ(SaveManager::LoadLatestClockTime(), firstRun + 3'600'000'000LL);
}

TEST_F(SaveManagerTest, ResetGameDataEmptiesTheStore) {
    SaveAllGroups();
    ASSERT_FALSE(store_.Entries().empty());
    SaveManager::ResetGameData();
    EXPECT_TRUE(store_.Entries().empty());
    // The keys are removed from the store in memory; like the group saves, this does not flush.
    EXPECT_EQ(store_.FlushCount(), 0);
}

TEST_F(SaveManagerTest, StartUpLoadFillsTheGloveListBeforeLoadingIt) {
    // An empty list has no places to load the ten gloves into, so LoadGloves must size it first.
    // With nothing stored, the first glove alone is owned.
    Globals.gloveOwningList.clear();
    SaveManager::LoadGloves();
    EXPECT_EQ(Globals.gloveOwningList,
              (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}));
}

TEST_F(SaveManagerTest, ASelectedBikeIsSavedOnlyWhileOwned) {
    GameStateManager.selectedMotorIndex = 1;  // id 1, owned
    SaveManager::SaveSelectedMotorIndex();
    GameStateManager.selectedMotorIndex = 2;  // id 22, only looked at
    SaveManager::SaveSelectedMotorIndex();
    // The store holds the bike's id, not its index. Saving while the unowned id 22 was selected
    // left the earlier 1 in place.
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::lastSelectedMotorId, 0), 1);

    Bike(2).isOwned = true;
    SaveManager::SaveSelectedMotorIndex();
    // Moves the selection away, so that index 2 below must come from the stored id 22.
    GameStateManager.selectedMotorIndex = 0;
    SaveManager::LoadSelectedMotorIndex();
    EXPECT_EQ(GameStateManager.selectedMotorIndex, 2);

    // An id no bike has any more selects the first bike.
    SaveHelper::SaveInt(SaveConstants::lastSelectedMotorId, 99);
    // An unknown id gives index 0, unlike an empty store, which gives the starting bike at index
    // 1.
    SaveManager::LoadSelectedMotorIndex();
    EXPECT_EQ(GameStateManager.selectedMotorIndex, 0);
}

TEST_F(SaveManagerTest, SaveMotorStatsWritesTheSelectedBikeOnly) {
    GameStateManager.selectedMotorIndex = 1;
    Bike(1).powerUpgradeCur = 2;  // upgraded, not saved
    // Moving the selection is what loses the upgrade: SaveMotorStats writes the bike selected at
    // the time of the call, here Bike(0).
    GameStateManager.selectedMotorIndex = 0;
    Bike(0).isOwned = true;
    Bike(0).brakingUpgradeCur = 3;
    SaveManager::SaveMotorStats();

    // Without this reset, Bike(1) would still show its unsaved 2 and the loss would stay hidden.
    ResetProfile();
    SaveManager::LoadMotorStats();
    EXPECT_TRUE(Bike(0).isOwned);
    EXPECT_EQ(Bike(0).brakingUpgradeCur, 3);
    EXPECT_EQ(Bike(1).powerUpgradeCur, 0);  // lost: saved only while selected
}

TEST_F(SaveManagerTest, SavingWithNoSoundManagerRosterOrMissionTableKeepsTheStoreAndMakesNone) {
    SaveHelper::SaveBool(SaveConstants::musicMute, true);
    SaveHelper::SaveFloat(SaveConstants::sfxVolume, 0.25f);
    engine::Destroy(&AudioManager::Instance()->gameObject());
    engine::Destroy(&roster_->gameObject());
    // Lets the two destructions take effect before the count, so that a change in the count later
    // can only mean a new object.
    fx_.Step();
    const long objects = engine::GameObject::LiveCount();

    // With no sound manager there is nothing to read the volumes from. Making one here would save
    // its defaults over the stored mute and 0.25.
    SaveManager::SaveSettings();
    SaveManager::SaveAllMotorStats();
    SaveManager::SaveMissions();
    SaveManager::LoadMotorStats();
    SaveManager::LoadMissions();

    EXPECT_EQ(engine::GameObject::LiveCount(), objects);
    EXPECT_EQ(AudioManager::Find(), nullptr);
    EXPECT_EQ(MotorManager::Find(), nullptr);
    EXPECT_EQ(MissionManager::Find(), nullptr);
    EXPECT_TRUE(SaveHelper::LoadBool(SaveConstants::musicMute, false));
    EXPECT_FLOAT_EQ(SaveHelper::LoadFloat(SaveConstants::sfxVolume, 0.7f), 0.25f);
}

// Loading the settings and asking about the bikes with no sound manager or roster answer from
// nothing: a made sound manager would take the settings and be dropped, a made roster is empty.
TEST_F(SaveManagerTest, LoadingSettingsAndAskingAboutBikesWithNoSoundManagerOrRosterMakeNone) {
    SaveHelper::SaveFloat(SaveConstants::musicVolume, 0.25f);
    // Kmh is set by hand and Mph is stored, so the switch to Mph proves that the load went on
    // without the sound manager.
    Globals.speedUnit = SpeedUnit::Kmh;
    SaveHelper::SaveInt(SaveConstants::speedUnit, static_cast<int>(SpeedUnit::Mph));
    engine::Destroy(&AudioManager::Instance()->gameObject());
    engine::Destroy(&roster_->gameObject());
    fx_.Step();
    const long objects = engine::GameObject::LiveCount();

    SaveManager::LoadSettings();
    EXPECT_EQ(Globals.speedUnit, SpeedUnit::Mph);  // the rest of the settings still load
    EXPECT_EQ(MotorManager::GetMotorCount(), 0);
    EXPECT_EQ(MotorManager::GetSelectedMotor(), nullptr);
    // With no bikes, even the starting bike's id gives index 0. That index does not promise a
    // bike, as the null selected motor above shows.
    EXPECT_EQ(MotorManager::GetSelectionIndexByMotorId(MotorManager::kStartingBikeId), 0);
    MotorManager::UpdateMotorOwningStates();
    EXPECT_FALSE(MotorManager::hasAnyBikeBetterThanNinja300);

    EXPECT_EQ(engine::GameObject::LiveCount(), objects);
    EXPECT_EQ(AudioManager::Find(), nullptr);
    EXPECT_EQ(MotorManager::Find(), nullptr);
    // The stored volume is still there for a later load that does find a sound manager.
    EXPECT_FLOAT_EQ(SaveHelper::LoadFloat(SaveConstants::musicVolume, 0.7f), 0.25f);
}
