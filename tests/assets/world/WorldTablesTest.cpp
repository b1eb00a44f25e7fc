// The world's tables: lane layouts on the lane grid, weather presets for every hour of every
// location with a sky material each, and the effect and marker templates by path.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "assets/models/EffectModels.h"
#include "assets/models/WorldModels.h"
#include "assets/models/WorldScale.h"
#include "assets/world/LaneLayouts.h"
#include "assets/world/WeatherPresets.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"

namespace {

// Measures x in units of kLaneCentre and accepts only odd whole multiples: 3 * kLaneCentre gives k
// = 3 and passes, while 0 and 2 * kLaneCentre lie between lanes and fail. The absolute value comes
// before the remainder because -3 % 2 is -1 in C++, which would reject every centre on the
// negative side.
bool IsLaneCentre(float x) {
    const float k = x / world::kLaneCentre;
    return std::fabs(k - std::round(k)) < 1e-4f && int(std::lround(std::fabs(k))) % 2 == 1;
}

TEST(LaneLayouts, TheFourNamedLayoutsSitOnTheLaneGridInTheirOrder) {
    for (bool city : {false, true})
        for (bool twoWay : {false, true}) {
            const std::string name(world::LaneLayoutName(city, twoWay));
            SCOPED_TRACE(name);
            const TrafficSegment* s = world::FindLaneLayout(name);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->hasOppositeLanes, twoWay);
            EXPECT_FLOAT_EQ(s->laneWidth, 2.96184f);
            ASSERT_GE(s->lanes.size(), 2u);
            if (twoWay) {
                ASSERT_GE(s->oppositeLanes.size(), 2u);
            }
            // Strictly rising, so a lane listed twice fails as well as one out of order.
            for (size_t i = 0; i < s->lanes.size(); ++i) {
                EXPECT_TRUE(IsLaneCentre(s->lanes[i])) << s->lanes[i];
                if (i) {
                    EXPECT_GT(s->lanes[i], s->lanes[i - 1]);
                }
            }
            // The opposite lanes run the other way, strictly falling. For a layout without any,
            // the loop does nothing.
            for (size_t i = 0; i < s->oppositeLanes.size(); ++i) {
                EXPECT_TRUE(IsLaneCentre(s->oppositeLanes[i])) << s->oppositeLanes[i];
                if (i) {
                    EXPECT_LT(s->oppositeLanes[i], s->oppositeLanes[i - 1]);
                }
            }
            // Both spawn points (driving on the right or on the left) are lane centres.
            const auto xs = world::LayoutLaneCentres(*s);
            // 1.48092 is half the lane width of 2.96184, so the two spawns lie half a lane to
            // either side of x = 0. They are compared with a tolerance because the centres are
            // floats.
            for (float spawn : {1.48092f, -1.48092f})
                EXPECT_NE(
                    std::find_if(xs.begin(), xs.end(), [&](float x) { return std::fabs(x - spawn) < 1e-4f; }),
                    xs.end())
                    << spawn;
        }
    // An unknown name gives null, not some default layout.
    EXPECT_EQ(world::FindLaneLayout("Nowhere"), nullptr);
}

class WorldResources : public ::testing::Test {
  protected:
    // The models must be registered before a test loads anything by path.
    void SetUp() override { world::RegisterWorldModels(fx.engine().resources()); }
    testing_support::EngineFixture fx;
};

TEST_F(WorldResources, EveryLocationHasWeatherAtEveryHourWithItsSkyMaterial) {
    for (Location loc : {Location::Highway, Location::Desert, Location::City, Location::Winter})
        for (TimeOfDay t : {TimeOfDay::Noon, TimeOfDay::Evening, TimeOfDay::Night}) {
            const auto list = world::WeatherListFor(loc, t);
            // Both enum values go into one number, the location in the tens, so a failure tells
            // which pair it came from.
            SCOPED_TRACE(int(loc) * 10 + int(t));
            ASSERT_FALSE(list.empty());
            for (const Weather& w : list) {
                // The weather's name is the last part of the material's path, so renaming a preset
                // without its sky material fails here.
                auto sky =
                    fx.engine().resources().Load<engine::Material>(world::kSkyboxPathPrefix + w.weatherName);
                ASSERT_NE(sky, nullptr) << w.weatherName;
                EXPECT_EQ(sky->kind, engine::ShaderKind::SkyGradient);
                // Night skies are dark, day skies are not.
                const engine::Color top = sky->GetColor("_TopColor");
                // The limits are on the sum of three channels: an average below 0.1 at night and
                // above 0.2 otherwise. Evening counts as day.
                if (t == TimeOfDay::Night) {
                    EXPECT_LT(top.r + top.g + top.b, 0.3f);
                } else {
                    EXPECT_GT(top.r + top.g + top.b, 0.6f);
                }
            }
        }
}

TEST_F(WorldResources, EffectAndMarkerTemplatesResolve) {
    for (const char* path :
         {world::kRainPath, world::kCameraRainLensPath, world::kSnowPath, world::kSpeedEffectPath,
          world::kScrapeEffectPath, world::kLightCastPath, world::kCheckpointPath, world::kFinishLinePath}) {
        SCOPED_TRACE(path);
        EXPECT_NE(fx.engine().resources().LoadTemplate(path), nullptr);
    }
}

}  // namespace
