// Colours shared by the skin's painters.
#pragma once
#include "engine/core/Math.h"

// Named RGBA colours, with channels from 0 to 1, that let separate painters draw in matching
// tones. They are static compile-time constants, so no SkinPalette object is needed and other
// constants can be built from them, as the pins do for their three grade colours; that needs them
// to stay constexpr. Alpha is 1 except in kShadow, whose 0.35 lets what lies beneath show through.
// Changing a value recolours each picture that names it.
struct SkinPalette {
    static constexpr engine::Color kWhite{1, 1, 1, 1};
    static constexpr engine::Color kInk{0.1f, 0.11f, 0.13f, 1};
    static constexpr engine::Color kShadow{0, 0, 0, 0.35f};
    static constexpr engine::Color kGrey{0.55f, 0.57f, 0.6f, 1};
    static constexpr engine::Color kDarkGrey{0.3f, 0.31f, 0.34f, 1};
    static constexpr engine::Color kCashGreen{0.33f, 0.67f, 0.22f, 1};
    static constexpr engine::Color kCashDark{0.18f, 0.42f, 0.12f, 1};
    static constexpr engine::Color kGold{1, 0.8f, 0.2f, 1};
    static constexpr engine::Color kGoldDark{0.78f, 0.55f, 0.08f, 1};
    static constexpr engine::Color kSack{0.7f, 0.52f, 0.3f, 1};
    static constexpr engine::Color kSackDark{0.5f, 0.35f, 0.18f, 1};
    static constexpr engine::Color kWood{0.55f, 0.33f, 0.15f, 1};
    static constexpr engine::Color kSteel{0.62f, 0.66f, 0.72f, 1};
    static constexpr engine::Color kRoad{0.25f, 0.26f, 0.29f, 1};
    static constexpr engine::Color kSky{0.45f, 0.72f, 0.95f, 1};
    static constexpr engine::Color kSun{1, 0.85f, 0.25f, 1};
    static constexpr engine::Color kOrange{1, 0.53f, 0.13f, 1};
    static constexpr engine::Color kRed{0.9f, 0.2f, 0.18f, 1};
    static constexpr engine::Color kBlue{0.2f, 0.5f, 0.9f, 1};
    static constexpr engine::Color kNight{0.08f, 0.1f, 0.25f, 1};
    static constexpr engine::Color kSand{0.93f, 0.76f, 0.45f, 1};
    static constexpr engine::Color kSnow{0.92f, 0.96f, 1, 1};
};
