// The rows of the profile's field groups (see SaveFields.h): for each saved holder field its key,
// its load default and the values that mean something. SaveManager loads and saves through them;
// a test holds every load default to the holder's own, apart from the one the profile sets apart
// (kSelectionFields' game mode).
#pragma once
#include <limits>
#include <tuple>

#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/LockInfo.h"
#include "core/PlayerStats.h"
#include "core/SaveConstants.h"
#include "core/SaveFields.h"

namespace save_rows {

using SC = SaveConstants;
using GS = GameStateManagerHolder;
using CS = ControllerStatesHolder;
using PS = PlayerStatsHolder;
using GL = GlobalsHolder;
using LI = LockInfoHolder;

// Three hours. Each offer's load default and the top of kOfferTimeRange both come from this
// constant, so they move together. Lowering it also cuts off saved countdowns above the new value:
// with 7200 here, a saved 9000 would load as 7200.
inline constexpr float kOfferSeconds = 10800;

// What the saved numbers can mean; anything else in a profile loads as the field's default.
inline constexpr auto kCount = AtLeast(0);              // balances, counters, scores, bought steps
// The float twin of kCount. In the rows below, an integer field is paired with kCount and a float
// field with kAmount; neither has an upper limit, so a huge saved value loads as it stands.
inline constexpr auto kAmount = AtLeast(0.0f);          // distances, times and speeds added up
// An out-of-range value is replaced by the field's default, not moved to the nearest end: a saved
// sensitivity of 1.5 loads as 0.5, not as 1.
inline constexpr auto kUnitRange = Within(0.0f, 1.0f);  // sliders: sensitivity, volumes
// An offer counts down by physics steps from its full time while above 0, so it ends less than a
// step below 0; a second is room enough.
inline constexpr auto kOfferTimeRange = Within(-1.0f, kOfferSeconds);
// The Relax traffic slider's percent.
inline constexpr auto kTrafficDensityRange = Within(0, 100);

// With none of these keys saved, the game opens on Career, one-way, highway at noon. Neither
// Career nor highway noon has an owned flag in kLockInfoFields, so the fallback does not depend on
// an unlock. Keep that in mind when choosing another default.
inline constexpr auto kSelectionFields =
    std::make_tuple(SaveField{SC::lastSelectedGameMode, &GS::gameMode, GameMode::Career},
                    SaveField{SC::lastSelectedDifficultyMode, &GS::difficultyMode, DifficultyMode::OneWay},
                    SaveField{SC::lastSelectedLocation, &GS::location, Location::Highway},
                    SaveField{SC::lastSelectedTimeOfDay, &GS::timeOfDay, TimeOfDay::Noon});

// These defaults have to fit together: ControlDependenciesFor leaves detached brakes and
// calibration open only under Tilt, so detachBrakes can start as true because steering starts as
// Tilt. A missing throttle loads as Manual, while ThrottleFromItem falls back to Auto for an
// unknown item. Calibration is an offset to either side of 0, so a saved 2 loads as 0, meaning no
// offset.
inline constexpr auto kControllerFields =
    std::make_tuple(SaveField{SC::steeringType, &CS::steeringType, SteeringType::Tilt},
                    SaveField{SC::throttleType, &CS::throttleType, ThrottleType::Manual},
                    SaveField{SC::gearType, &CS::gearType, GearType::Auto},
                    SaveField{SC::detachBrakes, &CS::detachBrakes, true},
                    SaveField{SC::invertControls, &CS::invertControls, false},
                    SaveField{SC::sensitivity, &CS::sensitivity, 0.5f, kUnitRange},
                    SaveField{SC::calibrationOffset, &CS::calibrationOffset, 0.0f, Within(-1.0f, 1.0f)});

// A constexpr row needs a default known at compile time. Graphics quality, loaded with the same
// group, takes its default from the screen height and so cannot be a row of this kind.
inline constexpr auto kSettingsFlagFields =
    std::make_tuple(SaveField{SC::driveOnLeft, &GL::driveOnLeft, false},
                    SaveField{SC::showWeatherEffects, &GL::showWeatherEffects, true},
                    SaveField{SC::showBloodEffects, &GL::showBloodEffects, false});

// The award flag is true by default, unlike most flags in this header: a profile that lacks the
// key starts with the daily video award active.
inline constexpr auto kAdStatsFields =
    std::make_tuple(SaveField{SC::lifetimeWatchedVideoCount, &PS::lifetimeWatchedVideoCount, 0, kCount},
                    SaveField{SC::isDailyVideoAwardActive, &PS::isDailyVideoAwardActive, true});
// A walk over kAdStatsFields does not reach these two counters; code that handles the whole ad
// group has to go through both tuples.
inline constexpr auto kAdStatsCounterFields = std::make_tuple(
    SaveField{SC::gamesPlayedAfterLastAd, &PS::gamesPlayedAfterLastAd, 0, kCount},
    SaveField{SC::lastPlayCountWhenMoreAppsClicked, &PS::lastPlayCountWhenMoreAppsClicked, 0, kCount});

// Level is the one number here that starts at 1, and its range starts there too: a saved level 0
// loads as 1, while a saved cash of -5 loads as 0. The first-launch date has no row because it is
// stamped from the clock and not from a constant, and a save through these rows must leave it
// alone.
inline constexpr auto kPlayerStatsFields = std::make_tuple(
    SaveField{SC::totalCash, &PS::totalCash, 0, kCount}, SaveField{SC::totalGold, &PS::totalGold, 0, kCount},
    SaveField{SC::totalKeys, &PS::totalKeys, 0, kCount},
    SaveField{SC::extraLifeCount, &PS::extraLifeCount, 0, kCount},
    SaveField{SC::experience, &PS::experience, 0, kCount}, SaveField{SC::level, &PS::level, 1, AtLeast(1)},
    SaveField{SC::localMaxScoreEndlessOneWay, &PS::localMaxScoreEndlessOneWay, 0, kCount},
    SaveField{SC::localMaxScoreEndlessTwoWay, &PS::localMaxScoreEndlessTwoWay, 0, kCount},
    SaveField{SC::localMaxScoreTimeTrialOneWay, &PS::localMaxScoreTimeTrialOneWay, 0, kCount},
    SaveField{SC::localMaxScoreTimeTrialTwoWay, &PS::localMaxScoreTimeTrialTwoWay, 0, kCount},
    SaveField{SC::lifetimeCash, &PS::lifetimeCash, 0, kCount},
    SaveField{SC::lifetimeGold, &PS::lifetimeGold, 0, kCount},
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
// Stops the build when a row is dropped or added without changing the number. It counts rows only:
// a field listed twice in place of another still makes 22, so check key and member of each row by
// eye.
static_assert(std::tuple_size_v<decltype(kPlayerStatsFields)> == 22);

// A missing or damaged value counts as not agreed, so agreement is never assumed from a bad
// profile.
inline constexpr auto kTermsFields =
    std::make_tuple(SaveField{SC::hasAgreedTerms, &PS::hasAgreedTerms, false});

// False is the cautious default for the permanent purchases: a lost key never grants double cash
// or ad removal. For the received-rewards flags it means the rewards count as not yet taken. Only
// tryToConnectGPGSAtStart starts as true, so a new profile tries to connect at start.
inline constexpr auto kPlayerActionFlagFields =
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
// A number with a range, kept out of the flag tuple above. A negative saved day loads as 0.
inline constexpr auto kDailyBonusDayFields =
    std::make_tuple(SaveField{SC::lastTakenDailyBonusDay, &PS::lastTakenDailyBonusDay, 0, kCount});

// False means not shown yet. A tutorial added here later therefore counts as unshown in existing
// profiles as well, since their store has no value under its key.
inline constexpr auto kTutorialFields = std::make_tuple(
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

// No range is given, so negative ids are accepted. kCount would not fit here: the default -9999
// lies outside it.
inline constexpr auto kNotificationFields =
    std::make_tuple(SaveField{SC::notificationDailyBonusId, &GL::notificationDailyBonusId, -9999},
                    SaveField{SC::notificationGettingRustyId, &GL::notificationGettingRustyId, -9999},
                    SaveField{SC::notificationMissedYouId, &GL::notificationMissedYouId, -9999});

// A missing value starts the offer at its full time. An offer that has run out is saved slightly
// below 0, say -0.01, and must load as that: if the range began at 0, the value would be replaced
// by 10800 and the ended offer would start again. A saved 20000 loads as 10800.
inline constexpr auto kStarterKitFields =
    std::make_tuple(SaveField{SC::starterKitTime, &PS::starterKitTime, kOfferSeconds, kOfferTimeRange});
// Each offer has a tuple of its own because each countdown is loaded and saved separately; saving
// one leaves the stored time of the others untouched.
inline constexpr auto kCashPromFields =
    std::make_tuple(SaveField{SC::cashPromTime, &PS::cashPromTime, kOfferSeconds, kOfferTimeRange});
inline constexpr auto kGoldPromFields =
    std::make_tuple(SaveField{SC::goldPromTime, &PS::goldPromTime, kOfferSeconds, kOfferTimeRange});
inline constexpr auto kBikePromFields =
    std::make_tuple(SaveField{SC::bikePromTime, &PS::bikePromTime, kOfferSeconds, kOfferTimeRange});

// Six flags for mode and road kind, then eleven for location and time of day. Highway has only
// evening and night, since noon there has no flag; desert, city and winter have all three times. A
// missing flag loads as not owned.
inline constexpr auto kLockInfoFields =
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
// 6 mode flags + 2 for highway + 3 each for desert, city and winter = 17.
static_assert(std::tuple_size_v<decltype(kLockInfoFields)> == 17);

}  // namespace save_rows
