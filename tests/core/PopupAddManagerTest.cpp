/*
 * Tests when a popup ad is due, using one table of situations run against the global counters.
 * In-ride ads need three rides since the last ad, menu ads need one such ride and more than 240 s
 * on the timer, and both need a ride in the current run. Removed ads or a critically low device
 * rule out both kinds.
 */
#include <gtest/gtest.h>

#include "core/FreshHolders.h"
#include "core/PopupAddManager.h"

namespace {
// gamesPlayed counts rides in this run, while gamesPlayedAfterLastAd can carry over from earlier
// runs. The pairs 1 and 7 (due) and 0 and 3 (not due) show that carried rides count, but only once
// a ride was made in this run.
struct PacingCase {
    const char* what;
    PopupAddType type;
    int gamesPlayed;
    int gamesPlayedAfterLastAd;
    float timer;
    bool removeAds;
    bool lowDevice;
    bool due;
};

class PopupAddManagerTest : public FreshHolders {};
}  // namespace

TEST_F(PopupAddManagerTest, AnAdIsDueOnlyByThePacingRules) {
    const PacingCase cases[] = {
        {"in-ride, after the first ride", PopupAddType::InGameAd, 1, 1, 100, false, false, false},
        {"in-ride, after the second ride", PopupAddType::InGameAd, 2, 2, 100, false, false, false},
        {"in-ride, after the third ride", PopupAddType::InGameAd, 3, 3, 100, false, false, true},
        {"in-ride, rides counted in an earlier run", PopupAddType::InGameAd, 1, 7, 100, false, false, true},
        {"menu, at 240 s", PopupAddType::MenuAd, 1, 1, 240, false, false, false},
        {"menu, just over 240 s", PopupAddType::MenuAd, 1, 1, 240.01f, false, false, true},
        {"menu, no ride since the last ad", PopupAddType::MenuAd, 1, 0, 500, false, false, false},
        {"menu, no ride yet in this run", PopupAddType::MenuAd, 0, 3, 500, false, false, false},
        {"in-ride, no ride yet in this run", PopupAddType::InGameAd, 0, 3, 500, false, false, false},
        {"menu, ads removed", PopupAddType::MenuAd, 4, 4, 500, true, false, false},
        {"in-ride, ads removed", PopupAddType::InGameAd, 4, 4, 500, true, false, false},
        {"menu, low-end device", PopupAddType::MenuAd, 4, 4, 500, false, true, false},
        {"in-ride, low-end device", PopupAddType::InGameAd, 4, 4, 500, false, true, false},
    };
    for (const auto& c : cases) {
        // The counters are global, so each row starts from reset holders and sets just the values
        // it needs.
        ResetAllHolders();
        Globals.gamesPlayed = c.gamesPlayed;
        PlayerStats.gamesPlayedAfterLastAd = c.gamesPlayedAfterLastAd;
        Globals.timeElapsedSinceLastMenuAd = c.timer;
        PlayerStats.hasPermanentRemoveAds = c.removeAds;
        Globals.isCriticallyLowDevice = c.lowDevice;
        PopupAddManager::ShowPopupAd(c.type);
        // ShowPopupAd's result is read from the timer: a due ad sets it to 0, and otherwise it
        // keeps its value. This holds for in-ride ads too, so one of those also postpones the next
        // menu ad.
        EXPECT_EQ(Globals.timeElapsedSinceLastMenuAd, c.due ? 0.0f : c.timer) << c.what;
        // The ride start counts the rides since the last ad; a due ad leaves the count alone.
        EXPECT_EQ(PlayerStats.gamesPlayedAfterLastAd, c.gamesPlayedAfterLastAd) << c.what;
    }
}
