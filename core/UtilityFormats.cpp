/*
 * Builds display text from plain digits, then inserts signs, separators and padding by position.
 * The colour test compares channels with a tolerance, and the graphics test reads the current
 * setting from Globals.
 */
#include "core/UtilityFormats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "core/Globals.h"

namespace Utility {
namespace {
constexpr float kMilesPerKm = 0.621371f;

// At least two digits, sign kept: 5 gives "05", -5 gives "-05".
std::string TwoDigits(int value) {
    const int64_t magnitude = std::abs(static_cast<int64_t>(value));
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

bool Approximately(float x, float y) {
    // The denormal floor keeps the tolerance above zero, so two zeros still pass the strict
    // comparison below.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(x), std::fabs(y)),
                                     std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(x - y) < tolerance;
}
}  // namespace

float KmhToMph(float kmh) { return kmh * kMilesPerKm; }

float KmToMiles(float km) { return km * kMilesPerKm; }

std::string IntToStr(int value) {
    // Widened so the lowest int has a magnitude.
    const std::string digits = std::to_string(std::abs(static_cast<int64_t>(value)));
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) text += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever a multiple of three digits remains: 1234567 gets one before index
        // 1 (six left) and one before index 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string FixedToStr(float value, int decimals) {
    // The clamp also keeps the index into the table of powers within its ten entries.
    decimals = std::clamp(decimals, 0, 9);
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    // A float times a power of ten up to 1e9 is exact in a double, so this rounds the float's own
    // value, not a nearby one.
    constexpr double kPowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double scaled = std::round(static_cast<double>(value) * kPowersOfTen[decimals]);
    // The largest float times 1e9 has 48 digits, so 64 characters are enough.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(scaled), std::chars_format::fixed, 0);
    std::string digits(buffer, result.ptr);
    // Zeros in front leave at least one digit before the point: 0.05 with 2 decimals scales to
    // "5", is padded to "005" and becomes "0.05".
    if (digits.size() <= static_cast<size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
    // Tests the rounded value: -0.04 with 1 decimal rounds to negative zero, which is not below 0.
    return scaled < 0 ? "-" + digits : digits;
}

std::string SecondsToStr(int totalSeconds) {
    const int hours = totalSeconds / 3600;
    // 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds, so "01:02:05".
    const int minutes = totalSeconds / 60 - hours * 60;
    const int seconds = totalSeconds % 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

bool CompareColorEquality(engine::Color a, engine::Color b) {
    return Approximately(a.r, b.r) && Approximately(a.g, b.g) && Approximately(a.b, b.b) &&
           Approximately(a.a, b.a);
}

bool IsGfxQualityAllowed(GraphicsQuality tier) {
    // A lower enum value counts as the better tier, so reordering GraphicsQuality would change
    // what is shown.
    return static_cast<int>(tier) >= static_cast<int>(Globals.graphicsQuality);
}

}  // namespace Utility
