// The keys of a cloud snapshot's table. Per-bike keys append the bike's id, per-glove keys the
// glove's index, per-mission keys "world_mission" (0-based). "25" is no key. The snapshot carries
// no version number, so these texts must never change.
#pragma once
#include <string>
#include <string_view>

struct CloudSnapshotKeys {
    static constexpr std::string_view DATE = "0";
    static constexpr std::string_view TOTAL_CASH = "1";
    static constexpr std::string_view TOTAL_GOLD = "2";
    static constexpr std::string_view TOTAL_KEY = "3";
    static constexpr std::string_view EXTRA_LIFE_COUNT = "4";
    static constexpr std::string_view EXPERIENCE = "5";
    static constexpr std::string_view LEVEL = "6";
    static constexpr std::string_view MAX_SCORE_ENDLESS_ONE_WAY = "7";
    static constexpr std::string_view MAX_SCORE_ENDLESS_TWO_WAY = "8";
    static constexpr std::string_view MAX_SCORE_TIME_TRIAL_ONE_WAY = "9";
    static constexpr std::string_view MAX_SCORE_TIME_TRIAL_TWO_WAY = "10";
    static constexpr std::string_view LIFETIME_CASH = "11";
    static constexpr std::string_view LIFETIME_GOLD = "12";
    static constexpr std::string_view LIFETIME_PLAY_COUNT = "13";
    static constexpr std::string_view LIFETIME_PLAY_TIME = "14";
    static constexpr std::string_view LIFETIME_CONTINUED = "15";
    static constexpr std::string_view LIFETIME_DISTANCE_TRAVELED = "16";
    static constexpr std::string_view LIFETIME_OPPOSING_LANE_TIMER = "17";
    static constexpr std::string_view LIFETIME_WHEELIE_TIMER = "18";
    static constexpr std::string_view LIFETIME_MAX_SPEED = "19";
    static constexpr std::string_view LIFETIME_CRASHES = "20";
    static constexpr std::string_view LIFETIME_OVERTAKES = "21";
    static constexpr std::string_view HAS_PERMANENT_DOUBLE_CASH = "22";
    static constexpr std::string_view HAS_PERMANENT_REMOVE_ADS = "23";
    static constexpr std::string_view EVER_LIKED_FACEBOOK = "24";
    static constexpr std::string_view EVER_SUBSCRIBED_YOUTUBE = "26";
    static constexpr std::string_view FIRST_TIME_GAME_OPENED = "27";
    static constexpr std::string_view MOTOR_IS_OWNED = "28";
    static constexpr std::string_view MOTOR_POWER_UPGRADE_CUR = "29";
    static constexpr std::string_view MOTOR_HANDLING_UPGRADE_CUR = "30";
    static constexpr std::string_view MOTOR_BRAKING_UPGRADE_CUR = "31";
    static constexpr std::string_view MOTOR_COLOR_THUMB_POS = "32";  // + "x" or "y", then the id
    static constexpr std::string_view GLOVE_IS_OWNED = "33";
    static constexpr std::string_view MISSION = "34";
    static constexpr std::string_view MISSION_SCORE = "35";
    // The unlock table's seventeen owned flags take "36" to "52" in the profile's own order: the
    // road kinds of Endless, Time Trial and Relax, then each location and time of day.
    static constexpr int FIRST_UNLOCK_FLAG = 36;
    static constexpr std::string_view MOTOR_DECAL1 = "53";
    static constexpr std::string_view MOTOR_DECAL2 = "54";
    static constexpr std::string_view MOTOR_DECAL3 = "55";
    static constexpr std::string_view MOTOR_DECAL4 = "56";
    static constexpr std::string_view EVER_FOLLOWED_INSTAGRAM = "57";

    static std::string ForBike(std::string_view key, int bikeId) {
        return std::string(key) + std::to_string(bikeId);
    }
    static std::string PaintX(int bikeId) {
        return std::string(MOTOR_COLOR_THUMB_POS) + "x" + std::to_string(bikeId);
    }
    static std::string PaintY(int bikeId) {
        return std::string(MOTOR_COLOR_THUMB_POS) + "y" + std::to_string(bikeId);
    }
    static std::string ForGlove(int gloveIndex) {
        return std::string(GLOVE_IS_OWNED) + std::to_string(gloveIndex);
    }
    static std::string ForMission(std::string_view key, int world, int mission) {
        return std::string(key) + "_" + std::to_string(world) + "_" + std::to_string(mission);
    }
    static std::string UnlockFlag(int index) { return std::to_string(FIRST_UNLOCK_FLAG + index); }
};
