#include "assets/ui/CrashPictures.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "assets/ui/PixelCanvas.h"

using engine::Color;
using engine::Vec2;

namespace crash_pictures {
namespace {

constexpr float kPi = 3.14159265f;

// A small fixed random source, so every variant looks the same on every run.
class Dice {
  public:
    // Xorshift can never leave a state of zero, so the added constant gives even seed 0 a usable
    // start.
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    float Value() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Keeps 24 bits, which a float holds exactly; both 0 and 1 can come out.
        return static_cast<float>(state_ & 0xffffff) / static_cast<float>(0xffffff);
    }
    float Range(float min, float max) { return min + (max - min) * Value(); }

  private:
    uint32_t state_;
};

Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

// One splash: a dense core of overlapping drops, streaks thrown outwards ending in a drop, and
// a spray of small droplets further out.
void Splash(PixelCanvas& c, Dice& dice, Vec2 centre, float size) {
    const Color dark{0.36f, 0.0f, 0.02f, 0.92f};
    const Color wet{0.55f, 0.02f, 0.04f, 0.85f};
    for (int i = 0; i < 14; ++i) {
        // At size 70 the centres lie up to 31.5 pixels out with radii of 8.4 to 22.4, so the drops
        // merge into one blot.
        const Vec2 at = centre + Direction(dice.Range(0, 2 * kPi)) * dice.Range(0, size * 0.45f);
        c.FillCircle(at, dice.Range(size * 0.12f, size * 0.32f), i % 3 ? dark : wet);
    }
    for (int i = 0; i < 9; ++i) {
        const Vec2 dir = Direction(dice.Range(0, 2 * kPi));
        const float length = dice.Range(size * 0.6f, size * 1.5f);
        const Vec2 end = centre + dir * length;
        // Starts within the core's reach, so the streak seems to leave the blot.
        c.Line(centre + dir * (size * 0.3f), end, dice.Range(2.0f, size * 0.09f), dark);
        c.FillCircle(end, dice.Range(2.5f, size * 0.08f), wet);
    }
    for (int i = 0; i < 26; ++i) {
        const Vec2 at = centre + Direction(dice.Range(0, 2 * kPi)) * dice.Range(size * 0.7f, size * 2.1f);
        c.FillCircle(at, dice.Range(1.2f, 4.5f), i % 2 ? dark : wet);
    }
    // A few runs dripping down the visor.
    for (int i = 0; i < 3; ++i) {
        const Vec2 top = centre + Vec2{dice.Range(-size * 0.3f, size * 0.3f), size * 0.2f};
        const Vec2 bottom = top + Vec2{dice.Range(-3.0f, 3.0f), dice.Range(size * 0.5f, size * 1.2f)};
        c.Line(top, bottom, dice.Range(3.0f, 6.0f), dark);
        c.FillCircle(bottom, 4.5f, dark);
    }
}

// Mostly clear, kept for the rest of the run once painted, and never read back: packed once the
// renderer has it.
std::shared_ptr<engine::UiImage> ShownPicture(const PixelCanvas& c) {
    auto picture = std::make_shared<engine::UiImage>(c.image());
    picture->SetPackedOnceShown(true);
    return picture;
}

std::shared_ptr<engine::UiImage> PaintBlood(int variant) {
    PixelCanvas c(kWidth, kHeight);
    Dice dice(101u + static_cast<uint32_t>(variant));
    // Splashes towards the edges, leaving the middle of the view mostly clear.
    static const std::array<std::array<Vec2, 3>, kBloodVariants> kCentres{{
        {{{110, 90}, {540, 280}, {470, 60}}},
        {{{560, 110}, {90, 270}, {250, 40}}},
        {{{320, 60}, {80, 150}, {580, 250}}},
    }};
    const auto& centres = kCentres[static_cast<size_t>(variant)];
    for (size_t i = 0; i < centres.size(); ++i) Splash(c, dice, centres[i], i == 0 ? 70.0f : 45.0f);
    return ShownPicture(c);
}

// A crack that wanders a little from its heading, thinning as it goes.
void Crack(PixelCanvas& c, Dice& dice, Vec2 from, float heading, float length, float width,
           std::vector<Vec2>* points) {
    const Color shadow{0.05f, 0.06f, 0.08f, 0.45f};
    const Color line{0.92f, 0.96f, 1.0f, 0.85f};
    Vec2 at = from;
    const int steps = 8;
    for (int i = 0; i < steps; ++i) {
        // The turns accumulate, so the crack bends away gradually instead of jittering about a
        // fixed line.
        heading += dice.Range(-0.18f, 0.18f);
        const Vec2 next = at + Direction(heading) * (length / steps);
        // Falls to about 0.39 of the full width by the eighth step: 3.2 becomes 1.24.
        const float w = width * (1.0f - 0.7f * static_cast<float>(i) / steps);
        c.Line(at + Vec2{1, 1}, next + Vec2{1, 1}, w + 1, shadow);
        c.Line(at, next, w, line);
        at = next;
        // The starting point is not recorded, so entry 0 is the end of the first step. A null
        // `points` skips the recording.
        if (points) points->push_back(at);
    }
}

std::shared_ptr<engine::UiImage> PaintGlass(int variant) {
    PixelCanvas c(kWidth, kHeight);
    Dice dice(707u + static_cast<uint32_t>(variant));
    static const std::array<Vec2, kGlassVariants> kImpacts{{{200, 130}, {430, 160}, {330, 230}}};
    const Vec2 impact = kImpacts[static_cast<size_t>(variant)];

    c.Glow(impact, 120, {1, 1, 1, 0.28f});  // the crushed, milky glass round the impact
    const int rays = 11 + variant;
    std::vector<std::vector<Vec2>> spokes(static_cast<size_t>(rays));
    for (int i = 0; i < rays; ++i) {
        const float heading =
            2 * kPi * (static_cast<float>(i) + dice.Range(-0.3f, 0.3f)) / static_cast<float>(rays);
        Crack(c, dice, impact, heading, dice.Range(220, 420), 3.2f, &spokes[static_cast<size_t>(i)]);
    }
    // Rings of short cracks joining neighbouring spokes: the web of a broken visor.
    const Color ring{0.9f, 0.95f, 1.0f, 0.7f};
    for (size_t ringStep : {1u, 2u, 4u}) {
        for (int i = 0; i < rays; ++i) {
            const auto& a = spokes[static_cast<size_t>(i)];
            const auto& b = spokes[static_cast<size_t>((i + 1) % rays)];
            if (ringStep >= a.size() || ringStep >= b.size() || dice.Value() < 0.2f) continue;
            const Vec2 mid = (a[ringStep] + b[ringStep]) * 0.5f + Vec2{dice.Range(-6, 6), dice.Range(-6, 6)};
            c.Line(a[ringStep], mid, 1.6f, ring);
            c.Line(mid, b[ringStep], 1.6f, ring);
        }
    }
    // Small shards knocked loose at the centre.
    for (int i = 0; i < 10; ++i) {
        const Vec2 at = impact + Direction(dice.Range(0, 2 * kPi)) * dice.Range(4, 30);
        const Vec2 d = Direction(dice.Range(0, 2 * kPi)) * dice.Range(4, 10);
        c.FillPolygon({at, at + d, at + Vec2{-d.y, d.x} * 0.6f}, {1, 1, 1, 0.6f});
    }
    return ShownPicture(c);
}

// % keeps the sign of its left side, so the count is added before the second one: for a count of
// 3, -1 stays -1, then becomes 2.
int Wrap(int variant, int count) { return ((variant % count) + count) % count; }

}  // namespace

std::shared_ptr<const engine::UiImage> BloodSplatter(int variant) {
    static std::array<std::shared_ptr<const engine::UiImage>, kBloodVariants> painted;
    // A reference to the slot, so the assignment below fills the cache itself.
    auto& picture = painted[static_cast<size_t>(Wrap(variant, kBloodVariants))];
    if (!picture) picture = PaintBlood(Wrap(variant, kBloodVariants));
    return picture;
}

std::shared_ptr<const engine::UiImage> GlassBreak(int variant) {
    static std::array<std::shared_ptr<const engine::UiImage>, kGlassVariants> painted;
    auto& picture = painted[static_cast<size_t>(Wrap(variant, kGlassVariants))];
    if (!picture) picture = PaintGlass(Wrap(variant, kGlassVariants));
    return picture;
}

}  // namespace crash_pictures
