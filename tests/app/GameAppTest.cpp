/*
 * Runs the whole application with a text table that does not exist and expects exit code 1 and one
 * error line naming the file.
 */
#include <gtest/gtest.h>

#include <string>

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
    // The table path is global, so it is cleared before later tests can use one inside the
    // temporary folder.
    engine::Localization::SetTablePath({});
    engine::Localization::Unload();
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(err, "lanesplit: " + missing.string() + ": cannot open the localisation table\n");
}

}  // namespace
