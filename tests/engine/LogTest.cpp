/*
 * Captures one written line through a replacement sink, which is put back before the asserts so it
 * cannot outlive the local vector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

TEST(Log, SinkCapturesLinesAndRestores) {
    std::vector<std::string> lines;
    auto previous = engine::Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    engine::Log::Write("scene: logoScene");
    engine::Log::SetSink(std::move(previous));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "scene: logoScene");
}
