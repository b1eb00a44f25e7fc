/*
 * Draws the interface's basic shapes (panels, buttons, bars, icons, pedals) and adds each to the
 * atlas with its border. Pieces() lists name, size, border and painter for every sprite; AddTo
 * paints them one by one on the calling thread, and Names lists the same entries without painting.
 * Most shapes are white so that a tint can colour them, and dark details are laid over them in
 * translucent black, which stays darker than its surroundings under a tint. Coordinates are
 * absolute pixels in each piece's own canvas, with y growing downwards.
 */
#include "assets/ui/SkinShapes.h"

#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>

#include "assets/ui/PixelCanvas.h"
#include "assets/ui/SkinPalette.h"
#include "engine/ui/UiAtlas.h"

using engine::Color;
using engine::SpriteBorder;
using engine::Vec2;

namespace {

constexpr Color kW = SkinPalette::kWhite;

// The border goes to the atlas together with the image. It has to suit the painted corners, so a
// change of corner radius in a painter calls for a look at the border as well.
struct Piece {
    const char* name;
    int width, height;
    SpriteBorder border;
    std::function<void(PixelCanvas&)> paint;
};

// Alternates outer and inner corners, starting straight up. Five points give ten corners 36
// degrees apart; zero points give an empty list.
std::vector<Vec2> Star(Vec2 c, float outer, float inner, int points = 5) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = glm::pi<float>() * (static_cast<float>(i) / points) - glm::half_pi<float>();
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back(c + r * Vec2(std::cos(a), std::sin(a)));
    }
    return v;
}

// Two strokes that meet at the tip. Spread is half the opening, measured at back: tip {18, 32},
// back {42, 32} and spread 18 give strokes from {42, 14} and {42, 50}. Tip and back must differ,
// or there is no direction to normalise.
void Chevron(PixelCanvas& c, Vec2 tip, Vec2 back, float spread, float width, Color colour = kW) {
    const Vec2 dir = glm::normalize(tip - back);
    const Vec2 side{-dir.y, dir.x};
    c.Line(back + side * spread, tip, width, colour);
    c.Line(back - side * spread, tip, width, colour);
}

// Eight thick strokes form the teeth and a ring joins them, leaving the centre open. The teeth
// start at half the radius, inside the ring's middle line at 0.62, so no gap can show between
// them: for radius 26 they run from 13 to 27.3.
void Gear(PixelCanvas& c, Vec2 centre, float radius) {
    for (int i = 0; i < 8; ++i) {
        const float a = glm::two_pi<float>() * i / 8;
        const Vec2 d{std::cos(a), std::sin(a)};
        c.Line(centre + d * (radius * 0.5f), centre + d * (radius * 1.05f), radius * 0.36f, kW);
    }
    c.StrokeCircle(centre, radius * 0.62f, radius * 0.34f, kW);
}

// Makes a new list on each call, in the order in which AddTo fills the atlas. Within a painter,
// later shapes lie on top of earlier ones.
std::vector<Piece> Pieces() {
    return {
        // clang-format off
        {"white", 8, 8, {}, [](PixelCanvas& c) { c.FillRect({0, 0}, {8, 8}, kW); }},
        {"dimmer", 8, 8, {}, [](PixelCanvas& c) { c.FillRect({0, 0}, {8, 8}, kW); }},
        {"panel", 64, 64, {22, 22, 22, 22},
         // clang-format on
         [](PixelCanvas& c) {
             // A grey slab with a white one 2 pixels further in. The radius shrinks by the same 2
             // pixels, from 18 to 16, so the grey rim keeps its width round the corners. The
             // corners end 19 pixels in, within the border of 22.
             c.FillRoundedRect({1, 1}, {63, 63}, 18, {0.86f, 0.87f, 0.9f, 1});
             c.FillRoundedRect({3, 3}, {61, 61}, 16, kW);
         }},
        {"panel_dark",
         64,
         64,
         {22, 22, 22, 22},
         [](PixelCanvas& c) {
             c.FillRoundedRect({1, 1}, {63, 63}, 18, {0.35f, 0.37f, 0.42f, 0.9f});
             c.FillRoundedRect({3, 3}, {61, 61}, 16, {0.08f, 0.09f, 0.11f, 0.9f});
         }},
        {"panel_outline",
         64,
         64,
         {22, 22, 22, 22},
         [](PixelCanvas& c) {
             c.StrokeRoundedRect({2, 2}, {62, 62}, 16, 4, kW);
         }},
        {"button",
         64,
         64,
         {20, 20, 20, 20},
         [](PixelCanvas& c) {
             // The shadow has the size of the face but sits 4 pixels lower, so it shows only along
             // the bottom. The corner curve ends at 18 pixels from the left and right, within the
             // border of 20.
             c.FillRoundedRect({2, 5}, {62, 63}, 16, SkinPalette::kShadow);
             c.FillRoundedRectGradient({2, 1}, {62, 59}, 16, kW, {0.8f, 0.8f, 0.82f, 1});
             c.FillRoundedRect({8, 5}, {56, 18}, 7, {1, 1, 1, 0.5f});
         }},
        {"button_round",
         96,
         96,
         {},
         [](PixelCanvas& c) {
             c.FillCircle({48, 51}, 44, SkinPalette::kShadow);
             // The disc is filled through FillShape to get a vertical gradient: (y - 4) / 88 is 0
             // at the disc's top, y 4, and about 0.98 at its bottom, y 90.
             c.FillShape(
                 {4, 4}, {92, 92}, [](Vec2 p) { return glm::length(p - Vec2(48, 47)) - 43; },
                 [](Vec2 p) {
                     return engine::Lerp(kW, {0.8f, 0.8f, 0.82f, 1}, (p.y - 4) / 88);
                 });
         }},
        {"bar_bg",
         64,
         24,
         {12, 0, 12, 0},
         [](PixelCanvas& c) {
             // A radius of half the height makes the ends fully round, and the border of 12 equals
             // that radius, so it takes in the whole curve.
             c.FillRoundedRect({0, 0}, {64, 24}, 12, {0.06f, 0.07f, 0.08f, 0.75f});
         }},
        {"bar_fill",
         64,
         24,
         {},
         [](PixelCanvas& c) {
             // Leaves 2 pixels free above and below in a canvas as high as the bar's background.
             c.FillRoundedRectGradient({0, 2}, {64, 22}, 4, kW, {0.78f, 0.78f, 0.8f, 1});
         }},
        // clang-format off
        {"glow", 128, 128, {}, [](PixelCanvas& c) { c.Glow({64, 64}, 63, kW); }},
        {"circle", 64, 64, {}, [](PixelCanvas& c) { c.FillCircle({32, 32}, 31, kW); }},
        // A cover with a round hole through it (the tutorials' spotlight).
        {"spotlight", 128, 128, {},
         [](PixelCanvas& c) {
             // The circle's distance is turned round, so everything outside it counts as inside
             // the shape. The centre gives 58 and stays clear, while a corner gives about -32.5
             // and is painted.
             c.FillShape({0, 0}, {128, 128}, [](Vec2 p) { return 58 - glm::length(p - Vec2(64, 64)); },
                         [](Vec2) { return kW; });
         }},
        {"ring", 64, 64, {}, [](PixelCanvas& c) { c.StrokeCircle({32, 32}, 28, 6, kW); }},
        {"line", 16, 4, {}, [](PixelCanvas& c) { c.FillRect({0, 0}, {16, 4}, kW); }},
        {"separator", 4, 64, {}, [](PixelCanvas& c) { c.FillRoundedRect({0, 0}, {4, 64}, 2, {1, 1, 1, 0.6f}); }},
        {"thumbnail_frame", 64, 64, {20, 20, 20, 20},
         // clang-format on
         [](PixelCanvas& c) {
             c.FillRoundedRect({1, 1}, {63, 63}, 14, {0.1f, 0.11f, 0.13f, 0.8f});
             c.StrokeRoundedRect({1, 1}, {63, 63}, 14, 3, kW);
         }},
        {"checkbox",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.FillRoundedRect({4, 4}, {60, 60}, 12, {0, 0, 0, 0.35f});
             c.StrokeRoundedRect({4, 4}, {60, 60}, 12, 5, kW);
         }},
        {"checkmark",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             // Both strokes share the point {27, 46}, which closes the corner of the tick.
             c.Line({14, 33}, {27, 46}, 9, kW);
             c.Line({27, 46}, {51, 18}, 9, kW);
         }},
        {"tick",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.Line({12, 34}, {26, 48}, 10, kW);
             c.Line({26, 48}, {53, 16}, 10, kW);
         }},
        {"close",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.Line({16, 16}, {48, 48}, 9, kW);
             c.Line({48, 16}, {16, 48}, 9, kW);
         }},
        {"star",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             // The centre is 2 pixels below the middle because a five-pointed star reaches 30 up
             // but only about 24.3 down. It spans y 4 to 58.3, which looks centred.
             c.FillPolygon(Star({32, 34}, 30, 13), kW);
         }},
        {"lock",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             // The upper half circle ends at x 19 and 45, and the two legs below carry it down to
             // y 32, just inside the body that starts at y 30.
             c.StrokeArc({32, 26}, 13, 7, 180, 360, kW);
             c.Line({19, 26}, {19, 32}, 7, kW);
             c.Line({45, 26}, {45, 32}, 7, kW);
             c.FillRoundedRect({12, 30}, {52, 58}, 6, kW);
             c.FillCircle({32, 42}, 4, {0, 0, 0, 0.6f});
         }},
        // clang-format off
        {"arrow_left", 64, 64, {}, [](PixelCanvas& c) { Chevron(c, {18, 32}, {42, 32}, 18, 10); }},
        {"arrow_right", 64, 64, {}, [](PixelCanvas& c) { Chevron(c, {46, 32}, {22, 32}, 18, 10); }},
        {"arrow_up", 64, 64, {}, [](PixelCanvas& c) { Chevron(c, {32, 18}, {32, 42}, 18, 10); }},
        {"arrow_down", 64, 64, {}, [](PixelCanvas& c) { Chevron(c, {32, 46}, {32, 22}, 18, 10); }},
        {"back", 64, 64, {},
         // clang-format on
         [](PixelCanvas& c) {
             Chevron(c, {12, 32}, {30, 32}, 14, 9);
             // The shaft starts 2 pixels behind the chevron's tip, so its end does not blunt the
             // point.
             c.Line({14, 32}, {52, 32}, 9, kW);
         }},
        {"pause",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.FillRoundedRect({16, 12}, {27, 52}, 3, kW);
             c.FillRoundedRect({37, 12}, {48, 52}, 3, kW);
         }},
        {"play",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.FillPolygon({{20, 12}, {52, 32}, {20, 52}}, kW);
         }},
        {"home",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.FillPolygon({{32, 8}, {58, 32}, {6, 32}}, kW);
             c.FillRect({14, 30}, {50, 56}, kW);
             c.FillRect({27, 40}, {37, 56}, {0, 0, 0, 0.55f});
         }},
        {"restart",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             // The arc covers 290 degrees and leaves the gap at the top. Its start, at -60
             // degrees, is near {41.5, 17.5}, which lies inside the arrowhead painted next, so the
             // two join.
             c.StrokeArc({32, 34}, 19, 7, -60, 230, kW);
             c.FillPolygon({{42, 6}, {56, 22}, {36, 24}}, kW);
         }},
        {"settings",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             Gear(c, {32, 32}, 26);
         }},
        {"info",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.StrokeCircle({32, 32}, 27, 5, kW);
             c.FillCircle({32, 19}, 4.5f, kW);
             c.FillRoundedRect({28, 27}, {36, 49}, 2, kW);
         }},
        {"leaderboard",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             // The three bars share the base at y 56 and differ only in their tops, with the
             // middle one highest.
             c.FillRect({8, 34}, {22, 56}, kW);
             c.FillRect({25, 14}, {39, 56}, kW);
             c.FillRect({42, 26}, {56, 56}, kW);
         }},
        {"music",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.FillCircle({20, 48}, 9, kW);
             c.FillCircle({46, 42}, 9, kW);
             // Each stem stands 7 pixels right of its note's centre, within the radius of 9, so it
             // grows out of the head.
             c.Line({27, 48}, {27, 14}, 5, kW);
             c.Line({53, 42}, {53, 8}, 5, kW);
             c.Line({27, 14}, {53, 8}, 8, kW);
         }},
        {"sound",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.FillPolygon({{8, 24}, {20, 24}, {34, 10}, {34, 54}, {20, 40}, {8, 40}}, kW);
             // Both arcs are centred on the middle of the speaker's wide edge and span the same
             // 100 degrees, so they read as waves leaving it.
             c.StrokeArc({34, 32}, 12, 4, -50, 50, kW);
             c.StrokeArc({34, 32}, 22, 4, -50, 50, kW);
         }},
        {"store",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.Line({6, 12}, {14, 12}, 5, kW);
             c.FillPolygon({{14, 16}, {58, 16}, {52, 40}, {20, 40}}, kW);
             c.FillCircle({24, 50}, 5, kW);
             c.FillCircle({48, 50}, 5, kW);
         }},
        {"share",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.Line({18, 32}, {46, 16}, 5, kW);
             c.Line({18, 32}, {46, 48}, 5, kW);
             c.FillCircle({18, 32}, 9, kW);
             c.FillCircle({46, 16}, 9, kW);
             c.FillCircle({46, 48}, 9, kW);
         }},
        {"gift",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.FillRect({10, 26}, {54, 56}, kW);
             c.FillRect({6, 18}, {58, 28}, kW);
             c.FillRect({29, 18}, {35, 56}, {0, 0, 0, 0.45f});
             c.StrokeCircle({24, 14}, 6, 4, kW);
             c.StrokeCircle({40, 14}, 6, 4, kW);
         }},
        {"profile",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.FillCircle({32, 20}, 12, kW);
             c.FillRoundedRect({10, 36}, {54, 60}, 14, kW);
         }},
        {"cloud",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.FillCircle({22, 36}, 12, kW);
             c.FillCircle({36, 28}, 16, kW);
             c.FillCircle({48, 38}, 10, kW);
             // The rectangle fills the gaps under the discs and gives a flat base at y 48, the
             // lowest point of both outer discs.
             c.FillRect({22, 36}, {48, 48}, kW);
         }},
        {"cash",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             // This icon and the gold one below carry their own colours instead of white.
             c.FillRoundedRect({4, 16}, {60, 48}, 5, SkinPalette::kCashGreen);
             c.StrokeRoundedRect({8, 20}, {56, 44}, 3, 2, SkinPalette::kCashDark);
             c.FillCircle({32, 32}, 8, SkinPalette::kCashDark);
         }},
        {"gold",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.FillCircle({32, 32}, 28, SkinPalette::kGoldDark);
             // The face is 4 pixels smaller and 1 pixel higher than the dark disc, so the rim is 3
             // pixels at the top and 5 at the bottom.
             c.FillCircle({32, 31}, 24, SkinPalette::kGold);
             c.FillPolygon(Star({32, 32}, 13, 6), SkinPalette::kGoldDark);
         }},
        {"pin_bg",
         128,
         128,
         {},
         [](PixelCanvas& c) {
             c.Glow({64, 64}, 62, {1, 1, 1, 0.9f});
             // Twelve wedges, 30 degrees apart and 0.2 radians (about 11.5 degrees) wide, fan out
             // from the centre. They are as long as the glow's radius of 62, and the glow shows
             // between them.
             for (int i = 0; i < 12; ++i) {
                 const float a = glm::two_pi<float>() * i / 12;
                 c.FillPolygon({{64, 64},
                                {64 + 62 * std::cos(a - 0.1f), 64 + 62 * std::sin(a - 0.1f)},
                                {64 + 62 * std::cos(a + 0.1f), 64 + 62 * std::sin(a + 0.1f)}},
                               {1, 1, 1, 0.45f});
             }
         }},
        {"pedal_throttle",
         96,
         128,
         {},
         [](PixelCanvas& c) {
             // Each chevron has its tip 18 pixels above its back, so it points up the pedal.
             c.FillRoundedRect({4, 4}, {92, 124}, 20, {1, 1, 1, 0.85f});
             // Dark chevrons pointing forward, so the pedal reads as "go" under any tint.
             for (float y : {34.0f, 60.0f, 86.0f}) Chevron(c, {48, y}, {48, y + 18}, 22, 9, {0, 0, 0, 0.5f});
         }},
        {"pedal_brake",
         96,
         128,
         {},
         [](PixelCanvas& c) {
             c.FillRoundedRect({4, 4}, {92, 124}, 20, {1, 1, 1, 0.85f});
             for (float y : {36.0f, 56.0f, 76.0f, 96.0f}) c.Line({22, y}, {74, y}, 7, {0, 0, 0, 0.5f});
         }},
        {"steer_left",
         96,
         96,
         {},
         [](PixelCanvas& c) {
             c.FillCircle({48, 48}, 46, {1, 1, 1, 0.85f});
             // The triangle's centre of mass is at about x 47.3, close to the disc's centre at 48,
             // so it looks balanced. The right-hand button mirrors it about x 48.
             c.FillPolygon({{22, 48}, {60, 24}, {60, 72}}, {0, 0, 0, 0.55f});
         }},
        {"steer_right",
         96,
         96,
         {},
         [](PixelCanvas& c) {
             c.FillCircle({48, 48}, 46, {1, 1, 1, 0.85f});
             c.FillPolygon({{74, 48}, {36, 24}, {36, 72}}, {0, 0, 0, 0.55f});
         }},
        {"gear_up",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.StrokeCircle({32, 32}, 27, 5, kW);
             // The shaft starts 2 pixels below the chevron's tip to keep the point sharp. The
             // gear_down picture uses the same figures mirrored about y 32: the tip at 20 becomes
             // 44.
             Chevron(c, {32, 20}, {32, 38}, 13, 7);
             c.Line({32, 22}, {32, 46}, 7, kW);
         }},
        {"gear_down",
         64,
         64,
         {},
         [](PixelCanvas& c) {
             c.StrokeCircle({32, 32}, 27, 5, kW);
             Chevron(c, {32, 44}, {32, 26}, 13, 7);
             c.Line({32, 18}, {32, 42}, 7, kW);
         }},
    };
}

}  // namespace

// The list is a temporary that the loop keeps alive to its end. Each piece gets a fresh canvas of
// its own size, so nothing carries over from one sprite to the next.
void SkinShapes::AddTo(engine::UiAtlas& atlas) {
    for (const Piece& piece : Pieces()) {
        PixelCanvas canvas(piece.width, piece.height);
        piece.paint(canvas);
        atlas.Add(piece.name, canvas.image(), piece.border);
    }
}

// Copies the names into strings in atlas order; the painters are built with the list but not
// called.
std::vector<std::string> SkinShapes::Names() {
    std::vector<std::string> names;
    for (const Piece& piece : Pieces()) names.emplace_back(piece.name);
    return names;
}
