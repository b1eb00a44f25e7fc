/*
 * Lays out the mission pins and paints the landscape and road beneath them. Picture calls
 * PinPositions itself, so road and pins agree only when both get the same world and mission count.
 * All scatter comes from Hash, which depends on its arguments alone, so repeated calls give the
 * same layout.
 */
#include "assets/ui/CareerMaps.h"

#include <cmath>

#include "assets/ui/PixelCanvas.h"

namespace career_maps {
namespace {
constexpr int kPerRow = 7;
constexpr float kScale = 0.5f;  // picture pixels per canvas unit

struct Palette {
    engine::Color ground, patch, water, road, roadEdge, tree;
};
const Palette kPalettes[2] = {
    // clang-format off
    {{0.35f, 0.55f, 0.28f, 1}, {0.42f, 0.63f, 0.32f, 1}, {0.27f, 0.5f, 0.75f, 1}, {0.28f, 0.28f, 0.3f, 1},
     {0.95f, 0.92f, 0.8f, 1}, {0.18f, 0.38f, 0.18f, 1}},
    {{0.82f, 0.68f, 0.45f, 1}, {0.92f, 0.93f, 0.97f, 1}, {0.45f, 0.65f, 0.85f, 1}, {0.3f, 0.28f, 0.27f, 1},
     {0.98f, 0.95f, 0.85f, 1}, {0.55f, 0.42f, 0.25f, 1}},
    // clang-format on
};

// Repeatable scatter without the game's random stream.
float Hash(int i, int salt) {
    // Subtracting the floor keeps the fraction in 0 to 1 for negative values too: -0.25 gives
    // 0.75.
    const float v =
        std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(salt) * 78.233f) * 43758.5453f;
    return v - std::floor(v);
}
}  // namespace

engine::Vec2 MapSize(int world) { return world == 0 ? engine::Vec2{1500, 860} : engine::Vec2{1500, 760}; }

std::vector<engine::Vec2> PinPositions(int world, int missionCount) {
    const engine::Vec2 size = MapSize(world);
    // Rounds up: 8 missions give (8 + 6) / 7 = 2 rows, and none give 0 rows and an empty list.
    const int rows = (missionCount + kPerRow - 1) / kPerRow;
    const float stepX = (size.x - 240) / (kPerRow - 1);
    // A single row would divide by zero, so its step is 0 and it sits at the top.
    const float stepY = rows > 1 ? (size.y - 200) / static_cast<float>(rows - 1) : 0;
    std::vector<engine::Vec2> points;
    for (int i = 0; i < missionCount; ++i) {
        const int row = i / kPerRow, col = i % kPerRow;
        // Pin 6 ends row 0 at the right; pin 7 has column 0 in row 1, so it lands at 6 as well,
        // directly below.
        const int along = row % 2 == 0 ? col : kPerRow - 1 - col;  // the road turns back at each end
        // Between -20 and 20 units, well inside the 100-unit margin at top and bottom.
        const float wobble = (Hash(i, world) - 0.5f) * 40;
        points.push_back({-size.x * 0.5f + 120 + stepX * static_cast<float>(along),
                          size.y * 0.5f - 100 - stepY * static_cast<float>(row) + wobble});
    }
    return points;
}

std::shared_ptr<engine::UiImage> Picture(int world, int missionCount) {
    const engine::Vec2 size = MapSize(world);
    const Palette& p = kPalettes[world == 0 ? 0 : 1];
    PixelCanvas c(static_cast<int>(size.x * kScale), static_cast<int>(size.y * kScale));
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.FillRect({0, 0}, {w, h}, p.ground);
    // Paint order matters from here on, as later shapes cover earlier ones. The salts differ for
    // x, y and radius so that the three don't move together; radii leave out the world, so both
    // maps share them.
    for (int i = 0; i < 14; ++i)
        c.FillCircle({Hash(i, 10 + world) * w, Hash(i, 20 + world) * h}, 30 + Hash(i, 30) * 50, p.patch);
    for (int i = 0; i < 3; ++i)
        c.FillCircle({Hash(i, 40 + world) * w, Hash(i, 50 + world) * h}, 22 + Hash(i, 60) * 20, p.water);
    for (int i = 0; i < 60; ++i)
        c.FillCircle({Hash(i, 70 + world) * w, Hash(i, 80 + world) * h}, 4 + Hash(i, 90) * 4, p.tree);
    // Canvas units, centre origin, y up -> picture pixels, top-left origin, y down.
    auto toPixels = [&](engine::Vec2 v) {
        // For world 0, pin 0 at (-630, 310) becomes ((-630 + 750) * 0.5, (430 - 310) * 0.5) = (60,
        // 60).
        return engine::Vec2{(v.x + size.x * 0.5f) * kScale, (size.y * 0.5f - v.y) * kScale};
    };
    const auto pins = PinPositions(world, missionCount);
    // The whole edge is drawn before any road surface; done segment by segment, each new edge
    // would cut across the road already painted at the shared pin. Starting at 1 draws nothing for
    // zero or one pin.
    for (size_t i = 1; i < pins.size(); ++i) c.Line(toPixels(pins[i - 1]), toPixels(pins[i]), 16, p.roadEdge);
    for (size_t i = 1; i < pins.size(); ++i) c.Line(toPixels(pins[i - 1]), toPixels(pins[i]), 11, p.road);
    auto image = std::make_shared<engine::UiImage>(c.image());
    // Read by nobody on the CPU: packed once the renderer has it.
    image->SetPackedOnceShown(true);
    return image;
}

}  // namespace career_maps
