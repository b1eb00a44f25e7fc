/*
 * Runs coroutine sequences on components with a fixed frame step and checks when they resume and
 * what ends them. A sequence runs up to its first wait inside StartSequence; after that each
 * fixture step gives it a chance to go on. The components record their progress in a log or in
 * counters, which the tests read between steps. Handles returned at the start serve to stop one
 * sequence or ask whether it still runs, also after it has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/sequence/Sequence.h"

using namespace engine;

namespace {
// What the summed wait adds each frame, in place of the engine's scaled time.
float g_summedSource = 0.1f;
float SummedSource() { return g_summedSource; }

class Owner : public Component {
  public:
    std::vector<std::string> log;
    bool flag = false;
    // Goes through the kinds of wait in turn and logs after each, so the log shows how far it
    // came.
    Sequence Steps() {
        log.push_back("start");
        co_await WaitSeconds(0.5f);
        log.push_back("after half a second");
        co_await NextFrame();
        log.push_back("next frame");
        // The lambda reads the component through this, which holds because the sequence ends with
        // its owner.
        co_await WaitUntil([this] { return flag; });
        log.push_back("flag");
        // The parent stays here until the child has finished, then goes on in the same frame.
        co_await Child();
        log.push_back("child done");
    }
    Sequence Child() {
        co_await WaitSummedSeconds(0.3f, &SummedSource);
        log.push_back("child");
    }
};

struct SequenceTest : ::testing::Test {
    // A tenth of a second a frame, so the half-second wait takes five steps.
    testing_support::EngineFixture fx{0.1};
};
}  // namespace

TEST_F(SequenceTest, RunsToFirstWaitAtOnceThenResumesFrameByFrame) {
    auto* owner = CreateObject("o")->AddComponent<Owner>();
    owner->StartSequence(owner->Steps());
    EXPECT_EQ(owner->log, std::vector<std::string>{"start"});
    fx.Step(4);  // 0.4 s
    EXPECT_EQ(owner->log.size(), 1u);
    fx.Step();  // 0.5 s
    EXPECT_EQ(owner->log.back(), "after half a second");
    fx.Step();
    EXPECT_EQ(owner->log.back(), "next frame");
    fx.Step(3);
    EXPECT_EQ(owner->log.back(), "next frame");
    owner->flag = true;
    fx.Step();
    EXPECT_EQ(owner->log.back(), "flag");
    // The child began its wait in the step that logged the flag; two more frames sum to 0.2, short
    // of 0.3.
    fx.Step(2);
    EXPECT_EQ(owner->log.back(), "flag");
    fx.Step();  // three summed 0.1 steps
    EXPECT_EQ(owner->log, (std::vector<std::string>{"start", "after half a second", "next frame", "flag",
                                                    "child", "child done"}));
}

TEST_F(SequenceTest, ScaledWaitCrawlsWhilePausedSummedWaitDoesNot) {
    auto* owner = CreateObject("o")->AddComponent<Owner>();
    Time::timeScale = 1e-7f;
    owner->StartSequence(owner->Steps());
    // Started on its own as well, because Steps is held at its first wait and does not reach its
    // child.
    owner->StartSequence(owner->Child());
    fx.Step(3);
    // Three frames add 0.1 each from the source whatever the time scale is, while scaled time has
    // hardly moved.
    EXPECT_EQ(std::count(owner->log.begin(), owner->log.end(), "child"), 1);
    EXPECT_EQ(std::count(owner->log.begin(), owner->log.end(), "after half a second"), 0);
}

TEST_F(SequenceTest, EndsWithItsOwnerDestroyedOrDeactivated) {
    auto* a = CreateObject("a")->AddComponent<Owner>();
    auto* b = CreateObject("b")->AddComponent<Owner>();
    a->StartSequence(a->Steps());
    b->StartSequence(b->Steps());
    // From here on only b's log is read, since a goes away with its object.
    Destroy(&a->gameObject());
    b->gameObject().SetActive(false);
    fx.Step(10);
    EXPECT_EQ(b->log, std::vector<std::string>{"start"});
    b->gameObject().SetActive(true);
    fx.Step(10);
    EXPECT_EQ(b->log, std::vector<std::string>{"start"});  // stopped, not paused
}

namespace {
std::shared_ptr<int> g_shared;
// The shared value is held by the local and again by the lambda's capture, both in the coroutine's
// own state.
Sequence HoldsASharedValue() {
    auto value = g_shared;
    auto ready = [value] { return *value == 1; };  // a named local: see the caveat in Sequence.h
    co_await WaitUntil(ready);
}
}  // namespace

TEST(SequenceLifetime, DestroyingASuspendedSequenceReleasesWhatItHeldOnce) {
    g_shared = std::make_shared<int>(0);
    { Sequence s = HoldsASharedValue(); }
    // Just the global is left. A higher count would be a leak, a lower one a double release.
    EXPECT_EQ(g_shared.use_count(), 1);
    g_shared.reset();
}

namespace {
class Fader : public Component {
  public:
    int fadeOutSteps = 0, fadeInSteps = 0;
    // Counts before it waits, so the count is one as soon as it starts. The counter must outlive
    // the sequence; the tests point it at the component's own fields.
    Sequence Tick(int* counter, int frames) {
        for (int i = 0; i < frames; ++i) {
            ++*counter;
            co_await NextFrame();
        }
    }
    // Started and stopped while the scheduler is resuming sequences (it waits in a list of its own).
    SequenceHandle nested;
    Sequence StartsAndStopsAnother() {
        // Waiting first moves the start and stop below out of the StartSequence call and into a
        // frame's resuming.
        co_await NextFrame();
        nested = StartSequence(Tick(&fadeInSteps, 100));
        StopSequence(nested);
        co_await NextFrame();
    }
};
}  // namespace

TEST_F(SequenceTest, StoppingOneSequenceByItsHandleLeavesTheOthersRunning) {
    auto* f = CreateObject("fader")->AddComponent<Fader>();
    SequenceHandle out = f->StartSequence(f->Tick(&f->fadeOutSteps, 100));
    SequenceHandle in = f->StartSequence(f->Tick(&f->fadeInSteps, 100));
    // Two runs of the same function on the same component still need handles of their own.
    EXPECT_NE(out, in);
    fx.Step(2);
    f->StopSequence(out);
    EXPECT_FALSE(f->IsSequenceRunning(out));
    EXPECT_TRUE(f->IsSequenceRunning(in));
    fx.Step(3);
    EXPECT_EQ(f->fadeOutSteps, 3);  // the first step ran at the start, then two frames
    // One at the start, two frames before the other was stopped and three after.
    EXPECT_EQ(f->fadeInSteps, 6);
    f->StopSequence(out);  // again: nothing
    f->StopSequence({});   // empty: nothing
    fx.Step();
    EXPECT_EQ(f->fadeInSteps, 7);
}

TEST_F(SequenceTest, AHandleOfAnEndedSequenceStopsNothingLater) {
    auto* f = CreateObject("fader")->AddComponent<Fader>();
    SequenceHandle shortOne = f->StartSequence(f->Tick(&f->fadeOutSteps, 1));
    fx.Step(2);
    EXPECT_FALSE(f->IsSequenceRunning(shortOne));
    SequenceHandle later = f->StartSequence(f->Tick(&f->fadeInSteps, 100));
    // A stale handle must not hit the sequence started after it, even if that one took over its
    // place.
    f->StopSequence(shortOne);
    fx.Step();
    EXPECT_TRUE(f->IsSequenceRunning(later));
    EXPECT_EQ(f->fadeInSteps, 2);
}

TEST_F(SequenceTest, ASequenceStartedInsideAnotherCanBeStoppedAtOnce) {
    auto* f = CreateObject("fader")->AddComponent<Fader>();
    f->StartSequence(f->StartsAndStopsAnother());
    fx.Step(4);
    // The handle still tests as set after the stop; whether the sequence runs is a separate
    // question.
    ASSERT_TRUE(f->nested);
    EXPECT_FALSE(f->IsSequenceRunning(f->nested));
    EXPECT_EQ(f->fadeInSteps, 1);  // ran up to its first wait, never again
}
