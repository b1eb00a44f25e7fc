// Unit conversions and display formats of numbers, times and colours, and the graphics-tier test.
// Other parts of the Utility toolbox live in their own files.
#pragma once
#include <string>

#include "core/Enums.h"
#include "engine/core/Math.h"

namespace Utility {

float KmhToMph(float kmh);
float KmToMiles(float km);

// Digits grouped by thousands with ",", at least one digit: 1234567 gives "1,234,567".
std::string IntToStr(int value);

// Fixed-point with the given number of decimals (0 to 9), rounded half away from zero on the
// float's exact value, "." as the decimal point, no grouping: (1.25f, 1) gives "1.3", (2.485484f,
// 1) gives "2.5". A value that rounds to zero has no minus sign.
std::string FixedToStr(float value, int decimals);

// "hh:mm:ss", each part at least two digits; hours are not wrapped (90000 gives "25:00:00").
std::string SecondsToStr(int totalSeconds);

// Each channel approximately equal (relative 1e-6, or a few denormals near zero).
bool CompareColorEquality(engine::Color a, engine::Color b);

// An object that needs the given tier shows when the current setting is that tier or better.
bool IsGfxQualityAllowed(GraphicsQuality tier);

}  // namespace Utility
