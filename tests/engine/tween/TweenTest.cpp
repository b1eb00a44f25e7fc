/*
 * Starts tweens on objects, advances the engine by frames and compares the values reached with
 * ones worked out by hand. A tween belongs to a target and a kind, or to an owner for plain
 * values, and starting another of the same sort replaces the running one without its completion.
 * Whether it follows real or game time is settled at its start. The tests also cover targets that
 * are destroyed or inactive, and tolerances leave room for about a frame of motion.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

struct TweenTest : ::testing::Test {
    EngineFixture fx;  // 60 frames a second
    GameObject* panel = nullptr;
    Sprite* sprite = nullptr;

    void SetUp() override {
        panel = CreateObject("panel");
        sprite = panel->AddComponent<Sprite>();
    }
    // The time scale is global, so a pause set by one test would otherwise carry over into the
    // next.
    void TearDown() override { Time::timeScale = 1; }
};

TEST_F(TweenTest, RestartingAKindStartsFromTheCurrentValueAndDropsTheOldCompletion) {
    std::vector<int> completed;
    Tween::Alpha(*panel, 0, {.duration = 0.3f, .onComplete = [&] { completed.push_back(1); }});
    Tween::Scale(*panel, {2, 2, 2}, {.duration = 0.3f, .onComplete = [&] { completed.push_back(3); }});
    // Half of the 0.3 seconds, so the alpha is about half way from 1 to 0.
    fx.RunSeconds(0.15);
    const float halfway = sprite->alpha();
    EXPECT_NEAR(halfway, 0.5f, 0.03f);
    // Takes the place of the running alpha tween but not of the scale tween, which is of another
    // kind. It ends at about 0.45 seconds and the scale at 0.3, hence the order 3, 2.
    Tween::Alpha(*panel, 1, {.duration = 0.3f, .onComplete = [&] { completed.push_back(2); }});
    fx.Step();
    EXPECT_GT(sprite->alpha(), halfway);  // from where it was, not from 0 or 1
    EXPECT_LT(sprite->alpha(), 1);
    fx.RunSeconds(1);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1);
    // The scale tween, another kind, kept running and completed; the first alpha never did.
    EXPECT_EQ(completed, (std::vector<int>{3, 2}));
}

TEST_F(TweenTest, StoppingAKindDropsItsCompletionAndLeavesTheValue) {
    bool done = false;
    Tween::LocalPosition(*panel, {100, 0, 0}, {.duration = 1, .onComplete = [&] { done = true; }});
    fx.RunSeconds(0.5);
    EXPECT_TRUE(Tween::IsRunning(*panel, TweenKind::Position));
    Tween::Stop(*panel, TweenKind::Position);
    const float x = panel->transform().localPosition.x;
    // Long enough for the tween to have ended had it not been stopped, so both the completion and
    // the value are tested.
    fx.RunSeconds(1);
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(panel->transform().localPosition.x, x);
    EXPECT_FALSE(Tween::IsRunning(*panel, TweenKind::Position));
}

// A tween counts real time exactly when the time scale is at most 0.9 as it starts.
struct TimeCase {
    // The cases lie on both sides of the limit: 0.9 still counts real time, 0.91 game time.
    float scaleAtStart;
    bool realTime;
};
class TweenTimeBase : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TweenTimeBase, DecidedByTheTimeScaleWhenTheTweenStarts) {
    // Made here because this suite does not derive from TweenTest.
    EngineFixture fx;
    GameObject* o = CreateObject("o");
    Time::timeScale = GetParam().scaleAtStart;
    bool done = false;
    const long id =
        Tween::LocalPosition(*o, {10, 0, 0}, {.duration = 0.3f, .onComplete = [&] { done = true; }});
    EXPECT_EQ(Engine::Current().tweens().IsRealTime(id), GetParam().realTime);
    Time::timeScale = 1e-7f;  // the game pauses right after the start
    // Longer than the tween's 0.3 seconds. In real time it completes; in game time only about 0.35
    // * 1e-7 seconds pass.
    fx.RunSeconds(0.35);
    EXPECT_EQ(done, GetParam().realTime);
    Time::timeScale = 1;  // the game resumes: a game-time tween goes on from where it froze
    // A full duration again, since the game-time tween had made almost no progress before the
    // pause.
    fx.RunSeconds(0.35);
    EXPECT_TRUE(done);
    Time::timeScale = 1;
}

INSTANTIATE_TEST_SUITE_P(Scales, TweenTimeBase,
                         ::testing::Values(TimeCase{1e-7f, true}, TimeCase{0.9f, true},
                                           TimeCase{0.91f, false}, TimeCase{1.0f, false}));

TEST_F(TweenTest, GameTimeTweenStartedWhileRunningFreezesWithThePause) {
    Tween::LocalPosition(*panel, {100, 0, 0}, {.duration = 1});
    fx.RunSeconds(0.5);
    const float x = panel->transform().localPosition.x;
    Time::timeScale = 1e-7f;
    // Two seconds at this scale are 2e-7 seconds of game time, far too little to move x by the
    // tolerance.
    fx.RunSeconds(2);
    EXPECT_NEAR(panel->transform().localPosition.x, x, 1e-3);
}

TEST_F(TweenTest, DelayComesFirstAndEasingShapesTheWay) {
    Tween::LocalPosition(*panel, {100, 0, 0}, {.duration = 1, .delay = 0.5f, .ease = Ease::InQuad});
    // Still within the half-second delay, so the value must not have moved at all.
    fx.RunSeconds(0.45);
    EXPECT_FLOAT_EQ(panel->transform().localPosition.x, 0);
    // One second in total less the delay leaves 0.5 of the motion, and 0.5 * 0.5 = 0.25 of the way
    // to 100. A frame here is worth about 1.7, within the tolerance of 2.
    fx.RunSeconds(0.55);  // half way through the motion: in-quad has covered a quarter
    EXPECT_NEAR(panel->transform().localPosition.x, 25, 2);
    fx.RunSeconds(1);
    EXPECT_FLOAT_EQ(panel->transform().localPosition.x, 100);
}

TEST_F(TweenTest, LoopRepeatsAndPingPongGoesBackAndForthWithoutCompleting) {
    GameObject* spinner = CreateObject("pinBg");
    bool completed = false;
    Tween::Rotation(*spinner, {0, 0, 180},
                    {.duration = 2, .loop = TweenLoop::Loop, .onComplete = [&] { completed = true; }});
    Tween::Scale(*spinner, {1.2f, 1.2f, 1.2f},
                 {.duration = 1, .ease = Ease::Linear, .loop = TweenLoop::PingPong});
    // The turn starts over at 2 seconds, and 0.5 of 2 seconds gives 180 / 4 = 45 degrees. The
    // scale went up, came back and is half way up again: 1 + 0.2 / 2 = 1.1.
    fx.RunSeconds(2.5);  // a quarter into the second turn; half way up again
    EXPECT_NEAR(spinner->transform().localEulerAngles().z, 45, 2);
    EXPECT_NEAR(spinner->transform().localScale.x, 1.1f, 0.01f);
    fx.RunSeconds(10);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(Tween::IsRunning(*spinner, TweenKind::Rotation));
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
    bool done = false;
    Tween::Alpha(*panel, 0, {.duration = 0.5f, .onComplete = [&] { done = true; }});
    fx.Step(3);
    Destroy(panel);
    fx.RunSeconds(1);
    EXPECT_FALSE(done);
    // The tween must be gone from the engine's list, not merely silent.
    EXPECT_EQ(Engine::Current().tweens().count(), 0u);
}

TEST_F(TweenTest, InactiveTargetWaitsUntilActiveAgain) {
    bool done = false;
    Tween::Alpha(*panel, 0, {.duration = 0.5f, .onComplete = [&] { done = true; }});
    fx.RunSeconds(0.25);
    panel->SetActive(false);
    // Twice the duration passes while inactive and must not count: the tween has used 0.25 seconds
    // and needs 0.25 more.
    fx.RunSeconds(1);
    EXPECT_FALSE(done);
    panel->SetActive(true);
    fx.RunSeconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0);
}

TEST_F(TweenTest, AlphaTweenMovesThePanelAlphaWhenThereIsAPanel) {
    // With both on the object the panel takes the tween, and the sprite's own alpha stays at 1.
    auto* p = panel->AddComponent<Panel>();
    Tween::Alpha(*panel, 0.2f, {.duration = 0.1f});
    fx.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(p->alpha, 0.2f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1);
}

TEST_F(TweenTest, WorldPositionTweenEndsAtTheWorldPointUnderAScaledParent) {
    GameObject* root = CreateObject("root");
    // One world unit is 648 / 2 = 324 local units, so the world x of 0.5 is a local x of 162.
    root->transform().localScale = {2.0f / 648, 2.0f / 648, 2.0f / 648};
    GameObject* child = root->AddChild("bubble");
    Tween::WorldPosition(*child, {0.5f, -0.25f, 0}, {.duration = 0.2f});
    fx.RunSeconds(0.3);
    EXPECT_NEAR(child->transform().position().x, 0.5f, 1e-5);
    // The looser tolerance follows from the scale: an error of 1e-5 in the world is about 0.003
    // here.
    EXPECT_NEAR(child->transform().localPosition.x, 0.5f * 324, 1e-2);
}

TEST_F(TweenTest, ValueTweensOfOneOwnerRestartAndEndWithIt) {
    std::vector<float> seen;
    // A value tween has no target to tell it apart, so the last argument, the owner, decides what
    // it replaces and when it ends.
    Tween::Value(
        -90, 90, [&](float v) { seen.push_back(v); }, {.duration = 2.3f, .ease = Ease::OutExpo}, sprite);
    fx.Step();
    ASSERT_EQ(seen.size(), 1u);
    // The first call already carries a value moved on by one frame, not the starting value.
    EXPECT_GT(seen[0], -90);
    int second = 0;
    Tween::Value(
        0, 1, [&](float) { ++second; }, {.duration = 1}, sprite);
    const size_t before = seen.size();
    fx.Step(2);
    EXPECT_EQ(seen.size(), before);  // the first stopped
    EXPECT_EQ(second, 2);
    Destroy(sprite);
    fx.Step();  // it goes at the end of this frame
    // Taken after the frame in which the sprite goes, because the tween may still be called during
    // that frame.
    const int atDestroy = second;
    fx.Step(3);
    EXPECT_EQ(second, atDestroy);
}

}  // namespace
