/*
 * Paints a fixed table of square pictures from simple shapes and puts them into a UI atlas under
 * their names. Pictures() pairs each name with a paint function, and the small helpers above it
 * draw the motifs that several entries share. AddTo gives each entry its own canvas, lets a few
 * threads take entries from one atomic counter, waits for them, and then adds the images in table
 * order from the calling thread. Names reads the same table without painting, so it lists the same
 * names in the same order. AddBike stands apart from the table and paints one bike in a colour the
 * caller chooses.
 */
#include "assets/ui/SkinPictures.h"

#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <mutex>
#include <thread>
#include <vector>

#include "assets/ui/PixelCanvas.h"
#include "assets/ui/SkinPalette.h"
#include "engine/ui/UiAtlas.h"

using engine::Color;
using engine::Vec2;
using P = SkinPalette;

namespace {

// Side of each canvas in pixels. The painters use absolute coordinates made for this size (frames
// run from 4 to 124), so changing it alone would not scale the drawings.
constexpr int kSize = 128;
// Threads that paint the pictures: the skin is painted while the window opens, beside the main thread.
constexpr unsigned kPaintingThreads = 3;

// One table entry. The paint function may run on a helper thread at the same time as others, so it
// must draw only on the canvas it is handed and must not change shared state.
struct Picture {
    std::string name;
    std::function<void(PixelCanvas&)> paint;
};

// Scales the three colour channels and leaves alpha alone, so a translucent colour stays as
// translucent as it was. With the default factor a channel of 0.5 becomes 0.35.
Color Darker(Color c, float k = 0.7f) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Returns ten corners, 36 degrees apart, alternating between the outer and inner radius. The angle
// starts at -90 degrees, which points up because y grows downwards: the first corner is c + (0,
// -outer).
std::vector<Vec2> Star(Vec2 c, float outer, float inner) {
    std::vector<Vec2> v;
    for (int i = 0; i < 10; ++i) {
        const float a = glm::pi<float>() * (static_cast<float>(i) / 5) - glm::half_pi<float>();
        v.push_back(c + (i % 2 == 0 ? outer : inner) * Vec2(std::cos(a), std::sin(a)));
    }
    return v;
}

// The disc's radius follows the bill's height (26 high gives 6.5), but the inner border is inset
// by a fixed 4 pixels, so a bill has to be clearly more than 8 pixels high and wide.
void Bill(PixelCanvas& c, Vec2 min, Vec2 max) {
    c.FillRoundedRect(min, max, 4, P::kCashGreen);
    c.StrokeRoundedRect(min + Vec2(4), max - Vec2(4), 2, 2, P::kCashDark);
    c.FillCircle((min + max) * 0.5f, (max.y - min.y) * 0.25f, P::kCashDark);
}

// The dark disc is the rim. The face is smaller and shifted up, so more rim shows below than
// above: with r = 17 about 1 pixel at the top and 5 at the bottom, which gives the coin its
// thickness.
void Coin(PixelCanvas& c, Vec2 at, float r) {
    c.FillCircle(at, r, P::kGoldDark);
    c.FillCircle(at - Vec2(0, r * 0.12f), r * 0.82f, P::kGold);
    c.FillCircle(at - Vec2(r * 0.3f, r * 0.42f), r * 0.18f, {1, 1, 0.85f, 0.8f});
}

// The neck rises to 1.35 r above the centre, so the caller must leave room there: centre y 82 with
// r = 36 puts the top at 33.4.
void Sack(PixelCanvas& c, Vec2 centre, float r) {
    c.FillCircle(centre, r, P::kSack);
    c.FillPolygon({centre + Vec2(-r * 0.35f, -r * 0.8f), centre + Vec2(r * 0.35f, -r * 0.8f),
                   centre + Vec2(r * 0.55f, -r * 1.35f), centre + Vec2(-r * 0.55f, -r * 1.35f)},
                  P::kSack);
    c.Line(centre + Vec2(-r * 0.4f, -r * 0.85f), centre + Vec2(r * 0.4f, -r * 0.85f), r * 0.16f,
           P::kSackDark);
    // A faint highlight, painted last to lie over the body. Its far edge is about 0.82 r from the
    // centre, so it never spills outside the sack.
    c.FillCircle(centre + Vec2(r * 0.25f, r * 0.1f), r * 0.55f, {1, 1, 1, 0.12f});
}

void Road(PixelCanvas& c, Color sky, Color ground) {
    c.FillRoundedRectGradient({4, 4}, {124, 124}, 16, sky, engine::Lerp(sky, P::kWhite, 0.3f));
    // The distance is that of the whole rounded frame, while the bounds begin at y 64. The ground
    // therefore fills only the lower half and still follows the rounded bottom corners.
    c.FillShape(
        {4, 64}, {124, 124},
        [](Vec2 p) {
            return PixelCanvas::RoundedRectDistance(p, {4, 4}, {124, 124}, 16);
        },
        [&](Vec2) { return ground; });
    // Perspective comes from the trapezoid: 16 pixels wide at y 60 and 108 wide at y 124. It
    // starts 4 pixels above the ground's edge, so no ground shows beyond its far end.
    c.FillPolygon({{56, 60}, {72, 60}, {118, 124}, {10, 124}}, P::kRoad);
}

// The two points must differ, because normalising a zero vector gives no usable direction. The
// shaft stops 10 pixels short of the tip and the head starts 18 pixels back, so they overlap by 8
// and the shaft's blunt end stays under the head.
void Arrow(PixelCanvas& c, Vec2 from, Vec2 to, Color colour) {
    const Vec2 d = glm::normalize(to - from), s{-d.y, d.x};
    c.Line(from, to - d * 10.0f, 8, colour);
    c.FillPolygon({to, to - d * 18.0f + s * 12.0f, to - d * 18.0f - s * 12.0f}, colour);
}

// Rays run from 1.3 r to 1.75 r, leaving a gap round the disc. A sun with rays needs that much
// room: r = 22 at the centre of the canvas reaches 38.5 pixels out.
void Sun(PixelCanvas& c, Vec2 at, float r, Color colour, bool rays) {
    if (rays)
        for (int i = 0; i < 12; ++i) {
            const float a = glm::two_pi<float>() * i / 12;
            const Vec2 d{std::cos(a), std::sin(a)};
            c.Line(at + d * (r * 1.3f), at + d * (r * 1.75f), r * 0.22f, colour);
        }
    c.FillCircle(at, r, colour);
}

// Backdrop with a 4 pixel margin. Painters call it before anything else, since it would cover
// whatever was already drawn there.
void Frame(PixelCanvas& c, Color top, Color bottom) {
    c.FillRoundedRectGradient({4, 4}, {124, 124}, 16, top, bottom);
}

// Everything hangs off the two wheel hubs, so the frame, seat and handlebars tilt with the front
// wheel while the rear wheel stays put. A lift of 0 gives a level bike.
void BikeShape(PixelCanvas& c, Color body, float lift) {
    // lift > 0 raises the front wheel (a wheelie), in pixels.
    const Vec2 rear{34, 92}, front{96, 92 - lift};
    for (const Vec2& w : {rear, front}) {
        c.StrokeCircle(w, 17, 7, P::kInk);
        c.FillCircle(w, 5, P::kSteel);
    }
    // The seat rises by only about a third of the lift because it sits near the rear wheel, while
    // the bars rise in full with the front hub. With a lift of 26 the seat is at {52, 52.9} and
    // the bars at {86, 30}; with 0 they are at {52, 62} and {86, 56}.
    const Vec2 seat = rear + Vec2(18, -30 - lift * 0.35f), bars = front + Vec2(-10, -36);
    c.FillPolygon({rear + Vec2(4, -6), seat, bars + Vec2(2, 8), front + Vec2(-6, -6),
                   rear + Vec2(36, -4 - lift * 0.5f)},
                  body);
    c.Line(front, bars, 6, P::kSteel);
    c.Line(bars, bars + Vec2(-12, -4), 6, P::kInk);
    c.FillRoundedRect(seat + Vec2(-20, -6), seat + Vec2(6, 2), 3, P::kInk);
}

// Builds a fresh table on each call. The order of entries is the order in which AddTo fills the
// atlas, and inside a painter later shapes cover earlier ones, so neither order is arbitrary.
std::vector<Picture> Pictures() {
    std::vector<Picture> all = {
        // Message box rewards.
        {"PILE OF CASH",
         [](PixelCanvas& c) {
             // Each bill lies 16 pixels higher and is 3 pixels narrower on both sides. The first
             // spans y 78 to 104 and the last y 30 to 56; being 26 high, each covers the top 10
             // pixels of the one before.
             for (int i = 0; i < 4; ++i)
                 Bill(c, {18.0f + i * 3, 78.0f - i * 16}, {110.0f - i * 3, 104.0f - i * 16});
         }},
        {"BAG OF CASH",
         [](PixelCanvas& c) {
             Sack(c, {64, 82}, 36);
             Bill(c, {38, 70}, {90, 96});
         }},
        {"TRUCK OF CASH",
         [](PixelCanvas& c) {
             // The lowest bill ends at y 56, exactly where the truck's box begins, so the stack
             // seems to stand on it.
             for (int i = 0; i < 3; ++i)
                 Bill(c, {14.0f + i * 4, 38.0f - i * 9}, {78.0f - i * 4, 56.0f - i * 9});
             c.FillRoundedRect({8, 56}, {84, 96}, 6, P::kSteel);
             c.FillRoundedRect({84, 66}, {120, 96}, 8, P::kBlue);
             c.FillRoundedRect({92, 70}, {112, 82}, 3, P::kSky);
             for (float x : {28.0f, 70.0f, 104.0f}) {
                 c.FillCircle({x, 100}, 12, P::kInk);
                 c.FillCircle({x, 100}, 5, P::kSteel);
             }
         }},
        {"SACK OF CASH",
         [](PixelCanvas& c) {
             // The bills go first so that the sack's neck and body hide their lower parts and they
             // seem to stick out of it.
             Bill(c, {30, 22}, {66, 48});
             Bill(c, {58, 18}, {98, 44});
             Sack(c, {64, 84}, 40);
         }},
        {"VAULT OF CASH",
         [](PixelCanvas& c) {
             c.FillRoundedRect({14, 12}, {114, 112}, 10, P::kDarkGrey);
             c.FillRoundedRect({22, 20}, {106, 104}, 6, P::kSteel);
             c.StrokeCircle({64, 56}, 22, 6, P::kDarkGrey);
             for (int i = 0; i < 4; ++i) {
                 // Spokes a quarter turn apart, turned by 0.4 radians (about 23 degrees) so that
                 // the wheel does not look like an upright cross.
                 const float a = glm::half_pi<float>() * i + 0.4f;
                 c.Line({64, 56}, Vec2(64, 56) + 18.0f * Vec2(std::cos(a), std::sin(a)), 5, P::kDarkGrey);
             }
             Bill(c, {26, 88}, {78, 114});
             Bill(c, {52, 94}, {104, 120});
         }},
        {"PILE OF GOLD",
         [](PixelCanvas& c) {
             // Rows of three, two and one. Neighbours in a row are 30 pixels apart with a radius
             // of 17, so they overlap slightly, and the upper rows are painted over the lower
             // ones.
             const Vec2 coins[] = {{34, 100}, {64, 100}, {94, 100}, {49, 76}, {79, 76}, {64, 52}};
             for (const Vec2& at : coins) Coin(c, at, 17);
         }},
        {"BAG OF GOLD",
         [](PixelCanvas& c) {
             Sack(c, {60, 80}, 36);
             Coin(c, {98, 100}, 14);
             Coin(c, {84, 110}, 11);
         }},
        {"SACK OF GOLD",
         [](PixelCanvas& c) {
             Sack(c, {64, 78}, 40);
             for (const Vec2& at : {Vec2{30, 108}, Vec2{52, 114}, Vec2{78, 112}, Vec2{100, 106}})
                 Coin(c, at, 12);
         }},
        {"CHEST OF GOLD",
         [](PixelCanvas& c) {
             // Coins before the chest: its front starts at y 52 and hides the bottoms of the coins
             // that reach that far, so they seem to lie inside.
             for (const Vec2& at : {Vec2{40, 46}, Vec2{64, 40}, Vec2{88, 46}, Vec2{52, 34}, Vec2{76, 32}})
                 Coin(c, at, 13);
             c.FillRoundedRect({14, 52}, {114, 112}, 8, P::kWood);
             c.FillRect({14, 64}, {114, 72}, P::kGoldDark);
             c.FillRect({58, 60}, {70, 80}, P::kGold);
             c.StrokeRoundedRect({14, 52}, {114, 112}, 8, 4, Darker(P::kWood));
         }},
        {"MINE OF GOLD",
         [](PixelCanvas& c) {
             c.Line({4, 112}, {124, 112}, 4, P::kWood);
             // The nuggets are painted before the cart, whose body from y 62 down hides their
             // lower parts.
             for (const Vec2& at :
                  {Vec2{38, 52}, Vec2{58, 44}, Vec2{80, 50}, Vec2{96, 58}, Vec2{48, 62}, Vec2{70, 60}})
                 c.FillPolygon({at + Vec2(-11, 6), at + Vec2(-4, -10), at + Vec2(9, -6), at + Vec2(11, 7)},
                               P::kGold);
             c.FillPolygon({{14, 62}, {114, 62}, {100, 100}, {28, 100}}, P::kDarkGrey);
             c.Line({14, 62}, {114, 62}, 5, P::kSteel);
             for (float x : {40.0f, 88.0f}) {
                 c.FillCircle({x, 104}, 9, P::kInk);
                 c.FillCircle({x, 104}, 3, P::kSteel);
             }
         }},
        {"KEY",
         [](PixelCanvas& c) {
             c.StrokeCircle({40, 64}, 20, 11, P::kGold);
             c.Line({58, 64}, {116, 64}, 12, P::kGold);
             c.Line({100, 64}, {100, 84}, 10, P::kGold);
             c.Line({86, 64}, {86, 80}, 10, P::kGold);
             // Painted last, since this thin rim crosses the shaft at x 66 and would otherwise be
             // covered there.
             c.StrokeCircle({40, 64}, 26, 2, P::kGoldDark);
         }},

        // Game modes and road kinds.
        {"career",
         [](PixelCanvas& c) {
             Frame(c, P::kBlue, Darker(P::kBlue));
             c.Line({40, 24}, {40, 108}, 6, P::kWhite);
             c.FillPolygon({{43, 24}, {100, 36}, {43, 56}}, P::kRed);
         }},
        {"endless",
         [](PixelCanvas& c) {
             Frame(c, P::kOrange, Darker(P::kOrange));
             // The two centres are 40 pixels apart and both radii are 20, so the rings meet at
             // {64, 64} and read as a figure eight.
             c.StrokeCircle({44, 64}, 20, 10, P::kWhite);
             c.StrokeCircle({84, 64}, 20, 10, P::kWhite);
         }},
        {"timeTrial",
         [](PixelCanvas& c) {
             Frame(c, P::kRed, Darker(P::kRed));
             c.FillRoundedRect({56, 16}, {72, 28}, 3, P::kWhite);
             c.StrokeCircle({64, 70}, 36, 9, P::kWhite);
             c.Line({64, 70}, {64, 46}, 7, P::kWhite);
             c.Line({64, 70}, {80, 78}, 7, P::kWhite);
         }},
        {"relax",
         [](PixelCanvas& c) {
             Frame(c, P::kCashGreen, Darker(P::kCashGreen));
             c.FillRoundedRect({30, 54}, {86, 104}, 12, P::kWhite);
             c.StrokeCircle({90, 74}, 12, 7, P::kWhite);
             for (float x : {44.0f, 58.0f, 72.0f}) c.StrokeArc({x, 38}, 8, 4, 90, 270, P::kWhite);
         }},
        {"oneway",
         [](PixelCanvas& c) {
             Road(c, P::kSky, P::kCashGreen);
             Arrow(c, {64, 118}, {64, 64}, P::kWhite);
         }},
        {"twoway",
         [](PixelCanvas& c) {
             Road(c, P::kSky, P::kCashGreen);
             // The arrows run in opposite senses: this one ends at the far end of the road, the
             // next one ends near the viewer.
             Arrow(c, {46, 118}, {54, 66}, P::kWhite);
             Arrow(c, {76, 66}, {84, 118}, P::kSun);
         }},

        // Ride features.
        {"horn2",
         [](PixelCanvas& c) {
             Frame(c, P::kBlue, Darker(P::kBlue));
             c.FillPolygon({{22, 52}, {44, 52}, {80, 26}, {80, 102}, {44, 76}, {22, 76}}, P::kWhite);
             c.StrokeArc({80, 64}, 16, 6, -55, 55, P::kWhite);
             c.StrokeArc({80, 64}, 30, 6, -55, 55, P::kWhite);
         }},
        {"wheelie",
         [](PixelCanvas& c) {
             Frame(c, {1, 0.345f, 1, 1}, {0.6f, 0.2f, 0.6f, 1});
             BikeShape(c, P::kWhite, 26);
         }},
        {"look",
         [](PixelCanvas& c) {
             Frame(c, P::kDarkGrey, P::kInk);
             // Taking the larger of two circle distances keeps only their overlap. Circles of
             // radius 70 centred at y 110 and y 18 leave a lens from y 40 to y 88 in the middle,
             // which is the eye's outline.
             c.FillShape(
                 {12, 34}, {116, 94},
                 [](Vec2 p) {
                     return std::max(glm::length(p - Vec2(64, 110)) - 70, glm::length(p - Vec2(64, 18)) - 70);
                 },
                 [](Vec2) { return P::kWhite; });
             c.FillCircle({64, 64}, 20, P::kBlue);
             c.FillCircle({64, 64}, 9, P::kInk);
         }},

        // Locations and times of day.
        {"highway",
         [](PixelCanvas& c) {
             Road(c, P::kSky, P::kCashGreen);
             for (float y : {72.0f, 90.0f, 110.0f})
                 c.Line({64, y}, {64, y + 8 + (y - 72) * 0.1f}, 3 + (y - 72) * 0.08f, P::kWhite);
         }},
        {"desert",
         [](PixelCanvas& c) {
             Frame(c, {0.98f, 0.7f, 0.35f, 1}, {1, 0.88f, 0.6f, 1});
             Sun(c, {92, 38}, 14, P::kSun, false);
             // The inner min joins two large circles into dunes with tops at y 70 and y 80, and
             // the outer max cuts them to the rounded frame so that no sand leaves its corners.
             c.FillShape(
                 {4, 60}, {124, 124},
                 [](Vec2 p) {
                     return std::max(
                         std::min(glm::length(p - Vec2(30, 150)) - 80, glm::length(p - Vec2(110, 170)) - 90),
                         PixelCanvas::RoundedRectDistance(p, {4, 4}, {124, 124}, 16));
                 },
                 [](Vec2) { return P::kSand; });
             c.FillRoundedRect({34, 52}, {44, 100}, 5, P::kCashDark);
             c.FillRoundedRect({24, 62}, {32, 80}, 4, P::kCashDark);
             c.Line({28, 78}, {38, 78}, 6, P::kCashDark);
         }},
        {"city",
         [](PixelCanvas& c) {
             Frame(c, {0.35f, 0.45f, 0.65f, 1}, {0.6f, 0.7f, 0.85f, 1});
             // Each row is left edge, top edge and width. Some blocks overlap, and the later one
             // covers the earlier one's windows.
             const float blocks[][3] = {
                 {12, 50, 32}, {34, 30, 26}, {60, 58, 24}, {84, 38, 30}, {104, 66, 18}};
             for (const auto& b : blocks) {
                 c.FillRect({b[0], b[1]}, {b[0] + b[2], 124}, P::kDarkGrey);
                 // Windows are 5 wide and 6 high, and the loop limits keep them inside the walls.
                 // The first block starts its columns at 17, 26 and 35, the last ending at 40 with
                 // the wall at 44, and its five rows start at y 56 to 104.
                 for (float y = b[1] + 6; y < 112; y += 12)
                     for (float x = b[0] + 5; x < b[0] + b[2] - 6; x += 9)
                         c.FillRect({x, y}, {x + 5, y + 6}, P::kSun);
             }
         }},
        {"winter",
         [](PixelCanvas& c) {
             Frame(c, {0.6f, 0.78f, 0.95f, 1}, {0.85f, 0.92f, 1, 1});
             c.FillPolygon({{8, 116}, {56, 40}, {104, 116}}, P::kSteel);
             // The cap's outer corners at y 64 lie on the mountain's slopes, which pass x 40.8 and
             // 71.2 there. Moving the peak means moving these points too.
             c.FillPolygon({{41, 64}, {56, 40}, {71, 64}, {56, 58}}, P::kSnow);
             for (int i = 0; i < 3; ++i) {
                 // Half a turn is enough, because each stroke runs both ways from the centre:
                 // three strokes 60 degrees apart make six arms.
                 const float a = glm::pi<float>() * i / 3;
                 const Vec2 d{std::cos(a), std::sin(a)}, at{94, 38};
                 c.Line(at - d * 16.0f, at + d * 16.0f, 4, P::kWhite);
             }
         }},
        {"noon",
         [](PixelCanvas& c) {
             Frame(c, P::kSky, engine::Lerp(P::kSky, P::kWhite, 0.4f));
             Sun(c, {64, 64}, 22, P::kSun, true);
         }},
        {"evening",
         [](PixelCanvas& c) {
             Frame(c, {0.95f, 0.45f, 0.25f, 1}, {1, 0.8f, 0.45f, 1});
             Sun(c, {64, 86}, 26, {1, 0.6f, 0.2f, 1}, false);
             // The ground starts at y 86, the height of the sun's centre, and is painted after it,
             // so exactly the lower half of the sun is hidden.
             c.FillShape(
                 {4, 86}, {124, 124},
                 [](Vec2 p) {
                     return PixelCanvas::RoundedRectDistance(p, {4, 4}, {124, 124}, 16);
                 },
                 [](Vec2) {
                     return Color{0.35f, 0.2f, 0.3f, 1};
                 });
         }},
        {"night",
         [](PixelCanvas& c) {
             Frame(c, P::kNight, {0.18f, 0.2f, 0.4f, 1});
             // A crescent: inside the first circle and outside the second. At {78, 54}, the second
             // circle's centre, the max is 24 and nothing is painted; at {40, 64} both terms are
             // negative (-8 and about -15), so the point belongs to the moon.
             c.FillShape(
                 {30, 30}, {100, 100},
                 [](Vec2 p) {
                     return std::max(glm::length(p - Vec2(62, 64)) - 30, 24 - glm::length(p - Vec2(78, 54)));
                 },
                 [](Vec2) { return P::kSnow; });
             for (const Vec2& at : {Vec2{28, 30}, Vec2{100, 28}, Vec2{96, 96}, Vec2{34, 100}})
                 c.FillPolygon(Star(at, 6, 2.5f), P::kSun);
         }},

        // The language badge (this edition speaks Chinese).
        {"Chinese",
         [](PixelCanvas& c) {
             c.FillRoundedRect({8, 24}, {120, 104}, 12, P::kRed);
             c.FillPolygon(Star({36, 52}, 16, 6.5f), P::kSun);
             for (const Vec2& at : {Vec2{62, 36}, Vec2{70, 50}, Vec2{70, 66}, Vec2{62, 80}})
                 c.FillPolygon(Star(at, 5, 2), P::kSun);
         }},
    };

    // Decal previews: "dcl0" is "no decal", the others a pattern each.
    all.push_back({"dcl0", [](PixelCanvas& c) {
                       c.StrokeCircle({64, 64}, 40, 10, P::kGrey);
                       c.Line({36, 92}, {92, 36}, 10, P::kGrey);
                   }});
    // Read with i - 1 for i from 1 to 9, without a range check, so the number of colours and the
    // loop's limit have to change together.
    const Color decalColours[] = {P::kRed,   P::kOrange, P::kSun,           P::kCashGreen, P::kBlue,
                                  P::kWhite, P::kInk,    {1, 0.345f, 1, 1}, P::kGold};
    for (int i = 1; i < 10; ++i) {
        const Color col = decalColours[i - 1];
        // Both i and col are captured by value, because the painter runs long after this loop and
        // its variables are gone.
        all.push_back(
            {"dcl" + std::to_string(i), [i, col](PixelCanvas& c) {
                 c.FillRoundedRect({8, 8}, {120, 120}, 14, {0, 0, 0, 0.35f});
                 // Five patterns serve nine decals, so 6 to 9 repeat the patterns of 1 to 4 in
                 // other colours. Decal 7, for example, gives 7 % 5 = 2, flames, in the seventh
                 // colour.
                 switch (i % 5) {
                     case 1:  // racing stripes
                         c.FillRect({40, 12}, {54, 116}, col);
                         c.FillRect({74, 12}, {88, 116}, col);
                         break;
                     case 2:  // flames
                         // Each tongue sits 22 pixels higher and its tip 12 pixels further left:
                         // the tips are at {108, 84}, {96, 62} and {84, 40}.
                         for (int k = 0; k < 3; ++k)
                             c.FillPolygon({{20.0f, 96.0f - k * 22},
                                            {108.0f - k * 12, 84.0f - k * 22},
                                            {60.0f, 108.0f - k * 22}},
                                           col);
                         break;
                     case 3:
                         c.FillPolygon(Star({64, 66}, 46, 19), col);
                         break;
                     case 4:  // lightning
                         c.FillPolygon({{72, 12}, {36, 70}, {60, 70}, {48, 116}, {92, 52}, {66, 52}}, col);
                         break;
                     default:  // checker
                         // Cells of 24 pixels from 16 to 112. Only those with an even x + y are
                         // filled, 8 of 16, and the backing shows through the rest.
                         for (int y = 0; y < 4; ++y)
                             for (int x = 0; x < 4; ++x)
                                 if ((x + y) % 2 == 0)
                                     c.FillRect({16.0f + x * 24, 16.0f + y * 24},
                                                {40.0f + x * 24, 40.0f + y * 24}, col);
                 }
             }});
    }
    return all;
}

}  // namespace

// The atlas is touched only by the calling thread, and only after all painting has succeeded: if a
// painter throws, the exception reaches the caller before a single picture is added.
void SkinPictures::AddTo(engine::UiAtlas& atlas) {
    // Most of the skin's painting, and the logo waits for the skin: the pictures are painted on a
    // few threads at once, then added in their order, which fixes where each lands in the page.
    const std::vector<Picture> pictures = Pictures();
    // All canvases exist before the first thread starts and the vector is not resized afterwards,
    // so the threads can write to different elements without a lock.
    std::vector<PixelCanvas> canvases;
    canvases.reserve(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) canvases.emplace_back(kSize, kSize);
    // Hands out picture indices. The atomic increment gives each index to one thread only, and a
    // quick thread simply takes more of them.
    std::atomic<size_t> next{0};
    // Written under the mutex while threads run and read without it once they have joined. If
    // several painters fail, the last one stored is reported.
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto paint = [&] {
        try {
            // An index at or past the end stops the thread. A painter that throws also ends its
            // own thread's loop, while the others carry on with the remaining pictures.
            for (size_t i = next++; i < pictures.size(); i = next++) pictures[i].paint(canvases[i]);
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            failure = std::current_exception();
        }
    };
    {
        // The jthread destructors join at the closing brace. The block must end before failure and
        // the canvases are read below, or the reads would race with the painters.
        std::vector<std::jthread> helpers;
        // Counts from 1 because the calling thread is itself one of the painters: three painting
        // threads mean two helpers.
        for (unsigned k = 1; k < kPaintingThreads; ++k) helpers.emplace_back(paint);
        paint();
    }
    if (failure) std::rethrow_exception(failure);
    for (size_t i = 0; i < pictures.size(); ++i) atlas.Add(pictures[i].name, canvases[i].image());
}

// Builds the whole table just to read the names; no canvas is made and no painter runs.
std::vector<std::string> SkinPictures::Names() {
    std::vector<std::string> names;
    for (const Picture& picture : Pictures()) names.push_back(picture.name);
    return names;
}

// Paints on the calling thread with both wheels on the ground. The name comes from the caller and
// does not appear in Names().
void SkinPictures::AddBike(engine::UiAtlas& atlas, const std::string& name, Color body) {
    PixelCanvas canvas(kSize, kSize);
    BikeShape(canvas, body, 0);
    atlas.Add(name, canvas.image());
}
