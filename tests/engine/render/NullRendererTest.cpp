/*
 * Checks that the null renderer counts its frames but has no pixels, and that a screenshot fails
 * with one log line naming the path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"

TEST(NullRenderer, ScreenshotWritesNothingAndLogs) {
    const std::string path = std::string(LANESPLIT_SHOT_DIR) + "/null-renderer-must-not-exist.png";
    // A file left by an earlier run would fail the check below.
    std::filesystem::remove(path);
    std::vector<std::string> lines;
    auto previous = engine::Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });

    engine::NullRenderer renderer(640, 360);
    engine::RenderFrame frame;
    renderer.Render(frame);
    renderer.Present();
    const bool saved = renderer.SavePng(path);
    // Restored before the checks, since the sink refers to the local lines.
    engine::Log::SetSink(std::move(previous));

    EXPECT_FALSE(saved);
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(path), std::string::npos);
    EXPECT_TRUE(renderer.ReadPixels().Empty());
    EXPECT_EQ(renderer.FramesRendered(), 1u);
}
