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

// "hh:mm:ss", each part at least two digits; hours are not wrapped (90000 gives "25:00:00").
std::string SecondsToStr(int totalSeconds);

// Each channel approximately equal (relative 1e-6, or a few denormals near zero).
bool CompareColorEquality(engine::Color a, engine::Color b);

// An object that needs the given tier shows when the current setting is that tier or better.
bool IsGfxQualityAllowed(GraphicsQuality tier);

}  // namespace Utility
