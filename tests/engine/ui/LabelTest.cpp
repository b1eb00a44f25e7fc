#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/TextWrapper.h"
#include "engine/ui/UiLocalization.h"
#include "engine/ui/WidgetDrawList.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

const std::string kLatin = "Highway Night";
// Each takes three bytes in UTF-8, so a measurer counting bytes instead of characters would see
// twelve.
const std::string kChinese = "\xE9\xAB\x98\xE9\x80\x9F\xE5\x85\xAC\xE8\xB7\xAF";  // four ideographs

// Uses a fresh label without a scene, so no earlier measurement can influence the result.
Vec2 Printed(const std::string& text, int size) {
    Label label;
    label.text = text;
    label.fontSize = size;
    return label.printedSize();
}

// Thirteen characters, the space included, at 12 units make 156. With two lines the wider one sets
// the width: 130 for the Latin line against 80 for the Chinese one at size 20.
TEST(LabelTest, PrintedSizeOfLatinAndChineseIsExactWithTheEstimate) {
    if (!IsEstimatingText()) GTEST_SKIP() << "a real measurer is installed";
    EXPECT_EQ(Printed(kLatin, 24), Vec2(13 * 12, 24));
    EXPECT_EQ(Printed(kChinese, 24), Vec2(4 * 24, 24));
    EXPECT_EQ(Printed(kLatin + "\n" + kChinese, 20), Vec2(13 * 10, 40));
}

TEST(LabelTest, PrintedSizeIsStableAcrossLabelsCallsAndTextChanges) {
    for (const std::string& text : {kLatin, kChinese}) {
        const Vec2 first = Printed(text, 30);
        EXPECT_GT(first.x, 0);
        EXPECT_GT(first.y, 0);
        Label label;
        label.fontSize = 30;
        label.text = text;
        EXPECT_EQ(label.printedSize(), first);
        // Measuring another text in between forces the label to drop any size it keeps for the
        // first.
        label.text = "something else";
        (void)label.printedSize();
        label.text = text;
        EXPECT_EQ(label.printedSize(), first);  // measured again, same answer
    }
}

// Runs only with the real font measurer installed (the app installs FreeType's).
TEST(LabelTest, RealMeasurerGivesRepeatableSizesForBothScripts) {
    const FontTextMeasurer font;
    // The test installs the font measurer itself, so it does not depend on what was set before.
    SetTextMeasurer(&font);
    ASSERT_FALSE(IsEstimatingText());
    for (const std::string& text : {kLatin, kChinese}) {
        const Vec2 a = Printed(text, 24), b = Printed(text, 24);
        EXPECT_EQ(a, b);
        EXPECT_GT(a.x, 0);
        // Just the order is compared, because Latin widths depend on the font's own metrics.
        EXPECT_LT(Printed(text, 24).x, Printed(text, 48).x);
    }
    // Exact sizes: an ideograph is one em wide in the game's font.
    EXPECT_FLOAT_EQ(Printed("\xE9\xAB\x98\xE9\x80\x9F", 24).x, 48);
    // The measurer was passed by address and `font` is a local, so it is cleared before the scope
    // ends.
    SetTextMeasurer(nullptr);
}

// At size 20 "one two" takes 70 of the 80 units and a third word would make 130, so the line
// breaks there. Two ideographs take 40 of 45, a third would need 60. "a b" is exactly 30 wide and
// stays whole, so a line may fill the limit completely.
TEST(TextWrapperTest, BreaksAtSpacesAndBetweenIdeographsWithinTheWidth) {
    const EstimatingTextMeasurer m;  // 10 units a Latin letter, 20 an ideograph at size 20
    struct Case {
        std::string text;
        float width;
        std::string expected;
    } cases[] = {
        // clang-format off
        {"one two three", 80, "one two\nthree"},
        {"one two three", 0, "one two three"},       // no limit
        {"unbreakable word", 50, "unbreakable\nword"},  // a long word keeps its own line
        {kChinese, 45, "\xE9\xAB\x98\xE9\x80\x9F\n\xE5\x85\xAC\xE8\xB7\xAF"},
        {"a b\nc d", 30, "a b\nc d"},  // existing breaks stay
        {"ab   cd", 40, "ab\ncd"},     // spaces at the break go
        // clang-format on
    };
    for (const Case& c : cases) {
        std::string out;
        TextWrapper::Wrap(c.text, 20, c.width, m, out);
        EXPECT_EQ(out, c.expected) << c.text << " in " << c.width;
    }
}

// The lines are 70 and 50 wide and 20 high, so the block is 70 by 40. Each command's transform
// maps (0, 0) to its line's top-left corner; right alignment moves the second line by 70 - 50 = 20
// to x 120.
TEST(LabelTest, DrawsOneTextCommandPerLineAlignedInsideTheBlock) {
    if (!IsEstimatingText()) GTEST_SKIP() << "positions below assume the estimate";
    UiFixture ui;
    auto* label = ui.Add<Label>("lblMessage", {100, 50}, {0, 0});
    label->text = "one two three";
    label->fontSize = 20;
    label->maxWidth = 80;
    label->alignment = TextAlignment::Right;
    label->pivot = {0, 1};  // top-left at (100, 50)
    label->color = {1, 1, 1, 0.5f};
    label->gradientTop = {1, 0.25f, 0, 1};
    WidgetDrawList list;
    ui.root->BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(label->size, Vec2(70, 40));  // sized to the printed block
    const UiDrawCommand& first = list.commands[0];
    const UiDrawCommand& second = list.commands[1];
    EXPECT_EQ(first.kind, UiDrawKind::Text);
    EXPECT_EQ(first.text, "one two");
    EXPECT_EQ(second.text, "three");
    EXPECT_EQ(first.transform.Apply({0, 0}), Vec2(100, 50));
    EXPECT_EQ(second.transform.Apply({0, 0}), Vec2(100 + 70 - 50, 30));  // right-aligned, one line down
    EXPECT_EQ(second.lineSize, Vec2(50, 20));
    // The gradient's top colour travels in its own field, while `color` keeps the label's green of
    // 1 and its alpha.
    EXPECT_FLOAT_EQ(first.colorTop.g, 0.25f);
    EXPECT_FLOAT_EQ(first.color.g, 1);
    EXPECT_FLOAT_EQ(first.color.a, 0.5f);
}

// A shadow is the line again, moved down and right, behind it; an outline is one outline
// command for the line, at the line's own place, behind it. Both in the effect's colour with the
// label's alpha.
TEST(LabelTest, AnEffectGoesBehindEachLineAsOneCommand) {
    struct Case {
        const char* what;
        LabelEffect effect;
        size_t commands;
        Vec2 behindAt;  // where the effect's command is placed
        bool outlined;
    };
    const Case cases[] = {
        {"none", LabelEffect::None, 1, {}, false},
        {"shadow", LabelEffect::Shadow, 2, {100 + 3, 50 - 2}, false},
        {"outline", LabelEffect::Outline, 2, {100, 50}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiFixture ui;
        auto* label = ui.Add<Label>("lblScore", {100, 50}, {0, 0});
        label->text = "1200";
        label->pivot = {0, 1};
        label->color = {1, 1, 1, 0.5f};
        label->effect = c.effect;
        label->effectColor = {0, 0, 0, 0.8f};
        label->effectDistance = {3, 2};
        WidgetDrawList list;
        ui.root->BuildDrawList(list);
        ASSERT_EQ(list.commands.size(), c.commands);
        const UiDrawCommand& text = list.commands.back();
        EXPECT_FALSE(text.outlined);
        EXPECT_EQ(text.transform.Apply({0, 0}), Vec2(100, 50));
        if (c.commands == 1) continue;
        const UiDrawCommand& behind = list.commands[0];
        EXPECT_EQ(behind.text, "1200");
        EXPECT_EQ(behind.transform.Apply({0, 0}), c.behindAt);
        EXPECT_EQ(behind.outlined, c.outlined);
        if (c.outlined) {
            EXPECT_EQ(behind.outline, Vec2(3, 2));
        }
        EXPECT_FLOAT_EQ(behind.color.a, 0.4f);
        EXPECT_EQ(behind.colorTop, behind.color);
    }
}

TEST(LocalizedLabelTest, ShowsTheTextOfItsKeyAndFollowsTheLanguage) {
    UiFixture ui;
    auto* label = ui.Add<Label>("lblSettings", {0, 0}, {0, 0});
    auto* localized = label->gameObject().AddComponent<LocalizedLabel>("Settings");
    EXPECT_EQ(label->text, "Settings");  // no table yet: the key reads as itself
    std::string language = "zh";
    // Captures `language` by reference, so assigning the variable later changes what the look-up
    // returns.
    UiLocalization::SetLookup([&](std::string_view key) { return language + ":" + std::string(key); });
    ui.Step();
    EXPECT_EQ(label->text, "zh:Settings");
    language = "en";
    // Nothing else tells the labels that the look-up now answers differently. The key changes
    // before the same Step, and one update has to pick up both.
    UiLocalization::NotifyChanged();
    localized->key = "Play";
    ui.Step();
    EXPECT_EQ(label->text, "en:Play");
    // The look-up refers to the local `language`, so it must be gone before the test returns.
    UiLocalization::SetLookup(nullptr);
}

}  // namespace
