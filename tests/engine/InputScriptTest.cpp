/*
 * Hands short script texts to ParseInputScript and checks the event list or the error text that
 * comes back; nothing is played. Tests of good scripts first assert an empty error and the event
 * count, because the lines after them index into the list. Those indexes follow event time, not
 * the order of lines in the text.
 */
#include <gtest/gtest.h>

#include "engine/platform/InputScript.h"

using engine::ParseInputScript;
using K = engine::ScriptEvent::Kind;

TEST(InputScript, ReadsEveryEventKindAndSortsByTime) {
    // The key line at 2.0 is written first but sorts behind the events from 0.5 to 1.5, so the tap
    // becomes events[0]. The comment line adds no event, which leaves 14.
    auto s = ParseInputScript(R"(
# comment line
2.0 key down escape   # trailing comment
0.5 tap 576 324
1 press 10 20 1
1.1 drag 30 40 1
1.2 release 1
1.5 tapon ButtonPlay
2 tilt -0.4
2 axis HorizontalStick_Android 0.7
2 button Brake_Android down
3 shot menu.png
3 probe
3 expect scene menuScene
3 expect GameStateManager.location = Highway
9 quit
)");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 14u);
    EXPECT_EQ(s.events[0].kind, K::Tap);
    EXPECT_FLOAT_EQ(s.events[0].x, 576);
    EXPECT_EQ(s.events[2].finger, 1);
    // Four events share time 3 and take indexes 9 to 12. Equal times keep their text order, so the
    // location check, last of the four, is at 12.
    EXPECT_EQ(s.events[12].kind, K::Expect);
    EXPECT_EQ(s.events[12].name, "GameStateManager.location");
    EXPECT_EQ(s.events[12].value, "Highway");
    EXPECT_EQ(s.events.back().kind, K::Quit);
}

TEST(InputScript, RightIsTheSecondMouseButtonNotAFinger) {
    // The last word picks the pointer: right sets secondButton, while the 2 of the fourth line is
    // a finger index and leaves the flag off.
    auto s =
        ParseInputScript("1 press 10 20 right\n1.1 drag 30 20 right\n1.2 release right\n1.3 press 10 20 2\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(s.events[static_cast<size_t>(i)].secondButton);
    }
    EXPECT_FALSE(s.events[3].secondButton);
    EXPECT_EQ(s.events[3].finger, 2);
}

TEST(InputScript, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"soon key down w", "line 1: a line starts with its time"},
        {"\n1 jump", "line 2: unknown event 'jump'"},
        {"1 key sideways w", "line 1: key takes down or up"},
        {"1 tap 10", "line 1: expected: tap X Y [FINGER|right]"},
        {"1 press 10 20 left", "line 1: expected: press X Y [FINGER|right]"},
        {"1 expect PlayerStats.level 1", "line 1: expected: expect FIELD = VALUE"},
        {"1", "line 1: no event after the time"},
        {"-1 probe", "line 1: a line starts with its time"},
        {"1 expect", "line 1: expected: expect FIELD = VALUE"},
        {"1 expect active PanelPause = maybe", "line 1: expected: expect active OBJECT_NAME = true|false"},
        {"1 expect enabled BtnPlay true", "line 1: expected: expect enabled OBJECT_NAME = true|false"},
        {"1 expect text LblScore 1,200", "line 1: expected: expect text OBJECT_NAME = TEXT"},
        {"1 expect GameManager.score ~ 100", "line 1: expected: expect FIELD ~ VALUE"},
        {"1 expect GameManager.score ~ 100 ± -1", "line 1: expected: expect FIELD ~ VALUE"},
        {"1 expect GameManager.score ~ nan ± 1", "line 1: expected: expect FIELD ~ VALUE"},
        {"1 expect GameManager.score ~ 100 * 1", "line 1: expected: expect FIELD ~ VALUE"},
        {"1 hold", "line 1: expected: hold OBJECT_NAME"},
        {"1 let BtnGas BtnBrake", "line 1: expected: let OBJECT_NAME"},
        {"1 choose PopupLanguage", "line 1: expected: choose OBJECT_NAME ITEM"},
        // Every number of a script is finite: a nan tilt would make the whole ride's distance nan.
        {"1 tilt nan", "line 1: expected: tilt VALUE"},
        {"1 tilt -inf", "line 1: expected: tilt VALUE"},
        {"1 axis LeftX infinity", "line 1: expected: axis NAME VALUE"},
        {"1 tap nan 20", "line 1: expected: tap X Y [FINGER|right]"},
        {"1 drag 10 inf", "line 1: expected: drag X Y [FINGER|right]"},
        {"inf probe", "line 1: a line starts with its time"},
        {"nan probe", "line 1: a line starts with its time"},
        {"1 expect GameManager.score ~ 100 ± inf", "line 1: expected: expect FIELD ~ VALUE"},
    };
    for (const auto& c : cases) {
        auto s = ParseInputScript(c.text);
        // rfind from position 0 can match only at the beginning, so this is a prefix test and the
        // message may go on after the expected text. A text that parses without error fails here
        // too.
        EXPECT_EQ(s.error.rfind(c.error, 0), 0u) << c.text << " gave " << s.error;
    }
}

TEST(InputScript, ReadsTheWidgetVerbsAndTolerances) {
    auto s = ParseInputScript(R"(
1 expect text LblScore =  1,200 points
1 expect text text = text
1 expect active PanelPause = false
1 expect enabled BtnPlay = true
1 expect GameManager.score ~ 120 ± 5
1 expect MotorMover.curSpeed ~ -2.5 +- 0.25
1 hold BtnGas
2 let BtnGas
3 choose PopupLanguage English
1 expect text = 3
)");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 10u);
    EXPECT_EQ(s.events[0].kind, K::ExpectText);
    EXPECT_EQ(s.events[0].name, "LblScore");
    // Both spaces after the equals sign are dropped; the comma and the inner space stay.
    EXPECT_EQ(s.events[0].value, "1,200 points");
    EXPECT_EQ(s.events[1].name, "text");
    EXPECT_EQ(s.events[1].value, "text");
    EXPECT_EQ(s.events[2].kind, K::ExpectActive);
    // down holds the true or false of active and enabled checks.
    EXPECT_FALSE(s.events[2].down);
    EXPECT_EQ(s.events[3].kind, K::ExpectEnabled);
    EXPECT_TRUE(s.events[3].down);
    EXPECT_EQ(s.events[4].kind, K::ExpectNear);
    EXPECT_EQ(s.events[4].name, "GameManager.score");
    EXPECT_DOUBLE_EQ(s.events[4].number, 120);
    EXPECT_DOUBLE_EQ(s.events[4].tolerance, 5);
    // +- reads like ±. The value may be negative, the tolerance may not.
    EXPECT_DOUBLE_EQ(s.events[5].number, -2.5);
    EXPECT_DOUBLE_EQ(s.events[5].tolerance, 0.25);
    EXPECT_EQ(s.events[6].kind, K::Hold);
    // A field named like a verb word still reads as FIELD = VALUE.
    EXPECT_EQ(s.events[7].kind, K::Expect);
    // This line ends the text, but its time of 1 puts it at index 7, before let at 2 and choose at
    // 3.
    EXPECT_EQ(s.events[7].name, "text");
    EXPECT_EQ(s.events[8].kind, K::Let);
    EXPECT_EQ(s.events[9].kind, K::Choose);
    EXPECT_EQ(s.events[9].name, "PopupLanguage");
    EXPECT_EQ(s.events[9].value, "English");
}
