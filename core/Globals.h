// Settings and run state: graphics and units, gloves, the scene to load next, run counters, ride
// tutorial requests, reminder ids and store links. The settings, glove and reminder fields are
// saved; the rest lives for one run.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/HolderFields.h"

using GlovePriceTable = std::array<int, 10>;

// clang-format off
#define GLOBALS_FIELDS(FIELD)                                                                   \
    /* settings */                                                                              \
    FIELD(GraphicsQuality, graphicsQuality, GraphicsQuality::Medium)                            \
    FIELD(SpeedUnit, speedUnit, SpeedUnit::Kmh)                                                 \
    FIELD(bool, driveOnLeft, false)                                                             \
    FIELD(bool, showBloodEffects, false)                                                        \
    FIELD(bool, showWeatherEffects, true)                                                       \
    /* gloves; the start-up load fills the owned list */                                        \
    FIELD(int, gloveCount, 10)                                                                  \
    FIELD(int, selectedGloveIndex, 0)                                                           \
    FIELD(std::vector<bool>, gloveOwningList, {})                                               \
    FIELD(GlovePriceTable, glovePrices, {0, 1000, 1500, 2000, 2500, 3500, 5000, 5000, 5000, 5000}) \
    /* scene flow */                                                                            \
    FIELD(std::string, sceneToBeLoaded, {})                                                     \
    FIELD(bool, showDriveSafelyLabel, true)                                                     \
    /* run counters */                                                                          \
    FIELD(int, gamesPlayed, 0)                                                                  \
    FIELD(float, timeElapsedSinceLastMenuAd, 0)                                                 \
    FIELD(VideoAdLocation, videoAdLocation, VideoAdLocation::Menu)                              \
    /* ride tutorial requests */                                                                \
    FIELD(bool, needToShowTutorialTimeLeft, false)                                              \
    FIELD(bool, needToShowTutorialBrake, false)                                                 \
    /* ids of scheduled reminders; -9999 is none */                                             \
    FIELD(int, notificationDailyBonusId, -9999)                                                 \
    FIELD(int, notificationGettingRustyId, -9999)                                               \
    FIELD(int, notificationMissedYouId, -9999)                                                  \
    FIELD(bool, hasNotificationsHandled, false)                                                 \
    /* store pages of this game (a page of the project's own: rate-me opens it) and of the     \
       maker's two other games */                                                               \
    FIELD(std::string, googlePlayMarketLink, "https://lanesplit.example/store")                 \
    FIELD(std::string, googlePlayLinkCorsanto,                                                  \
          "https://play.google.com/store/apps/details?id=com.lanesplit.corsanto")               \
    FIELD(std::string, googlePlayLinkPlumevast,                                                 \
          "https://play.google.com/store/apps/details?id=com.lanesplit.plumevast")              \
    /* the game-services app's store page; a page of the project's own on this edition */     \
    FIELD(std::string, gameServicesStoreLink, "https://lanesplit.example/game-services")        \
    /* the follow rewards' pages; pages of the project's own on this edition */                \
    FIELD(std::string, facebookPageLink, "https://lanesplit.example/facebook")                  \
    FIELD(std::string, instagramProfileLink, "https://lanesplit.example/instagram")             \
    FIELD(std::string, youtubeChannelLink, "https://lanesplit.example/youtube")                 \
    /* device and offer switches; this edition never turns them on */                           \
    FIELD(bool, hasNotch, false)                                                                \
    FIELD(bool, isCriticallyLowDevice, false)                                                   \
    FIELD(bool, isIOSControllerConnected, false)                                                \
    FIELD(bool, starterKitAvailable, false)                                                     \
    FIELD(bool, cashPromAvailable, false)                                                       \
    FIELD(bool, goldPromAvailable, false)                                                       \
    FIELD(bool, bikePromAvailable, false)                                                       \
    /* widget shift on a notched screen, used only while hasNotch */                            \
    FIELD(float, notchShiftValue, 50)
// clang-format on

struct GlobalsHolder {
    HOLDER_FIELDS(GLOBALS_FIELDS)

    // Engine quality level 1 and 60 frames per second at every setting; Medium and Low also turn
    // the weather effects off.
    void AdjustGraphicsQuality();
    // Full-screen immersive mode where the platform has it; the desktop has not.
    void ApplyImmersiveMode();
    // The start-up load of the saved profile; run once when "mainScene" loads.
    void InitializeSettings();
};

inline GlobalsHolder Globals;
