#include "engine/platform/InputScript.h"

#include <gtest/gtest.h>

using engine::ParseInputScript;
using K = engine::ScriptEvent::Kind;

TEST(InputScript, ReadsEveryEventKindAndSortsByTime) {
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
    EXPECT_EQ(s.events[12].kind, K::Expect);
    EXPECT_EQ(s.events[12].name, "GameStateManager.location");
    EXPECT_EQ(s.events[12].value, "Highway");
    EXPECT_EQ(s.events.back().kind, K::Quit);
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
        {"1 tap 10", "line 1: expected: tap X Y [FINGER]"},
        {"1 expect PlayerStats.level 1", "line 1: expected: expect FIELD = VALUE"},
        {"1", "line 1: no event after the time"},
        {"-1 probe", "line 1: a line starts with its time"},
    };
    for (const auto& c : cases) {
        auto s = ParseInputScript(c.text);
        EXPECT_EQ(s.error.rfind(c.error, 0), 0u) << c.text << " gave " << s.error;
    }
}
