#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/UiAtlas.h"

namespace {

using engine::AtlasSprite;
using engine::UiAtlas;

// A picture of one colour, so a sprite's pixels in the page show whether a neighbour wrote over it.
std::vector<uint8_t> Filled(int w, int h, uint8_t shade) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, shade);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return rgba;
}

bool PageHolds(const UiAtlas& atlas, const AtlasSprite& s, uint8_t shade) {
    const auto& px = atlas.image().pixels();
    for (int y = s.y; y < s.y + s.height; ++y)
        for (int x = s.x; x < s.x + s.width; ++x)
            if (px[(static_cast<size_t>(y) * atlas.image().width() + x) * 4] != shade) return false;
    return true;
}

}  // namespace

TEST(UiAtlas, SpritesOfEverySizeGetCellsOfTheirOwnInsideThePage) {
    struct Case {
        const char* name;
        int width, height;
    };
    // Wide and flat, tall and thin, large, and many small ones: the page grows downwards.
    const Case cases[] = {{"bar", 200, 12},  {"pole", 10, 180},  {"panel", 240, 200}, {"icon0", 32, 32},
                          {"icon1", 32, 32}, {"icon2", 48, 24},  {"icon3", 24, 48},   {"dot", 1, 1},
                          {"full", 252, 4},  {"frame", 120, 90}, {"strip", 250, 30},  {"chip", 17, 9}};
    UiAtlas atlas(256);
    uint8_t shade = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rgba = Filled(c.width, c.height, shade);
        ASSERT_TRUE(atlas.Add(c.name, c.width, c.height, rgba.data()));
        shade += 20;
    }
    shade = 10;
    int lowest = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AtlasSprite* s = atlas.Find(c.name);
        ASSERT_NE(s, nullptr);
        lowest = std::max(lowest, s->y + s->height);
        EXPECT_EQ(s->width, c.width);
        EXPECT_EQ(s->height, c.height);
        EXPECT_GE(s->x, 0);
        EXPECT_GE(s->y, 0);
        EXPECT_LE(s->x + s->width, atlas.image().width());
        EXPECT_LE(s->y + s->height, atlas.image().height());
        EXPECT_TRUE(PageHolds(atlas, *s, shade)) << "overwritten by a neighbour";
        shade += 20;
    }
    // The page grew a band of 64 rows at a time, not by doubling: less than a band (and the
    // cell's padding) lies unused below the lowest sprite.
    EXPECT_EQ(atlas.image().height() % 64, 0);
    EXPECT_LT(atlas.image().height(), lowest + 2 + 64);
}

TEST(UiAtlas, ASpriteWiderThanThePageIsRefusedAndTheRestStay) {
    UiAtlas atlas(128);
    const auto small = Filled(20, 20, 90);
    ASSERT_TRUE(atlas.Add("small", 20, 20, small.data()));
    const auto wide = Filled(126, 8, 200);  // with its padding it no longer fits
    EXPECT_FALSE(atlas.Add("wide", 126, 8, wide.data()));
    EXPECT_FALSE(atlas.Has("wide"));
    EXPECT_TRUE(PageHolds(atlas, *atlas.Find("small"), 90));
    const auto fits = Filled(124, 8, 150);
    EXPECT_TRUE(atlas.Add("fits", 124, 8, fits.data()));
}

// A picture drawn again under its name (a bike repainted) replaces the old one: at the same size
// in the same cell, so repainting again and again leaves the page as it was; at another size in
// a new cell. Its neighbours keep their pixels either way.
TEST(UiAtlas, APictureAddedAgainReplacesItsOwnCellWhenItKeepsItsSize) {
    UiAtlas atlas(256);
    const auto first = Filled(100, 60, 40), neighbour = Filled(100, 60, 70);
    ASSERT_TRUE(atlas.Add("bike", 100, 60, first.data()));
    ASSERT_TRUE(atlas.Add("other", 100, 60, neighbour.data()));
    const AtlasSprite before = *atlas.Find("bike");
    const int pageHeight = atlas.image().height();
    const uint64_t serial = atlas.serial();
    for (uint8_t shade : {90, 120, 150, 180, 210, 240}) {
        SCOPED_TRACE(static_cast<int>(shade));
        const auto again = Filled(100, 60, shade);
        ASSERT_TRUE(atlas.Add("bike", 100, 60, again.data()));
        const AtlasSprite* now = atlas.Find("bike");
        EXPECT_EQ(now->x, before.x);
        EXPECT_EQ(now->y, before.y);
        EXPECT_TRUE(PageHolds(atlas, *now, shade));
        EXPECT_TRUE(PageHolds(atlas, *atlas.Find("other"), 70));
    }
    EXPECT_EQ(atlas.image().height(), pageHeight);
    EXPECT_GT(atlas.serial(), serial);
    const auto bigger = Filled(120, 60, 30);
    ASSERT_TRUE(atlas.Add("bike", 120, 60, bigger.data()));
    EXPECT_EQ(atlas.Find("bike")->width, 120);
    EXPECT_TRUE(PageHolds(atlas, *atlas.Find("bike"), 30));
    EXPECT_TRUE(PageHolds(atlas, *atlas.Find("other"), 70));
}

TEST(UiAtlas, ThePageSaysWhichCellAPictureWasPaintedInAndNothingOutsideItChanges) {
    // The renderer uploads only the parts the page names: a pixel changed outside them would stay
    // as it was on screen.
    struct Case {
        const char* what;
        std::string name;
        int width, height;
        bool wholePage;
    } cases[] = {
        {"repainted at its size", "bike", 100, 60, false},
        {"a new picture where the page has room", "icon", 20, 20, false},
        {"a picture painted again at a new size", "icon", 16, 16, false},
        {"a new picture below the page's end, which grows it", "tall", 200, 300, true},
    };
    UiAtlas atlas(256);
    const auto bike = Filled(100, 60, 40), other = Filled(100, 60, 70);
    ASSERT_TRUE(atlas.Add("bike", 100, 60, bike.data()));
    ASSERT_TRUE(atlas.Add("other", 100, 60, other.data()));
    uint8_t shade = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> before = atlas.image().pixels();
        const int beforeHeight = atlas.image().height();
        const uint64_t seen = atlas.image().version();
        const auto picture = Filled(c.width, c.height, shade += 20);
        ASSERT_TRUE(atlas.Add(c.name, c.width, c.height, picture.data()));
        const auto changed = atlas.image().ChangedSince(seen);
        ASSERT_EQ(changed.has_value(), !c.wholePage);
        EXPECT_EQ(atlas.image().height() != beforeHeight, c.wholePage);
        const AtlasSprite& s = *atlas.Find(c.name);
        EXPECT_TRUE(PageHolds(atlas, s, shade));
        if (c.wholePage) continue;
        ASSERT_EQ(changed->size(), 1u);
        const engine::PixelRect cell = changed->front();
        EXPECT_EQ(cell, (engine::PixelRect{s.x - 1, s.y - 1, s.width + 2, s.height + 2}));
        const auto& now = atlas.image().pixels();
        for (size_t i = 0; i < now.size(); ++i) {
            const int x = int(i / 4) % atlas.image().width(), y = int(i / 4) / atlas.image().width();
            const bool inside =
                x >= cell.x && x < cell.x + cell.width && y >= cell.y && y < cell.y + cell.height;
            if (!inside && now[i] != before[i]) {
                ADD_FAILURE() << "pixel " << x << "," << y << " changed outside the named cell";
                break;
            }
        }
    }
}
