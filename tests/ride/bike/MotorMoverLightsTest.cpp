// The bike's lights and looks on a rig bike carrying a small cockpit: a headlight, a mirror, a
// swappable body paint, a needle, read-outs and gloved hands.
#include <gtest/gtest.h>

#include "BikeRig.h"
#include "engine/core/Resources.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "ride/road/TerrainManager.h"
#include "ride/weather/WeatherManager.h"

using bike_rig::BikeRig;
using bike_rig::RigOptions;
using engine::Color;
using engine::Material;

namespace {
// Equips a rig bike with the lights, materials and gauges the tests look at. Options returns a
// hook that runs while the BikeRig is built; it creates the child objects, connects them to the
// MotorMover and fills the pointers here. The hook captures this, so a Cockpit has to be declared
// before its rig, and its object pointers are null until the rig exists. Tests then set tunnel
// flags, speed or horn, let the bike update and read the result through these pointers.
struct Cockpit {
    std::shared_ptr<Material> paint = std::make_shared<Material>("BikePaint");
    std::shared_ptr<Material> paintNight = std::make_shared<Material>("BikePaintNight");
    std::shared_ptr<Material> mirror = std::make_shared<Material>("Bike_Mirror");
    std::shared_ptr<Material> mirrorNight = std::make_shared<Material>("Bike_MirrorNight");
    engine::GameObject *spot = nullptr, *body = nullptr, *needle = nullptr, *leftHand = nullptr;
    engine::TextMesh* speedText = nullptr;
    Color day{1, 1, 1, 1}, night{0.2f, 0.9f, 0.3f, 1};

    // Both mirrors start from the same values. The shade test expects exactly 2 and 0.4 back once
    // the shadow is over.
    Cockpit() {
        mirror->SetFloat("_FresnelPower", 2);
        mirror->SetFloat("_EmissionFactor", 0.4f);
        mirrorNight->SetFloat("_FresnelPower", 2);
        mirrorNight->SetFloat("_EmissionFactor", 0.4f);
    }

    RigOptions Options(TimeOfDay time, GraphicsQuality quality = GraphicsQuality::Medium) {
        RigOptions o;
        o.configure = [this, time, quality](engine::GameObject& bike, MotorMover& m) {
            // Set inside the hook, so that the bike finds them when it starts: the night looks are
            // in place as soon as the rig is built, without a step.
            GameStateManager.timeOfDay = time;
            Globals.graphicsQuality = quality;
            // The tests find the sun by this name.
            engine::CreateObject("Directional light")->AddComponent<engine::Light>();
            // A grey of 0.5 keeps the shade's factor easy to tell: 0.5 x 0.2 = 0.1 in the shadow,
            // 0.5 outside it.
            WeatherManager::Instance()->defaultWeather.ambientColor = {0.5f, 0.5f, 0.5f, 1};
            spot = bike.AddChild("Headlight");
            spot->AddComponent<engine::Light>()->type = engine::LightType::Spot;
            m.spotLight = spot;
            body = bike.AddChild("Fairing");
            // An instance's name carries its asset's name: the swap finds it by containment.
            body->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({paint->Instantiate(), mirror});
            // This list is swapped at night and also in a tunnel at noon; the mirror's list below
            // is for the night alone.
            m.materialsToBeChanged = {{body, paint, paintNight}};
            m.materialsToBeChangedOnlyAtNight = {{body, mirror, mirrorNight}};
            needle = bike.AddChild("SpeedNeedle");
            // The angle at zero speed is not set here, so the default applies. The dashboard test
            // counts on it being 0.
            m.hasAnalogSpeedIndicator = true;
            m.analogSpeedIndicator = needle;
            m.maxAnalogSpeedIndicatorValue = 300;
            m.analogSpeedIndicatorAngleAtMax = -270;
            speedText = bike.AddChild("SpeedText")->AddComponent<engine::TextMesh>();
            m.hasDigitalSpeedIndicator = true;
            m.digitalSpeedIndicatorText = speedText;
            m.digitalIndicatorColorDay = day;
            m.digitalIndicatorColorNight = night;
            // The renderer gets no material here; the glove test reads slot 0 after the bike has
            // dressed the hand.
            leftHand = bike.AddChild("LeftGlove");
            leftHand->AddComponent<engine::MeshRenderer>();
            m.leftHandMesh = leftHand;
        };
        return o;
    }
};

// Needs an object with a MeshRenderer and an index within its materials, as neither is checked. It
// returns a reference into the renderer's list, so call it again after a swap instead of keeping
// the result.
const std::shared_ptr<Material>& Slot(engine::GameObject* o, size_t i) {
    return o->GetComponent<engine::MeshRenderer>()->sharedMaterials()[i];
}
}  // namespace

// The eight rows cover each combination of the three flags. The horn picks long over short, and at
// noon on the open road it is what turns the light on. The tunnel matters at noon alone: in the
// dark its rows equal those of the open road.
TEST(MotorMoverLights, HeadlightStateByTimeOfDayTunnelAndHorn) {
    struct Case {
        bool noon, tunnel, horn;
        SpotLightState state;
    } cases[] = {
        // clang-format off
        {true, false, true, SpotLightState::LongInLight},   {true, false, false, SpotLightState::Closed},
        {true, true, true, SpotLightState::LongInTunnel},   {true, true, false, SpotLightState::ShortInTunnel},
        {false, false, true, SpotLightState::LongInDark},   {false, false, false, SpotLightState::ShortInDark},
        {false, true, true, SpotLightState::LongInDark},    {false, true, false, SpotLightState::ShortInDark},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.noon << c.tunnel << c.horn);
        EXPECT_EQ(ChooseSpotLightState(c.noon, c.tunnel, c.horn), c.state);
    }
}

// The horn changes the state, and the light's own values have to follow it within the next steps:
// range 60 to 85, intensity 4.2 to 4.5.
TEST(MotorMoverLights, AtNightTheHornSwitchesToTheLongBeam) {
    Cockpit cockpit;
    BikeRig rig(cockpit.Options(TimeOfDay::Night));
    auto* light = cockpit.spot->GetComponent<engine::Light>();
    rig.Step(3);
    EXPECT_TRUE(cockpit.spot->activeSelf());
    EXPECT_EQ(rig.bike->spotLightState, SpotLightState::ShortInDark);
    EXPECT_FLOAT_EQ(light->range, 60);
    EXPECT_FLOAT_EQ(light->intensity, 4.2f);
    rig.bike->HornPressed();
    rig.Step(3);
    EXPECT_EQ(rig.bike->spotLightState, SpotLightState::LongInDark);
    EXPECT_FLOAT_EQ(light->spotAngle, 80);
    EXPECT_FLOAT_EQ(light->range, 85);
    EXPECT_FLOAT_EQ(light->intensity, 4.5f);
}

// Each block builds its own cockpit and rig, so the horn pressed in the first is gone in the
// second. The noon beam is far weaker than the night one, 0.8 against 4.5.
TEST(MotorMoverLights, NoonOpenRoadHeadlightIsOffUnlessHorningAndLowQualityNeverChanges) {
    {
        Cockpit cockpit;
        BikeRig rig(cockpit.Options(TimeOfDay::Noon));
        rig.Step(3);
        EXPECT_FALSE(cockpit.spot->activeSelf());
        rig.bike->HornPressed();
        rig.Step(3);
        EXPECT_TRUE(cockpit.spot->activeSelf());
        EXPECT_FLOAT_EQ(cockpit.spot->GetComponent<engine::Light>()->intensity, 0.8f);
    }
    {
        // Night with the horn pressed would call for the long beam; at low quality the light stays
        // inactive all the same.
        Cockpit cockpit;
        BikeRig rig(cockpit.Options(TimeOfDay::Night, GraphicsQuality::Low));
        rig.bike->HornPressed();
        rig.Step(5);
        EXPECT_FALSE(cockpit.spot->activeSelf()) << "stays as the scene start left it";
    }
}

// The sun is read right after the rig is built, so its colour and intensity have to be set at the
// start of the ride and not in a later frame.
TEST(MotorMoverLights, TheSunOfEachTimeOfDay) {
    struct Case {
        TimeOfDay time;
        float grey, intensity;
    } cases[] = {
        {TimeOfDay::Noon, 1, 1.2f}, {TimeOfDay::Evening, 0.6f, 0.4f}, {TimeOfDay::Night, 0.26f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.time));
        Cockpit cockpit;
        BikeRig rig(cockpit.Options(c.time));
        auto* sun = engine::GameObject::Find("Directional light")->GetComponent<engine::Light>();
        EXPECT_FLOAT_EQ(sun->color.r, c.grey);
        EXPECT_FLOAT_EQ(sun->color.b, c.grey);
        EXPECT_FLOAT_EQ(sun->intensity, c.intensity);
    }
}

// The paint slot is compared by pointer, since the swap puts in the night asset itself. The mirror
// slot is compared by name, because the ride works on its own copy of that material.
TEST(MotorMoverLights, SwapsByNameAtNightAndInTheNoonTunnel) {
    {
        Cockpit cockpit;
        BikeRig rig(cockpit.Options(TimeOfDay::Night));
        EXPECT_EQ(Slot(cockpit.body, 0), cockpit.paintNight) << "the instance of the paint was found by name";
        EXPECT_TRUE(Slot(cockpit.body, 1)->NameContains("Bike_MirrorNight"));
        EXPECT_TRUE(cockpit.speedText->color == cockpit.night);
    }
    {
        Cockpit cockpit;
        BikeRig rig(cockpit.Options(TimeOfDay::Noon));
        // At noon nothing is swapped at the start, so the slot still holds the instance made by
        // the hook.
        EXPECT_TRUE(Slot(cockpit.body, 0)->NameContains("BikePaint (Instance)"));
        TerrainManager::Instance()->isMotorInTunnel = true;
        rig.Step(3);
        EXPECT_EQ(Slot(cockpit.body, 0), cockpit.paintNight);
        TerrainManager::Instance()->isMotorInTunnel = false;
        rig.Step(3);
        // Leaving the tunnel puts the day asset in the slot, not the instance that was there
        // before.
        EXPECT_EQ(Slot(cockpit.body, 0), cockpit.paint);
        EXPECT_TRUE(Slot(cockpit.body, 1)->NameContains("Bike_Mirror")) << "the night-only list stays";
    }
}

// The shadow flag is set without the tunnel flag, so the change of ambient light, sun, far clip,
// mirror and digit colour hangs on the shadow alone. The exact comparisons need the ramp to stop
// on its end values, not merely come close to them.
TEST(MotorMoverLights, TheTunnelShadeRampsToItsEndValuesAndBack) {
    Cockpit cockpit;
    BikeRig rig(cockpit.Options(TimeOfDay::Noon));
    // The ramp's pace depends on the bike's speed, so the bike gets up to speed before the shadow
    // begins.
    rig.Ride(true);
    rig.RunSeconds(2);
    auto* sun = engine::GameObject::Find("Directional light")->GetComponent<engine::Light>();
    // Kept as a plain pointer over the whole test: the ride has to go on changing this same copy,
    // in the shadow and after it.
    auto* mirror = Slot(cockpit.body, 1).get();
    ASSERT_TRUE(rig.bike->hasMirror);
    EXPECT_NE(mirror, cockpit.mirror.get()) << "the ride changes its own copy of the mirror";

    TerrainManager::Instance()->isMotorInTunnelShadow = true;
    rig.RunSeconds(6);
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight.r, 0.5f * 0.2f);
    EXPECT_FLOAT_EQ(sun->color.g, 0.2f);
    EXPECT_FLOAT_EQ(rig.camera->farClip, 500);
    EXPECT_FLOAT_EQ(mirror->GetFloat("_FresnelPower"), 5);
    EXPECT_FLOAT_EQ(mirror->GetFloat("_EmissionFactor"), 0);
    EXPECT_TRUE(cockpit.speedText->color == cockpit.night);
    EXPECT_FLOAT_EQ(cockpit.mirror->GetFloat("_FresnelPower"), 2) << "the asset is untouched";

    TerrainManager::Instance()->isMotorInTunnelShadow = false;
    rig.RunSeconds(6);
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight.r, 0.5f);
    EXPECT_FLOAT_EQ(sun->color.g, 1);
    EXPECT_FLOAT_EQ(rig.camera->farClip, 200);
    EXPECT_FLOAT_EQ(mirror->GetFloat("_FresnelPower"), 2);
    EXPECT_FLOAT_EQ(mirror->GetFloat("_EmissionFactor"), 0.4f);
    EXPECT_TRUE(cockpit.speedText->color == cockpit.day);
}

// Six steps are 0.1 s, so the shadow ends while the light is still falling. The way back has to
// win over the unfinished ramp; if both went on, the ambient light or far clip could end on the
// shadow's value.
TEST(MotorMoverLights, LeavingTheShadeMidRampNeverLeavesTheRoadDark) {
    Cockpit cockpit;
    BikeRig rig(cockpit.Options(TimeOfDay::Noon));
    rig.Ride(true);
    rig.RunSeconds(1);
    TerrainManager::Instance()->isMotorInTunnelShadow = true;
    rig.Step(6);
    TerrainManager::Instance()->isMotorInTunnelShadow = false;
    rig.RunSeconds(8);
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight.r, 0.5f);
    EXPECT_FLOAT_EQ(rig.camera->farClip, 200);
}

// The shade value falls as it gets darker, so after the same half second the slow bike must hold
// the larger one. Index 0 is the run at 40 km/h, index 1 the run at 200.
TEST(MotorMoverLights, TheShadeFallsSlowerAtLowSpeed) {
    float shade[2];
    for (int fast = 0; fast < 2; ++fast) {
        Cockpit cockpit;
        BikeRig rig(cockpit.Options(TimeOfDay::Noon));
        rig.bike->SetEnabled(false);  // held at its speed
        rig.bike->curSpeed = (fast ? 200 : 40) * bike_rig::kKmh;
        TerrainManager::Instance()->isMotorInTunnelShadow = true;
        rig.Step(2);
        // This call has to come after the flag is set. The bike is disabled, so its step is made
        // by hand.
        rig.bike->FixedUpdate();  // the bike's own step sees the shade
        rig.RunSeconds(0.5);
        shade[fast] = rig.bike->tunnelShadeValue;
    }
    EXPECT_GT(shade[0], shade[1] + 0.2f);
}

// The angle runs evenly from the one at zero to the one at full scale: 150 / 300 x -270 = -135. A
// maximum of 0 gives the zero angle and no division.
TEST(MotorMoverGauges, NeedleAngleOnItsScale) {
    EXPECT_FLOAT_EQ(MotorMover::NeedleAngle(150, 300, 0, -270), -135);
    EXPECT_FLOAT_EQ(MotorMover::NeedleAngle(0, 300, 30, -240), 30);
    EXPECT_FLOAT_EQ(MotorMover::NeedleAngle(90, 0, 12, -200), 12) << "a gauge without a scale rests at zero";
}

// The bike is disabled to keep its speed at 150 km/h, and FixedUpdate is called by hand to refresh
// the gauges.
TEST(MotorMoverGauges, TheDashboardShowsTheSpeed) {
    Cockpit cockpit;
    BikeRig rig(cockpit.Options(TimeOfDay::Noon));
    rig.bike->SetEnabled(false);
    rig.bike->curSpeed = 150 * bike_rig::kKmh;
    rig.bike->FixedUpdate();
    float z = cockpit.needle->transform().localEulerAngles().z;
    // Euler angles may come back as 0..360, where -135 reads 225; 225 - 360 brings it back to the
    // signed form.
    EXPECT_NEAR(z > 180 ? z - 360 : z, -135, 1e-3);
    EXPECT_EQ(cockpit.speedText->text, "150");
    // The unit is read at each refresh, so a change during the ride shows at once: 150 km/h is
    // 93.2 mph, shown as 93.
    Globals.speedUnit = SpeedUnit::Mph;
    rig.bike->FixedUpdate();
    EXPECT_EQ(cockpit.speedText->text, "93");
}

// The index counts from 0 and the asset names from 1, so index 4 gives GloveMat5. The index is
// held to 0..9 before the 1 is added: -3 ends at GloveMat1 and 1 << 30 at GloveMat10.
TEST(MotorMoverGauges, GloveIndexIsClampedToTheTenGloves) {
    struct Case {
        int index;
        const char* path;
    } cases[] = {{-3, "_GloveMats/GloveMat1"},  {0, "_GloveMats/GloveMat1"},
                 {4, "_GloveMats/GloveMat5"},   {9, "_GloveMats/GloveMat10"},
                 {10, "_GloveMats/GloveMat10"}, {1 << 30, "_GloveMats/GloveMat10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(MotorMover::GloveMaterialPath(c.index), c.path);
    }
}

TEST(MotorMoverGauges, TheSelectedGloveDressesTheHands) {
    Cockpit cockpit;
    auto glove10 = std::make_shared<Material>("GloveMat10");
    RigOptions o = cockpit.Options(TimeOfDay::Noon);
    // The capture copies the cockpit's hook before o.configure is replaced, so calling inner runs
    // the old hook and not this one again. The material and the index are set here so that they
    // are there when the bike dresses the hands.
    o.configure = [inner = o.configure, glove10](engine::GameObject& bike, MotorMover& m) {
        inner(bike, m);
        engine::CurrentResources().Register("_GloveMats/GloveMat10", glove10);
        Globals.selectedGloveIndex = 9;
    };
    BikeRig rig(o);
    EXPECT_EQ(Slot(cockpit.leftHand, 0), glove10);
}
