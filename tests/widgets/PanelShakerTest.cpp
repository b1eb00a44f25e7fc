// The two shakers: how far and how long a shake goes, that it settles and stays still, and that
// a second shake restarts at full strength about the same origin.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "widgets/PanelRotator.h"
#include "widgets/PanelShaker.h"
#include "widgets/WidgetFixtures.h"

using namespace engine;
using testing_support::AnimatorFixture;

namespace {
struct PanelShakerTest : AnimatorFixture {
    float Offset(GameObject& o, const Vec3& origin) { return glm::length(o.transform().position() - origin); }
};
}  // namespace

TEST_F(PanelShakerTest, AShakeStaysWithinItsDecayingIntensityAndStopsAfterAboutFourTenths) {
    GameObject* o = Card("results", {200, 100});
    auto* shaker = o->AddComponent<PanelShaker>();
    fx.Step(2);  // the default intensity of 0 runs one frame and stops
    const Vec3 origin = shaker->originPosition;
    // The intensity falls by 0.18 a second, so one frame from 0 ends at -0.003, and the card may
    // rest that far from its origin.
    EXPECT_LT(Offset(*o, origin), 0.18f / 60 + 1e-6f);
    EXPECT_LT(shaker->shakeIntensity, 0);

    shaker->Shake();
    float largest = 0;
    int frames = 0;
    // The frame cap ends the loop if the shake never stops; the duration check below then fails at
    // 100 / 60 = 1.67 seconds.
    while (shaker->shakeIntensity >= 0 && frames < 100) {
        fx.Step();
        ++frames;
        // The absolute value is needed for the last frame, which takes the intensity just below
        // zero.
        EXPECT_LE(Offset(*o, origin), std::abs(shaker->shakeIntensity) + 1e-5f);
        largest = std::max(largest, Offset(*o, origin));
    }
    // 0.08 / 0.18 is 0.444 seconds, about 27 frames, with one frame of slack.
    EXPECT_NEAR(frames / 60.0f, 0.08f / 0.18f, 1 / 60.0f);
    EXPECT_GT(largest, 0.03f);
    const Vec3 settled = o->transform().position();
    EXPECT_LT(Offset(*o, origin), 0.18f / 60 + 1e-6f);
    fx.Step(10);
    EXPECT_EQ(o->transform().position(), settled);
}

TEST_F(PanelShakerTest, ShakingAgainRestartsAtFullIntensityAboutTheSameOrigin) {
    GameObject* o = Card("results");
    auto* shaker = o->AddComponent<PanelShaker>();
    fx.Step();
    const Vec3 origin = shaker->originPosition;
    shaker->Shake();
    // At 0.3 seconds the first shake still has 0.08 - 0.054 = 0.026 left, so the second one
    // interrupts it.
    fx.RunSeconds(0.3);
    shaker->Shake();
    EXPECT_FLOAT_EQ(shaker->shakeIntensity, PanelShaker::kShakeIntensity);
    fx.RunSeconds(1);
    // Taking the displaced position as a new origin would make the card drift with every repeated
    // shake.
    EXPECT_EQ(shaker->originPosition, origin);
    EXPECT_LT(Offset(*o, origin), 0.18f / 60 + 1e-6f);
}

TEST_F(PanelShakerTest, AWobbleEasesWithinItsIntensityAndEndsAfterAboutSixTenths) {
    GameObject* o = Card("free cash");
    auto* rotator = o->AddComponent<PanelRotator>();
    fx.RunSeconds(0.1);
    rotator->Shake();
    float largest = 0;
    int steps = 0;
    const double start = Time::time;
    while (rotator->shakeIntensity >= 0 && Time::time - start < 2) {
        fx.Step();
        largest = std::max(largest, std::abs(rotator->oldShakeZ));
        EXPECT_LE(std::abs(rotator->oldShakeZ), PanelRotator::kShakeIntensity);
        const Vec3 angles = o->transform().localEulerAngles();
        // The remainder folds the difference into -180 to 180, so an angle read back as 359
        // matches a wobble of -1.
        EXPECT_NEAR(std::remainder(angles.z - rotator->oldShakeZ, 360.0f), 0, 0.01f);
        ++steps;
    }
    // The quotient is about 0.624 seconds; the slack is three frames.
    EXPECT_NEAR(Time::time - start, 25.08 / 40.18, 0.05);
    EXPECT_GT(largest, 3);
    const float settled = rotator->oldShakeZ;
    fx.RunSeconds(0.5);
    EXPECT_EQ(rotator->oldShakeZ, settled);
}
