// The logical keys of the saved profile: one 10-character text per saved value, named after the
// value it stores. The store never sees these texts, only their scrambled forms (SaveHelper).
// Per-bike, per-glove, per-world and per-mission values extend their key before scrambling; the
// Key... functions build those extended texts. The texts are a persisted format: never change one.
#pragma once
#include <array>
#include <string>
#include <string_view>

// How a key is extended before it is stored.
enum class SaveKeyScope {
    // SaveHelper gets this text unchanged, so the profile has one such value, though the store
    // keeps it under two names, one for each scrambled form. The scope only describes the row:
    // SaveManager's code for bikes, gloves, worlds and missions calls the fitting Key... function
    // itself without reading it. A row's scope and the calls that use its key therefore have to be
    // changed together.
    Single,         // the key as it is
    // SaveManager passes MotorProperties::uniqueId, so a bike keeps its saved values for as long
    // as it keeps its id. Two bikes with one id would share a single set of values, and a changed
    // id would leave the old values behind under the old name. Bike 3's ownership, for example, is
    // kept under "hhbneewq403" before scrambling.
    PerBike,        // key + bike id
    // KeyForBike adds the id first, then SaveVec3 or LoadVec3 adds the axis digit. Bike 3 has its
    // x under "qqrrbb09xx30" and bike 30 has its x under "qqrrbb09xx300". The last digit is the
    // axis, so ids of different lengths stay apart, but only while such a key is used through the
    // vector form: a plain value saved under bike 30's key would land on bike 3's x.
    PerBikeVector,  // key + bike id, then "0", "1", "2" for x, y, z
    // The index is the glove's position in Globals.gloveOwningList, counted from 0, which makes
    // the order of the gloves part of the saved format. A glove inserted in the middle would take
    // over the ownership flag of the one that stood there and shift the later ones by one, so new
    // gloves belong at the end.
    PerGlove,       // key + glove index
    // A single number needs no separator: the texts share one length, so whatever follows the
    // tenth character is the index. Worlds 1 and 11 give "8j876gg4421" and "8j876gg44211". The
    // index identifies the world in the save, so an existing world has to keep its number.
    PerWorld,       // key + world index
    // Two numbers in a row need the separators to stay apart. World 1 with mission 12 ends in
    // "_1_12" and world 11 with mission 2 ends in "_11_2"; joined directly, both would end in
    // "112" and the two missions would share one state and one score. Renumbering a world or a
    // mission hands its saved result to another.
    PerMission,     // key + "_" + world index + "_" + mission index
};

// clang-format off
#define SAVE_KEYS(KEY)                                                              \
    /* language */                                                                  \
    KEY(language,                               "h5tr7ew6qg", Single)               \
    /* selections */                                                                \
    KEY(lastSelectedGameMode,                   "mmn889443a", Single)               \
    KEY(lastSelectedDifficultyMode,             "kkkkkkkkkh", Single)               \
    KEY(lastSelectedLocation,                   "bgt5431000", Single)               \
    KEY(lastSelectedTimeOfDay,                  "z368008311", Single)               \
    /* missions */                                                                  \
    KEY(missionsEverSaved,                      "8j876gg442", PerWorld)             \
    KEY(mission,                                "b7890okm11", PerMission)           \
    KEY(missionScore,                           "zzammk1qa1", PerMission)           \
    /* control settings */                                                          \
    KEY(steeringType,                           "bu88oom012", Single)               \
    KEY(throttleType,                           "ccxxzza142", Single)               \
    KEY(gearType,                               "gear77nnvv", Single)               \
    KEY(detachBrakes,                           "yghb66rwqb", Single)               \
    KEY(invertControls,                         "7yu7640vbh", Single)               \
    KEY(sensitivity,                            "bnvczqq123", Single)               \
    KEY(calibrationOffset,                      "nmko09875b", Single)               \
    /* settings */                                                                  \
    KEY(musicMute,                              "asd336ghh3", Single)               \
    KEY(sfxMute,                                "ggtynm13s2", Single)               \
    KEY(musicVolume,                            "g6d4h784fb", Single)               \
    KEY(sfxVolume,                              "uo95fghnm3", Single)               \
    KEY(driveOnLeft,                            "1234dsaqwe", Single)               \
    KEY(showWeatherEffects,                     "hur5awcfvv", Single)               \
    KEY(showBloodEffects,                       "yyhgnb77yg", Single)               \
    KEY(trafficDensityForRelaxMode,             "unmm1qaazz", Single)               \
    KEY(speedUnit,                              "spdunt4fv1", Single)               \
    KEY(graphics,                               "mouewq567g", Single)               \
    /* ad statistics */                                                             \
    KEY(lifetimeWatchedVideoCount,              "qazxcvde77", Single)               \
    KEY(isDailyVideoAwardActive,                "eewwqqwwe4", Single)               \
    KEY(timeForNextDailyVideoAward,             "y7t6y7u8bv", Single)               \
    KEY(gamesPlayedAfterLastAd,                 "hhyynnbbtt", Single)               \
    KEY(lastPlayCountWhenMoreAppsClicked,       "bghty89264", Single)               \
    /* player statistics */                                                         \
    KEY(totalCash,                              "bvbbfgt46c", Single)               \
    KEY(totalGold,                              "111nnmk99o", Single)               \
    KEY(totalKeys,                              "fgghjmmkkl", Single)               \
    KEY(extraLifeCount,                         "v52299kaa1", Single)               \
    KEY(experience,                             "ufhgyt331f", Single)               \
    KEY(level,                                  "ttybc66aq1", Single)               \
    KEY(localMaxScoreEndlessOneWay,             "sjut006bnm", Single)               \
    KEY(localMaxScoreEndlessTwoWay,             "nnjuuu8811", Single)               \
    KEY(localMaxScoreTimeTrialOneWay,           "5f6g7g3d2s", Single)               \
    KEY(localMaxScoreTimeTrialTwoWay,           "v55zzaq100", Single)               \
    KEY(lifetimeCash,                           "ff46hhnmza", Single)               \
    KEY(lifetimeGold,                           "bbbbm8111a", Single)               \
    KEY(lifetimePlayCount,                      "ouo9omn622", Single)               \
    KEY(lifetimePlayTime,                       "fr9kmza771", Single)               \
    KEY(lifetimeContinued,                      "j7h5f31a33", Single)               \
    KEY(lifetimeDistanceTraveled,               "456234122a", Single)               \
    KEY(lifetimeOpposingLaneTimer,              "88uu77uu88", Single)               \
    KEY(lifetimeWheelieTimer,                   "t6t6t66t66", Single)               \
    KEY(lifetimeMaxSpeed,                       "zxzxsaas22", Single)               \
    KEY(lifetimeCrashes,                        "7v7v7v7111", Single)               \
    KEY(lifetimeOvertakes,                      "777555111c", Single)               \
    KEY(lifetimePlayCountAboveMultistrada,      "oabvmltstr", Single)               \
    KEY(firstTimeTheGameOpened,                 "0987mnbv1q", Single)               \
    /* terms */                                                                     \
    KEY(hasAgreedTerms,                         "hsgrdtms1f", Single)               \
    /* player actions */                                                            \
    KEY(hasPermanentDoubleCash,                 "yyudde776n", Single)               \
    KEY(hasPermanentRemoveAds,                  "hgut013211", Single)               \
    KEY(everConnectedToFacebook,                "bgftr9025d", Single)               \
    KEY(everLikedFacebook,                      "jjkmllo06s", Single)               \
    KEY(everFollowedInstagram,                  "instgr12dv", Single)               \
    KEY(everSubscribedYoutube,                  "yynnmm8899", Single)               \
    KEY(everRatedMe,                            "cxrfcfdre4", Single)               \
    KEY(everClickedRateMeButton,                "evrclkrm22", Single)               \
    KEY(tryToConnectGPGSAtStart,                "bbhhuu6666", Single)               \
    KEY(everOpenedProfileMenu,                  "6q81u2u2nv", Single)               \
    KEY(everOpenedCareerHelpMenu,               "mustgoe333", Single)               \
    KEY(everSavedToCloud,                       "clofn36gnf", Single)               \
    KEY(hasReceivedStarterKitRewards,           "887uuyjjhm", Single)               \
    KEY(hasReceivedHolidayKitRewards,           "187uuyjjhm", Single)               \
    KEY(hasReceivedPremiumKitRewards,           "887u2yjjhm", Single)               \
    KEY(hasReceivedBestofKitRewards,            "887uuyjj3m", Single)               \
    KEY(hasReceivedCashPromRewards,             "hrcpr54321", Single)               \
    KEY(hasReceivedGoldPromRewards,             "goldprrrrr", Single)               \
    KEY(hasReceivedBikePromRewards,             "hrbpr54323", Single)               \
    KEY(nextDailyBonusTime,                     "blgsyr6666", Single)               \
    KEY(lastTakenDailyBonusDay,                 "7y7hyhgfak", Single)               \
    /* tutorials */                                                                 \
    KEY(everShownTutorialProfile,               "4321234bnh", Single)               \
    KEY(everShownTutorialCloud,                 "clou66g661", Single)               \
    KEY(everShownTutorialStarterKit,            "gfrtfgvbh1", Single)               \
    KEY(everShownTutorialCashProm,              "evrswcshp0", Single)               \
    KEY(everShownTutorialGoldProm,              "evrgldprm2", Single)               \
    KEY(everShownTutorialBikeProm,              "evrswbshp8", Single)               \
    KEY(everShownTutorialPowerUpgradeOnMission, "7b4c1zaq12", Single)               \
    KEY(everShownTutorialCareer,                "ninjattyy2", Single)               \
    KEY(everShownTutorialThrottle,              "bvnvbvb737", Single)               \
    KEY(everShownTutorialBrake,                 "99oo99001d", Single)               \
    KEY(everShownTutorialTimeLeft,              "7yhbhcf311", Single)               \
    KEY(everShownTutorialHighSpeed,             "jhjhuyuykl", Single)               \
    KEY(everShownTutorialWheelie,               "whli66t511", Single)               \
    KEY(everShownTutorialOvertake,              "cdsaq1zzzz", Single)               \
    /* bike stats, per bike */                                                      \
    KEY(motorIsOwned,                           "hhbneewq40", PerBike)              \
    KEY(motorPowerUpgradeCur,                   "hgnfjrt113", PerBike)              \
    KEY(motorHandlingUpgradeCur,                "hnbvjt684d", PerBike)              \
    KEY(motorBrakingUpgradeCur,                 "guyex93vgh", PerBike)              \
    KEY(motorSelectedColorThumbPosition,        "qqrrbb09xx", PerBikeVector)        \
    KEY(motorDecal1,                            "w2e3r4vvvv", PerBike)              \
    KEY(motorDecal2,                            "w2e3r4vvvr", PerBike)              \
    KEY(motorDecal3,                            "w2e3r4vvvf", PerBike)              \
    KEY(motorDecal4,                            "w2e3r4vvvw", PerBike)              \
    /* selected bike */                                                             \
    KEY(lastSelectedMotorId,                    "hjunnmppla", Single)               \
    /* gloves */                                                                    \
    KEY(selectedGloveId,                        "8u7y6t5r4x", Single)               \
    KEY(gloveIsOwned,                           "ywun731v51", PerGlove)             \
    /* unlocks */                                                                   \
    KEY(endlessOneWayLevelOwned,                "bvbvnhg777", Single)               \
    KEY(endlessTwoWayLevelOwned,                "ghhghgt774", Single)               \
    KEY(timeTrialOneWayLevelOwned,              "uyuy767yu4", Single)               \
    KEY(timeTrialTwoWayLevelOwned,              "gyyht75g54", Single)               \
    KEY(relaxOneWayLevelOwned,                  "hhh5h55555", Single)               \
    KEY(relaxTwoWayLevelOwned,                  "h6h66h6555", Single)               \
    KEY(highwayEveningOwned,                    "zersdw3122", Single)               \
    KEY(highwayNightOwned,                      "12de4sg451", Single)               \
    KEY(desertNoonOwned,                        "de25gd4wfs", Single)               \
    KEY(desertEveningOwned,                     "cc2c22c22c", Single)               \
    KEY(desertNightOwned,                       "c23q11ff11", Single)               \
    KEY(cityNoonOwned,                          "f1f111fff1", Single)               \
    KEY(cityEveningOwned,                       "g1g11g11gg", Single)               \
    KEY(cityNightOwned,                         "h11h1h11h1", Single)               \
    KEY(winterNoonOwned,                        "vvv11v11vv", Single)               \
    KEY(winterEveningOwned,                     "v1v133g31f", Single)               \
    KEY(winterNightOwned,                       "v1rfffffq1", Single)               \
    /* reminder ids */                                                              \
    KEY(notificationDailyBonusId,               "not1hg73hf", Single)               \
    KEY(notificationGettingRustyId,             "rustnny711", Single)               \
    KEY(notificationMissedYouId,                "not2nbb632", Single)               \
    /* offer timers */                                                              \
    KEY(starterKitTime,                         "strthhhgg1", Single)               \
    KEY(cashPromTime,                           "cshprmtm11", Single)               \
    KEY(goldPromTime,                           "6g6ggold11", Single)               \
    KEY(bikePromTime,                           "bshprmtm21", Single)               \
    /* the latest time the game's clock has shown (see SaveManager::SaveLatestClockTime) */ \
    KEY(latestClockTime,                        "lclk7tm0q1", Single)
// clang-format on

// One logical key: the SaveConstants field that names it, its text and how it is extended.
struct SaveKey {
    // Made from the row's identifier by the # operator, so it follows a rename without any effect
    // on saved profiles: no value is stored under it. The view points at a string literal, which
    // lives as long as the program, so a SaveKey can be copied and kept freely.
    std::string_view field;
    // Equal to the SaveConstants field of the same name, because both come from one row. It has to
    // differ from the text of every other row, or two values would read and overwrite the same
    // entry. With a scope other than Single it is not yet a full key; the id or indices have to be
    // added first.
    std::string_view text;
    // Tells a reader of kAllKeys how many names a row stands for. Single means one, while
    // PerBikeVector means three for each bike, so ten bikes give 30 names, and each of those has a
    // main and a control form in the store.
    SaveKeyScope scope;
};

// Turns a row into a compile-time constant. The scope goes unused, but the macro has to accept it
// because SAVE_KEYS passes three arguments. As static constexpr members the constants need no
// definition elsewhere and can stand in constexpr row tables. A repeated name fails to compile
// here, since a member cannot be declared twice; a repeated text compiles, so its uniqueness has
// to be watched by hand.
#define SAVE_CONSTANTS_FIELD(name, text, scope) static constexpr std::string_view name = text;
// Turns a row into one table element. The scope argument is placed after SaveKeyScope::, which
// lets the list say just PerBike. The values are positional and must follow the member order of
// SaveKey; field and text have the same type, so swapping them would still compile. The closing
// comma separates the rows, and an initializer list allows one after the last.
#define SAVE_CONSTANTS_ENTRY(name, text, scope) SaveKey{#name, text, SaveKeyScope::scope},
// Adds one for a row and ignores what the row says. After the leading 0 in kKeyCount, three rows
// become 0 +1 +1 +1, which is 3. The array's size and its contents thus come from the same list,
// and there is no number to update by hand when a row is added.
#define SAVE_CONSTANTS_COUNT(name, text, scope) +1

// Holds only static members, and takes its constants, their count and the table of all keys from
// the one list, so a new row in SAVE_KEYS reaches all three. Do not reuse the text of a removed
// row, as older profiles may still hold a value under it. The constants are views of literals, but
// the Key... functions return a new std::string: pass the result straight on or keep it as a
// string, because a string_view of that temporary would dangle after the statement.
struct SaveConstants {
    // No semicolon follows because each expanded row brings its own. The preprocessor puts the
    // whole list on this one line, so a compile error caused by a single row, such as a duplicate
    // name, may be reported here rather than at the row.
    SAVE_KEYS(SAVE_CONSTANTS_FIELD)

    static constexpr int kKeyCount = 0 SAVE_KEYS(SAVE_CONSTANTS_COUNT);
    // Every logical key, in the order of the list above.
    static constexpr std::array<SaveKey, kKeyCount> kAllKeys = {SAVE_KEYS(SAVE_CONSTANTS_ENTRY)};

    // key + bike id; a paint position component adds its axis on top (SaveHelper's vector form).
    static std::string KeyForBike(std::string_view key, int bikeId);
    // key + glove index.
    static std::string KeyForGlove(std::string_view key, int gloveIndex);
    // key + world index.
    static std::string KeyForWorld(std::string_view key, int worldIndex);
    // key + "_" + world index + "_" + mission index.
    static std::string KeyForMission(std::string_view key, int worldIndex, int missionIndex);
};

#undef SAVE_CONSTANTS_FIELD
#undef SAVE_CONSTANTS_ENTRY
#undef SAVE_CONSTANTS_COUNT
