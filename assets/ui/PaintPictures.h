// The garage's paint and decal pictures, painted in code: the colour spectrum the paint picker
// reads (hue across, from white at the top through the pure colours to black at the bottom; its
// pixels stay readable), and the decal pictures: entry 0 is "no decal" (clear on the bike), the
// others are designs with clear backgrounds for the bike's four decal places. The preview sprites
// "dcl0", "dcl1" ... show the same numbering in the UI atlas ("dcl0" a crossed-out circle).
#pragma once
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiImage.h"

inline constexpr int kSpectrumWidth = 256, kSpectrumHeight = 128;
// The paint picker's spectrum as the garage shows it, in canvas units: a bike's saved paint is a
// thumb position on it.
inline constexpr float kPaintPickerWidth = kSpectrumWidth - 16, kPaintPickerHeight = kSpectrumHeight - 8;

const std::shared_ptr<engine::UiImage>& ColorSpectrumPicture();
// The decal pictures in list order (entry 0 the clear "no decal" picture).
const std::vector<std::shared_ptr<engine::Texture>>& DecalPictures();
// Adds "dcl0" .. "dclN" to the atlas (once).
void AddDecalSprites(engine::UiAtlas& atlas);
