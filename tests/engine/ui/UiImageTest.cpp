// Copies of a picture share its pixels until one is written: a write must never show through
// in a copy or in pixels a reader kept (the renderer's texture of the atlas page).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/UiImage.h"

using engine::Color;
using engine::UiImage;

TEST(UiImage, AWriteLeavesCopiesAndKeptPixelsAsTheyWere) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Write {
        const char* label;
        std::function<void(UiImage&)> write;
    };
    const Write writes[] = {
        {"SetPixel", [&](UiImage& i) { i.SetPixel(1, 1, blue); }},
        {"through pixels()", [](UiImage& i) { i.pixels()[(1 * 4 + 1) * 4 + 2] = 255; }},
        {"Resize", [](UiImage& i) { i.Resize(2, 2); }},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.label);
        UiImage picture(4, 4);
        picture.SetPixel(1, 1, red);
        const UiImage copy = picture;
        const auto kept = picture.SharedPixels();
        const uint64_t before = picture.version();
        w.write(picture);
        picture.Touch();
        EXPECT_GT(picture.version(), before);
        EXPECT_EQ(copy.GetPixel(1, 1), red) << "the copy";
        EXPECT_EQ(copy.width(), 4);
        ASSERT_EQ(kept->size(), 4u * 4u * 4u) << "the kept pixels";
        EXPECT_EQ((*kept)[(1 * 4 + 1) * 4 + 0], 255);
        EXPECT_EQ((*kept)[(1 * 4 + 1) * 4 + 2], 0);
        EXPECT_NE(picture.pixels(), copy.pixels()) << "the picture itself changed";
    }
    // Writing a copy leaves the original alone the same way.
    UiImage original(2, 2);
    UiImage copy = original;
    copy.SetPixel(0, 0, red);
    EXPECT_EQ(original.GetPixel(0, 0), Color(0, 0, 0, 0));
}

// Packing changes how the pixels are kept, never the picture: reads, copies and writes after it
// see what they would have, and a picture still shared (or runs of another size) stays unpacked.
TEST(UiImage, APackedPictureReadsAndWritesAsItDid) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    UiImage picture(4, 3);
    picture.SetPixel(1, 1, red);
    const std::vector<uint8_t> before = picture.pixels();
    const uint64_t version = picture.version();
    const auto runs = std::make_shared<const engine::PixelRuns>(before, 4, 3);

    {
        const auto kept = picture.SharedPixels();
        picture.KeepPacked(runs);
        EXPECT_FALSE(picture.packed()) << "a reader still shares the pixels";
    }
    picture.KeepPacked(std::make_shared<const engine::PixelRuns>(before, 3, 4));
    EXPECT_FALSE(picture.packed()) << "runs of another size";
    picture.KeepPacked(runs);
    ASSERT_TRUE(picture.packed());
    EXPECT_EQ(picture.version(), version);

    const UiImage copy = picture;
    EXPECT_EQ(picture.GetPixel(1, 1), red);
    EXPECT_EQ(picture.pixels(), before);
    EXPECT_FALSE(picture.packed()) << "a read unpacks";
    picture.KeepPacked(runs);
    picture.SetPixel(2, 2, blue);
    EXPECT_EQ(picture.GetPixel(1, 1), red);
    EXPECT_EQ(picture.GetPixel(2, 2), blue);
    const std::vector<engine::PixelRect> written{{2, 2, 1, 1}};
    EXPECT_EQ(picture.ChangedSince(version), written);
    EXPECT_EQ(copy.pixels(), before) << "the copy made while packed";
    picture.KeepPacked(std::make_shared<const engine::PixelRuns>(picture.pixels(), 4, 3));
    ASSERT_TRUE(picture.packed());
    picture.Resize(5, 3);
    EXPECT_EQ(picture.GetPixel(1, 1), red) << "a packed picture keeps its pixels when it grows";
    EXPECT_EQ(picture.GetPixel(2, 2), blue);
}
