// A ride-like frame of the engine allocates nothing once its objects are made: updates of every
// kind, fixed steps, running sequences and short ones started mid-ride, an animator blending,
// and pooled objects parked and brought back.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "support/alloc/CountingAllocator.h"

using namespace engine;

namespace {
class Busy : public Component {
  public:
    float x = 0;
    int frames = 0;
    void FixedUpdate() override { x += 0.1f; }
    void Update() override { transform().localPosition.x = x; }
    void LateUpdate() override { ++frames; }
    Sequence EveryFrame() {
        for (;;) {
            ++frames;
            co_await NextFrame();
        }
    }
    Sequence Later() { co_await WaitSeconds(1000); }
    Sequence Flash() {
        co_await NextFrame();
        co_await WaitSeconds(0.1f);
        ++flashes;
    }
    int flashes = 0;
};

// Starts a short sequence now and then, as a thunder flash or a tunnel's shade ramp does.
class Flasher : public Component {
  public:
    Busy* busy = nullptr;
    int frame = 0;
    void Update() override {
        if (++frame % 7 == 0) busy->StartSequence(busy->Flash());
    }
};

// Parks and brings back a pooled object every frame, as traffic does.
class Pool : public Component {
  public:
    GameObject* vehicle = nullptr;
    void Update() override { vehicle->SetActive(!vehicle->activeSelf()); }
};
}  // namespace

TEST(EngineFrameAllocation, AQuietFrameAllocatesNothing) {
    testing_support::EngineFixture fx{0.05};
    auto* busy = CreateObject("busy")->AddComponent<Busy>();
    busy->StartSequence(busy->EveryFrame());
    busy->StartSequence(busy->Later());

    GameObject* hand = CreateObject("hand");
    hand->AddChild("grip");
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"throttle", AnimatorParameterType::Bool},
                              {"brake", AnimatorParameterType::Trigger}};
    controller->motions = {{"throttle", {{"grip", {}, {-30, 0, 0}}}, 0.5f, 0.5f},
                           {"brake", {{"grip", {0, 0.01f, 0}, {}}}, 0.1f, 0.1f, 0.1f}};
    auto* animator = hand->AddComponent<Animator>();
    animator->SetController(controller);

    auto* pool = CreateObject("pool")->AddComponent<Pool>();
    pool->vehicle = CreateObject("vehicle");
    pool->vehicle->AddComponent<Busy>();
    CreateObject("flasher")->AddComponent<Flasher>()->busy = busy;
    fx.Step(20);  // everything started, lists at their size, a flash run to its end
    ASSERT_GT(busy->flashes, 0);

    alloc_count::Scope scope;
    for (int i = 0; i < 60; ++i) {
        animator->SetBool("throttle", i % 20 < 10);
        if (i % 15 == 0) animator->SetTrigger("brake");
        fx.Step();
    }
    EXPECT_EQ(scope.allocations(), 0);
    EXPECT_GT(busy->frames, 60);
    EXPECT_GT(busy->flashes, 6);
}
