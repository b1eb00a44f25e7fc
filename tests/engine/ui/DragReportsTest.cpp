// Drag reports as the menu camera hears them: each moved finger or mouse button with its kind,
// its position and its movement since the last report (y up), nothing for a pointer that holds
// still, handlers that unsubscribe while being called, and the second mouse button that drags
// without pressing any widget.
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"

using engine::DragReport;
using engine::Input;
using engine::PointerKind;
using engine::TouchPhase;
using engine::Vec2;

namespace {
class Drags : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        fx.engine().inputHook = [] { Input::BeginFrame(); };
    }
    void TearDown() override { Input::Reset(); }
    testing_support::EngineFixture fx;
    std::vector<DragReport> heard;
    int Listen() {
        return engine::UiInput::SubscribeDrags([this](const DragReport& d) { heard.push_back(d); });
    }
};
}  // namespace

TEST_F(Drags, EachMovedPointerIsReportedWithItsKindPositionAndMovement) {
    Listen();
    Input::FeedTouch(0, {100, 100}, TouchPhase::Began, PointerKind::FirstMouseButton);
    Input::FeedTouch(3, {500, 300}, TouchPhase::Began);
    Input::FeedTouch(engine::kSecondMouseButtonFinger, {200, 200}, TouchPhase::Began,
                     PointerKind::SecondMouseButton);
    fx.Step();
    EXPECT_TRUE(heard.empty());  // a press alone moves nothing
    Input::FeedTouch(0, {104, 100}, TouchPhase::Moved);
    Input::FeedTouch(0, {110, 95}, TouchPhase::Moved);  // two moves in one frame: one report of both
    Input::FeedTouch(engine::kSecondMouseButtonFinger, {200, 230}, TouchPhase::Moved);
    fx.Step();
    fx.Step();  // nobody moved
    Input::FeedTouch(0, {120, 95}, TouchPhase::Ended);
    Input::FeedTouch(3, {501, 300}, TouchPhase::Moved);
    fx.Step();
    // In frame order, and within a frame in the order the pointers began.
    struct Want {
        PointerKind kind;
        Vec2 at, movement;
    };
    const Want want[] = {{PointerKind::FirstMouseButton, {110, 95}, {10, -5}},
                         {PointerKind::SecondMouseButton, {200, 230}, {0, 30}},
                         {PointerKind::FirstMouseButton, {120, 95}, {10, 0}},
                         {PointerKind::Touch, {501, 300}, {1, 0}}};
    ASSERT_EQ(heard.size(), std::size(want));
    for (size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].kind, want[i].kind);
        EXPECT_EQ(heard[i].position, want[i].at);
        EXPECT_EQ(heard[i].delta, want[i].movement);
    }
}

TEST_F(Drags, AHandlerMayUnsubscribeItselfAndOthersWhileBeingCalled) {
    int firstCalls = 0, secondCalls = 0, second = 0;
    int first = 0;
    first = engine::UiInput::SubscribeDrags([&](const DragReport&) {
        ++firstCalls;
        engine::UiInput::UnsubscribeDrags(first);
        engine::UiInput::UnsubscribeDrags(second);
    });
    second = engine::UiInput::SubscribeDrags([&](const DragReport&) { ++secondCalls; });
    EXPECT_NE(first, 0);
    EXPECT_NE(first, second);
    Input::FeedTouch(1, {10, 10}, TouchPhase::Began);
    fx.Step();
    Input::FeedTouch(1, {20, 10}, TouchPhase::Moved);
    fx.Step();
    Input::FeedTouch(1, {30, 10}, TouchPhase::Moved);
    fx.Step();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);  // taken off before its turn in the same report
    EXPECT_EQ(fx.engine().ui().drags().subscriberCount(), 0);
}

TEST_F(Drags, TheSecondMouseButtonDragsWithoutPressingAnyWidget) {
    fx.engine().CreateObject("UI Root")->AddComponent<engine::UiRoot>();
    Input::FeedTouch(engine::kSecondMouseButtonFinger, {640, 360}, TouchPhase::Began,
                     PointerKind::SecondMouseButton);
    fx.Step();
    EXPECT_EQ(engine::UiInput::captureCount(), 0);
    Input::FeedTouch(0, {640, 360}, TouchPhase::Began, PointerKind::FirstMouseButton);
    fx.Step();
    EXPECT_EQ(engine::UiInput::captureCount(), 1);
}
