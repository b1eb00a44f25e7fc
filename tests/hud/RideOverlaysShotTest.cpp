// Pictures of the ride HUD's effects on a fake ride, written to build/test-screenshots/: the
// close-call pop-ups mid-rise, the crash's glass (and blood) overlay, and the throttle and
// high-speed tutorial bubbles.
#include <filesystem>
#include <string>

#include "HudFixture.h"
#include "app/OffscreenDrawer.h"
#include "assets/ui/UiSkin.h"
#include "core/Globals.h"
#include "core/PlayerStats.h"
#include "core/SaveHelper.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/ui/TextMeasurer.h"

namespace {

class RideOverlaysShot : public testing_support::HudFixture {
protected:
    std::unique_ptr<OffscreenDrawer> drawer;
    engine::FontTextMeasurer measurer;

    void SetUp() override {
        SaveHelper::DeleteAllKeys();
        HudFixture::SetUp();
        drawer = std::make_unique<OffscreenDrawer>(1280, 720);
        engine::SetTextMeasurer(&measurer);
        UiSkin::Install();
        engine::UiRoot::SetScreenSize({1280, 720});
        fx.engine().renderHook = [this] { drawer->Draw(fx.engine()); };
        std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    }
    void TearDown() override {
        fx.engine().renderHook = nullptr;
        engine::SetTextMeasurer(nullptr);
        engine::UiRoot::SetScreenSize({1152, 648});
        HudFixture::TearDown();
        SaveHelper::DeleteAllKeys();
    }
    void Shot(const std::string& name) {
        const std::string path = std::string(LANESPLIT_SHOT_DIR) + "/" + name;
        std::filesystem::remove(path);
        engine::ScreenCapture::Request(path);
        fx.Step();
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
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
