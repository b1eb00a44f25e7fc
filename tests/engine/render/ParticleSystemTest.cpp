// A particle system's drops: where a drop is drawn after flying under gravity, when it is gone,
// and a drop whose lifetime was shortened behind an older, longer-lived one.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFrame.h"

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

}  // namespace
