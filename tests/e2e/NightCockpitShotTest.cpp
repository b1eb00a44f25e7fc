// One bike of each family ridden at night on the highway, seen from the rider's eye with the HUD
// put away: nothing in the cockpit glares white at the rider (the lamps shine ahead, the gauges
// are lit softly). Pictures: build/test-screenshots/night-cockpit-FAMILY.png.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "app/OffscreenDrawer.h"
#include "core/GameStateManager.h"
#include "core/MotorManager.h"
#include "core/MotorProperties.h"
#include "core/ProcessState.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/UiRoot.h"

namespace {

// Near-white pixels in the bottom middle of the picture, where the cockpit sits.
int GlaringPixels(const engine::Image& img) {
    int n = 0;
    for (int y = img.height * 3 / 4; y < img.height; ++y)
        for (int x = img.width * 7 / 20; x < img.width * 13 / 20; ++x) {
            const engine::Color c = img.Pixel(x, y);
            n += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
        }
    return n;
}

class NightCockpitShot : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(NightCockpitShot, NothingInTheCockpitGlaresAtTheRider) {
    const struct {
        const char* family;
        int bikeId;
    } bikes[] = {{"scooter", 1}, {"naked", 5}, {"cruiser", 12}, {"sport", 15}, {"superbike", 20}};
    OffscreenDrawer drawer(1280, 720);
    for (const auto& bike : bikes) {
        SCOPED_TRACE(bike.family);
        ResetProcessState();
        GameSessionOptions options;
        DevRide ride;
        ride.time = TimeOfDay::Night;
        options.ride = ride;
        GameSession game(options);
        while (game.sceneName() != "menuScene") game.StepFrame();
        // The bike on the stand is the one ridden.
        const int index = MotorManager::GetSelectionIndexByMotorId(bike.bikeId);
        ASSERT_GE(index, 0);
        MotorManager::Instance()->motorProperties[index]->isOwned = true;
        GameStateManager.selectedMotorIndex = index;
        while (engine::Time::unscaledTime < 12) game.StepFrame();
        ASSERT_EQ(game.sceneName(), "gameHighwayNight");
        for (engine::UiRoot* root : engine::FindObjectsOfType<engine::UiRoot>())
            root->gameObject().SetActive(false);
        drawer.Draw(game.engine());
        const engine::Image img = drawer.renderer().ReadPixels();
        engine::SavePng(img, std::string(LANESPLIT_SHOT_DIR) + "/night-cockpit-" + bike.family + ".png");
        EXPECT_LT(GlaringPixels(img), 150);
    }
}

}  // namespace
