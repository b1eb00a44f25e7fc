// The eight ride scenes from the rider's eye at 1280x720 with traffic in the lanes: each location
// at noon and evening (its Day scene) and at night (its Night scene), one-way and two-way roads
// in turn; a line-up of every traffic vehicle; and the city by night with its lamps lit. Written
// to build/test-screenshots/ride-scene-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "EngineFixture.h"
#include "app/OffscreenDrawer.h"
#include "core/GameStateManager.h"
#include "core/ProcessState.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "ride/bike/MotorMover.h"
#include "ride/camera/CameraMover.h"
#include "ride/camera/CameraShaker.h"
#include "scenes/GameScenes.h"
#include "scenes/RideSceneStill.h"
#include "scenes/RideSceneWorld.h"
#include "support/RideShotFixture.h"

namespace {

using engine::Color;

float Brightness(const engine::Image& img, int x0, int y0, int x1, int y1) {
    float sum = 0;
    int n = 0;
    for (int y = y0; y < y1; y += 4)
        for (int x = x0; x < x1; x += 4, ++n) {
            const Color c = img.Pixel(x, y);
            sum += c.r + c.g + c.b;
        }
    return n ? sum / float(n) / 3 : 0;
}

// Standard deviation of the brightness over a grid of the picture.
float Spread(const engine::Image& img) {
    float sum = 0, sq = 0;
    int n = 0;
    for (int y = 0; y < img.height; y += 8)
        for (int x = 0; x < img.width; x += 8, ++n) {
            const Color c = img.Pixel(x, y);
            const float b = (c.r + c.g + c.b) / 3;
            sum += b;
            sq += b * b;
        }
    const float mean = sum / float(n);
    return std::sqrt(std::max(0.0f, sq / float(n) - mean * mean));
}

struct Shot {
    Location location;
    TimeOfDay time;
    DifficultyMode road;
    const char* file;
};

class RideSceneShot : public testing_support::RideShotFixture {
  protected:
    engine::Image Ride(const Shot& s, int vehicles) {
        GameStateManager.location = s.location;
        GameStateManager.timeOfDay = s.time;
        GameStateManager.difficultyMode = s.road;
        const char* loc[] = {"Highway", "Desert", "City", "Winter"};
        fx.engine().LoadScene(std::string("game") + loc[int(s.location)] +
                              (s.time == TimeOfDay::Night ? "Night" : "Day"));
        fx.Step();
        PlaceStillTraffic(fx.engine().activeScene(), RideLaneLayout(s.location, s.road), s.time, vehicles);
        fx.Step(2);
        return offscreen.renderer().ReadPixels();
    }
};

TEST_F(RideSceneShot, EveryLocationAtNoonEveningAndNightWithTrafficInTheLanes) {
    const Shot shots[] = {
        {Location::Highway, TimeOfDay::Noon, DifficultyMode::OneWay, "highway-noon"},
        {Location::Highway, TimeOfDay::Evening, DifficultyMode::TwoWay, "highway-evening"},
        {Location::Highway, TimeOfDay::Night, DifficultyMode::TwoWay, "highway-night"},
        {Location::Desert, TimeOfDay::Noon, DifficultyMode::TwoWay, "desert-noon"},
        {Location::Desert, TimeOfDay::Evening, DifficultyMode::OneWay, "desert-evening"},
        {Location::Desert, TimeOfDay::Night, DifficultyMode::OneWay, "desert-night"},
        {Location::City, TimeOfDay::Noon, DifficultyMode::TwoWay, "city-noon"},
        {Location::City, TimeOfDay::Evening, DifficultyMode::OneWay, "city-evening"},
        {Location::City, TimeOfDay::Night, DifficultyMode::TwoWay, "city-night"},
        {Location::Winter, TimeOfDay::Noon, DifficultyMode::OneWay, "winter-noon"},
        {Location::Winter, TimeOfDay::Evening, DifficultyMode::TwoWay, "winter-evening"},
        {Location::Winter, TimeOfDay::Night, DifficultyMode::OneWay, "winter-night"},
    };
    float noonSky = 0;
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.file);
        const engine::Image img = Ride(s, 16);
        SavePng(img, std::string(LANESPLIT_SHOT_DIR) + "/ride-scene-" + s.file + ".png");
        auto* cam = engine::FindObjectOfType<engine::Camera>();
        ASSERT_NE(cam, nullptr);
        EXPECT_FLOAT_EQ(cam->farClip, 200);
        ASSERT_NE(engine::GameObject::Find("Directional light"), nullptr);
        const float sky = Brightness(img, 0, 0, img.width, img.height / 8);
        if (s.time == TimeOfDay::Noon) noonSky = sky;
        // The city's street canyon hides its sky behind facades and the sign gantry, which the
        // bike's headlight lights at night, so the sky's darkening is judged on the open roads.
        if (s.time == TimeOfDay::Night && s.location != Location::City) {
            EXPECT_LT(sky, noonSky * 0.5f);
        }
        // By day the picture is full of contrast (road, props, vehicles), never one flat colour.
        if (s.time != TimeOfDay::Night) {
            EXPECT_GT(Spread(img), 0.08f);
        }
    }
}

TEST_F(RideSceneShot, LineUpOfEveryTrafficVehicle) {
    GameStateManager.location = Location::Highway;
    GameStateManager.timeOfDay = TimeOfDay::Noon;
    fx.engine().LoadScene("gameHighwayDay");
    fx.Step();
    // Seen from behind and from the front, from a little above the road.
    PlaceTrafficLineUp(fx.engine().activeScene(), 45, true, TimeOfDay::Noon);
    PlaceTrafficLineUp(fx.engine().activeScene(), 80, false, TimeOfDay::Noon);
    fx.Step();
    // A photographer's camera over the road: the rider's camera stops following the bike, and
    // the bike itself is put away so its cockpit stays out of the picture.
    for (auto* follow : engine::FindObjectsOfType<CameraMover>()) follow->SetEnabled(false);
    for (auto* shake : engine::FindObjectsOfType<CameraShaker>()) shake->SetEnabled(false);
    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    cam->gameObject().SetParent(nullptr, false);
    if (auto* bike = engine::FindObjectOfType<MotorMover>()) bike->gameObject().SetActive(false);
    cam->transform().localPosition = {0, 7, 18};
    cam->transform().SetLocalEulerAngles({12, 0, 0});
    cam->fieldOfView = 60;
    fx.Step(2);
    const engine::Image img = offscreen.renderer().ReadPixels();
    SavePng(img, std::string(LANESPLIT_SHOT_DIR) + "/ride-scene-traffic-line-up.png");
}

TEST_F(RideSceneShot, CityByNightWithLampsLit) {
    const engine::Image img = Ride({Location::City, TimeOfDay::Night, DifficultyMode::OneWay, "lamps"}, 10);
    SavePng(img, std::string(LANESPLIT_SHOT_DIR) + "/ride-scene-city-night-lamps.png");
    // Lit windows and lamp heads: some pixels far brighter than the night around them.
    int bright = 0;
    for (int y = 0; y < img.height; y += 2)
        for (int x = 0; x < img.width; x += 2) {
            const Color c = img.Pixel(x, y);
            bright += c.r > 0.8f && c.g > 0.6f;
        }
    EXPECT_GT(bright, 200);
}

}  // namespace
