// A particle system's drops: where a drop is drawn after flying under gravity, when it is gone,
// a drop whose lifetime was shortened behind an older, longer-lived one, and which drops a
// frame leaves out as wholly outside the camera's view.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SceneRenderer.h"

using namespace engine;

namespace {

struct Drops {
    testing_support::EngineFixture fx{0.25};
    ParticleSystem* system = nullptr;

    explicit Drops(float rate) {
        system = CreateObject("Rain")->AddComponent<ParticleSystem>(8);
        system->emissionRate = rate;
        system->startSpeed = 2;
        system->coneAngle = 0;  // straight along +z
        system->gravity = {0, -8, 0};
        system->startLifetime = 1;
    }
    std::vector<Particle> Drawn() const {
        RenderFrame frame;
        system->Collect(frame);
        return frame.particles;
    }
};

TEST(ParticleSystem, ADropFliesUnderGravityFadesAndIsGoneAtTheEndOfItsLife) {
    Drops d(4);   // one drop a quarter second
    d.fx.Step();  // the first drop is born at the end of this frame
    d.system->Stop();
    ASSERT_EQ(d.system->particleCount(), 1);
    d.fx.Step(2);  // half a second of flight
    const auto drawn = d.Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].position.z, 2 * 0.5f, 1e-4f);
    EXPECT_NEAR(drawn[0].position.y, -0.5f * 8 * 0.25f, 1e-4f);
    EXPECT_NEAR(drawn[0].color.a, 0.5f, 1e-4f);
    d.fx.Step(2);  // a whole second old
    EXPECT_EQ(d.system->particleCount(), 0);
    EXPECT_TRUE(d.Drawn().empty());
}

TEST(ParticleSystem, ADropWhoseLifeWasShortenedIsNotDrawnWhileAnOlderOneFlies) {
    Drops d(4);
    d.system->startLifetime = 2;
    d.fx.Step();  // a long-lived drop
    d.system->startLifetime = 0.25f;
    d.fx.Step();  // a short-lived one behind it
    d.system->Stop();
    EXPECT_EQ(d.system->particleCount(), 2);
    d.fx.Step();
    EXPECT_EQ(d.system->particleCount(), 1);
    ASSERT_EQ(d.Drawn().size(), 1u);
    EXPECT_NEAR(d.Drawn()[0].position.z, 2 * 0.5f, 1e-4f);  // the older drop
}

// Each drop flies where its five random draws point it (its place in the box, then its angle off
// the cone's axis and its turn round it), whatever the cone: straight ahead, rain's narrow
// cone, a splash's wide one, a half turn and a whole one.
TEST(ParticleSystem, EachDropFliesWhereItsDrawsPointIt) {
    for (const float cone : {0.0f, 2.0f, 60.0f, 180.0f, 360.0f}) {
        SCOPED_TRACE(testing::Message() << "cone " << cone);
        testing_support::EngineFixture fx{0.25};
        auto* system = CreateObject("Splash")->AddComponent<ParticleSystem>(200);
        system->emissionRate = 400;  // a hundred drops in the frame
        system->coneAngle = cone;
        system->startSpeed = 3;
        system->simulateInWorld = false;
        Random::Seed(5);
        std::vector<Vec3> expected;
        for (int i = 0; i < 100; ++i) {
            float r[5];
            for (float& v : r) v = Random::Value();
            const float theta = glm::radians(cone) * r[3], phi = 6.2831853f * r[4];
            expected.push_back(3.0f * Vec3{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi),
                                           std::cos(theta)});
        }
        Random::Seed(5);
        fx.Step();
        system->Stop();
        fx.Step();  // a quarter second of flight
        RenderFrame frame;
        system->Collect(frame);
        ASSERT_EQ(frame.particles.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const Vec3 flown = frame.particles[i].position / 0.25f;
            ASSERT_NEAR(flown.x, expected[i].x, 1e-5f) << "drop " << i;
            ASSERT_NEAR(flown.y, expected[i].y, 1e-5f) << "drop " << i;
            ASSERT_NEAR(flown.z, expected[i].z, 1e-5f) << "drop " << i;
        }
    }
}

// A pool of three, two drops due every frame, each living two frames: the pool fills, wraps
// round, and a drop it has no room for is never born and draws no random numbers (five draws
// make a drop), so the game's other random numbers stay where they were.
TEST(ParticleSystem, AFullPoolWrapsRoundAndADropWithNoRoomDrawsNothing) {
    testing_support::EngineFixture fx{0.25};
    auto* system = CreateObject("Rain")->AddComponent<ParticleSystem>(3);
    system->emissionRate = 8;
    system->startLifetime = 0.5f;
    system->boxSize = {1, 1, 1};
    struct Frame {
        int alive, born;
    };
    // Frame 1: two born. 2: one fits. 3: the first two are gone, two born. 4: the third is
    // gone, one fits. The pool's slots go round past its end.
    const Frame kFrames[] = {{2, 2}, {3, 1}, {3, 2}, {3, 1}, {3, 2}, {3, 1}};
    int frame = 0;
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(testing::Message() << "frame " << ++frame);
        Random::Seed(11);
        std::vector<float> expected(static_cast<size_t>(5 * f.born + 1));
        for (float& v : expected) v = Random::Value();
        Random::Seed(11);
        fx.Step();
        EXPECT_EQ(system->particleCount(), f.alive);
        EXPECT_EQ(Random::Value(), expected.back()) << "five draws for each drop born, none for the rest";
        RenderFrame drawn;
        system->Collect(drawn);
        ASSERT_EQ(drawn.particles.size(), static_cast<size_t>(f.alive));
        // The newest drops are drawn last and are the least faded.
        EXPECT_FLOAT_EQ(drawn.particles.back().color.a, 1);
        for (const Particle& p : drawn.particles) EXPECT_GT(p.color.a, 0);
    }
}

// A drop is left out of the frame only when no part of its billboard can be seen, and "seen" is
// the view of the picture's own shape: a wide picture shows drops a square one would not.
TEST(ParticleSystem, AFrameLeavesOutOnlyTheDropsWhollyOutsideTheView) {
    testing_support::EngineFixture fx{0.25};
    CreateObject("Camera")->AddComponent<Camera>();  // at the origin, looking down +z, 60 degrees high
    GameObject* rain = CreateObject("Rain");
    auto* system = rain->AddComponent<ParticleSystem>(4);
    system->emissionRate = 4;  // one drop a frame, sitting where the system is
    system->startSpeed = 0;
    system->startLifetime = 100;
    system->startSize = 0.2f;
    system->simulateInWorld = false;
    fx.Step();
    system->Stop();
    ASSERT_EQ(system->particleCount(), 1);
    constexpr float kWide = 16.0f / 9;
    const float edge = 10 * std::tan(glm::radians(30.0f)) * kWide;  // the right edge, 10 ahead
    struct Case {
        const char* what;
        Vec3 at;
        bool drawn;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"behind the camera", {0, 0, -2}, false},
        {"near the side of a wide picture", {edge - 0.5f, 0, 10}, true},
        {"its centre past the edge, its corner in view", {edge + 0.1f, 0, 10}, true},
        {"wholly past the edge", {edge + 0.6f, 0, 10}, false},
        {"below the view", {0, -8, 10}, false},
        {"beyond the far plane", {0, 0, 1001}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rain->transform().localPosition = c.at;
        RenderFrame frame;
        SceneRenderer::Collect(fx.engine(), frame, kWide);
        EXPECT_EQ(frame.particles.size(), c.drawn ? 1u : 0u);
        if (!frame.particles.empty()) {
            EXPECT_NEAR(frame.particles[0].position.x, c.at.x, 1e-4f);
        }
    }
}

}  // namespace
