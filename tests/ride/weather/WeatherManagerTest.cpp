/*
 * Checks how one call to SetRandomWeather turns the current hour, the location and the preset
 * lists into scene state: sky, fog, ambient light, sun, material colours, lens flare and rain or
 * snow. The fixture builds a small scene and hands it to the manager through SceneObjectHolder.
 * Each weather test fills the lists and GameStateManager first, makes the call, then reads the
 * outcome from the scene objects, RenderSettings and GameStateManager. The last test drives
 * RideAmbient alone. RenderSettings is static, so it is reset around the tests to stop one test's
 * light reaching the next.
 */
#include <gtest/gtest.h>

#include <limits>

#include "EngineFixture.h"
#include "core/FreshHolders.h"
#include "core/SceneObjectHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "ride/weather/RideAmbient.h"
#include "ride/weather/WeatherManager.h"
#include "support/LogCapture.h"

namespace {

using engine::Color;

// The four colours differ from each other, and channels differ within each, so a swapped field or
// channel shows up in a comparison. The name matters too, because it decides which sky material is
// found.
Weather Preset(std::string name, bool flare = true, bool stormy = false,
               SunOrientation sun = SunOrientation::Middle) {
    Weather w;
    w.weatherName = std::move(name);
    w.fogColor = {0.6f, 0.65f, 0.7f, 1};
    w.ambientColor = {0.4f, 0.42f, 0.45f, 1};
    w.diffuseColor = {0.9f, 0.8f, 0.7f, 1};
    w.bottomColor = {0.1f, 0.2f, 0.3f, 1};
    w.hasLensFlare = flare;
    w.lensFlarePosition = {10, 50, 400};
    w.sunOrientation = sun;
    w.hasWeatherEffects = stormy;
    return w;
}

// The engine fixture is a member, so it exists before SetUp creates objects and is destroyed only
// after TearDown has run.
struct WeatherManagerTest : FreshHolders {
    testing_support::EngineFixture fx;
    WeatherManager* weather = nullptr;
    engine::GameObject* sun = nullptr;
    engine::GameObject* flare = nullptr;
    engine::GameObject* sky = nullptr;
    engine::Camera* skyCamera = nullptr;
    std::shared_ptr<engine::Material> skyMaterial =
        std::make_shared<engine::Material>("SkyboxMat_Clear", engine::ShaderKind::SkyGradient);

    void SetUp() override {
        FreshHolders::SetUp();
        engine::RenderSettings::Reset();
        // This is the only sky registered: a preset named "Clear" finds it, while one named "Fog"
        // ends up with no skybox.
        engine::CurrentResources().Register<engine::Material>("_Skybox/SkyboxMat_Clear", skyMaterial);
        auto* holder = SceneObjectHolder::Instance();
        holder->directionalLight = sun = engine::CreateObject("Directional light");
        holder->lensFlare = flare = engine::CreateObject("LensFlare");
        holder->skyObject = sky = engine::CreateObject("Sky");
        sky->AddComponent<engine::MeshRenderer>();
        auto* cam = engine::CreateObject("SkyCamera");
        skyCamera = cam->AddComponent<engine::Camera>();
        holder->skyCamera = cam;
        engine::CreateObject("RideAmbient")->AddComponent<RideAmbient>();  // as the ride scene has it
        weather = engine::CreateObject("WeatherManager")->AddComponent<WeatherManager>();
    }
    void TearDown() override {
        engine::RenderSettings::Reset();
        FreshHolders::TearDown();
    }
};

TEST_F(WeatherManagerTest, ThePresetOfTheTimeOfDayIsAppliedToTheScene) {
    auto car = std::make_shared<engine::Material>("Car", engine::ShaderKind::Lit);
    auto spray = std::make_shared<engine::Material>("Spray", engine::ShaderKind::Unlit);
    auto common = std::make_shared<engine::Material>("Road", engine::ShaderKind::Lit);
    auto desert = std::make_shared<engine::Material>("Sand", engine::ShaderKind::Lit);
    auto city = std::make_shared<engine::Material>("Tower", engine::ShaderKind::Lit);
    weather->affectedMaterialsCars = {car};
    weather->affectedMaterialsEffects = {spray};
    weather->affectedMaterialsCommon = {common};
    weather->affectedMaterialsForDesert = {desert};
    weather->affectedMaterialsForCity = {city};
    weather->weatherList = {Preset("Noon")};
    // With a single entry the random pick is certain. The noon list holds another name, so reading
    // the wrong hour's list would fail the name check.
    weather->eveningWeatherList = {Preset("Clear", true, false, SunOrientation::Right)};
    GameStateManager.timeOfDay = TimeOfDay::Evening;
    GameStateManager.location = Location::Desert;
    // A known colour, unlike the preset's diffuse colour, so that an unwanted write to the city
    // list can be seen.
    city->SetMainColor({0.1f, 0.1f, 0.1f, 1});

    weather->SetRandomWeather();

    const Weather& w = weather->GetActiveWeather();
    EXPECT_EQ(w.weatherName, "Clear");
    EXPECT_EQ(engine::RenderSettings::skybox, skyMaterial);
    EXPECT_EQ(sky->GetComponent<engine::MeshRenderer>()->sharedMaterial(), skyMaterial);
    EXPECT_TRUE(skyCamera->backgroundColor == w.bottomColor);
    EXPECT_TRUE(engine::RenderSettings::fog.color == w.fogColor);
    EXPECT_TRUE(engine::RenderSettings::ambientLight == w.ambientColor);
    EXPECT_TRUE(RideAmbient::Instance()->base() == w.ambientColor);
    // SunOrientation::Right turns the sun to a yaw of 10 degrees.
    EXPECT_NEAR(sun->transform().localEulerAngles().y, 10, 1e-3f);
    // Cars take a grey set by the hour, not the preset's diffuse colour: 0.55 for evening, with
    // noon and night covered by the next test.
    EXPECT_TRUE(car->MainColor() == (Color{0.55f, 0.55f, 0.55f, 1}));
    EXPECT_EQ(spray->GetVector("_TintColor"), (engine::Vec4{0.9f, 0.8f, 0.7f, 1}));
    EXPECT_TRUE(common->MainColor() == w.diffuseColor);
    EXPECT_TRUE(desert->MainColor() == w.diffuseColor);
    EXPECT_TRUE(city->MainColor() == (Color{0.1f, 0.1f, 0.1f, 1})) << "another location's list is left alone";
    EXPECT_TRUE(flare->activeSelf());
    EXPECT_EQ(flare->transform().localPosition, (engine::Vec3{10, 50, 400}));
    EXPECT_TRUE(GameStateManager.isLensFlareActive);
}

TEST_F(WeatherManagerTest, AMissingSkyAndALeftSunAndTheCarGreyOfEachHour) {
    struct Case {
        TimeOfDay time;
        float grey;
    };
    for (const Case& c : {Case{TimeOfDay::Noon, 0.85f}, Case{TimeOfDay::Night, 0.35f}}) {
        auto car = std::make_shared<engine::Material>("Car", engine::ShaderKind::Lit);
        weather->affectedMaterialsCars = {car};
        // Both hours get the same preset, so the car's grey can differ only because of the time of
        // day.
        weather->weatherList = weather->nightWeatherList = {Preset("Fog", true, false, SunOrientation::Left)};
        GameStateManager.timeOfDay = c.time;
        // Clears the yaw left by the first pass, so the second must turn the sun itself.
        sun->transform().SetLocalEulerAngles({0, 0, 0});
        LogCapture log;
        weather->SetRandomWeather();
        EXPECT_EQ(engine::RenderSettings::skybox, nullptr);
        EXPECT_TRUE(sky->GetComponent<engine::MeshRenderer>()->sharedMaterials().empty());
        // Left is a yaw of -10 degrees, which reads back as 350.
        EXPECT_NEAR(sun->transform().localEulerAngles().y, 350, 1e-3f);
        EXPECT_TRUE(car->MainColor() == (Color{c.grey, c.grey, c.grey, 1}));
    }
}

TEST_F(WeatherManagerTest, AnEmptyListFallsBackToTheDefaultPresetWithALogLine) {
    // Only the noon list is filled, so asking for night shows that an empty list leads to
    // defaultWeather and not to another hour's presets.
    weather->weatherList = {Preset("Noon")};
    GameStateManager.timeOfDay = TimeOfDay::Night;
    LogCapture log;
    weather->SetRandomWeather();
    EXPECT_EQ(weather->GetActiveWeather().weatherName, weather->defaultWeather.weatherName);
    // An ASSERT, because the next line indexes the first entry and must not run on an empty log.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("no weather for Night"), std::string::npos);
    EXPECT_TRUE(engine::RenderSettings::ambientLight == weather->defaultWeather.ambientColor);
}

TEST_F(WeatherManagerTest, TheCityHidesTheLensFlareWhateverThePreset) {
    struct Case {
        Location location;
        bool presetFlare, shown;
    };
    // The flare shows only when the preset has one and the location is not the city. The rows
    // start with the city overriding a preset that wants the flare.
    const Case cases[] = {{Location::City, true, false},
                          {Location::City, false, false},
                          {Location::Highway, true, true},
                          {Location::Winter, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.location));
        GameStateManager.location = c.location;
        weather->weatherList = {Preset("Clear", c.presetFlare)};
        weather->SetRandomWeather();
        EXPECT_EQ(flare->activeSelf(), c.shown);
        EXPECT_EQ(GameStateManager.isLensFlareActive, c.shown);
    }
}

TEST_F(WeatherManagerTest, StormyPresetsRainOrSnowOneRideInFour) {
    struct Case {
        Location location;
        bool stormy, effectsOn;
        int minRain, maxRain, minSnow, maxSnow;  // of 400 rides
    };
    // One ride in four gives about 100 of 400. The band of 70 to 130 is some three and a half
    // standard deviations (about 8.7 each) either way. Winter turns the storm into snow, the
    // desert into rain.
    const Case cases[] = {
        {Location::Winter, true, true, 0, 0, 70, 130},
        {Location::Desert, true, true, 70, 130, 0, 0},
        {Location::Desert, true, false, 0, 0, 0, 0},   // weather effects switched off
        {Location::Highway, false, true, 0, 0, 0, 0},  // a calm preset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.location)) + (c.effectsOn ? " effects on" : " effects off"));
        Globals.showWeatherEffects = c.effectsOn;
        GameStateManager.location = c.location;
        weather->weatherList = {Preset("Storm", false, c.stormy)};
        // Seeding inside the loop makes each row repeatable and independent of the rows before it.
        engine::Random::Seed(3);
        int rain = 0, snow = 0;
        for (int ride = 0; ride < 400; ++ride) {
            weather->SetRandomWeather();
            // Each flag adds 0 or 1. The flags outlive a call, so a dry ride must clear what the
            // last one set, or the count would climb past the upper limit.
            rain += GameStateManager.isRaining;
            snow += GameStateManager.isSnowing;
            EXPECT_FALSE(GameStateManager.isRaining && GameStateManager.isSnowing);
        }
        EXPECT_GE(rain, c.minRain);
        EXPECT_LE(rain, c.maxRain);
        EXPECT_GE(snow, c.minSnow);
        EXPECT_LE(snow, c.maxSnow);
    }
}

// The light is base times shade plus flash lift, capped at 1 a channel. Red goes 0.5 * 0.2 = 0.1,
// then 0.1 + 0.3 = 0.4; blue goes 0.3 * 0.2 + 0.3 = 0.36.
TEST(RideAmbient, TheShadeScalesTheBaseAndTheFlashLiftsOnTop) {
    testing_support::EngineFixture fx;
    // No object is created for it here, so Instance() has to supply one itself.
    auto* ambient = RideAmbient::Instance();
    ambient->SetBase({0.5f, 0.4f, 0.3f, 1});
    EXPECT_TRUE(engine::RenderSettings::ambientLight == (Color{0.5f, 0.4f, 0.3f, 1}));
    ambient->SetShade(0.2f);  // deep in the tunnel's shade
    EXPECT_NEAR(engine::RenderSettings::ambientLight.r, 0.1f, 1e-6f);
    ambient->SetFlashLift(0.3f);  // a flash while dark
    EXPECT_NEAR(engine::RenderSettings::ambientLight.r, 0.4f, 1e-6f);
    EXPECT_NEAR(engine::RenderSettings::ambientLight.b, 0.36f, 1e-6f);
    ambient->SetFlashLift(0);  // the flash ends: back to the shade, not to the open-road light
    EXPECT_NEAR(engine::RenderSettings::ambientLight.r, 0.1f, 1e-6f);
    ambient->SetShade(1);
    // 0.5 + 0.9 would be 1.4 without the cap.
    ambient->SetFlashLift(0.9f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight.r, 1) << "capped at 1";
    // A NaN lift counts as no lift, leaving the base of 0.5 at full shade factor 1.
    ambient->SetFlashLift(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight.r, 0.5f);
    // This test has no fixture TearDown, so it restores the static settings itself.
    engine::RenderSettings::Reset();
}

}  // namespace
