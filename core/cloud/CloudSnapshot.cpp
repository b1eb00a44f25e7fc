/*
 * Turns the live game state into a flat list of key and value texts, packs that list into a hash
 * table stream and then Base64, and reads such a text back for a four-line summary. Going out,
 * Build collects the pairs and ConvertToString encodes them; coming back, ConvertToObject undoes
 * the encoding and MakeLoadedSummary looks up the few keys it shows. The values come from global
 * player, unlock, glove, bike and mission data, so a snapshot holds only what is loaded when Build
 * runs.
 */
#include "core/cloud/CloudSnapshot.h"

#include <cmath>
#include <limits>
#include <tuple>

#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/LockInfo.h"
#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/SaveRows.h"
#include "core/UtilityFormats.h"
#include "core/ValueText.h"
#include "core/cloud/Base64.h"
#include "core/cloud/CloudSnapshotKeys.h"
#include "engine/core/CalendarTime.h"
#include "engine/core/Log.h"

using K = CloudSnapshotKeys;

namespace {

// Stores the date as the decimal text of its 64-bit binary form. MakeLoadedSummary reverses it
// with ParseInt64 and FromBinary, so both ends have to change together.
std::string DateText(const engine::DateTime& date) { return ValueText::FormatInt64(date.ToBinary()); }

// The loaded mission table, or an empty one: a snapshot never makes the manager.
const std::vector<std::vector<Mission>>& LoadedMissions() {
    // Static because the function returns a reference, which must outlive the call when there is
    // no manager. Build then loops over zero worlds and writes no mission keys.
    static const std::vector<std::vector<Mission>> kNone;
    const MissionManager* manager = MissionManager::Find();
    return manager ? manager->missionList : kNone;
}

int OwnedBikeCount() {
    int owned = 0;
    // Handles whose Get gives null are skipped. The test matches the one in Build, so the count
    // equals the number of bikes a snapshot of the same roster would list.
    for (const auto& handle : MotorManager::LoadedRoster())
        if (const MotorProperties* bike = handle.Get(); bike && bike->isOwned) ++owned;
    return owned;
}

}  // namespace

std::string CloudSnapshot::ConvertToString(const cloud::StringPairs& table) {
    // The stream carries a version and a hash size, both derived from the number of pairs: 100
    // pairs give version 100 and hash size 139.
    return cloud::EncodeBase64(cloud::WriteStringHashtable(table, cloud::HashtableVersionFor(table.size()),
                                                           cloud::HashtableHashSizeFor(table.size())));
}

bool CloudSnapshot::ConvertToObject(std::string_view text, cloud::StringPairs& table, std::string& error) {
    table.clear();
    // Checked before decoding, so an overlong text costs no decoding work. A text of exactly
    // 1,048,576 bytes still passes.
    if (text.size() > kMaxTextBytes) {
        error = "snapshot text of " + std::to_string(text.size()) + " bytes is over the limit";
        return false;
    }
    std::string bytes;
    if (!cloud::DecodeBase64(text, bytes)) {
        error = "snapshot text is not Base64";
        return false;
    }
    return cloud::ReadStringHashtable(bytes, table, error);
}

std::string CloudSnapshot::FormatHundredths(float value) {
    const float scaled = value * 100.0f;  // single precision on purpose: 0.29 gives 29
    // NaN must be caught first: it compares false with both limits below and would reach the cast,
    // where converting it to int is undefined.
    if (std::isnan(scaled)) return "0";
    // 2^31 is exact in a float; anything at or past it would not fit an int.
    if (scaled >= 2147483648.0f) return ValueText::FormatInt(std::numeric_limits<int>::max());
    if (scaled <= -2147483648.0f) return ValueText::FormatInt(std::numeric_limits<int>::min());
    // The cast drops the fraction toward zero, so 12.349 is written as 1234 and -0.999 as -99.
    return ValueText::FormatInt(static_cast<int>(scaled));
}

std::string CloudSnapshot::FormatDate(const engine::DateTime& date) {
    const engine::CalendarTime t = engine::ToCalendarTime(date);
    return std::to_string(t.year) + "/" + std::to_string(t.month) + "/" + std::to_string(t.day) + " " +
           std::to_string(t.hour) + ":" + engine::TwoDigits(t.minute) + ":" + engine::TwoDigits(t.second);
}

// Pairs are appended without a check for repeated keys, but ReadStringHashtable refuses a table
// that has a key twice. A new key must therefore differ from all others, and owned bikes must have
// distinct ids.
cloud::StringPairs CloudSnapshot::Build(const engine::DateTime& now) {
    const PlayerStatsHolder& ps = PlayerStats;
    cloud::StringPairs table;
    const auto add = [&table](std::string key, std::string value) {
        table.emplace_back(std::move(key), std::move(value));
    };
    // The key view may point into a temporary string, such as the result of ForBike. That
    // temporary lives until the end of the calling statement, and the key is copied into the table
    // before then.
    const auto addInt = [&add](std::string_view key, int value) {
        add(std::string(key), ValueText::FormatInt(value));
    };
    const auto addBool = [&add](std::string_view key, bool value) {
        add(std::string(key), ValueText::FormatBool(value));
    };
    const auto addScaled = [&add](std::string_view key, float value) {
        add(std::string(key), FormatHundredths(value));
    };

    add(std::string(K::DATE), DateText(now));
    addInt(K::TOTAL_CASH, ps.totalCash);
    addInt(K::TOTAL_GOLD, ps.totalGold);
    addInt(K::TOTAL_KEY, ps.totalKeys);
    addInt(K::EXTRA_LIFE_COUNT, ps.extraLifeCount);
    addInt(K::EXPERIENCE, ps.experience);
    addInt(K::LEVEL, ps.level);
    addInt(K::MAX_SCORE_ENDLESS_ONE_WAY, ps.localMaxScoreEndlessOneWay);
    addInt(K::MAX_SCORE_ENDLESS_TWO_WAY, ps.localMaxScoreEndlessTwoWay);
    addInt(K::MAX_SCORE_TIME_TRIAL_ONE_WAY, ps.localMaxScoreTimeTrialOneWay);
    addInt(K::MAX_SCORE_TIME_TRIAL_TWO_WAY, ps.localMaxScoreTimeTrialTwoWay);
    addInt(K::LIFETIME_CASH, ps.lifetimeCash);
    addInt(K::LIFETIME_GOLD, ps.lifetimeGold);
    addInt(K::LIFETIME_PLAY_COUNT, ps.lifetimePlayCount);
    addInt(K::LIFETIME_PLAY_TIME, ps.lifetimePlayTime);
    addInt(K::LIFETIME_CONTINUED, ps.lifetimeContinued);
    addScaled(K::LIFETIME_DISTANCE_TRAVELED, ps.lifetimeDistanceTraveled);
    addScaled(K::LIFETIME_OPPOSING_LANE_TIMER, ps.lifetimeOpposingLaneTimer);
    addScaled(K::LIFETIME_WHEELIE_TIMER, ps.lifetimeWheelieTimer);
    addScaled(K::LIFETIME_MAX_SPEED, ps.lifetimeMaxSpeed);
    addInt(K::LIFETIME_CRASHES, ps.lifetimeCrashes);
    addInt(K::LIFETIME_OVERTAKES, ps.lifetimeOvertakes);
    addBool(K::HAS_PERMANENT_DOUBLE_CASH, ps.hasPermanentDoubleCash);
    addBool(K::HAS_PERMANENT_REMOVE_ADS, ps.hasPermanentRemoveAds);
    addBool(K::EVER_LIKED_FACEBOOK, ps.everLikedFacebook);
    addBool(K::EVER_FOLLOWED_INSTAGRAM, ps.everFollowedInstagram);
    addBool(K::EVER_SUBSCRIBED_YOUTUBE, ps.everSubscribedYoutube);
    add(std::string(K::FIRST_TIME_GAME_OPENED), DateText(ps.firstTimeTheGameOpened));

    for (const auto& handle : MotorManager::LoadedRoster()) {
        const MotorProperties* bike = handle.Get();
        // A bike that is not owned leaves no keys at all, so a reader has to take a missing key as
        // not owned, as MakeLoadedSummary does.
        if (!bike || !bike->isOwned) continue;
        const int id = bike->uniqueId;
        addBool(K::ForBike(K::MOTOR_IS_OWNED, id), true);
        addInt(K::ForBike(K::MOTOR_POWER_UPGRADE_CUR, id), bike->powerUpgradeCur);
        addInt(K::ForBike(K::MOTOR_HANDLING_UPGRADE_CUR, id), bike->handlingUpgradeCur);
        addInt(K::ForBike(K::MOTOR_BRAKING_UPGRADE_CUR, id), bike->brakingUpgradeCur);
        // Thumb positions are kept as hundredths: for bike id 4 with x at 12.5, the pair is key
        // 32x4 with the text 1250.
        addScaled(K::PaintX(id), bike->selectedColorThumbPosition.x);
        addScaled(K::PaintY(id), bike->selectedColorThumbPosition.y);
        addInt(K::ForBike(K::MOTOR_DECAL1, id), bike->decal1Index);
        addInt(K::ForBike(K::MOTOR_DECAL2, id), bike->decal2Index);
        addInt(K::ForBike(K::MOTOR_DECAL3, id), bike->decal3Index);
        addInt(K::ForBike(K::MOTOR_DECAL4, id), bike->decal4Index);
    }
    for (int n = 0; n < Globals.gloveCount; ++n) {
        // The size test comes first, so a glove beyond the end of the owning list is written as
        // not owned instead of being read out of bounds.
        const bool owned = n < static_cast<int>(Globals.gloveOwningList.size()) && Globals.gloveOwningList[n];
        addBool(K::ForGlove(n), owned);
    }
    const auto& worlds = LoadedMissions();
    for (size_t w = 0; w < worlds.size(); ++w) {
        for (size_t m = 0; m < worlds[w].size(); ++m) {
            const int world = static_cast<int>(w), mission = static_cast<int>(m);
            // The state is stored as its enum number, so renumbering the enum would change the
            // meaning of snapshots already kept. World 0, mission 2 uses the keys 34_0_2 and
            // 35_0_2.
            addInt(K::ForMission(K::MISSION, world, mission), static_cast<int>(worlds[w][m].missionState));
            addInt(K::ForMission(K::MISSION_SCORE, world, mission), worlds[w][m].highestScore);
        }
    }
    int flag = 0;
    // The comma fold visits the fields from left to right, giving the first key 36, the second 37
    // and so on. A field inserted in the middle of kLockInfoFields would shift the keys of those
    // after it.
    std::apply([&](const auto&... row) { (addBool(K::UnlockFlag(flag++), LockInfo.*(row.member)), ...); },
               save_rows::kLockInfoFields);
    return table;
}

std::string CloudSnapshot::MakeSnapshotText() { return ConvertToString(Build(engine::DateTime::Now())); }

std::string CloudSnapshot::Description(const CloudSummary& local) {
    return LanguageHelper::GetCloudSummaryText(local.totalCash, local.totalGold, local.unlockedBikes);
}

CloudSummary CloudSnapshot::MakeLocalSummary() {
    // The braces fill the struct by position and all four fields are strings, so the compiler
    // would not notice two swapped values.
    return {FormatDate(engine::DateTime::Now()), Utility::IntToStr(PlayerStats.totalCash),
            Utility::IntToStr(PlayerStats.totalGold), Utility::IntToStr(OwnedBikeCount())};
}

CloudSummary CloudSnapshot::MakeLoadedSummary(std::string_view text) {
    if (text.empty()) return CloudSummary::None();
    // Each line shows what was read before a failure.
    CloudSummary summary{"-", "0", "0", "0"};
    std::string error;
    cloud::StringPairs table;
    const auto find = [&table](std::string_view key) -> const std::string* {
        for (const auto& [k, v] : table)
            if (k == key) return &v;
        return nullptr;
    };
    // Returns a copy of the summary as filled so far, so the order of the steps below (cash, gold,
    // date, bikes) decides what a failed snapshot still shows.
    const auto fail = [&](const std::string& why) {
        engine::Log::Write("Error in json: " + why);
        return summary;
    };
    if (!ConvertToObject(text, table, error)) return fail(error);
    const auto readInt = [&](std::string_view key, std::string& into) {
        const std::string* value = find(key);
        // A missing key is no failure; the line keeps its starting text.
        if (!value) return true;
        const auto parsed = ValueText::ParseInt(*value);
        if (!parsed) {
            error = "\"" + *value + "\" under key " + std::string(key) + " is not a whole number";
            return false;
        }
        into = Utility::IntToStr(*parsed);
        return true;
    };
    if (!readInt(K::TOTAL_CASH, summary.totalCash) || !readInt(K::TOTAL_GOLD, summary.totalGold))
        return fail(error);
    if (const std::string* value = find(K::DATE)) {
        const auto binary = ValueText::ParseInt64(*value);
        engine::DateTime date;
        if (!binary || !engine::DateTime::FromBinary(*binary, date))
            return fail("\"" + *value + "\" under key 0 is not a date");
        summary.date = FormatDate(date);
    }
    int owned = 0;
    // Counts over the loaded roster, not over the table's keys, so an owned bike whose id the
    // roster lacks is not counted.
    for (const auto& handle : MotorManager::LoadedRoster()) {
        const MotorProperties* bike = handle.Get();
        if (!bike) continue;
        const std::string* value = find(K::ForBike(K::MOTOR_IS_OWNED, bike->uniqueId));
        if (!value) continue;
        const auto isOwned = ValueText::ParseBool(*value);
        if (!isOwned) {
            // The count must be stored before fail copies the summary: with two owned bikes read
            // and a bad value for the third, the line shows 2.
            summary.unlockedBikes = Utility::IntToStr(owned);
            return fail("\"" + *value + "\" under key " + K::ForBike(K::MOTOR_IS_OWNED, bike->uniqueId) +
                        " is not True or False");
        }
        if (*isOwned) ++owned;
    }
    summary.unlockedBikes = Utility::IntToStr(owned);
    return summary;
}
