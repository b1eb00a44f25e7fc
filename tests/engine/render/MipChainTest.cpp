/*
 * Checks the sizes of a mip chain and the halving that makes each level from the one above. One
 * test compares HalveRgba on noise with a slow floating-point mean, feeding every made level back
 * in as the next input. The last uses tiny pictures that can be worked out by hand, and these pin
 * down the rounding that the noise test only bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/MipChain.h"

namespace {

using engine::HalveRgba;
using engine::MipLevelCount;
using engine::MipSize;

// The same seed gives the same bytes on every run and platform, as the generator's sequence is
// fixed by the C++ standard. The cast keeps the low eight bits.
std::vector<uint8_t> Noise(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (uint8_t& b : rgba) b = uint8_t(random());
    return rgba;
}

// How much of texel k of a row of `size` the footprint of texel i of the halved row covers.
double Cover(int size, int i, int k) {
    const int half = MipSize(size, 1);
    // A row of 5 halves to 2, so texel 0 covers 0 to 2.5: all of texels 0 and 1, and half of texel
    // 2.
    const double from = double(i) * size / half, to = double(i + 1) * size / half;
    // The length the two spans share; the outer max turns the negative result of spans that do not
    // meet into 0.
    return std::max(0.0, std::min(to, k + 1.0) - std::max(from, double(k)));
}

}  // namespace

TEST(MipChain, EveryLevelHalvesBothSizesRoundingDownToOneTexel) {
    struct Case {
        int width, height;
        // The full size comes first. A side that reaches 1 stays there while the other goes on
        // shrinking, so 64 x 1 has seven levels.
        std::vector<std::pair<int, int>> levels;
    } cases[] = {
        {1, 1, {{1, 1}}},
        {2, 2, {{2, 2}, {1, 1}}},
        {1, 9, {{1, 9}, {1, 4}, {1, 2}, {1, 1}}},
        {7, 3, {{7, 3}, {3, 1}, {1, 1}}},
        {64, 1, {{64, 1}, {32, 1}, {16, 1}, {8, 1}, {4, 1}, {2, 1}, {1, 1}}},
        {300, 200, {{300, 200}, {150, 100}, {75, 50}, {37, 25}, {18, 12}, {9, 6}, {4, 3}, {2, 1}, {1, 1}}},
        {1024,
         1152,
         {{1024, 1152},
          {512, 576},
          {256, 288},
          {128, 144},
          {64, 72},
          {32, 36},
          {16, 18},
          {8, 9},
          {4, 4},
          {2, 2},
          {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ASSERT_EQ(MipLevelCount(c.width, c.height), int(c.levels.size()));
        for (int level = 0; level < MipLevelCount(c.width, c.height); ++level) {
            EXPECT_EQ(MipSize(c.width, level), c.levels[size_t(level)].first) << "level " << level;
            EXPECT_EQ(MipSize(c.height, level), c.levels[size_t(level)].second) << "level " << level;
        }
    }
}

TEST(MipChain, EachTexelIsTheMeanOfTheTexelsItCoversWeightedByHowMuch) {
    // Noise, so a texel read from the wrong place or weighted wrongly is off by far more than the
    // rounding (at most one level: each row's pair, then the rows, round half up).
    const std::pair<int, int> sizes[] = {{1, 1},   {2, 2},  {1, 9},   {9, 1},     {7, 3}, {5, 5},
                                         {33, 17}, {6, 10}, {64, 64}, {300, 200}, {96, 2}};
    // Copies, not references: the loop below shrinks width and height as it goes down the chain.
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        std::vector<uint8_t> above = Noise(width, height, unsigned(width * 131 + height));
        const int levels = MipLevelCount(width, height);
        for (int level = 1; level < levels; ++level) {
            // Always one step down, because width and height already describe the level above and
            // not the original picture.
            const int w = MipSize(width, 1), h = MipSize(height, 1);
            std::vector<uint8_t> made(size_t(w) * size_t(h) * 4);
            HalveRgba(above.data(), width, height, made.data());
            int worst = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 4; ++c) {
                        double sum = 0, weight = 0;
                        // The footprint, a texel wider each way than it can reach.
                        for (int sy = std::max(0, y * height / h - 1);
                             sy < std::min(height, (y + 1) * height / h + 2); ++sy)
                            for (int sx = std::max(0, x * width / w - 1);
                                 sx < std::min(width, (x + 1) * width / w + 2); ++sx) {
                                // The footprint is a rectangle, so the area it shares with a texel
                                // is the overlap across times the overlap down.
                                const double cover = Cover(width, x, sx) * Cover(height, y, sy);
                                if (cover == 0) continue;
                                sum +=
                                    cover * above[(size_t(sy) * size_t(width) + size_t(sx)) * 4 + size_t(c)];
                                weight += cover;
                            }
                        const double got = made[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(c)];
                        // The error is rounded up to whole levels. Taking off 1e-9 first keeps an
                        // error of exactly 1 from turning into 2 through floating-point noise.
                        worst = std::max(worst, int(std::ceil(std::abs(got - sum / weight) - 1e-9)));
                    }
            EXPECT_LE(worst, 1) << "level " << level;
            // The made level becomes the next input. Each level is measured against the one it was
            // made from, so rounding errors do not add up down the chain.
            above = std::move(made);
            width = w;
            height = h;
        }
    }
}

TEST(MipChain, KnownPicturesHalveToKnownTexels) {
    // One value a texel in red and blue; green 0 and alpha 255 everywhere, so channels that mix show.
    struct Case {
        const char* what;
        int width, height;
        std::vector<uint8_t> values, expected;
    } cases[] = {
        {"a solid picture stays solid", 3, 3, std::vector<uint8_t>(9, 77), {77}},
        {"odd row: each new texel spans three, weighted 2 2 1 and 1 2 2",
         5,
         1,
         {0, 50, 100, 150, 250},
         {40, 180}},
        {"three by three into one: the plain mean", 3, 3, {0, 10, 20, 30, 40, 50, 60, 70, 80}, {40}},
        // Rows first (0 1 -> 1, 0 3 -> 2, then 2), as the software rasteriser's mipmaps are made:
        // columns first or the exact mean would give 1.
        {"rows' pairs first, each rounded half up", 2, 2, {0, 1, 0, 3}, {2}},
        {"a single texel stays", 1, 1, {200}, {200}},
        {"a column of two", 1, 2, {100, 201}, {151}},
    };
    // Traced for the row of five: (2 x 0 + 2 x 50 + 100) / 5 = 40 and (100 + 2 x 150 + 2 x 250) /
    // 5 = 180. The column of two has the mean 150.5, which rounds up to 151.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> rgba;
        for (uint8_t v : c.values) rgba.insert(rgba.end(), {v, 0, v, 255});
        std::vector<uint8_t> made(c.expected.size() * 4);
        HalveRgba(rgba.data(), c.width, c.height, made.data());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(made[i * 4], c.expected[i]) << "texel " << i;
            EXPECT_EQ(made[i * 4 + 1], 0) << "texel " << i;
            EXPECT_EQ(made[i * 4 + 2], c.expected[i]) << "texel " << i;
            EXPECT_EQ(made[i * 4 + 3], 255) << "texel " << i;
        }
    }
}
