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

using testing_support::ExpectDrawn;
using testing_support::ExpectTextShown;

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
    const engine::Image picture = Shot("ride-overlays-popups.png");
    // Each of the four pop-ups shows where it rises, its colour fading as it goes; the idle one is
    // parked off the screen.
    int onScreen = 0;
    for (const auto& text : hud->closeCallTexts) {
        engine::Label* label = text.Get();
        ASSERT_NE(label, nullptr);
        const auto rect = testing_support::WidgetRect(label->gameObject(), picture);
        if (!rect || rect->Area() == 0) continue;
        ExpectDrawn(picture, label->gameObject());
        ++onScreen;
    }
    EXPECT_EQ(onScreen, 4);
}

TEST_F(RideOverlaysShot, CrashGlassAndBlood) {
    Globals.showBloodEffects = false;
    LoadRideAndGo();
    hud->StartCrashEffect();
    RunRealSeconds(0.1);
    const engine::Image glass = Shot("ride-overlays-glass.png");
    ASSERT_GE(hud->activeGlassBreakerIndex, 0);
    ExpectDrawn(glass, hud->glassBreakers[hud->activeGlassBreakerIndex]->gameObject());
    Globals.showBloodEffects = true;
    hud->StartCrashEffect();
    RunRealSeconds(0.1);
    const engine::Image blood = Shot("ride-overlays-blood-and-glass.png");
    ASSERT_GE(hud->activeBloodSplatterIndex, 0);
    ExpectDrawn(blood, hud->bloodSplatters[hud->activeBloodSplatterIndex]->gameObject());
}

TEST_F(RideOverlaysShot, ThrottleAndHighSpeedBubbles) {
    PlayerStats.everShownTutorialThrottle = false;
    PlayerStats.everShownTutorialHighSpeed = false;
    LoadRide();
    RunRealSeconds(1.5 + 1.6);  // a second after "Go", and grown
    const engine::Image throttle = Shot("ride-overlays-tutorial-throttle.png");
    ExpectDrawn(throttle, "panelTutorialThrottleBox");
    ExpectTextShown(throttle, "panelTutorialThrottleText");
    RunRealSeconds(5);
    ride->speedKmh = 100;
    RunRealSeconds(0.8);
    ASSERT_TRUE(hud->isPanelTutorialHighSpeedActive);
    const engine::Image highSpeed = Shot("ride-overlays-tutorial-highspeed.png");
    ExpectDrawn(highSpeed, "panelTutorialHighSpeedBox");
    ExpectTextShown(highSpeed, "panelTutorialHighSpeedText");
    ExpectDrawn(highSpeed, "btnTutorialHighSpeedOK");
}

}  // namespace
