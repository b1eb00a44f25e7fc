/*
 * Paints a small table of pictures, each on a canvas of its own size, and adds them to the atlas
 * one after another on the calling thread. Most are plain white; the gamepad's details and the
 * boost badges bring their own colours. Pictures() is the single source for both AddTo and Names,
 * so a new entry there shows up in both.
 */
#include "assets/ui/SkinRidePictures.h"

#include <functional>

#include "assets/ui/PixelCanvas.h"
#include "engine/ui/UiAtlas.h"

using engine::Color;
using engine::Vec2;

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kShade{1, 1, 1, 0.35f};

// Each entry states its own canvas size, and its painter uses absolute pixels within it, so size
// and drawing must be changed together.
struct Picture {
    std::string name;
    int width, height;
    std::function<void(PixelCanvas&)> paint;
};

// A badge with a multiplier written in bars: one bar per step.
void BoostBadge(PixelCanvas& c, int bars, Color fill) {
    c.FillRoundedRect({4, 4}, {92, 60}, 14, fill);
    c.Line({18, 32}, {34, 32}, 6, kWhite);  // the "x"
    c.Line({26, 24}, {26, 40}, 6, kWhite);
    // Bars are 8 wide and start every 14 pixels. Three of them end at x 80, inside the badge's
    // edge at 92; a fourth would end at 94 and stick out.
    for (int i = 0; i < bars; ++i) c.FillRoundedRect({44.0f + i * 14, 16}, {52.0f + i * 14, 48}, 3, kWhite);
}

std::vector<Picture> Pictures() {
    return {
        // A phone tipped to one side with a curved arrow: steer by tilting.
        {"tilt", 128, 96,
         [](PixelCanvas& c) {
             c.StrokeRoundedRect({34, 22}, {94, 74}, 10, 6, kWhite);
             c.FillCircle({86, 48}, 4, kWhite);
             // The two arcs mirror each other about 270 degrees, which is straight up, and leave a
             // gap of 40 degrees between them.
             c.StrokeArc({64, 48}, 44, 5, 200, 250, kWhite);
             c.StrokeArc({64, 48}, 44, 5, 290, 340, kWhite);
         }},
        // A handlebar seen from the rider: the bar, two grips and the stem.
        {"handlebar", 192, 96,
         [](PixelCanvas& c) {
             c.Line({24, 40}, {168, 40}, 10, kWhite);
             c.FillRoundedRect({6, 30}, {40, 52}, 8, kWhite);
             c.FillRoundedRect({152, 30}, {186, 52}, 8, kWhite);
             c.Line({96, 40}, {96, 84}, 12, kWhite);
             c.FillCircle({96, 40}, 12, kWhite);
         }},
        {"gamepad", 128, 96,
         [](PixelCanvas& c) {
             c.FillRoundedRect({12, 24}, {116, 76}, 24, kWhite);
             // The buttons are not cut out of the pad but painted over it in an opaque dark
             // colour, so they must come after the body.
             const Color hole{0.1f, 0.12f, 0.16f, 1};
             c.FillRect({30, 46}, {50, 54}, hole);
             c.FillRect({36, 40}, {44, 60}, hole);
             c.FillCircle({88, 42}, 5, hole);
             c.FillCircle({98, 54}, 5, hole);
         }},
        {"gear_up", 64, 64,
         [](PixelCanvas& c) {
             c.StrokeCircle({32, 32}, 28, 4, kWhite);
             // The arrow's head ends at y 36 and its shaft starts at 34; the overlap avoids a
             // seam. The next picture mirrors this about y 32.
             c.FillPolygon({{32, 12}, {50, 36}, {14, 36}}, kWhite);
             c.FillRect({26, 34}, {38, 52}, kWhite);
         }},
        {"gear_down", 64, 64,
         [](PixelCanvas& c) {
             c.StrokeCircle({32, 32}, 28, 4, kWhite);
             c.FillPolygon({{32, 52}, {50, 28}, {14, 28}}, kWhite);
             c.FillRect({26, 12}, {38, 30}, kWhite);
         }},
        // The mission track, a checkpoint flag, the chequered finish line and the bike's marker.
        {"mission_track", 128, 16,
         [](PixelCanvas& c) {
             c.FillRoundedRect({0, 4}, {128, 12}, 4, kWhite);
         }},
        {"mission_checkpoint", 32, 48,
         [](PixelCanvas& c) {
             c.Line({8, 4}, {8, 46}, 3, kWhite);
             c.FillPolygon({{9, 4}, {30, 12}, {9, 20}}, kWhite);
         }},
        {"mission_finish", 32, 48,
         [](PixelCanvas& c) {
             // Four by six cells of 8 pixels fill the 32 by 48 canvas exactly.
             for (int y = 0; y < 6; ++y)
                 for (int x = 0; x < 4; ++x)
                     if ((x + y) % 2 == 0)
                         c.FillRect({static_cast<float>(x * 8), static_cast<float>(y * 8)},
                                    {static_cast<float>(x * 8 + 8), static_cast<float>(y * 8 + 8)}, kWhite);
             c.StrokeRoundedRect({0, 0}, {32, 48}, 2, 2, kWhite);
         }},
        // clang-format off
        {"boost_one", 96, 64, [](PixelCanvas& c) { BoostBadge(c, 1, {0.2f, 0.75f, 0.1f, 1}); }},
        {"boost_two", 96, 64, [](PixelCanvas& c) { BoostBadge(c, 2, {0.15f, 0.6f, 0.05f, 1}); }},
        {"boost_wheelie", 96, 64, [](PixelCanvas& c) { BoostBadge(c, 3, {0.85f, 0.35f, 0.85f, 1}); }},
        // clang-format on
    };
}

}  // namespace

// Works through the table in order, with a fresh canvas for each picture. If a painter throws, the
// pictures before it are already in the atlas.
void SkinRidePictures::AddTo(engine::UiAtlas& atlas) {
    for (const Picture& picture : Pictures()) {
        PixelCanvas canvas(picture.width, picture.height);
        picture.paint(canvas);
        atlas.Add(picture.name, canvas.image());
    }
}

std::vector<std::string> SkinRidePictures::Names() {
    std::vector<std::string> names;
    for (const Picture& picture : Pictures()) names.push_back(picture.name);
    return names;
}
