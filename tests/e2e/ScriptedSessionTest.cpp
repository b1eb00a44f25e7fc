/*
 * Plays short scripts through whole games in this process and checks what RunScript hands back:
 * the probes, and the failure text with its script line. Each call builds its own GameSession, so
 * two runs with the same seed can be compared probe by probe.
 */
#include <gtest/gtest.h>

#include "e2e/ScriptFixture.h"

using testing_support::RunScript;

namespace {
const char* kFreshStartScript = R"(
# A first start: through the logo and the loading screen into the menu.
6.0  expect scene menuScene
6.0  probe
6.0  expect PlayerStats.level = 1
)";
}  // namespace

TEST(ScriptedSession, FreshStartArrivesInTheMenuAtLevelOne) {
    auto run = RunScript(kFreshStartScript);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
    ASSERT_EQ(run.probes.size(), 1u);
    EXPECT_EQ(run.lastProbe().at("scene"), "menuScene");
    EXPECT_EQ(run.lastProbe().at("PlayerStats.level"), "1");
}

TEST(ScriptedSession, AWrongExpectationFailsNamingItsLine) {
    auto run = RunScript("6 expect scene menuScene\n\n7 expect PlayerStats.level = 2\n8 quit\n");
    EXPECT_EQ(run.failure, "script line 3: expected PlayerStats.level = 2, got 1");
    auto noScene = RunScript("1 expect scene menuScene\n");
    EXPECT_NE(noScene.failure.find("script line 1: expected scene menuScene"), std::string::npos);
    auto noField = RunScript("1 expect PlayerStats.nothing = 1\n");
    EXPECT_NE(noField.failure.find("no state field named PlayerStats.nothing"), std::string::npos);
}

TEST(ScriptedSession, SameSeedSameProbes) {
    GameSessionOptions options;
    options.seed = 42;
    auto first = RunScript(kFreshStartScript, options);
    auto second = RunScript(kFreshStartScript, options);
    // Without this check, two runs that recorded no probes would also compare equal.
    ASSERT_EQ(first.probes.size(), 1u);
    EXPECT_EQ(first.probes, second.probes);
}
