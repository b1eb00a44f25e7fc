/*
 * Repaints rectangles of a picture and checks, byte for byte, what GL then holds for it. The
 * texture goes through engine::GLResourceCache, which must update its GL copy in place; ReadLevels
 * fetches that copy and MadeWhole works out the expected levels on the CPU from the full picture.
 * The tests share one offscreen window for its context. In each test the order matters: request
 * the texture from the cache, bind the returned name, then read.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/GLResourceCache.h"
#include "engine/render/MipChain.h"
#include "engine/render/Window.h"

namespace {

using engine::MipLevelCount;
using engine::MipSize;
using engine::PixelRect;
using engine::Texture;

// A GL context of its own (the cache needs one current) for the suite.
class GLTextureLevelsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        engine::WindowOptions options;
        options.offscreen = true;
        options.width = 64;
        options.height = 64;
        options.vsync = false;
        window_ = std::make_unique<engine::Window>(options);
    }
    static void TearDownTestSuite() { window_.reset(); }
    void SetUp() override { window_->MakeCurrent(); }
    // Reading the error also clears it, so an error raised in one test is reported there and not
    // in the next.
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

    // Every level of the bound texture as GL holds it.
    static std::vector<std::vector<uint8_t>> ReadLevels(int width, int height, int levels) {
        std::vector<std::vector<uint8_t>> all;
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        for (int level = 0; level < levels; ++level) {
            // GL writes as many pixels as the level really has, so MipSize must follow GL's own
            // rule for level sizes or the buffer has the wrong length.
            all.emplace_back(size_t(MipSize(width, level)) * size_t(MipSize(height, level)) * 4);
            glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, all.back().data());
        }
        return all;
    }
    // The levels a whole upload of these pixels gives.
    static std::vector<std::vector<uint8_t>> MadeWhole(int width, int height,
                                                       const std::vector<uint8_t>& rgba) {
        std::vector<std::vector<uint8_t>> all{rgba};
        for (int level = 1; level < MipLevelCount(width, height); ++level) {
            all.emplace_back(size_t(MipSize(width, level)) * size_t(MipSize(height, level)) * 4);
            // Each level is halved from the one before, not from level 0, so rounding carries down
            // the chain and a partial update must round in the same steps.
            engine::HalveRgba(all[size_t(level - 1)].data(), MipSize(width, level - 1),
                              MipSize(height, level - 1), all.back().data());
        }
        return all;
    }

    static std::unique_ptr<engine::Window> window_;
};

std::unique_ptr<engine::Window> GLTextureLevelsTest::window_;

}  // namespace

TEST_F(GLTextureLevelsTest, ARepaintedPartLeavesEveryLevelAsAWholeUploadOfThePictureWould) {
    // Shapes whose levels halve exactly for a few levels (a UI page grows 64 rows at a time) and
    // ones that never do; parts at corners and edges, thin ones, two at once, and one a second time.
    struct Case {
        int width, height;
        // The outer list holds successive SetPixels calls, the inner one the rectangles passed
        // together: 96 x 64 makes one call with two parts, 48 x 40 three calls with one each.
        std::vector<std::vector<PixelRect>> repaints;
    } cases[] = {
        {1024, 192, {{{37, 50, 100, 60}}, {{1000, 0, 24, 192}}, {{40, 52, 10, 10}}}},
        {48, 40, {{{0, 0, 1, 1}}, {{47, 39, 1, 1}}, {{3, 0, 40, 2}}}},
        {96, 64, {{{0, 0, 10, 10}, {80, 50, 16, 14}}}},
        {37, 21, {{{5, 5, 10, 3}}, {{36, 20, 1, 1}}}},
        {64, 1, {{{10, 0, 5, 1}}}},
        {8, 8, {{{-4, -4, 6, 6}}, {{6, 6, 10, 10}}}},  // reaching past the picture: only what is inside
    };
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::vector<uint8_t> pixels(size_t(c.width) * size_t(c.height) * 4);
        for (uint8_t& b : pixels) b = uint8_t(random());
        Texture texture(c.width, c.height, pixels);
        engine::GLResourceCache cache;
        const GLuint name = cache.Texture(&texture);
        // The picture and the texture carry over from step to step, so a level left stale by one
        // repaint can still fail a later one.
        for (size_t step = 0; step < c.repaints.size(); ++step) {
            SCOPED_TRACE("repaint " + std::to_string(step));
            for (const PixelRect& r : c.repaints[step])
                for (int y = std::max(0, r.y); y < std::min(c.height, r.y + r.height); ++y)
                    for (int x = std::max(0, r.x); x < std::min(c.width, r.x + r.width); ++x)
                        for (int k = 0; k < 4; ++k)
                            pixels[(size_t(y) * size_t(c.width) + size_t(x)) * 4 + size_t(k)] =
                                uint8_t(random());
            // The texture gets its own copy, so later writes to pixels cannot reach it. The
            // rectangles go in unclipped: for {-4, -4, 6, 6} on 8 x 8 the loops above changed only
            // x and y 0 to 1.
            texture.SetPixels(std::make_shared<const std::vector<uint8_t>>(pixels), c.repaints[step]);
            ASSERT_EQ(cache.Texture(&texture), name);  // updated in place, not made again
            glBindTexture(GL_TEXTURE_2D, name);
            const auto expected = MadeWhole(c.width, c.height, pixels);
            const auto held = ReadLevels(c.width, c.height, int(expected.size()));
            for (size_t level = 0; level < expected.size(); ++level)
                EXPECT_TRUE(held[level] == expected[level]) << "level " << level;
        }
    }
}

TEST_F(GLTextureLevelsTest, AnUnfilteredTextureRepaintedInPartHasItsOnePictureUpdated) {
    std::vector<uint8_t> pixels(16 * 8 * 4, 10);
    Texture texture(16, 8, pixels);
    // Set before the first request, so the cache already sees the filter when it makes the GL
    // texture.
    texture.filter = engine::TextureFilter::Nearest;
    engine::GLResourceCache cache;
    const GLuint name = cache.Texture(&texture);
    // Changes only the red byte, for x 3 to 8 and y 2 to 4, which is exactly the rectangle {3, 2,
    // 6, 3} passed below.
    for (int y = 2; y < 5; ++y)
        for (int x = 3; x < 9; ++x) pixels[(size_t(y) * 16 + size_t(x)) * 4] = 200;
    texture.SetPixels(std::make_shared<const std::vector<uint8_t>>(pixels), {{3, 2, 6, 3}});
    ASSERT_EQ(cache.Texture(&texture), name);
    glBindTexture(GL_TEXTURE_2D, name);
    EXPECT_TRUE(ReadLevels(16, 8, 1)[0] == pixels);
}
