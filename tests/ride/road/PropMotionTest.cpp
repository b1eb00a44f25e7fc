/*
 * Runs the prop movers, the water scroll timer and the lightmap copier as live components and
 * compares what they leave on transforms, materials and renderers. Game time moves through the
 * fixture's Step calls, 0.05 s a frame, so the expected angles and timer values are a rate times a
 * known number of frames. Fields are filled in between AddComponent and the first Step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "core/FreshHolders.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "ride/road/LightmapConnection.h"
#include "ride/road/PropMotion.h"

namespace {

struct PropMotionTest : FreshHolders {
    testing_support::EngineFixture fx{0.05};
};

// The angle between an object's axis now and its start, in degrees.
float TurnedBy(const engine::Transform& t, engine::Vec3 axisBefore, engine::Vec3 axisNow) {
    (void)t;
    const float c = glm::dot(glm::normalize(axisBefore), glm::normalize(axisNow));
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN,
    // so it is clamped. The result has no sign and stops at 180, so a turn has to stay below half
    // a circle between two samples; the largest here is 75.
    return glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
}

TEST_F(PropMotionTest, TurnRates) {
    // Rotate: degrees per frame about world up, whatever the frame length.
    auto* sign = engine::CreateObject("Sign");
    sign->AddComponent<Rotate>()->speed = 2;
    // Rotate1: degrees per second about its own axes, from a random phase.
    auto* wheel = engine::CreateObject("Wheel");
    wheel->AddComponent<Rotate1>()->speed = {0, 30, 0};
    // WindMillRotator: 150 degrees per second about the rotor's up axis.
    auto* mill = engine::CreateObject("Mill");
    auto* rotor = mill->AddChild("Rotor");
    rotor->transform().SetLocalEulerAngles({90, 0, 0});  // its up axis lies along the road
    mill->AddComponent<WindMillRotator>()->rotatorTrans = rotor;

    fx.Step();  // Start (the random phase) and one frame
    // The starting axes are sampled after the first frame because the random phase is applied in
    // it; sampled earlier, the wheel's angle would include that phase.
    const engine::Vec3 signFwd = sign->transform().forward();
    const engine::Vec3 wheelFwd = wheel->transform().forward();
    const engine::Vec3 rotorFwd = rotor->transform().forward();
    const engine::Vec3 rotorUp = rotor->transform().up();
    // Ten frames turn the sign 10 x 2 = 20 degrees, the wheel 30 x 0.5 = 15 and the rotor 150 x
    // 0.5 = 75.
    fx.Step(10);  // 0.5 s
    EXPECT_NEAR(TurnedBy(sign->transform(), signFwd, sign->transform().forward()), 20, 0.01f);
    EXPECT_NEAR(TurnedBy(wheel->transform(), wheelFwd, wheel->transform().forward()), 15, 0.01f);
    EXPECT_NEAR(TurnedBy(rotor->transform(), rotorFwd, rotor->transform().forward()), 75, 0.01f);
    EXPECT_NEAR(glm::dot(rotorUp, rotor->transform().up()), 1, 1e-5f) << "turns about its own up axis";
    EXPECT_NEAR(sign->transform().up().y, 1, 1e-5f);
}

TEST_F(PropMotionTest, ScrollSpeedWritesTheTimerToItsOwnMaterial) {
    auto shared = std::make_shared<engine::Material>("Water", engine::ShaderKind::Lit);
    auto* a = engine::CreateObject("A");
    a->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    a->AddComponent<SetScrollSpeed>()->speed = 2;
    auto* b = engine::CreateObject("B");
    b->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    auto* flipped = b->AddComponent<SetScrollSpeed>();
    flipped->speed = 2;
    flipped->flipDirection = true;
    // Four frames at speed 2 give 4 x 0.05 x 2 = 0.4, negated when flipped.
    fx.Step(4);
    EXPECT_NEAR(a->GetComponent<engine::MeshRenderer>()->material()->GetFloat("_EnvTimer"), 0.4f, 1e-5f);
    EXPECT_NEAR(b->GetComponent<engine::MeshRenderer>()->material()->GetFloat("_EnvTimer"), -0.4f, 1e-5f);
    // 99 is the fallback for an unset property, so getting it back shows that the shared material
    // holds no timer.
    EXPECT_EQ(shared->GetFloat("_EnvTimer", 99), 99) << "the shared material is left alone";
}

TEST_F(PropMotionTest, LightmapValuesComeFromTheOverrideTheConnectionOrTheStore) {
    auto source = [](const char* name, int index) {
        auto* r = engine::CreateObject(name)->AddComponent<engine::MeshRenderer>();
        r->lightmapIndex = index;
        // The index is repeated in the offset's z, so one expected number checks both copied
        // values.
        r->lightmapScaleOffset = {0.5f, 0.5f, float(index), 0};
        return r;
    };
    engine::MeshRenderer* over = source("Override", 3);
    engine::MeshRenderer* connected = source("Connected", 5);
    struct Case {
        bool useOverride, withConnection;
        int expected;
    };
    // Each case drops the source that won before: override 3, then connection 5, then the stored
    // 9, which is added every time.
    const Case cases[] = {{true, true, 3}, {false, true, 5}, {false, false, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto* prop = engine::CreateObject("Prop");
        auto* own = prop->AddComponent<engine::MeshRenderer>();
        auto* link = prop->AddComponent<LightmapConnection>();
        link->useoverrideObject = c.useOverride;
        link->overrideObject = over;
        if (c.withConnection) link->AddRendererConnection(connected);
        link->AddData(9, {1, 1, 9, 9});
        fx.Step();
        EXPECT_EQ(own->lightmapIndex, c.expected);
        EXPECT_FLOAT_EQ(own->lightmapScaleOffset.z, float(c.expected));
    }
}

}  // namespace
