/*
 * Builds the colour spectrum pixel by pixel and the decals from one list of painter functions. The
 * spectrum and the decal textures are made on first use, kept in function-local statics and shared
 * by later callers. Textures and atlas sprites both walk the same design list and count from 1,
 * which keeps their numbers in step. Entry 0, the lack of a decal, is made apart from that list in
 * both.
 */
#include "assets/ui/PaintPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "assets/models/BikePaint.h"
#include "assets/ui/PixelCanvas.h"

namespace {
using engine::Color;
using engine::Vec2;

// Turns a hue from 0 to 1 into a pure colour with three clipped ramps. At 0 red is 1 and the
// others 0; at 1/6 red and green are both 1, giving yellow; at 1 it is red again, so the ends
// meet.
Color Hue(float h) {
    const float r = std::clamp(std::abs(h * 6 - 3) - 1, 0.0f, 1.0f);
    const float g = std::clamp(2 - std::abs(h * 6 - 2), 0.0f, 1.0f);
    const float b = std::clamp(2 - std::abs(h * 6 - 4), 0.0f, 1.0f);
    return {r, g, b, 1};
}

// The designs are written in literal coordinates for this size. Changing it without them would
// crop the pictures or leave part of them empty.
constexpr int kDecalW = 128, kDecalH = 64;

// One decal design painted on a clear picture.
using Painter = std::function<void(PixelCanvas&)>;

const Color kWhite{1, 1, 1, 1}, kBlack{0.05f, 0.05f, 0.06f, 1}, kOrange{0.98f, 0.5f, 0.08f, 1};
const Color kYellow{1, 0.85f, 0.1f, 1}, kRed{0.9f, 0.1f, 0.08f, 1}, kBlue{0.1f, 0.35f, 0.95f, 1};

// A design's place in the list is its decal number. Append new ones at the end: inserting one
// would shift the number of every design after it.
const std::vector<Painter>& Designs() {
    static const std::vector<Painter> designs = {
        // 1: racing stripes
        [](PixelCanvas& c) {
            c.FillRect({0, 14}, {128, 26}, kWhite);
            c.FillRect({0, 38}, {128, 50}, kWhite);
            // Leaves 2 clear pixels on either side, between 26 and 28 and between 36 and 38, where
            // the bike's paint shows.
            c.FillRect({0, 28}, {128, 36}, kRed);
        },
        // 2: flames
        [](PixelCanvas& c) {
            // Tongues start 10 apart but are 14 tall at the root, so each overlaps the one before.
            // The longest, 94 plus its 30 tip, ends at 124 of 128.
            for (int i = 0; i < 5; ++i) {
                const float y = 12.0f + 10.0f * static_cast<float>(i);
                const float len = 70.0f + 12.0f * static_cast<float>(i % 3);
                c.FillPolygon({{0, y - 7}, {len, y - 2}, {len + 30, y + 1}, {len, y + 4}, {0, y + 7}},
                              i % 2 ? kYellow : kOrange);
            }
        },
        // 3: a star in a ring
        [](PixelCanvas& c) {
            c.FillCircle({64, 32}, 29, kWhite);
            c.FillCircle({64, 32}, 24, kBlue);
            std::vector<Vec2> star;
            for (int i = 0; i < 10; ++i) {
                // Ten points 36 degrees apart, alternating between radius 20 and 8. With y running
                // down, starting at minus a quarter turn puts the first tip at the top, at (64,
                // 13).
                const float a = 3.14159f * static_cast<float>(i) / 5 - 1.5708f;
                const float r = i % 2 ? 8.0f : 20.0f;
                star.push_back({64 + r * std::cos(a), 33 + r * std::sin(a)});
            }
            c.FillPolygon(star, kWhite);
        },
        // 4: a lightning bolt
        [](PixelCanvas& c) {
            // Yellow, black, then yellow again, from largest to smallest; this order leaves the
            // black as an inner outline.
            c.FillPolygon({{20, 8}, {78, 8}, {62, 28}, {108, 28}, {40, 58}, {54, 36}, {12, 36}}, kYellow);
            c.FillPolygon({{24, 11}, {72, 11}, {56, 31}, {100, 31}, {46, 52}, {58, 33}, {18, 33}}, kBlack);
            c.FillPolygon({{28, 14}, {66, 14}, {50, 34}, {92, 34}, {52, 46}, {62, 30}, {24, 30}}, kYellow);
        },
        // 5: a chequered band
        [](PixelCanvas& c) {
            // Sixteen squares of 8 fill the whole width and four rows cover y 16 to 48. The parity
            // of x + y differs between neighbours, which alternates the colours.
            for (int x = 0; x < 16; ++x)
                for (int y = 0; y < 4; ++y)
                    c.FillRect({x * 8.0f, 16 + y * 8.0f}, {x * 8.0f + 8, 24 + y * 8.0f},
                               (x + y) % 2 ? kBlack : kWhite);
        },
        // 6: a number roundel
        [](PixelCanvas& c) {
            c.FillRoundedRect({30, 4}, {98, 60}, 10, kWhite);
            c.StrokeRoundedRect({33, 7}, {95, 57}, 8, 3, kBlack);
            // "7"
            c.Line({48, 16}, {80, 16}, 7, kBlack);
            // Shares the point (80, 16) with the bar above, where the round line ends join into a
            // smooth corner.
            c.Line({80, 16}, {60, 50}, 7, kBlack);
        },
        // 7: wings
        [](PixelCanvas& c) {
            // The sign mirrors each feather about x = 64. Lengths shrink from 52 to 25 down the
            // wing, and the longest tips reach x = 4 and 124.
            for (float side : {-1.0f, 1.0f})
                for (int i = 0; i < 4; ++i) {
                    const float y = 14.0f + 9.0f * static_cast<float>(i),
                                len = 52.0f - 9.0f * static_cast<float>(i);
                    c.FillPolygon({{64 + side * 8, y},
                                   {64 + side * (8 + len), y - 6},
                                   {64 + side * (4 + len), y + 4},
                                   {64 + side * 8, y + 7}},
                                  kWhite);
                }
            // Painted last, over the 16-pixel gap between the wings.
            c.FillCircle({64, 28}, 9, kRed);
        },
        // 8: a swoosh
        [](PixelCanvas& c) {
            for (int i = 0; i < 40; ++i) {
                // Dividing by 39 makes t reach exactly 1 on the last step. Steps are about 3
                // pixels apart and each dash is 4 long, so the stroke has no gaps while it
                // thickens from 4 to 12.
                const float t = static_cast<float>(i) / 39;
                c.Line({6 + 116 * t, 50 - 34 * t * t}, {6 + 116 * t + 4, 50 - 34 * t * t}, 4 + 8 * t,
                       i < 20 ? kBlue : kWhite);
            }
        },
    };
    return designs;
}

// Returns a copy of the image, since the canvas ends with the call.
engine::UiImage Painted(const Painter& paint) {
    PixelCanvas canvas(kDecalW, kDecalH);
    paint(canvas);
    return canvas.image();
}
}  // namespace

// Every caller gets the same image, and bike colours are read from it, so writing to its pixels
// would change paints everywhere.
const std::shared_ptr<engine::UiImage>& ColorSpectrumPicture() {
    static const std::shared_ptr<engine::UiImage> picture = [] {
        auto img = std::make_shared<engine::UiImage>(kSpectrumWidth, kSpectrumHeight);
        for (int y = 0; y < kSpectrumHeight; ++y) {
            // Row 0 is the top: white above, the pure hues across the middle, black below.
            const float t = (static_cast<float>(y) + 0.5f) / kSpectrumHeight;
            for (int x = 0; x < kSpectrumWidth; ++x) {
                // Sampled at the pixel's centre: column 0 is 0.5 / 256, not 0.
                const Color hue = Hue((static_cast<float>(x) + 0.5f) / kSpectrumWidth);
                Color c;
                if (t < 0.5f) {
                    const float k = t * 2;  // white to the hue
                    c = {1 + (hue.r - 1) * k, 1 + (hue.g - 1) * k, 1 + (hue.b - 1) * k, 1};
                } else {
                    // Starts at 1, where the upper half ends, so the halves meet at the pure hue.
                    // The bottom row still keeps about 9% of it, so the darkest paints carry a
                    // trace of colour.
                    const float k = 1 - (t - 0.5f) * 2 * 0.92f;  // the hue to near black
                    c = {hue.r * k, hue.g * k, hue.b * k, 1};
                }
                img->SetPixel(x, y, c);
            }
        }
        return img;
    }();
    return picture;
}

const std::vector<std::shared_ptr<engine::Texture>>& DecalPictures() {
    static const std::vector<std::shared_ptr<engine::Texture>> pictures = [] {
        // Entry 0 goes in first so that a list index equals the decal number.
        std::vector<std::shared_ptr<engine::Texture>> list{NoDecalPicture()};
        int n = 1;
        for (const Painter& design : Designs()) {
            const engine::UiImage img = Painted(design);
            auto t = engine::Texture::FromRgba(img.width(), img.height(), img.pixels().data());
            t->name = "dcl" + std::to_string(n++);
            // Some designs run to the picture's edge. With a repeating wrap, filtering there would
            // mix in colour from the opposite side.
            t->wrap = engine::TextureWrap::Clamp;
            list.push_back(std::move(t));
        }
        return list;
    }();
    return pictures;
}

void AddDecalSprites(engine::UiAtlas& atlas) {
    // "dcl0" stands for the whole set: once it is present, nothing more is added.
    if (atlas.Has("dcl0")) return;
    PixelCanvas none(kDecalW, kDecalH);
    none.StrokeCircle({64, 32}, 24, 5, {0.8f, 0.8f, 0.82f, 1});
    // The ends lie 17 across and 17 down from the centre, about 24 away, so the bar meets the
    // ring.
    none.Line({47, 49}, {81, 15}, 5, {0.8f, 0.8f, 0.82f, 1});
    atlas.Add("dcl0", none.image());
    int n = 1;
    for (const Painter& design : Designs()) atlas.Add("dcl" + std::to_string(n++), Painted(design));
}
