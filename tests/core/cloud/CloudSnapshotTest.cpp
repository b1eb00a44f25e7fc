// The cloud snapshot of a profile: what it holds, how values are written, the round trip of a
// played profile, the all-or-nothing restore and the two summaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/DecalCount.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/MissionManager.h"
#include "core/SaveConstants.h"
#include "core/SaveHelper.h"
#include "core/SaveProfileFixture.h"
#include "core/cloud/CloudSnapshot.h"
#include "core/cloud/CloudSnapshotKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

using namespace save_profile_test;
using K = CloudSnapshotKeys;

// Adds to the base profile what a snapshot also needs: a mission table, a glove list, upgrade
// limits and a captured log. The base's roster holds the bikes with ids 8, 1 and 22 at indices 0,
// 1 and 2; snapshot keys use the id, while Bike(i) and selectedMotorIndex use the index.
class CloudSnapshotTest : public SaveProfileTest {
  protected:
    void SetUp() override {
        SaveProfileTest::SetUp();
        Globals.gloveOwningList.assign(Globals.gloveCount, false);
        Globals.gloveOwningList[0] = true;
        // Restore refuses to run without a mission table, so one has to be in the scene along with
        // the roster.
        missions_ = engine::CreateObject("MissionManager")->AddComponent<MissionManager>();
        oldSink_ = engine::Log::SetSink([this](std::string_view line) { log_.emplace_back(line); });
        // Restore checks upgrade steps against these limits. With 5, the steps PlayForAWhile sets
        // (1 to 5) pass, and the 6 in the fault table is one too many.
        for (int i = 0; i < 3; ++i)
            Bike(i).powerUpgradeMax = Bike(i).handlingUpgradeMax = Bike(i).brakingUpgradeMax = 5;
    }
    void TearDown() override {
        // The sink holds this fixture's address, so it goes before anything else does; log lines
        // from the base teardown then reach the old sink and not log_.
        engine::Log::SetSink(oldSink_);
        SaveProfileTest::TearDown();
    }

    // A profile played for a while: every field the snapshot holds away from its default and in
    // range, floats on whole hundredths.
    void PlayForAWhile() {
        PlayerStats.totalCash = 98765;
        PlayerStats.totalGold = 432;
        PlayerStats.totalKeys = 5;
        PlayerStats.extraLifeCount = 2;
        PlayerStats.experience = 777;
        PlayerStats.level = 23;
        PlayerStats.localMaxScoreEndlessOneWay = 1001;
        PlayerStats.localMaxScoreEndlessTwoWay = 2002;
        PlayerStats.localMaxScoreTimeTrialOneWay = 3003;
        PlayerStats.localMaxScoreTimeTrialTwoWay = 4004;
        // Close to the largest int, 2,147,483,647, so a doubling or a sum in int on the way would
        // overflow and show.
        PlayerStats.lifetimeCash = 2'000'000'000;
        PlayerStats.lifetimeGold = 900;
        PlayerStats.lifetimePlayCount = 61;
        PlayerStats.lifetimePlayTime = 7200;
        PlayerStats.lifetimeContinued = 4;
        // Halves and quarters are exact in binary and become whole hundredths (123.5 is 12350,
        // 3.25 is 325), so the round trip can be compared for equality.
        PlayerStats.lifetimeDistanceTraveled = 123.5f;
        PlayerStats.lifetimeOpposingLaneTimer = 3.25f;
        PlayerStats.lifetimeWheelieTimer = 7.75f;
        PlayerStats.lifetimeMaxSpeed = 301.5f;
        PlayerStats.lifetimeCrashes = 21;
        PlayerStats.lifetimeOvertakes = 1500;
        PlayerStats.hasPermanentDoubleCash = PlayerStats.hasPermanentRemoveAds = true;
        PlayerStats.everLikedFacebook = PlayerStats.everFollowedInstagram =
            PlayerStats.everSubscribedYoutube = true;
        PlayerStats.firstTimeTheGameOpened = LocalAt(1'600'000'000);
        for (int i = 0; i < 3; ++i) {
            MotorProperties& bike = Bike(i);
            // Index 0 (id 8) stays unowned; ids 1 and 22 are owned. Several tests count on exactly
            // these two.
            bike.isOwned = i != 0;
            bike.powerUpgradeCur = i + 1;
            bike.handlingUpgradeCur = i + 2;
            bike.brakingUpgradeCur = 5 - i;
            bike.selectedColorThumbPosition = {12.5f * static_cast<float>(i), -40.25f, 0};
            bike.decal1Index = i + 1;
            bike.decal2Index = i + 3;
            // The highest valid index; the fault table uses kDecalCount, one past it.
            bike.decal3Index = kDecalCount - 1;
            bike.decal4Index = i;
        }
        // An unowned bike keeps nothing of its own (the snapshot holds owned bikes only).
        Bike(0).powerUpgradeCur = Bike(0).handlingUpgradeCur = Bike(0).brakingUpgradeCur = 0;
        Bike(0).decal1Index = Bike(0).decal2Index = Bike(0).decal3Index = Bike(0).decal4Index = 0;
        Bike(0).selectedColorThumbPosition = Bike(0).defaultColorThumbPosition;
        GameStateManager.selectedMotorIndex = 2;
        Globals.gloveOwningList = {true, true, false, true, false, false, false, false, false, true};
        Globals.selectedGloveIndex = 3;
        int n = 0;
        for (auto& world : missions_->missionList)
            for (Mission& m : world) {
                // Goes through the state values 0 to 7 in turn, and the scores are all different,
                // so a mixed-up mission key shows. The eleventh mission (n = 10) gets state 2 and
                // score 370.
                m.missionState = static_cast<MissionState>(n % 8);
                m.highestScore = n * 37;
                ++n;
            }
        int f = 0;
        LockInfo.ForEachField([&f](const char*, auto& field) {
            // Gives the flags the pattern false, true, true, over and over. The counter moves for
            // bool fields alone, so other members of LockInfo do not shift it.
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, bool>) field = f++ % 3 != 0;
        });
    }

    // What the snapshot holds of the profile, by name.
    ProfileDump Held() const {
        // Starts from the full dump, drops the entries a snapshot does not carry and adds the
        // missions. Comparing two results therefore ignores fields such as everShownTutorialCloud,
        // which a restore leaves alone.
        ProfileDump out = Dump();
        for (auto it = out.begin(); it != out.end();) {
            static const std::set<std::string> kept = {"totalCash",
                                                       "totalGold",
                                                       "totalKeys",
                                                       "extraLifeCount",
                                                       "experience",
                                                       "level",
                                                       "localMaxScoreEndlessOneWay",
                                                       "localMaxScoreEndlessTwoWay",
                                                       "localMaxScoreTimeTrialOneWay",
                                                       "localMaxScoreTimeTrialTwoWay",
                                                       "lifetimeCash",
                                                       "lifetimeGold",
                                                       "lifetimePlayCount",
                                                       "lifetimePlayTime",
                                                       "lifetimeContinued",
                                                       "lifetimeDistanceTraveled",
                                                       "lifetimeOpposingLaneTimer",
                                                       "lifetimeWheelieTimer",
                                                       "lifetimeMaxSpeed",
                                                       "lifetimeCrashes",
                                                       "lifetimeOvertakes",
                                                       "hasPermanentDoubleCash",
                                                       "hasPermanentRemoveAds",
                                                       "everLikedFacebook",
                                                       "everFollowedInstagram",
                                                       "everSubscribedYoutube",
                                                       "firstTimeTheGameOpened",
                                                       "gloveOwningList"};
            const std::string& name = it->first;
            // "PlayerStats.level" gives "level". For a name without a dot, find returns npos, and
            // adding 1 wraps it to 0, so the whole name is kept.
            const std::string field = name.substr(name.find('.') + 1);
            const bool bikeField = name.rfind("Bike", 0) == 0;
            // Of LockInfo, the fields whose names end in "Owned" are held; its other entries are
            // dropped.
            const bool unlockFlag = name.rfind("LockInfo.", 0) == 0 && field.ends_with("Owned");
            const bool holderField = (name.rfind("PlayerStats.", 0) == 0 || name.rfind("Globals.", 0) == 0) &&
                                     kept.count(field) != 0;
            const bool keep = bikeField || unlockFlag || holderField;
            // An erased entry's iterator is dead, so the loop goes on from the one erase returns.
            it = keep ? std::next(it) : out.erase(it);
        }
        for (size_t w = 0; w < missions_->missionList.size(); ++w)
            for (size_t m = 0; m < missions_->missionList[w].size(); ++m) {
                const Mission& mission = missions_->missionList[w][m];
                // One entry holds state and score together: state 2 with score 370 becomes "2
                // 370".
                out["mission " + std::to_string(w) + "_" + std::to_string(m)] =
                    std::to_string(static_cast<int>(mission.missionState)) + " " +
                    std::to_string(mission.highestScore);
            }
        return out;
    }

    // A snapshot of the current profile with some values replaced or removed (empty value).
    std::string SnapshotWith(const std::vector<std::pair<std::string, std::string>>& changes) {
        // Built from the live holders at the time of the call, so whatever a test sets before it
        // ends up in the text.
        cloud::StringPairs table = CloudSnapshot::Build(NowLocal());
        for (const auto& [key, value] : changes) {
            auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == key; });
            if (value.empty()) {
                // Removing a key the table does not have is no error. A replaced value keeps its
                // place in the table, and a key not yet there goes to the end.
                if (it != table.end()) table.erase(it);
            } else if (it != table.end()) {
                it->second = value;
            } else {
                table.emplace_back(key, value);
            }
        }
        return CloudSnapshot::ConvertToString(table);
    }
    // Removes every key that starts with the prefix.
    std::string SnapshotWithout(const std::string& prefix) {
        cloud::StringPairs table = CloudSnapshot::Build(NowLocal());
        // Compares text, not numbers: "33" takes "330", "331" and so on, and a prefix of "2" would
        // also take "20" and "281".
        std::erase_if(table, [&](const auto& e) { return e.first.rfind(prefix, 0) == 0; });
        return CloudSnapshot::ConvertToString(table);
    }

    bool Logged(std::string_view start) const {
        // The line has to begin with the text; finding it further in does not count.
        return std::any_of(log_.begin(), log_.end(),
                           [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }

    MissionManager* missions_ = nullptr;
    std::vector<std::string> log_;
    engine::Log::Sink oldSink_;
};

TEST_F(CloudSnapshotTest, ThreeOwnedBikesMake241EntriesInTheirFixedOrder) {
    for (int i = 0; i < 3; ++i) Bike(i).isOwned = true;
    const cloud::StringPairs table = CloudSnapshot::Build(NowLocal());
    ASSERT_EQ(table.size(), 241u);  // 28 profile values, 10 gloves, 156 mission values, 17 flags, 10 per bike
    std::set<std::string> keys;
    for (const auto& [key, value] : table) keys.insert(key);
    // The set drops repeats, so equal sizes mean that no key was written twice.
    EXPECT_EQ(keys.size(), table.size());
    EXPECT_EQ(keys.count("25"), 0u);
    // The 28 profile values come first, with "57" in the place where "25" would be. Then the bikes
    // follow in roster order with ten keys each, the bike's id at the end: "288" to "568" belong
    // to id 8, and "281" opens the block of id 1.
    const std::vector<std::string> start = {
        "0",  "1",  "2",   "3",   "4",   "5",   "6",    "7",    "8",   "9",   "10",  "11",  "12",
        "13", "14", "15",  "16",  "17",  "18",  "19",   "20",   "21",  "22",  "23",  "24",  "57",
        "26", "27", "288", "298", "308", "318", "32x8", "32y8", "538", "548", "558", "568", "281"};
    for (size_t i = 0; i < start.size(); ++i) EXPECT_EQ(table[i].first, start[i]) << i;
    // Offsets add up block by block: 28 profile values and 30 bike values put the first glove at
    // 58, ten gloves put the first mission at 68, with its score right after it. The 156 mission
    // values end at 223, so the 17 flags fill 224 to 240.
    EXPECT_EQ(table[28 + 30].first, "330");
    EXPECT_EQ(table[28 + 30 + 10].first, "34_0_0");
    EXPECT_EQ(table[28 + 30 + 11].first, "35_0_0");
    EXPECT_EQ(table[240].first, "52");
    // Only owned bikes are written.
    Bike(1).isOwned = false;
    EXPECT_EQ(CloudSnapshot::Build(NowLocal()).size(), 231u);
}

TEST_F(CloudSnapshotTest, ValueForms) {
    PlayerStats.firstTimeTheGameOpened = LocalAt(1'600'000'000);
    PlayerStats.hasPermanentDoubleCash = true;
    const cloud::StringPairs table = CloudSnapshot::Build(NowLocal());
    // A missing key gives "(none)", which shows in the failure message as such and not as an empty
    // value.
    const auto value = [&table](std::string_view key) {
        for (const auto& [k, v] : table)
            if (k == key) return v;
        return std::string("(none)");
    };
    // Local dates are written as their UTC ticks with the local kind in the top bits: negative.
    EXPECT_EQ(value(K::DATE), std::to_string(NowLocal().ToBinary()));
    EXPECT_LT(std::stoll(value(K::FIRST_TIME_GAME_OPENED)), 0);
    // Written with a capital letter; reading takes any case, as BoolsReadInAnyCase shows.
    EXPECT_EQ(value(K::HAS_PERMANENT_DOUBLE_CASH), "True");
    EXPECT_EQ(value(K::HAS_PERMANENT_REMOVE_ADS), "False");
    EXPECT_EQ(value(K::LEVEL), "1");
}

TEST_F(CloudSnapshotTest, HundredthsInSinglePrecision) {
    // The product is taken in float and then cut toward zero. 0.29f is slightly below 0.29: times
    // 100 in double it is 28.9999992 and would be cut to 28, while in float it rounds to 29. 5.678
    // gives 567, not 568, and -0.015 gives -1. Values past an int stop at its ends, and NaN
    // becomes 0.
    const std::pair<float, const char*> cases[] = {
        {0.29f, "29"},
        {1.15f, "115"},
        {5.678f, "567"},
        {-0.015f, "-1"},
        {0, "0"},
        {3e9f, "2147483647"},
        {-3e9f, "-2147483648"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CloudSnapshot::FormatHundredths(value), text);
    }
    // Together with the cut above, 5.678 comes back as 5.67: a restore keeps hundredths and
    // nothing finer.
    EXPECT_EQ(CloudSnapshot::ParseHundredths(567), 5.67f);
    EXPECT_EQ(CloudSnapshot::ParseHundredths(29), 0.29f);
}

TEST_F(CloudSnapshotTest, APlayedProfileComesBackWhole) {
    PlayForAWhile();
    const ProfileDump played = Held();
    // Taken before the reset below, because the text is made from the live holders.
    const std::string text = CloudSnapshot::MakeSnapshotText();

    // A fresh install on another device.
    ResetProfile();
    Globals.gloveOwningList.assign(Globals.gloveCount, false);
    missions_->missionList = MissionManager::BuildStartingTable();
    PlayerStats.everShownTutorialCloud = true;  // not in the snapshot: left alone
    // Read after the reset, so the difference is the restore's own: the whole profile is saved
    // with a single flush.
    const int flushes = store_.FlushCount();

    const CloudRestoreResult result = CloudSnapshot::Restore(text);
    ASSERT_TRUE(result.applied()) << result.error;
    ExpectSameProfile(Held(), played);
    EXPECT_TRUE(PlayerStats.everShownTutorialCloud);
    EXPECT_EQ(store_.FlushCount(), flushes + 1);
    // The index 2 chosen in PlayForAWhile is not part of the snapshot. Indices 1 and 2 are owned,
    // and the earlier one is taken.
    EXPECT_EQ(GameStateManager.selectedMotorIndex, 1);  // the selected bike was not owned

    // And after a restart from what was saved.
    ResetProfile();
    // Clears memory once more, so the values compared below can come from the store alone.
    // Missions are not part of LoadAllGroups and are loaded by a call of their own.
    missions_->missionList = MissionManager::BuildStartingTable();
    LoadAllGroups();
    SaveManager::LoadMissions();
    ExpectSameProfile(Held(), played);
    EXPECT_EQ(GameStateManager.selectedMotorIndex, 1);
}

TEST_F(CloudSnapshotTest, AFaultAnywhereChangesNothing) {
    PlayForAWhile();
    // Each row breaks one snapshot. Bike keys end in the id, so "2922" is key 29 of bike 22, and
    // "34_1_3" is the state of mission 3 in world 1, both counted from zero. Several values sit
    // just past a limit: 6 steps where 5 are allowed, or state 8 after the last state, 7. The last
    // row removes the ownership of both owned bikes.
    const std::vector<std::pair<std::string, std::string>> faults[] = {
        {{"5", "abc"}},
        {{"6", "0"}},                             // level below 1
        {{"1", "-1"}},                            // a negative balance
        {{"1", "99999999999"}},                   // past an int
        {{"16", "-5"}},                           // a negative distance
        {{"2922", "6"}},                          // more steps than the bike has
        {{"5322", std::to_string(kDecalCount)}},  // no such decal
        {{"34_1_3", "8"}},                        // no such mission state
        {{"35_0_0", "-1"}},
        {{"2822", "yes"}},
        {{"331", "1"}},
        {{"40", "maybe"}},
        {{"27", "-1"}},               // a date outside the calendar: kind 3
        {{"2822", ""}, {"281", ""}},  // owns no bike
    };
    for (const auto& changes : faults) {
        SCOPED_TRACE(changes.front().first + "=" + changes.front().second);
        const std::string text = SnapshotWith(changes);
        PlayerStats.totalCash = 1;  // to see that nothing, not even the first keys, is applied
        // A refusal is measured in three places: the holders, the store's entries and the number
        // of flushes. Looking at the holders alone would miss a half-written store.
        const ProfileDump before = Dump();
        const auto storeBefore = store_.Entries();
        const int flushes = store_.FlushCount();
        // Emptied for each row, so the line found below belongs to this fault and not to an
        // earlier one.
        log_.clear();

        const CloudRestoreResult result = CloudSnapshot::Restore(text);
        EXPECT_EQ(result.outcome, CloudRestoreResult::Outcome::Refused);
        EXPECT_FALSE(result.error.empty());
        EXPECT_TRUE(Logged("Error in json: " + result.error));
        ExpectSameProfile(Dump(), before);
        EXPECT_EQ(store_.Entries(), storeBefore);
        EXPECT_EQ(store_.FlushCount(), flushes);
    }
}

// A restore with no roster or no mission table loaded would drop the snapshot's bikes or
// missions and apply the rest: it is refused, changes nothing and makes neither manager.
TEST_F(CloudSnapshotTest, ARestoreWithNoRosterOrMissionTableIsRefusedAndMakesNone) {
    PlayForAWhile();
    // Made while roster and mission table are both loaded, since building reads them; the text
    // itself is a good one.
    const std::string text = CloudSnapshot::MakeSnapshotText();
    for (const bool keepRoster : {false, true}) {
        SCOPED_TRACE(keepRoster ? "no mission table" : "no roster");
        // The first pass removes the roster and keeps the missions, the second does the reverse,
        // so each absence is enough to refuse by itself.
        engine::Destroy(keepRoster ? &missions_->gameObject() : &roster_->gameObject());
        // Lets the destroyed object really go before the live count is taken; otherwise its later
        // removal could hide an object the restore had made.
        fx_.Step();
        PlayerStats.totalCash = 1;  // the snapshot holds 98765
        const auto storeBefore = store_.Entries();
        const int flushes = store_.FlushCount();
        const long objects = engine::GameObject::LiveCount();

        const CloudRestoreResult result = CloudSnapshot::Restore(text);
        EXPECT_EQ(result.outcome, CloudRestoreResult::Outcome::Refused);
        EXPECT_EQ(result.error, "no roster or mission table is loaded");
        EXPECT_EQ(PlayerStats.totalCash, 1);
        EXPECT_EQ(store_.Entries(), storeBefore);
        EXPECT_EQ(store_.FlushCount(), flushes);
        EXPECT_EQ(engine::GameObject::LiveCount(), objects);
        // Asked with Find, because Instance would make the missing manager and spoil the check.
        EXPECT_EQ(MotorManager::Find() != nullptr, keepRoster);
        EXPECT_EQ(MissionManager::Find() != nullptr, !keepRoster);
        // The second pass is about the missing mission table alone, so the roster returns with the
        // ids the snapshot's keys name.
        if (!keepRoster)
            roster_ = testing_support::MakeRoster({{.id = 8}, {.id = 1, .owned = true}, {.id = 22}});
    }
}

TEST_F(CloudSnapshotTest, TextThatIsNoSnapshotChangesNothing) {
    const std::string golden = CloudSnapshot::ConvertToString({{"1", "100"}});
    // Characters outside base64; a snapshot without its last group of four characters, so still
    // whole groups but cut short; 5,242,880 letters, far longer than a real snapshot; and "AAAA",
    // which is correct base64 for three zero bytes but holds no table.
    const std::string cases[] = {"not base64!", golden.substr(0, golden.size() - 4),
                                 std::string(5 << 20, 'A'), "AAAA"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 20));
        const ProfileDump before = Dump();
        EXPECT_EQ(CloudSnapshot::Restore(text).outcome, CloudRestoreResult::Outcome::Refused);
        ExpectSameProfile(Dump(), before);
    }
    // No snapshot at all is not a failure, and changes nothing either.
    EXPECT_EQ(CloudSnapshot::Restore("").outcome, CloudRestoreResult::Outcome::NothingLoaded);
}

TEST_F(CloudSnapshotTest, MissingKeysLeaveSensibleValues) {
    PlayForAWhile();
    const std::string noMissions = [&] {
        cloud::StringPairs table = CloudSnapshot::Build(NowLocal());
        // The underscore keeps the match to mission keys, states under "34_" and scores under
        // "35_".
        std::erase_if(table, [](const auto& e) {
            return e.first.rfind("34_", 0) == 0 || e.first.rfind("35_", 0) == 0;
        });
        return CloudSnapshot::ConvertToString(table);
    }();
    ASSERT_TRUE(CloudSnapshot::Restore(noMissions).applied());
    // A new career's states, not every mission locked.
    EXPECT_EQ(missions_->missionList[0][0].missionState, MissionState::ReadyEasy);
    EXPECT_EQ(missions_->missionList[0][1].missionState, MissionState::LockedHard);
    EXPECT_EQ(missions_->missionList[1][5].highestScore, 0);

    // The restore before this changed the profile, so each part of the test starts again from the
    // played one.
    PlayForAWhile();
    ASSERT_TRUE(CloudSnapshot::Restore(SnapshotWithout("33")).applied());
    EXPECT_EQ(Globals.gloveOwningList,
              (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(Globals.selectedGloveIndex, 0);  // glove 3 is no longer owned

    PlayForAWhile();
    // No coordinate is 0 or the limit, so each of the three checks below can pass only if the
    // restore wrote it.
    Bike(2).selectedColorThumbPosition = {60, 70, 5};
    // The x key is missing, which reads as 0. The y key holds 99999999 hundredths, that is
    // 999999.99, and is held to the limit instead of being refused.
    ASSERT_TRUE(CloudSnapshot::Restore(SnapshotWith({{"32x22", ""}, {"32y22", "99999999"}})).applied());
    EXPECT_EQ(Bike(2).selectedColorThumbPosition.x, 0.0f);  // not the factory position
    EXPECT_EQ(Bike(2).selectedColorThumbPosition.y, CloudSnapshot::kPaintThumbLimit);
    EXPECT_EQ(Bike(2).selectedColorThumbPosition.z, 0.0f);
}

TEST_F(CloudSnapshotTest, BikesTheSnapshotDoesNotOwnGoBackToTheShowroom) {
    PlayForAWhile();
    // Ids 1 and 22 are owned at this point; without "281" only 22 is left. Bike 1's other keys
    // stay in the text, yet they count for nothing without its ownership.
    const std::string onlyBike22 = SnapshotWith({{"281", ""}});
    // Set after the text was made, or the snapshot would own this bike too.
    Bike(0).isOwned = true;  // owned here, not in the snapshot
    Bike(0).powerUpgradeCur = 3;
    Bike(0).decal2Index = 4;
    GameStateManager.selectedMotorIndex = 1;
    ASSERT_TRUE(CloudSnapshot::Restore(onlyBike22).applied());
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Bike(i).isOwned);
        EXPECT_EQ(Bike(i).powerUpgradeCur, 0);
        EXPECT_EQ(Bike(i).decal2Index, 0);
        // The paint position goes back to the bike's own default, not to zero as a missing key of
        // an owned bike does.
        EXPECT_EQ(Bike(i).selectedColorThumbPosition, Bike(i).defaultColorThumbPosition);
    }
    // The selection moves to an owned bike, and that is saved.
    EXPECT_EQ(GameStateManager.selectedMotorIndex, 2);
    // The store keeps the bike's id, 22, and not its index, 2.
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::lastSelectedMotorId, 0), 22);
}

TEST_F(CloudSnapshotTest, BoolsReadInAnyCase) {
    // Owned first, so that Build writes all ten keys of bike 8 and "288" merely replaces a value
    // among them.
    Bike(0).isOwned = true;
    ASSERT_TRUE(
        CloudSnapshot::Restore(SnapshotWith({{"22", "true"}, {"23", "FALSE"}, {"288", "tRuE"}})).applied());
    EXPECT_TRUE(PlayerStats.hasPermanentDoubleCash);
    EXPECT_FALSE(PlayerStats.hasPermanentRemoveAds);
    EXPECT_TRUE(Bike(0).isOwned);
}

TEST_F(CloudSnapshotTest, Summaries) {
    PlayerStats.totalCash = 1234567;
    PlayerStats.totalGold = 89;
    // The roster starts with one owned bike, so this makes the two bikes the summary counts.
    Bike(2).isOwned = true;
    const CloudSummary local = CloudSnapshot::MakeLocalSummary();
    EXPECT_EQ(local, (CloudSummary{"2024/3/10 17:30:00", "1,234,567", "89", "2"}));
    // The same profile read back from its snapshot text gives the same summary, date included, so
    // the two can be shown side by side.
    EXPECT_EQ(CloudSnapshot::MakeLoadedSummary(CloudSnapshot::MakeSnapshotText()), local);
    EXPECT_EQ(CloudSnapshot::MakeLoadedSummary(""), CloudSummary::None());
    EXPECT_EQ(CloudSnapshot::Description(local), LanguageHelper::GetCloudSummaryText("1,234,567", "89", "2"));

    struct Case {
        std::string text;
        CloudSummary want;
    };
    // Values are read in the order cash, gold, date, bikes, and a fault stops the reading: what
    // came before it stays, the rest keeps "-" or "0". Bad gold still shows the cash. With bike
    // 22's flag unreadable, bike 1 has already been counted, so the result is "1".
    const Case failures[] = {
        {"%%%", {"-", "0", "0", "0"}},
        {SnapshotWith({{"1", "lots"}}), {"-", "0", "0", "0"}},
        {SnapshotWith({{"2", "x"}}), {"-", "1,234,567", "0", "0"}},
        {SnapshotWith({{"0", "never"}}), {"-", "1,234,567", "89", "0"}},
        {SnapshotWith({{"2822", "?"}}), {"2024/3/10 17:30:00", "1,234,567", "89", "1"}},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.want.totalCash + " " + c.want.totalGold);
        log_.clear();
        EXPECT_EQ(CloudSnapshot::MakeLoadedSummary(c.text), c.want);
        EXPECT_TRUE(Logged("Error in json: "));
    }
}

TEST_F(CloudSnapshotTest, DatesAsTheSummaryShowsThem) {
    // Month, day and hour have no leading zero, while minutes and seconds have two digits, on a
    // 24-hour clock. Midnight is "0:00:00", and the last row is the final second of a leap day.
    const std::pair<int64_t, const char*> cases[] = {
        {1'772'546'709, "2026/3/3 14:05:09"},  // 2026-03-03 14:05:09
        {946'684'800, "2000/1/1 0:00:00"},
        {951'868'799, "2000/2/29 23:59:59"},
    };
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CloudSnapshot::FormatDate(LocalAt(seconds)), text);
    }
}

}  // namespace
