/*
 * Checks that the UI skin paints a usable sprite for the names the game asks for, and that an
 * unknown name falls back to a logged placeholder. Most tests reach the shared atlas through the
 * fixture, which installs it and then clears the current atlas again. Tests that watch the log
 * swap in a sink writing to a local list and must put the old sink back before that list goes
 * away. Pictures are judged by counting opaque pixels, so a sprite that exists but was left blank
 * still fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/ui/UiSkin.h"
#include "engine/core/Log.h"
#include "engine/ui/UiAtlas.h"

using engine::AtlasSprite;
using engine::UiAtlas;

namespace {

// The names the game's data and screens ask the skin for.
const std::vector<std::string> kNamesTheGameUses = {
    // message box rewards
    "PILE OF CASH", "BAG OF CASH", "TRUCK OF CASH", "SACK OF CASH", "VAULT OF CASH", "PILE OF GOLD",
    "BAG OF GOLD", "SACK OF GOLD", "CHEST OF GOLD", "MINE OF GOLD", "KEY",
    // feature and selection pictures
    "endless", "oneway", "twoway", "timeTrial", "relax", "horn2", "wheelie", "look", "highway", "desert",
    "city", "winter", "noon", "evening", "night",
    // career pins by mission state
    "LockedEasy", "LockedNormal", "LockedHard", "Completed", "CompletedWithStar", "ReadyEasy", "ReadyNormal",
    "ReadyHard",
    // language badge and decal previews
    "Chinese", "dcl0", "dcl1", "dcl9"};

// Counts within the sprite's own rectangle, right and bottom edges excluded, so neighbours in the
// atlas do not add to it. A pixel at half alpha or less counts as empty.
int OpaquePixels(const UiAtlas& atlas, const AtlasSprite& s) {
    int n = 0;
    for (int y = s.y; y < s.y + s.height; ++y)
        for (int x = s.x; x < s.x + s.width; ++x) n += atlas.image().GetPixel(x, y).a > 0.5f;
    return n;
}

struct UiSkinTest : ::testing::Test {
    // Install also makes the atlas current; clearing that at once keeps the setting from leaking
    // into whatever runs next. The returned reference stays usable.
    static UiAtlas& Skin() {
        UiAtlas& atlas = UiSkin::Install();
        UiAtlas::SetCurrent(nullptr);
        return atlas;
    }
};

TEST_F(UiSkinTest, EveryNameTheGameUsesResolvesToAPaintedSprite) {
    std::vector<std::string> lines;
    auto old = engine::Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    for (const std::string& name : kNamesTheGameUses) {
        const AtlasSprite* s = Skin().Find(name);
        ASSERT_NE(s, nullptr) << name;
        // Asks for more than a twentieth of the area: a 64 x 64 sprite needs at least 205 opaque
        // pixels.
        EXPECT_GT(OpaquePixels(Skin(), *s), s->width * s->height / 20) << name << " is nearly empty";
        EXPECT_EQ(&Skin().Resolve(name), s);
    }
    for (const std::string& name : UiSkin::SpriteNames()) EXPECT_TRUE(Skin().Has(name)) << name;
    engine::Log::SetSink(old);
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(UiSkinTest, SlicedPiecesCarryTheirBorder) {
    for (const char* name : {"panel", "panel_dark", "button"}) {
        const AtlasSprite* s = Skin().Find(name);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->border.left, 0) << name;
        // The two borders together must leave a middle strip, as that is the part a sliced sprite
        // stretches.
        EXPECT_LT(s->border.left + s->border.right, s->width) << name;
    }
}

TEST_F(UiSkinTest, AnUnknownNameShowsThePlaceholderAndLogsIt) {
    std::vector<std::string> lines;
    auto old = engine::Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    const AtlasSprite& s = Skin().Resolve("bike_999_thumb");
    // Restored before the assertions, so a failing one cannot return with the sink still pointing
    // at the local list.
    engine::Log::SetSink(old);
    EXPECT_EQ(&s, &Skin().placeholder());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("bike_999_thumb"), std::string::npos);
}

TEST_F(UiSkinTest, BikePicturesAreAddedUnderTheRostersNames) {
    // A separate atlas, so the picture added here does not end up in the shared skin.
    UiAtlas atlas(512);
    UiSkin::AddBikePicture(atlas, "thumb_bike_1", {0.9f, 0.1f, 0.1f, 1});
    const AtlasSprite* s = atlas.Find("thumb_bike_1");
    ASSERT_NE(s, nullptr);
    EXPECT_GT(OpaquePixels(atlas, *s), 500);
}

TEST_F(UiSkinTest, InstallMakesTheSkinCurrent) {
    UiAtlas& installed = UiSkin::Install();
    EXPECT_EQ(&UiAtlas::Current(), &installed);
    EXPECT_TRUE(UiAtlas::Current().Has("KEY"));
    UiAtlas::SetCurrent(nullptr);
}

}  // namespace
