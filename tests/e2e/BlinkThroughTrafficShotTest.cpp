// After a crash the bike comes back blinking and rides through the traffic it meets; the view
// from the rider's eye must never be the inside of a vehicle. Each vehicle of the pool in turn is
// put round the rider's eye while the bike blinks, in a real noon ride on the highway, and the
// frame must be the road ahead as it is without that vehicle. Pictures:
// build/test-screenshots/blink-inside-*.png.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "app/OffscreenDrawer.h"
#include "core/GameStateManager.h"
#include "core/ProcessState.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "ride/bike/MotorMover.h"
#include "ride/traffic/TrafficManager.h"
#include "ride/traffic/TrafficMover.h"

namespace {

using engine::Color;

// The share of the pixels that differ between two pictures of one moment.
double ShareDiffering(const engine::Image& a, const engine::Image& b) {
    int differing = 0, all = 0;
    for (int y = 0; y < a.height; y += 2)
        for (int x = 0; x < a.width; x += 2, ++all) {
            const Color p = a.Pixel(x, y), q = b.Pixel(x, y);
            differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.05f;
        }
    return double(differing) / all;
}

class BlinkThroughTrafficShot : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(BlinkThroughTrafficShot, TheViewIsNeverAVehiclesInside) {
    OffscreenDrawer drawer(1280, 720);
    GameSessionOptions options;
    options.ride = DevRide{};
    GameSession game(options);
    while (engine::Time::unscaledTime < 12) game.StepFrame();
    auto* bike = engine::FindObjectOfType<MotorMover>();
    auto* traffic = TrafficManager::Instance();
    ASSERT_NE(bike, nullptr);
    ASSERT_FALSE(traffic->trafficVehicles.empty());
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);

    // Back on the road after a crash: the bike blinks and passes through traffic.
    bike->ResetMotor(false);
    game.StepFrame();
    ASSERT_EQ(GameStateManager.motorState, MotorState::Blinking);
    int tried = 0;
    for (const TrafficVehicle& vehicle : traffic->trafficVehicles) {
        engine::GameObject* car = vehicle.obj.Get();
        if (!car) continue;
        const std::string name = car->name;
        SCOPED_TRACE(name);
        const bool wasActive = car->activeSelf();
        const engine::Vec3 wasAt = car->transform().localPosition;
        car->SetActive(true);
        // The vehicle's body round the rider's eye, as when the blinking bike rides into it.
        const engine::Vec3 eye = engine::Camera::main()->transform().position();
        const engine::Vec3 bodyCentre = vehicle.collider->bounds().center - car->transform().position();
        car->transform().localPosition = eye - bodyCentre;
        vehicle.trafficMover->SetEnabled(false);  // held there for the frame
        game.StepFrame();
        drawer.Draw(game.engine());
        const engine::Image img = drawer.renderer().ReadPixels();
        if (tried < 3)
            engine::SavePng(img, std::string(LANESPLIT_SHOT_DIR) + "/blink-inside-" + name + ".png");
        // Nothing of the vehicle shows: the frame is the one without it.
        car->SetActive(false);
        drawer.Draw(game.engine());
        EXPECT_LT(ShareDiffering(img, drawer.renderer().ReadPixels()), 0.01) << "the vehicle fills the view";
        vehicle.trafficMover->SetEnabled(true);
        car->transform().localPosition = wasAt;
        car->SetActive(wasActive);
        ++tried;
        if (GameStateManager.motorState != MotorState::Blinking) {
            bike->ResetMotor(false);
            game.StepFrame();
        }
    }
    EXPECT_GT(tried, 3);
}

}  // namespace
