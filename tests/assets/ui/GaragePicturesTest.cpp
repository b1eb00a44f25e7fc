// The bikes' pictures in the menu: each thumbnail and icon wears the paint its bike wears on its
// stand (the spectrum's colour at the bike's saved paint position), and a bike whose paint
// changes (a cloud restore here; a bought colour in PaintSession) is drawn again in it while the
// other bikes' pictures and the atlas's page stay as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets/ui/GaragePictures.h"
#include "assets/ui/UiSkin.h"
#include "core/MotorManager.h"
#include "engine/ui/UiAtlas.h"
#include "garage/MenuGarageManager.h"
#include "garage/MenuMotorPainter.h"
#include "garage/MenuThumbnailManager.h"
#include "menu/MenuSessionFixture.h"

namespace {
bool Near(engine::Color a, engine::Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Pixels of the named picture within 2/255 of the colour (the paint's fills; edges blend).
int PixelsIn(const std::string& name, engine::Color paint) {
    const engine::UiAtlas& atlas = UiSkin::Install();
    const engine::AtlasSprite* s = atlas.Find(name);
    if (!s) return -1;
    int n = 0;
    for (int y = s->y; y < s->y + s->height; ++y)
        for (int x = s->x; x < s->x + s->width; ++x)
            n += Near(atlas.image().GetPixel(x, y), paint, 2.0f / 255);
    return n;
}

class GaragePicturesInTheMenu : public MenuSession {};
}  // namespace

TEST_F(GaragePicturesInTheMenu, EachPictureWearsItsBikesPaintAndFollowsARepaint) {
    StartGame();
    const MotorProperties* selected = MotorManager::GetSelectedMotor();
    MenuGarageManager* garage = MenuGarageManager::Find();
    ASSERT_TRUE(selected && garage && garage->activeMotorPainter);
    // The stand shows the paint the pictures are drawn in.
    EXPECT_TRUE(Near(garage->activeMotorPainter->GetColor(), GaragePictures::PaintOf(*selected), 1e-4f));
    // One bike of each family, the first and the last.
    for (int index : {0, 4, 7, 13, 19, 25}) {
        const MotorProperties* bike = MotorManager::GetMotorBySelectionIndex(index);
        ASSERT_NE(bike, nullptr);
        SCOPED_TRACE(bike->nickName);
        const engine::Color paint = GaragePictures::PaintOf(*bike);
        EXPECT_GT(PixelsIn(bike->thumbnailName, paint), 150);
        EXPECT_GT(PixelsIn(bike->iconName, paint), 30);
    }

    // A restore brings bike 2 back in a pure blue: its pictures are drawn again in it, bike 1's stay.
    MotorProperties* second = MotorManager::GetMotorBySelectionIndex(1);
    const MotorProperties* first = MotorManager::GetMotorBySelectionIndex(0);
    const int firstBefore = PixelsIn(first->thumbnailName, GaragePictures::PaintOf(*first));
    const int pageHeight = UiSkin::Install().image().height();
    second->selectedColorThumbPosition = {40, 0, 0};
    const engine::Color blue = GaragePictures::PaintOf(*second);
    ASSERT_GT(blue.b, blue.r + 0.5f);
    MenuThumbnailManager::Find()->RefreshAllThumbnails();
    EXPECT_GT(PixelsIn(second->thumbnailName, blue), 150);
    EXPECT_GT(PixelsIn(second->iconName, blue), 30);
    EXPECT_EQ(PixelsIn(first->thumbnailName, GaragePictures::PaintOf(*first)), firstBefore);
    EXPECT_EQ(UiSkin::Install().image().height(), pageHeight);
}
