/*
 * Packs small pictures into runs and checks that unpacking gives back the exact bytes, both whole
 * and one row at a time. Each picture is built from a list of pixel values, which keeps the mix of
 * runs and single pixels easy to read in the cases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/PixelRuns.h"

using engine::PixelRuns;

namespace {
// A picture from one byte per pixel: each pixel is (v, v, v, 255), 0 is clear.
std::vector<uint8_t> Picture(const std::vector<int>& values) {
    std::vector<uint8_t> px;
    for (int v : values) {
        const uint8_t b = uint8_t(v);
        px.insert(px.end(), {b, b, b, uint8_t(v ? 255 : 0)});
    }
    return px;
}
}  // namespace

// Packed pictures come back byte for byte, whole and row by row, whatever mix of runs and single
// pixels their rows hold.
TEST(PixelRuns, APackedPictureComesBackByteForByte) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<int> values;
    } cases[] = {
        {"nothing", 0, 0, {}},
        {"one pixel", 1, 1, {7}},
        {"one run", 4, 1, {3, 3, 3, 3}},
        {"no two alike", 4, 1, {1, 2, 3, 4}},
        {"singles then a run", 5, 1, {1, 2, 3, 3, 3}},
        {"a run then singles", 5, 1, {3, 3, 1, 2, 1}},
        {"a run of two at the end", 3, 1, {1, 2, 2}},
        {"runs that would cross rows", 3, 3, {0, 0, 0, 0, 0, 5, 5, 5, 5}},
        {"a column", 1, 4, {1, 1, 2, 2}},
        {"clear with a sprite in it", 6, 3, {0, 0, 0, 0, 0, 0, 0, 9, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> px = Picture(c.values);
        const PixelRuns runs(px, c.width, c.height);
        EXPECT_EQ(runs.Unpacked(), px);
        for (int y = 0; y < c.height; ++y) {
            // Filled with 0xAB so that a byte UnpackRow leaves unwritten shows up, clear pixels
            // included.
            std::vector<uint8_t> row(size_t(c.width) * 4, 0xAB);
            runs.UnpackRow(y, row.data());
            // In a picture 3 wide, row 1 is bytes 12 to 23, whatever run its pixels share with a
            // neighbouring row.
            EXPECT_EQ(row,
                      std::vector<uint8_t>(px.begin() + y * c.width * 4, px.begin() + (y + 1) * c.width * 4))
                << "row " << y;
        }
    }
}

TEST(PixelRuns, AMostlyClearPictureTakesAFractionOfItsSizeAndAShortOneReadsClearPastItsEnd) {
    std::vector<int> values(256 * 64, 0);
    for (int x = 0; x < 256; ++x) values[size_t(30 * 256 + x)] = x;  // one row of a ramp
    const std::vector<uint8_t> px = Picture(values);
    const PixelRuns runs(px, 256, 64);
    // Unpacked it is 256 x 64 x 4 = 65536 bytes, so the limit is 6553; the ramp row alone is 1024.
    EXPECT_LT(runs.PackedBytes(), px.size() / 10);
    EXPECT_EQ(runs.Unpacked(), px);

    const std::vector<uint8_t> short_ = Picture({5, 5, 5});
    // Three pixels, 12 bytes, for a picture that needs 24: the second row has no data and must
    // come back as zeros.
    const PixelRuns cut(short_, 3, 2);
    std::vector<uint8_t> expected = short_;
    expected.resize(3 * 2 * 4, 0);
    EXPECT_EQ(cut.Unpacked(), expected);
}
