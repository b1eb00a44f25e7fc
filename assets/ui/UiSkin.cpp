/*
 * Fills one atlas by handing it to four painters in turn, and lists the sprite names by joining
 * the painters' own lists in the same order.
 */
#include "assets/ui/UiSkin.h"

#include "assets/ui/SkinPictures.h"
#include "assets/ui/SkinPins.h"
#include "assets/ui/SkinRidePictures.h"
#include "assets/ui/SkinShapes.h"
#include "engine/ui/UiAtlas.h"

void UiSkin::Build(engine::UiAtlas& atlas) {
    SkinShapes::AddTo(atlas);
    SkinPictures::AddTo(atlas);
    SkinPins::AddTo(atlas);
    SkinRidePictures::AddTo(atlas);
}

engine::UiAtlas& UiSkin::Prepare() {
    static engine::UiAtlas atlas(1024);
    // The static's initialiser is what runs Build once; the comma discards its void result and
    // yields true. The atlas must be declared first, since Build paints into it.
    static const bool built = (Build(atlas), true);
    (void)built;
    return atlas;
}

engine::UiAtlas& UiSkin::Install() {
    engine::UiAtlas& atlas = Prepare();
    engine::UiAtlas::SetCurrent(&atlas);
    return atlas;
}

void UiSkin::AddBikePicture(engine::UiAtlas& atlas, const std::string& name, engine::Color body) {
    SkinPictures::AddBike(atlas, name, body);
}

std::vector<std::string> UiSkin::SpriteNames() {
    std::vector<std::string> names = SkinShapes::Names();
    for (auto& n : SkinPictures::Names()) names.push_back(n);
    for (auto& n : SkinPins::Names()) names.push_back(n);
    for (auto& n : SkinRidePictures::Names()) names.push_back(n);
    return names;
}
