/*
 * Tests widgets that hold a value, namely a toggle, a slider, a progress bar and a popup list, on
 * a headless UI. The tests record the change events, set values from code or by simulated touches,
 * and compare the record with the changes that really took place. The shared rule is that setting
 * the current value again, or one that clamps to it, reports nothing. Where touches are used, a
 * frame is stepped after the widgets are added and before the first touch. The popup list tests
 * share a fixture with a caption lookup that is removed afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiLocalization.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

TEST(ToggleTest, CodeSetValueFiresTheChangeEventOnlyWhenTheValueChanges) {
    UiFixture ui;
    auto* box = ui.Add<Sprite>("cbMusic", {0, 0}, {60, 60});
    auto* check = ui.Add<Sprite>("check", {0, 0}, {40, 40}, &box->gameObject());
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    // The checkmark's alpha mirrors the state, 0 while off and 1 while on, so the test can check
    // the picture as well as the value.
    toggle->checkmark = Handle<Widget>(check);
    std::vector<bool> changes;
    toggle->onChange.Add([&](bool v) { changes.push_back(v); });
    ui.Step();
    EXPECT_FLOAT_EQ(check->alpha(), 0);

    // A new toggle is off, so of these three calls only the middle one may reach the listener.
    toggle->Set(false);  // unchanged
    toggle->Set(true);
    toggle->Set(true);  // unchanged
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(check->alpha(), 1);
    ui.Tap({0, 0});  // a click flips it
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle->value());
}

TEST(SliderTest, CodeSetValueFiresOnceAndPressesSetTheValueUnderTheFinger) {
    UiFixture ui;
    auto* slider = ui.Add<Slider>("sldSensitivity", {100, 0}, {400, 40});
    std::vector<float> changes;
    slider->onChange.Add([&](float v) { changes.push_back(v); });
    ui.Step();
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    // The event carries the clamped value, so the record holds 1 and not 7.
    slider->SetValue(7);  // clamped to 1
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));

    ui.Press(0, {0, 0});  // a quarter of the way along (the bar spans -100..300)
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // The bar reaches only 20 above its centre, so y 50 is outside it; the drag belongs to the
    // slider that was pressed.
    ui.MoveTo(0, {400, 50});  // dragged past the end, off the bar: still followed, clamped
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    ui.Lift(0, {400, 50});
    // Two changes came from code, one from the press (1 to 0.25) and one from the drag (0.25 to
    // 1); lifting the finger adds none.
    EXPECT_EQ(changes.size(), 4u);
}

TEST(ProgressBarTest, ValueIsClampedAndFiresOnChange) {
    UiFixture ui;
    auto* bar = ui.Add<ProgressBar>("loading", {0, 0}, {300, 20});
    int changes = 0;
    bar->onChange.Add([&](float) { ++changes; });
    // -1 clamps to 0, which the bar already holds, and 2 clamps to 1, so three of the five calls
    // change nothing.
    for (float v : {-1.0f, 0.0f, 0.4f, 0.4f, 2.0f}) bar->SetValue(v);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_EQ(changes, 2);  // 0.4 and 1
}

struct PopupListTest : ::testing::Test {
    UiFixture ui;
    PopupList* list = nullptr;
    std::vector<std::string> changes;

    void SetUp() override {
        // The brackets tell a caption that went through the lookup from a raw item name.
        UiLocalization::SetLookup([](std::string_view key) {
            std::string caption = "<";
            caption.append(key).append(">");
            return caption;
        });
        auto* field = ui.Add<Sprite>("comboSteering", {0, 100}, {240, 50});
        list = field->gameObject().AddComponent<PopupList>();
        list->items = {"Tilt", "Buttons", "Handlebar", "Gamepad"};
        list->itemHeight = 40;
        list->padding = 8;
        list->onChange.Add([this](const std::string& v) { changes.push_back(v); });
        ui.Step();
    }
    // The lookup is static and would otherwise stay in place for the tests that run later.
    void TearDown() override { UiLocalization::SetLookup(nullptr); }

    // The canvas centre of the open list's row for an item.
    Vec2 RowCentre(const std::string& item) {
        GameObject* row = list->popupObject()->FindInChildren(item);
        auto* w = row->GetComponent<Widget>();
        const Vec3 p = row->transform().localPosition;
        // The row's position is its top left corner and y grows upwards, so the centre lies half a
        // width to the right and half a height down.
        return {p.x + w->size.x * 0.5f, p.y - w->size.y * 0.5f};
    }
};

TEST_F(PopupListTest, CodeSetValueFiresOnceWhenItChanges) {
    list->Set("Tilt");
    list->Set("Tilt");
    list->Set("Gamepad");
    EXPECT_EQ(changes, (std::vector<std::string>{"Tilt", "Gamepad"}));
}

TEST_F(PopupListTest, TapOpensLocalisedItemsAndTappingOneChoosesItAndCloses) {
    list->Set("Tilt");
    // Drops the "Tilt" recorded by the call above, so that only the choice made by tapping is left
    // to compare.
    changes.clear();
    ui.Tap({0, 100});
    ASSERT_TRUE(list->isOpen());
    GameObject* row = list->popupObject()->FindInChildren("Handlebar");
    ASSERT_NE(row, nullptr);
    // The row object is named after the raw item, while its label shows the looked-up caption; the
    // value reported later is the raw item too.
    EXPECT_EQ(row->GetComponentInChildren<Label>()->text, "<Handlebar>");
    // The list opens under the field: its first row starts below the field's bottom edge.
    EXPECT_LT(RowCentre("Tilt").y, 75.0f);

    ui.Tap(RowCentre("Handlebar"));
    EXPECT_FALSE(list->isOpen());
    EXPECT_EQ(list->value(), "Handlebar");
    EXPECT_EQ(changes, std::vector<std::string>{"Handlebar"});
}

TEST_F(PopupListTest, PressOutsideClosesWithoutAChangeAndBlocksWhatIsBeneath) {
    // This toggle covers y -300 to -200, well clear of the field, which covers 75 to 125.
    auto* behind = ui.Add<Sprite>("behind", {0, -250}, {300, 100});
    auto* toggle = behind->gameObject().AddComponent<Toggle>();
    ui.Step();
    ui.Tap({0, 100});
    ASSERT_TRUE(list->isOpen());
    // This is the centre of the toggle, so the tap would flip it if the open list let the press
    // through.
    ui.Tap({0, -250});
    EXPECT_FALSE(list->isOpen());
    EXPECT_FALSE(toggle->value());  // the blocker took that press
    EXPECT_TRUE(changes.empty());
}

}  // namespace
