// The counts a long run compares ride after ride: they must follow objects, components and
// sequences as they come and go (a count that lags would hide a leak or report a false one),
// and the probe must print the same figures scripts read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "core/StateProbe.h"
#include "engine/core/GameObject.h"
#include "engine/platform/MemoryUse.h"

using namespace engine;

namespace {
class Waiter : public Component {
  public:
    Sequence WaitLong() { co_await WaitSeconds(100); }
};

std::string ProbeValue(const std::string& name) {
    for (auto& [field, value] : ProbeGameState("test"))
        if (field == name) return value;
    return "(missing)";
}
}  // namespace

TEST(Census, FollowsObjectsComponentsAndSequencesAsTheyComeAndGo) {
    testing_support::EngineFixture fx;
    const EngineCensus before = fx.engine().Census();

    GameObject* parent = CreateObject("parent");
    GameObject* child = CreateObject("child");
    child->SetParent(parent);
    auto* waiter = child->AddComponent<Waiter>();
    waiter->StartSequence(waiter->WaitLong());
    fx.Step();
    const EngineCensus during = fx.engine().Census();
    EXPECT_EQ(during.gameObjects, before.gameObjects + 2);
    EXPECT_EQ(during.components, before.components + 1);
    EXPECT_EQ(during.registeredComponents, before.registeredComponents + 1);
    EXPECT_EQ(during.sequences, before.sequences + 1);
    EXPECT_EQ(ProbeValue("Engine.gameObjects"), std::to_string(during.gameObjects));
    EXPECT_EQ(ProbeValue("Engine.sequences"), std::to_string(during.sequences));

    // Destroying the parent takes the child, its component and its sequence at once; the
    // sequence's frame goes back for reuse on the next frame.
    Destroy(parent);
    fx.Step(2);
    const EngineCensus after = fx.engine().Census();
    EXPECT_EQ(after.gameObjects, before.gameObjects);
    EXPECT_EQ(after.components, before.components);
    EXPECT_EQ(after.registeredComponents, before.registeredComponents);
    EXPECT_EQ(after.sequences, before.sequences);
    // The ended sequence's frame is kept for the next one.
    EXPECT_GE(after.freeSequenceFrames, std::max<size_t>(1, before.freeSequenceFrames));
}

TEST(Census, MemoryFiguresSeeALiveAllocationAndAResidentSet) {
    const MemoryUse before = ReadMemoryUse();
    constexpr size_t kBlock = 8 << 20;
    auto block = std::make_unique<char[]>(kBlock);
    std::fill(block.get(), block.get() + kBlock, 'x');  // touched, so it is resident
    const MemoryUse during = ReadMemoryUse();
    EXPECT_GE(during.heapBytes, before.heapBytes + kBlock);
    EXPECT_GT(during.residentBytes, kBlock);
    EXPECT_GE(during.peakResidentBytes, during.residentBytes);
    block.reset();
    EXPECT_LT(ReadMemoryUse().heapBytes, during.heapBytes);
}
