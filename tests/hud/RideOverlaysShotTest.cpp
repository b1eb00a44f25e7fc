// Pictures of the ride HUD's effects on a fake ride, written to build/test-screenshots/: the
// close-call pop-ups mid-rise, the crash's glass (and blood) overlay, and the throttle and
// high-speed tutorial bubbles.
#include <filesystem>
#include <string>

#include "HudShotFixture.h"
#include "core/Globals.h"
#include "core/PlayerStats.h"
#include "core/SaveHelper.h"

namespace {

class RideOverlaysShot : public testing_support::HudShotFixture {
protected:
    void SetUp() override {
        SaveHelper::DeleteAllKeys();
        HudShotFixture::SetUp();
    }
    void TearDown() override {
        HudShotFixture::TearDown();
        SaveHelper::DeleteAllKeys();
    }
};

TEST_F(RideOverlaysShot, CloseCallPopupsMidRise) {
    LoadRideAndGo();
    ride->speedKmh = 118;
    hud->AnimateCloseCall(hud->textOrangeColor, "+250", CloseCallLocation::Left, false, false);
    RunRealSeconds(0.15);
    hud->AnimateCloseCall(hud->textGreenColor, "+0.1", CloseCallLocation::Right, false, true);
    hud->AnimateCloseCall(hud->textWheelieColor, "+0.3", CloseCallLocation::Left, true, true);
    RunRealSeconds(0.1);
    hud->AnimateCloseCall(hud->textGreenColor, "+10", CloseCallLocation::Center, true, true);
    RunRealSeconds(0.1);
    Shot("ride-overlays-popups.png");
}

TEST_F(RideOverlaysShot, CrashGlassAndBlood) {
    Globals.showBloodEffects = false;
    LoadRideAndGo();
    hud->StartCrashEffect();
    RunRealSeconds(0.1);
    Shot("ride-overlays-glass.png");
    Globals.showBloodEffects = true;
    hud->StartCrashEffect();
    RunRealSeconds(0.1);
    Shot("ride-overlays-blood-and-glass.png");
}

TEST_F(RideOverlaysShot, ThrottleAndHighSpeedBubbles) {
    PlayerStats.everShownTutorialThrottle = false;
    PlayerStats.everShownTutorialHighSpeed = false;
    LoadRide();
    RunRealSeconds(1.5 + 1.6);  // a second after "Go", and grown
    Shot("ride-overlays-tutorial-throttle.png");
    RunRealSeconds(5);
    ride->speedKmh = 100;
    RunRealSeconds(0.8);
    ASSERT_TRUE(hud->isPanelTutorialHighSpeedActive);
    Shot("ride-overlays-tutorial-highspeed.png");
}

}  // namespace
