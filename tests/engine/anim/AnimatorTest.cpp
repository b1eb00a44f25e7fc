/*
 * Drives an Animator on a small hand with two child bones and checks motion weights, bone poses
 * and logged complaints. A test sets parameters and then steps the fixture, because weights and
 * poses change in the frame update, not in the setters. Each motion shares its name with the
 * parameter that drives it. The log sink is replaced for the length of each test so that
 * complaints can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
// Frames of 1/16 s, so blend and hold times add up exactly.
constexpr double kFrame = 0.0625;

// A hand: twisting the grip for the throttle, pulling the brake lever on a trigger.
std::shared_ptr<AnimatorController> HandController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"throttle", AnimatorParameterType::Bool},
                     {"brake", AnimatorParameterType::Trigger},
                     {"lean", AnimatorParameterType::Float, 0.25f}};
    // The numbers after the bone offsets are blend in, blend out and hold, in seconds: brake rises
    // over 2 frames, falls over 4 and holds for 2 in between. An empty path moves the animated
    // object itself.
    c->motions = {
        {"throttle", {{"grip", {0, 0, 0}, {-40, 0, 0}}}, 0.125f, 0.0625f},
        {"brake", {{"fingers", {0, 0.02f, 0}, {}}}, 0.125f, 0.25f, 0.125f},
        {"lean", {{"", {0.1f, 0, 0}, {}}}, 0, 0},
    };
    return c;
}

struct AnimatorTest : ::testing::Test {
    testing_support::EngineFixture fx{kFrame};
    std::vector<std::string> log;
    Log::Sink previous;
    GameObject* hand = nullptr;
    Animator* animator = nullptr;
    Transform* grip = nullptr;
    Transform* fingers = nullptr;

    void SetUp() override {
        // The sink captures this, so TearDown has to put the old one back before the fixture is
        // gone.
        previous = Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
        hand = CreateObject("rightHand");
        grip = &hand->AddChild("grip")->transform();
        fingers = &hand->AddChild("fingers")->transform();
        // With a rest offset that is not zero, the pulse test can tell a motion added to the pose
        // from one that replaces it.
        fingers->localPosition = {0, 0, 0.1f};
        animator = hand->AddComponent<Animator>();
        animator->SetController(HandController());
    }
    void TearDown() override { Log::SetSink(previous); }
};
}  // namespace

TEST_F(AnimatorTest, ParametersAreReadableByNameAndIdAndTriggersCountUntilConsumed) {
    EXPECT_FALSE(animator->GetBool("throttle"));
    EXPECT_FLOAT_EQ(animator->GetFloat("lean"), 0.25f);
    animator->SetBool(Animator::StringToHash("throttle"), true);
    EXPECT_TRUE(animator->GetBool("throttle"));
    animator->SetTrigger("brake");
    animator->SetTrigger("brake");
    EXPECT_TRUE(animator->GetTrigger("brake"));
    fx.Step();
    EXPECT_FALSE(animator->GetTrigger("brake"));  // consumed by the update
    // Both raises are counted although a single update consumed them.
    EXPECT_EQ(animator->TriggerCount("brake"), 2);
    EXPECT_TRUE(log.empty());
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersLogOnceAndChangeNothing) {
    for (int i = 0; i < 2; ++i) {
        animator->SetBool("clutch", true);
        animator->SetFloat("throttle", 1);
        EXPECT_FALSE(animator->GetBool("clutch"));
    }
    // Two passes of three bad calls give two lines: GetBool on clutch does not repeat the
    // complaint of SetBool, and the second pass adds none.
    EXPECT_EQ(log, (std::vector<std::string>{"Animator on rightHand: no bool parameter 'clutch'",
                                             "Animator on rightHand: no float parameter 'throttle'"}));
    EXPECT_FALSE(animator->GetBool("throttle"));
}

TEST_F(AnimatorTest, ABoolBlendsThePoseInAndOutOverItsBlendTimes) {
    animator->SetBool("throttle", true);
    fx.Step();  // half of the 0.125 s blend in
    EXPECT_FLOAT_EQ(animator->MotionWeight("throttle"), 0.5f);
    // Half of the -40 degree twist is -20, which reads back as 340.
    EXPECT_NEAR(grip->localEulerAngles().x, 360 - 20, 1e-3);
    fx.Step(3);
    EXPECT_FLOAT_EQ(animator->MotionWeight("throttle"), 1);
    EXPECT_NEAR(grip->localEulerAngles().x, 360 - 40, 1e-3);
    animator->SetBool("throttle", false);
    fx.Step();  // the 0.0625 s blend out
    EXPECT_FLOAT_EQ(animator->MotionWeight("throttle"), 0);
    // Close to rest the Euler angle could read as 0 or just under 360, so the size of the whole
    // rotation is compared.
    EXPECT_NEAR(glm::angle(grip->localRotation), 0, 1e-5);
}

TEST_F(AnimatorTest, ATriggerPlaysAPulseInHoldOutAndRestartsWhenRaisedAgain) {
    animator->SetTrigger("brake");
    // Frames of 1/16 s: in over 2, held 2, out over 4.
    const std::vector<float> pulse = {0.5f, 1, 1, 1, 0.75f, 0.5f, 0.25f, 0, 0};
    for (size_t i = 0; i < pulse.size(); ++i) {
        SCOPED_TRACE(i);
        fx.Step();
        EXPECT_FLOAT_EQ(animator->MotionWeight("brake"), pulse[i]);
        EXPECT_NEAR(fingers->localPosition.y, 0.02f * pulse[i], 1e-6);
        EXPECT_NEAR(fingers->localPosition.z, 0.1f, 1e-6);  // the rest pose underneath
    }
    animator->SetTrigger("brake");
    fx.Step(6);  // in, hold, then half-way out
    animator->SetTrigger("brake");
    fx.Step();
    // The six frames gave 0.5, 1, 1, 1, 0.75, 0.5. The new rise adds 0.5 to the last; a start from
    // zero would show 0.5 here.
    EXPECT_FLOAT_EQ(animator->MotionWeight("brake"), 1);  // from 0.5, rising again
}

TEST_F(AnimatorTest, AFloatSetsItsWeightAndAPausedGameFreezesThePose) {
    animator->SetFloat("lean", 2);  // clamped to full weight
    fx.Step();
    EXPECT_NEAR(hand->transform().localPosition.x, 0.1f, 1e-6);
    animator->SetBool("throttle", true);
    Time::timeScale = 1e-7f;
    fx.Step(10);
    // Ten frames advance the scaled clock by only about 6e-8 s, so the weight is tiny but need not
    // be exactly zero.
    EXPECT_NEAR(animator->MotionWeight("throttle"), 0, 1e-4);
    // The time scale is shared state, so it is put back for whatever runs next.
    Time::timeScale = 1;
}

TEST_F(AnimatorTest, ABoneDestroyedMidRideIsSkippedAndTheOthersStillMove) {
    animator->SetBool("throttle", true);
    fx.Step();
    // throttle stays on, so its motion still names the destroyed bone in the frames that follow.
    // grip must not be read from here on.
    Destroy(&grip->gameObject());
    animator->SetTrigger("brake");
    // Three frames take brake through 0.5, 1 and 1, so the full 0.02 offset is expected.
    fx.Step(3);
    EXPECT_NEAR(fingers->localPosition.y, 0.02f, 1e-6);
}
