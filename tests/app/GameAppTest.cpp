/*
 * Runs the whole application headless for a very short time and judges it from outside, by its
 * exit code, its error output and the frame times file. Each test keeps its data in a temporary
 * folder of its own, so runs share no saved state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/ui/Localization.h"
#include "support/TempDir.h"

namespace {

TEST(GameApp, AMissingTextsTableStopsTheStartWithAnErrorNamingTheFile) {
    TempDir dir;
    const auto missing = dir.Path() / "strings.tsv";
    engine::Localization::SetTablePath(missing);
    CommandLine cl;
    cl.headless = true;
    cl.seconds = 0;
    cl.dataDir = (dir.Path() / "data").string();
    testing::internal::CaptureStderr();
    const int exitCode = GameApp(cl).Run();
    const std::string err = testing::internal::GetCapturedStderr();
    // The table path is static and outlives this test, so it is reset and the texts unloaded
    // before later tests start the game.
    engine::Localization::SetTablePath({});
    engine::Localization::Unload();
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(err, "lanesplit: " + missing.string() + ": cannot open the localisation table\n");
}

// The frame-times file is what the start-up benchmark reads: the launch, then every frame in order
// with the scene it showed.
TEST(GameApp, FrameTimesListTheLaunchAndEachFrameWithItsScene) {
    TempDir dir;
    CommandLine cl;
    cl.headless = true;
    // Gives the 31 frames counted below: the first one, then 30 of a sixtieth of a second.
    cl.seconds = 0.5;
    cl.dataDir = (dir.Path() / "data").string();
    cl.frameTimesFile = (dir.Path() / "frames.txt").string();
    testing::internal::CaptureStdout();
    ASSERT_EQ(GameApp(cl).Run(), 0);
    testing::internal::GetCapturedStdout();
    std::ifstream in(cl.frameTimesFile);
    std::string kind;
    double launch = 0;
    ASSERT_TRUE(in >> kind >> launch);
    EXPECT_EQ(kind, "launch");
    // Starts at the launch time, so the first frame may not begin before it; after that, frames
    // may touch but not overlap.
    double previousEnd = launch;
    std::vector<std::string> scenes;
    // Skipping white space first drops the line end left behind by reading the launch time, and
    // ends the loop cleanly after the last line.
    for (std::string line; std::getline(in >> std::ws, line);) {
        std::istringstream words(line);
        double start = 0, end = 0;
        std::string scene;
        ASSERT_TRUE(words >> kind >> start >> end) << line;
        // Not asserted, because the first frame's line has no scene; the read then fails and
        // leaves scene empty.
        words >> scene;
        EXPECT_EQ(kind, "frame");
        EXPECT_GE(start, previousEnd) << line;
        EXPECT_GE(end, start) << line;
        previousEnd = end;
        scenes.push_back(scene);
    }
    // The first frame runs before any scene has started; half a second is the logo's.
    ASSERT_EQ(scenes.size(), 31u);
    EXPECT_EQ(scenes.front(), "");
    EXPECT_EQ(scenes.back(), "logoScene");
}

TEST(GameApp, AFrameTimesFileThatCannotBeWrittenStopsTheStart) {
    TempDir dir;
    CommandLine cl;
    cl.headless = true;
    cl.seconds = 0;
    cl.dataDir = (dir.Path() / "data").string();
    // The folder is never created, so the file cannot be opened even though its path is well
    // formed.
    cl.frameTimesFile = (dir.Path() / "no-such-folder" / "frames.txt").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameApp(cl).Run(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "lanesplit: cannot write the frame times to " + cl.frameTimesFile + "\n");
}

}  // namespace
