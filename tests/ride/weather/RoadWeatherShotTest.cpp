// The ride scenes from the rider's eye with the road recycled, the weather and the effects: the
// Highway at noon far down the road, the City at night, the Desert in rain with drops on the
// screen, Winter in snow, a tunnel ahead with the train beside the road, inside the tunnel, and
// the scrape sparks on each side. Written to build/test-screenshots/road-*.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "app/OffscreenDrawer.h"
#include "core/GameStateManager.h"
#include "core/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "ride/bike/MotorMover.h"
#include "ride/road/TerrainManager.h"
#include "ride/weather/EffectManager.h"
#include "ride/weather/WeatherManager.h"
#include "scenes/GameScenes.h"
#include "support/RideShotFixture.h"

namespace {

class RoadWeatherShot : public testing_support::RideShotFixture {
  protected:
    // Loads the ride scene; before its first frame, stormy keeps only the presets that may rain
    // or snow and draws until they do.
    void Load(Location location, TimeOfDay time, bool stormy = false) {
        for (uint64_t seed = 1; seed < 60; ++seed) {
            GameStateManager.location = location;
            GameStateManager.timeOfDay = time;
            GameStateManager.difficultyMode = DifficultyMode::OneWay;
            const char* names[] = {"Highway", "Desert", "City", "Winter"};
            fx.engine().LoadScene(std::string("game") + names[int(location)] +
                                  (time == TimeOfDay::Night ? "Night" : "Day"));
            fx.Step();  // the scene is switched in and awake; nothing has started yet
            if (stormy) {
                auto* weather = WeatherManager::Instance();
                for (auto* list :
                     {&weather->weatherList, &weather->eveningWeatherList, &weather->nightWeatherList})
                    std::erase_if(*list, [](const Weather& w) { return !w.hasWeatherEffects; });
            }
            engine::Random::Seed(seed);
            fx.Step(2);
            if (!stormy || GameStateManager.isRaining || GameStateManager.isSnowing) break;
        }
        bike = engine::GameObject::FindWithTag("Motor")->GetComponent<MotorMover>();
    }
    // Carries the bike down the road a part length a step, as fast as the road can follow.
    void RideTo(float z) {
        while (bike->GetPosZ() < z) {
            engine::Vec3 p = bike->transform().localPosition;
            p.z = std::min(z, p.z + 60);
            bike->transform().localPosition = p;
            bike->lastLocalPos = p;
            fx.Step();
        }
        fx.Step(3);
    }
    engine::Image Shot(const std::string& name, int frames = 2) {
        fx.Step(frames);
        engine::Image img = offscreen.renderer().ReadPixels();
        SavePng(img, std::string(LANESPLIT_SHOT_DIR) + "/road-" + name + ".png");
        return img;
    }

    MotorMover* bike = nullptr;
};

TEST_F(RoadWeatherShot, HighwayAtNoonFarDownTheRoad) {
    Load(Location::Highway, TimeOfDay::Noon);
    RideTo(3000);
    auto* terrain = TerrainManager::Instance();
    ASSERT_EQ(terrain->activeTerrains.size(), 4u);
    EXPECT_FLOAT_EQ(terrain->activeTerrains.front()->transform().localPosition.z, 2970);
    Shot("highway-noon-far");
}

TEST_F(RoadWeatherShot, CityAtNight) {
    Load(Location::City, TimeOfDay::Night);
    RideTo(700);
    EXPECT_FALSE(GameStateManager.isLensFlareActive);
    Shot("city-night");
}

TEST_F(RoadWeatherShot, DesertInRainWithDropsOnTheScreen) {
    Load(Location::Desert, TimeOfDay::Noon, true);
    ASSERT_TRUE(GameStateManager.isRaining);
    bike->curSpeed = 30 / 2.5f;
    RideTo(300);
    auto* effects = EffectManager::Instance();
    ASSERT_TRUE(effects->cameraDropSystem());
    Shot("desert-rain", 90);  // drops gather on the screen
    EXPECT_GT(effects->cameraDropSystem()->particleCount(), 0);
    EXPECT_GT(effects->rainSystem()->particleCount(), 0);
}

TEST_F(RoadWeatherShot, WinterInSnow) {
    Load(Location::Winter, TimeOfDay::Noon, true);
    ASSERT_TRUE(GameStateManager.isSnowing);
    EXPECT_FALSE(GameStateManager.isRaining);
    RideTo(300);
    Shot("winter-snow", 60);
    EXPECT_GT(EffectManager::Instance()->snowSystem()->particleCount(), 0);
}

TEST_F(RoadWeatherShot, ATunnelAheadWithTheTrainBesideTheRoadAndInside) {
    Load(Location::Highway, TimeOfDay::Noon);
    auto* terrain = TerrainManager::Instance();
    float z = 0;
    while (!terrain->isTunnelActive && z < 5000) RideTo(z += 90);
    ASSERT_TRUE(terrain->isTunnelActive);
    const float entrance = terrain->tunnelPosZ - terrain->tunnelHalfLength;
    RideTo(entrance - 110);
    // A train started by the road runs at its own pace; stand it beside the bike for the picture.
    if (engine::GameObject* train = terrain->trainObject.Get()) {
        train->transform().localPosition = {TerrainManager::kTrainX, TerrainManager::kTrainY,
                                            bike->GetPosZ() + 25};
        train->SetActive(true);
    }
    Shot("tunnel-ahead-train");
    RideTo(terrain->tunnelPosZ);
    EXPECT_TRUE(terrain->isMotorInTunnel);
    Shot("tunnel-inside", 60);  // the shade has ramped down
}

TEST_F(RoadWeatherShot, SparksOnTheLeftAndOnTheRight) {
    Load(Location::Highway, TimeOfDay::Evening);
    RideTo(200);
    bike->SetEnabled(false);  // held still, scraping as the test says
    for (bool left : {true, false}) {
        bike->isScrapingLeft = left;
        bike->isScrapingRight = !left;
        fx.Step(20);
        auto* effects = EffectManager::Instance();
        ASSERT_TRUE(effects->sparkSystem());
        EXPECT_TRUE(effects->sparkSystem()->isPlaying());
        EXPECT_EQ(effects->isParentOnRight, !left);
        Shot(left ? "sparks-left" : "sparks-right");
    }
}

}  // namespace
