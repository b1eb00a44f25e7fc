// CloudSnapshot::Restore: the snapshot is read into a staging copy of everything it can change,
// each value checked against what it can mean; only a snapshot that passes whole is applied and
// saved, so a damaged one never leaves the profile half restored.
#include <algorithm>
#include <array>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "core/DecalCount.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/LockInfo.h"
#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/SaveConstants.h"
#include "core/SaveHelper.h"
#include "core/SaveManager.h"
#include "core/SaveRows.h"
#include "core/ValueText.h"
#include "core/cloud/CloudSnapshot.h"
#include "core/cloud/CloudSnapshotKeys.h"
#include "engine/core/Log.h"

using K = CloudSnapshotKeys;

namespace {

// Carries a refusal from any depth of the staging up to Restore, which logs the text and returns
// it. It does not derive from std::exception, and Restore catches this type alone.
struct RestoreFault {
    std::string what;
};

// What one bike will become. The target is the live bike: staging reads its limits and current
// values, and Apply writes to it. The zero upgrades and decals are the final values for a bike
// that is not owned.
struct StagedBike {
    MotorProperties* target = nullptr;
    bool owned = false;
    int power = 0, handling = 0, braking = 0;
    engine::Vec3 paint{};
    std::array<int, 4> decals{};
};

// The defaults hold for a mission that neither the starting table nor the snapshot covers.
struct StagedMission {
    MissionState state = MissionState::LockedHard;
    int score = 0;
};

// Everything a snapshot can change, as it will be once applied.
struct StagedProfile {
    PlayerStatsHolder stats;
    LockInfoHolder lock;
    std::vector<bool> gloves;
    int selectedGlove = 0;
    // Holds the roster's non-null entries only, so a position here can be lower than the bike's
    // roster index.
    std::vector<StagedBike> bikes;
    // Indexed by world, then mission, in the same shape as the live mission list.
    std::vector<std::vector<StagedMission>> missions;
    // A roster index, not a position in bikes.
    int selectedMotorIndex = 0;
};

// The snapshot's values by key, each read in its form and range; absent keys leave the target.
class SnapshotValues {
  public:
    // The map holds views, not copies, so the table must outlive this object. Since emplace leaves
    // an existing entry alone, the first value wins if a key comes twice.
    explicit SnapshotValues(const cloud::StringPairs& table) {
        for (const auto& [key, value] : table) values_.emplace(key, value);
    }

    bool Has(std::string_view key) const { return values_.count(key) != 0; }

    // Both bounds are inclusive, and the target is written only after both checks. Fail never
    // returns, so the parsed value is read only when there is one.
    void Int(std::string_view key, int& into, int min, int max) const {
        const std::string_view* text = Find(key);
        if (!text) return;
        const auto value = ValueText::ParseInt(*text);
        if (!value) Fail(key, *text, "is not a whole number");
        if (*value < min || *value > max) Fail(key, *text, "is out of range");
        into = *value;
    }
    void Bool(std::string_view key, bool& into) const {
        const std::string_view* text = Find(key);
        if (!text) return;
        const auto value = ValueText::ParseBool(*text);
        if (!value) Fail(key, *text, "is not True or False");
        into = *value;
    }
    // Hundredths: the stored whole number x 0.01.
    void Hundredths(std::string_view key, float& into, int minHundredths) const {
        int hundredths = 0;
        // Without this test an absent key would leave hundredths at 0, and the target would be
        // overwritten with zero instead of keeping its value.
        if (!Find(key)) return;
        Int(key, hundredths, minHundredths, std::numeric_limits<int>::max());
        into = CloudSnapshot::ParseHundredths(hundredths);
    }
    void Date(std::string_view key, engine::DateTime& into) const {
        const std::string_view* text = Find(key);
        if (!text) return;
        const auto binary = ValueText::ParseInt64(*text);
        engine::DateTime date;
        // The order matters: FromBinary runs only once the text has parsed as a number.
        if (!binary || !engine::DateTime::FromBinary(*binary, date)) Fail(key, *text, "is not a date");
        into = date;
    }

  private:
    // A null result means the key is absent, which callers accept. A key that is present with an
    // empty text is passed on to the parser.
    const std::string_view* Find(std::string_view key) const {
        const auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    // Quotes the rejected text and its key, as in "abc" under key K is not a whole number, with K
    // standing for the key.
    [[noreturn]] static void Fail(std::string_view key, std::string_view text, const char* what) {
        throw RestoreFault{"\"" + std::string(text) + "\" under key " + std::string(key) + " " + what};
    }

    std::unordered_map<std::string_view, std::string_view> values_;
};

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Each table pairs a key with a pointer to member, so one loop per value type fills the fields. An
// absent key keeps whatever the caller put in ps. In the first table the third column is the
// lowest accepted value: a level of 0 is refused, while 0 cash is fine.
void StageStats(const SnapshotValues& in, PlayerStatsHolder& ps) {
    const std::tuple<std::string_view, int PlayerStatsHolder::*, int> counts[] = {
        {K::TOTAL_CASH, &PlayerStatsHolder::totalCash, 0},
        {K::TOTAL_GOLD, &PlayerStatsHolder::totalGold, 0},
        {K::TOTAL_KEY, &PlayerStatsHolder::totalKeys, 0},
        {K::EXTRA_LIFE_COUNT, &PlayerStatsHolder::extraLifeCount, 0},
        {K::EXPERIENCE, &PlayerStatsHolder::experience, 0},
        {K::LEVEL, &PlayerStatsHolder::level, 1},
        {K::MAX_SCORE_ENDLESS_ONE_WAY, &PlayerStatsHolder::localMaxScoreEndlessOneWay, 0},
        {K::MAX_SCORE_ENDLESS_TWO_WAY, &PlayerStatsHolder::localMaxScoreEndlessTwoWay, 0},
        {K::MAX_SCORE_TIME_TRIAL_ONE_WAY, &PlayerStatsHolder::localMaxScoreTimeTrialOneWay, 0},
        {K::MAX_SCORE_TIME_TRIAL_TWO_WAY, &PlayerStatsHolder::localMaxScoreTimeTrialTwoWay, 0},
        {K::LIFETIME_CASH, &PlayerStatsHolder::lifetimeCash, 0},
        {K::LIFETIME_GOLD, &PlayerStatsHolder::lifetimeGold, 0},
        {K::LIFETIME_PLAY_COUNT, &PlayerStatsHolder::lifetimePlayCount, 0},
        {K::LIFETIME_PLAY_TIME, &PlayerStatsHolder::lifetimePlayTime, 0},
        {K::LIFETIME_CONTINUED, &PlayerStatsHolder::lifetimeContinued, 0},
        {K::LIFETIME_CRASHES, &PlayerStatsHolder::lifetimeCrashes, 0},
        {K::LIFETIME_OVERTAKES, &PlayerStatsHolder::lifetimeOvertakes, 0},
    };
    for (const auto& [key, member, min] : counts) in.Int(key, ps.*member, min, kMaxInt);
    const std::pair<std::string_view, float PlayerStatsHolder::*> amounts[] = {
        {K::LIFETIME_DISTANCE_TRAVELED, &PlayerStatsHolder::lifetimeDistanceTraveled},
        {K::LIFETIME_OPPOSING_LANE_TIMER, &PlayerStatsHolder::lifetimeOpposingLaneTimer},
        {K::LIFETIME_WHEELIE_TIMER, &PlayerStatsHolder::lifetimeWheelieTimer},
        {K::LIFETIME_MAX_SPEED, &PlayerStatsHolder::lifetimeMaxSpeed},
    };
    // The minimum of 0 refuses negative distances, timers and speeds.
    for (const auto& [key, member] : amounts) in.Hundredths(key, ps.*member, 0);
    const std::pair<std::string_view, bool PlayerStatsHolder::*> flags[] = {
        {K::HAS_PERMANENT_DOUBLE_CASH, &PlayerStatsHolder::hasPermanentDoubleCash},
        {K::HAS_PERMANENT_REMOVE_ADS, &PlayerStatsHolder::hasPermanentRemoveAds},
        {K::EVER_LIKED_FACEBOOK, &PlayerStatsHolder::everLikedFacebook},
        {K::EVER_FOLLOWED_INSTAGRAM, &PlayerStatsHolder::everFollowedInstagram},
        {K::EVER_SUBSCRIBED_YOUTUBE, &PlayerStatsHolder::everSubscribedYoutube},
    };
    for (const auto& [key, member] : flags) in.Bool(key, ps.*member);
    in.Date(K::FIRST_TIME_GAME_OPENED, ps.firstTimeTheGameOpened);
}

// Paint outside the limit is pulled back to it, whereas an upgrade or decal out of range refuses
// the whole snapshot.
float ClampedThumb(float v) {
    return std::clamp(v, -CloudSnapshot::kPaintThumbLimit, CloudSnapshot::kPaintThumbLimit);
}

StagedBike StageBike(const SnapshotValues& in, MotorProperties& bike) {
    const int id = bike.uniqueId;
    StagedBike staged{&bike};
    // Ownership starts as false, so a bike the snapshot does not mention is treated as not owned,
    // even if the player owns it now.
    in.Bool(K::ForBike(K::MOTOR_IS_OWNED, id), staged.owned);
    // The early return also means that the upgrade, decal and paint keys of such a bike are never
    // read, so a bad value there is no fault.
    if (!staged.owned) {
        // A bike the snapshot does not own goes back to the showroom's state.
        staged.paint = bike.defaultColorThumbPosition;
        return staged;
    }
    // Seeded from the live bike, so that a missing upgrade or decal key keeps the current value.
    staged.power = bike.powerUpgradeCur;
    staged.handling = bike.handlingUpgradeCur;
    staged.braking = bike.brakingUpgradeCur;
    staged.decals = {bike.decal1Index, bike.decal2Index, bike.decal3Index, bike.decal4Index};
    // The upper bound is the bike's own maximum: where powerUpgradeMax is 5, a stored 5 passes and
    // a 6 throws.
    in.Int(K::ForBike(K::MOTOR_POWER_UPGRADE_CUR, id), staged.power, 0, bike.powerUpgradeMax);
    in.Int(K::ForBike(K::MOTOR_HANDLING_UPGRADE_CUR, id), staged.handling, 0, bike.handlingUpgradeMax);
    in.Int(K::ForBike(K::MOTOR_BRAKING_UPGRADE_CUR, id), staged.braking, 0, bike.brakingUpgradeMax);
    const std::string_view decalKeys[] = {K::MOTOR_DECAL1, K::MOTOR_DECAL2, K::MOTOR_DECAL3, K::MOTOR_DECAL4};
    for (int slot = 0; slot < 4; ++slot)
        in.Int(K::ForBike(decalKeys[slot], id), staged.decals[slot], 0, kDecalCount - 1);
    // A missing axis is 0, not the factory paint; z is not kept.
    const int minInt = std::numeric_limits<int>::min();
    // The paint axes can be negative, hence the lowest int as the bound; the clamp below then sets
    // the real range.
    in.Hundredths(K::PaintX(id), staged.paint.x, minInt);
    in.Hundredths(K::PaintY(id), staged.paint.y, minInt);
    staged.paint = {ClampedThumb(staged.paint.x), ClampedThumb(staged.paint.y), 0};
    return staged;
}

StagedProfile Stage(const SnapshotValues& in) {
    // Without them the bikes and missions of the snapshot would be dropped and the rest applied.
    if (!MotorManager::Find() || !MissionManager::Find())
        throw RestoreFault{"no roster or mission table is loaded"};
    StagedProfile staged;
    // Statistics and unlock flags start from the live values, so absent keys change nothing there.
    // Bike ownership, gloves and missions start from fixed defaults instead.
    staged.stats = PlayerStats;
    staged.lock = LockInfo;
    StageStats(in, staged.stats);

    const auto& roster = MotorManager::Find()->motorProperties;
    // Counts roster positions, including null entries. With a roster of null, then an owned bike,
    // this becomes 1 although that bike is at position 0 in staged.bikes.
    int firstOwned = -1;
    for (size_t i = 0; i < roster.size(); ++i) {
        MotorProperties* bike = roster[i].Get();
        if (!bike) continue;
        staged.bikes.push_back(StageBike(in, *bike));
        if (staged.bikes.back().owned && firstOwned < 0) firstOwned = static_cast<int>(i);
    }
    // This also refuses a snapshot that lacks the ownership keys altogether, and it guarantees
    // that firstOwned is a valid fallback for the selection below.
    if (firstOwned < 0) throw RestoreFault{"the snapshot owns no bike"};
    // The selected bike is looked up by address because positions in the two lists can differ. If
    // none is selected, nothing matches, since staged targets are never null, and the first owned
    // bike is taken.
    const MotorProperties* selected = MotorManager::GetSelectedMotor();
    const auto selectedStaged =
        std::find_if(staged.bikes.begin(), staged.bikes.end(),
                     [selected](const StagedBike& b) { return b.target == selected; });
    const bool selectedStaysOwned = selectedStaged != staged.bikes.end() && selectedStaged->owned;
    staged.selectedMotorIndex = selectedStaysOwned ? GameStateManager.selectedMotorIndex : firstOwned;

    // Glove 0 is the free one every rider keeps; the others are owned only where the snapshot says.
    const int gloveCount = std::max(Globals.gloveCount, 0);
    // The count was raised to at least 0 above, because a negative one would turn into a huge size
    // in this cast.
    staged.gloves.assign(static_cast<size_t>(gloveCount), false);
    for (int n = 0; n < gloveCount; ++n) {
        // A local is needed because an element of vector<bool> cannot bind to the bool& that Bool
        // takes.
        bool owned = n == 0;
        in.Bool(K::ForGlove(n), owned);
        // The second condition keeps glove 0 owned even when the snapshot says False for it.
        staged.gloves[n] = owned || n == 0;
    }
    const int glove = Globals.selectedGloveIndex;
    // The current selection survives only if it is in range and owned after the restore. With 5
    // gloves, a selected index of 7 falls back to 0, as does an index of 3 that is no longer
    // owned.
    staged.selectedGlove = glove >= 0 && glove < gloveCount && staged.gloves[glove] ? glove : 0;

    // A mission the snapshot does not mention keeps its state in a new career.
    const auto starting = MissionManager::BuildStartingTable();
    const auto& worlds = MissionManager::Find()->missionList;
    staged.missions.resize(worlds.size());
    for (size_t w = 0; w < worlds.size(); ++w) {
        for (size_t m = 0; m < worlds[w].size(); ++m) {
            StagedMission mission;
            // The live list may be larger than the starting table; a mission beyond the table
            // stays LockedHard unless the snapshot gives a state.
            if (w < starting.size() && m < starting[w].size()) mission.state = starting[w][m].missionState;
            const int world = static_cast<int>(w), index = static_cast<int>(m);
            int state = static_cast<int>(mission.state);
            in.Int(K::ForMission(K::MISSION, world, index), state, 0, kMaxInt);
            // The range check above lets every non-negative number through, so a state without a
            // name is refused here, before it reaches the profile.
            if (EnumName(static_cast<MissionState>(state)).empty())
                throw RestoreFault{"mission state " + std::to_string(state) + " under key " +
                                   K::ForMission(K::MISSION, world, index) + " is out of range"};
            mission.state = static_cast<MissionState>(state);
            // A missing score becomes 0 rather than the score now in the profile.
            in.Int(K::ForMission(K::MISSION_SCORE, world, index), mission.score, 0, kMaxInt);
            staged.missions[w].push_back(mission);
        }
    }

    // The comma fold runs left to right, so the first row reads flag 0, the second flag 1, and so
    // on. Reordering kLockInfoFields would therefore tie the stored flags to other members.
    int flag = 0;
    std::apply([&](const auto&... row) { (in.Bool(K::UnlockFlag(flag++), staged.lock.*(row.member)), ...); },
               save_rows::kLockInfoFields);
    return staged;
}

// Makes no checks of its own. It follows the staged bike pointers and indexes the staged missions
// by the live list's sizes, so the roster and the mission list must not change between Stage and
// this call.
void Apply(const StagedProfile& staged) {
    PlayerStats = staged.stats;
    LockInfo = staged.lock;
    // The list only grows. If it has 8 entries and 5 are staged, the last 3 keep their values.
    if (Globals.gloveOwningList.size() < staged.gloves.size())
        Globals.gloveOwningList.resize(staged.gloves.size());
    std::copy(staged.gloves.begin(), staged.gloves.end(), Globals.gloveOwningList.begin());
    Globals.selectedGloveIndex = staged.selectedGlove;
    for (const StagedBike& b : staged.bikes) {
        MotorProperties& bike = *b.target;
        bike.isOwned = b.owned;
        bike.powerUpgradeCur = b.power;
        bike.handlingUpgradeCur = b.handling;
        bike.brakingUpgradeCur = b.braking;
        bike.selectedColorThumbPosition = b.paint;
        bike.decal1Index = b.decals[0];
        bike.decal2Index = b.decals[1];
        bike.decal3Index = b.decals[2];
        bike.decal4Index = b.decals[3];
    }
    // Find needs no null test here, because Stage throws when there is no MissionManager.
    auto& worlds = MissionManager::Find()->missionList;
    for (size_t w = 0; w < worlds.size(); ++w) {
        for (size_t m = 0; m < worlds[w].size(); ++m) {
            worlds[w][m].missionState = staged.missions[w][m].state;
            worlds[w][m].highestScore = staged.missions[w][m].score;
        }
    }
    GameStateManager.selectedMotorIndex = staged.selectedMotorIndex;
}

// Must follow Apply: it receives no staged data, and the date below is read from the live
// PlayerStats.
void SaveRestoredProfile() {
    SaveManager::SavePlayerStats();
    // The group save leaves the first-launch date to the start-up; a restored one is kept here.
    SaveHelper::SaveDateTime(SaveConstants::firstTimeTheGameOpened, PlayerStats.firstTimeTheGameOpened);
    SaveManager::SavePlayerActions();
    SaveManager::SaveAllMotorStats();
    SaveManager::SaveSelectedMotorIndex();
    SaveManager::SaveLockInfo();
    SaveManager::SaveGloves();
    SaveManager::SaveMissions();
    SaveManager::SaveAllGameData();
}

}  // namespace

CloudRestoreResult CloudSnapshot::Restore(std::string_view text) {
    CloudRestoreResult result;
    // An empty text is not a fault: nothing is changed or logged, and the result keeps its default
    // outcome.
    if (!text.empty()) {
        cloud::StringPairs table;
        std::string error;
        try {
            // A text that cannot be read joins the same path as a bad value, so both are logged
            // and reported alike.
            if (!ConvertToObject(text, table, error)) throw RestoreFault{error};
            const StagedProfile staged = Stage(SnapshotValues(table));
            Apply(staged);
            SaveRestoredProfile();
            result.outcome = CloudRestoreResult::Outcome::Applied;
        } catch (const RestoreFault& fault) {
            engine::Log::Write("Error in json: " + fault.what);
            result = {CloudRestoreResult::Outcome::Refused, fault.what};
        }
    }
    // Runs after a refusal and for an empty text too, not only after a restore.
    MotorManager::UpdateMotorOwningStates();
    return result;
}
