/*
 * Builds the built-in engine profiles and finds them by name. Four returns the struct's defaults
 * unchanged; the other builders start from those defaults and put their own values over them.
 */
#include "engine/audio/EngineSoundProfile.h"

#include <array>

namespace engine {

EngineSoundProfile EngineSoundProfile::SingleSmall() {
    EngineSoundProfile profile;
    profile.firingAngles = {0};
    profile.roughness = 0.3f;
    profile.noise = 0.45f;
    profile.pulseWidth = 0.0011f;
    profile.bodyHz = 170;
    profile.midHz = 700;
    profile.raspHz = 2600;
    profile.seed = 3;
    return profile;
}

EngineSoundProfile EngineSoundProfile::Single() {
    EngineSoundProfile profile;
    profile.firingAngles = {0};
    profile.roughness = 0.35f;
    profile.noise = 0.28f;
    profile.pulseWidth = 0.0028f;
    profile.bodyHz = 75;
    profile.midHz = 320;
    profile.raspHz = 1200;
    profile.seed = 4;
    return profile;
}

EngineSoundProfile EngineSoundProfile::Twin() {
    EngineSoundProfile profile;
    // Uneven gaps: 270 degrees to the second firing, then 720 - 270 = 450 back to the first.
    profile.firingAngles = {0, 270};
    profile.roughness = 0.25f;
    profile.noise = 0.3f;
    profile.pulseWidth = 0.0022f;
    profile.bodyHz = 80;
    profile.midHz = 300;
    profile.raspHz = 1100;
    profile.seed = 2;
    return profile;
}

EngineSoundProfile EngineSoundProfile::Triple() {
    EngineSoundProfile profile;
    profile.firingAngles = {0, 240, 480};
    profile.roughness = 0.18f;
    profile.noise = 0.32f;
    profile.pulseWidth = 0.0018f;
    profile.bodyHz = 100;
    profile.midHz = 520;
    profile.raspHz = 1900;
    profile.seed = 5;
    return profile;
}

// Empty braces keep the default member values, so editing a default in the struct changes this
// engine.
EngineSoundProfile EngineSoundProfile::Four() { return {}; }

namespace {
// Keep in step with the comparisons in ByName: a name added only here would be listed but not
// found.
constexpr std::array<std::string_view, 5> kNames{"single_small", "single", "twin", "triple", "four"};
constexpr std::string_view kPrefix = "engine_";
}  // namespace

std::span<const std::string_view> EngineSoundProfile::Names() { return kNames; }

std::optional<EngineSoundProfile> EngineSoundProfile::ByName(std::string_view name) {
    // One prefix at most is removed: "engine_twin" becomes "twin", while "engine_engine_twin"
    // becomes "engine_twin" and finds nothing.
    if (name.starts_with(kPrefix)) name.remove_prefix(kPrefix.size());
    if (name == "single_small") return SingleSmall();
    if (name == "single") return Single();
    if (name == "twin") return Twin();
    if (name == "triple") return Triple();
    if (name == "four") return Four();
    return std::nullopt;
}

}  // namespace engine
