/*
 * Holds a fixed table of weather presets and answers lookups on it by place and time of day or by
 * weather name. Row turns the colours and flags of one table line into a full preset, working out
 * the lens flare's position and reusing the fog colour for the lower sky. The table is built on
 * first use and then stays unchanged for the life of the program, which the pointers and
 * references handed out here rely on. Sky materials are made from the same presets, one loader
 * being registered for each weather name.
 */
#include "assets/world/WeatherPresets.h"

#include "engine/core/Resources.h"
#include "engine/render/Material.h"

namespace world {
namespace {

using engine::Color;
constexpr SunOrientation L = SunOrientation::Left, M = SunOrientation::Middle, R = SunOrientation::Right;
constexpr Location HW = Location::Highway, DE = Location::Desert, CI = Location::City, WI = Location::Winter;
constexpr TimeOfDay NOON = TimeOfDay::Noon, EVE = TimeOfDay::Evening, NIGHT = TimeOfDay::Night;

// fog, ambient, diffuse (material tint), bottom, flare, flare position, sun side, rain/snow
WeatherPreset Row(Location loc, TimeOfDay t, const char* name, Color fog, Color ambient, Color diffuse,
                  bool flare, SunOrientation sun, bool effects, Color skyTop, Color sunColor,
                  float sunIntensity) {
    Weather w;
    w.weatherName = name;
    w.fogColor = fog;
    w.ambientColor = ambient;
    w.diffuseColor = diffuse;
    w.bottomColor = fog;
    w.hasLensFlare = flare;
    // The flare stands where the sun is, far ahead (the bike keeps it 20 km in front): up in the
    // sky to the sun's side, lower in the evening, never over the traffic at the vanishing point.
    constexpr float kAhead = 20000;
    // A noon sun on the right gives {7200, 4400, 20000}, an evening sun on the left {-7200, 2000,
    // 20000}. A middle sun has no sideways offset. The position is filled in even for rows without
    // a flare, so hasLensFlare has to be consulted first.
    const float side = kAhead * (sun == L ? -0.36f : sun == R ? 0.36f : 0.0f);  // about 20 degrees
    const float up = kAhead * (t == TimeOfDay::Evening ? 0.1f : 0.22f);         // about 6 / 12 degrees
    w.lensFlarePosition = {side, up, kAhead};
    w.sunOrientation = sun;
    // One flag stands for rain and snow alike; the row does not say which of them falls.
    w.hasWeatherEffects = effects;
    // Filled by position, so this must follow the field order of WeatherPreset. The fog goes in as
    // skyHorizon: three neighbouring fields are colours, and swapping two of them would still
    // compile.
    return {loc, t, w, skyTop, fog, sunColor, sunIntensity};
}

// Each location has two noon rows and one each for evening and night. Weather names must stay
// unique, because they serve as the lookup key and as the end of the sky material's path.
std::vector<WeatherPreset> MakePresets() {
    const Color white{1, 1, 1, 1};
    return {
        // Highway: green hills under a blue sky; a grey day that may rain; an orange evening.
        Row(HW, NOON, "HighwaySunny", {0.74f, 0.82f, 0.9f, 1}, {0.5f, 0.52f, 0.56f, 1}, white, true, R, false,
            {0.22f, 0.45f, 0.85f, 1}, {1, 0.96f, 0.88f, 1}, 1),
        Row(HW, NOON, "HighwayCloudy", {0.68f, 0.7f, 0.73f, 1}, {0.55f, 0.56f, 0.58f, 1},
            {0.85f, 0.86f, 0.88f, 1}, false, L, true, {0.45f, 0.5f, 0.56f, 1}, {0.9f, 0.9f, 0.92f, 1}, 0.7f),
        Row(HW, EVE, "HighwayEvening", {0.92f, 0.62f, 0.42f, 1}, {0.45f, 0.36f, 0.34f, 1},
            {1, 0.78f, 0.62f, 1}, true, L, false, {0.3f, 0.28f, 0.55f, 1}, {1, 0.7f, 0.45f, 1}, 0.9f),
        Row(HW, NIGHT, "HighwayNight", {0.05f, 0.07f, 0.12f, 1}, {0.17f, 0.18f, 0.25f, 1},
            {0.5f, 0.53f, 0.66f, 1}, false, M, true, {0.01f, 0.02f, 0.06f, 1}, {0.45f, 0.5f, 0.7f, 1}, 0.25f),
        // Desert: pale hot haze, a dusty storm, a red evening, a clear starry night.
        Row(DE, NOON, "DesertSunny", {0.93f, 0.85f, 0.7f, 1}, {0.58f, 0.54f, 0.48f, 1}, white, true, R, false,
            {0.3f, 0.52f, 0.85f, 1}, {1, 0.95f, 0.82f, 1}, 1.1f),
        Row(DE, NOON, "DesertStorm", {0.7f, 0.62f, 0.52f, 1}, {0.55f, 0.5f, 0.45f, 1},
            {0.88f, 0.84f, 0.78f, 1}, false, M, true, {0.45f, 0.42f, 0.4f, 1}, {0.9f, 0.85f, 0.75f, 1}, 0.7f),
        Row(DE, EVE, "DesertEvening", {0.95f, 0.55f, 0.35f, 1}, {0.5f, 0.36f, 0.3f, 1}, {1, 0.72f, 0.55f, 1},
            true, L, false, {0.35f, 0.22f, 0.45f, 1}, {1, 0.6f, 0.35f, 1}, 0.9f),
        Row(DE, NIGHT, "DesertNight", {0.07f, 0.07f, 0.12f, 1}, {0.18f, 0.17f, 0.23f, 1},
            {0.55f, 0.53f, 0.63f, 1}, false, M, false, {0.01f, 0.01f, 0.05f, 1}, {0.5f, 0.5f, 0.7f, 1},
            0.25f),
        // City: hazy and grey; no lens flare between the buildings; wet evenings and nights.
        Row(CI, NOON, "CitySunny", {0.72f, 0.76f, 0.8f, 1}, {0.52f, 0.53f, 0.56f, 1}, white, true, R, false,
            {0.3f, 0.5f, 0.8f, 1}, {1, 0.96f, 0.9f, 1}, 1),
        Row(CI, NOON, "CityRain", {0.6f, 0.63f, 0.67f, 1}, {0.5f, 0.52f, 0.55f, 1}, {0.8f, 0.82f, 0.85f, 1},
            false, L, true, {0.4f, 0.43f, 0.48f, 1}, {0.85f, 0.87f, 0.9f, 1}, 0.6f),
        Row(CI, EVE, "CityEvening", {0.8f, 0.55f, 0.45f, 1}, {0.42f, 0.35f, 0.36f, 1},
            {0.95f, 0.75f, 0.65f, 1}, true, R, true, {0.25f, 0.25f, 0.5f, 1}, {1, 0.7f, 0.5f, 1}, 0.8f),
        Row(CI, NIGHT, "CityNight", {0.1f, 0.09f, 0.14f, 1}, {0.19f, 0.18f, 0.24f, 1},
            {0.55f, 0.55f, 0.65f, 1}, false, M, true, {0.03f, 0.03f, 0.08f, 1}, {0.5f, 0.5f, 0.7f, 1}, 0.2f),
        // Winter: white haze, snow storms, a pink evening and a blue night.
        Row(WI, NOON, "WinterSunny", {0.85f, 0.88f, 0.93f, 1}, {0.6f, 0.62f, 0.68f, 1}, white, true, L, false,
            {0.35f, 0.55f, 0.85f, 1}, {1, 0.98f, 0.95f, 1}, 1),
        Row(WI, NOON, "WinterSnow", {0.78f, 0.8f, 0.84f, 1}, {0.62f, 0.64f, 0.68f, 1},
            {0.88f, 0.9f, 0.94f, 1}, false, M, true, {0.55f, 0.58f, 0.64f, 1}, {0.9f, 0.92f, 0.95f, 1}, 0.6f),
        Row(WI, EVE, "WinterEvening", {0.85f, 0.65f, 0.62f, 1}, {0.48f, 0.42f, 0.46f, 1},
            {0.95f, 0.82f, 0.8f, 1}, true, R, true, {0.3f, 0.32f, 0.58f, 1}, {1, 0.75f, 0.6f, 1}, 0.8f),
        Row(WI, NIGHT, "WinterNight", {0.08f, 0.1f, 0.16f, 1}, {0.2f, 0.22f, 0.29f, 1},
            {0.56f, 0.6f, 0.74f, 1}, false, M, true, {0.01f, 0.02f, 0.07f, 1}, {0.5f, 0.55f, 0.75f, 1},
            0.25f),
    };
}

}  // namespace

const std::vector<WeatherPreset>& WeatherPresets() {
    static const std::vector<WeatherPreset> presets = MakePresets();
    return presets;
}

// Returns copies in table order: Highway at noon gives HighwaySunny, then HighwayCloudy. The list
// is empty when no row matches both values.
std::vector<Weather> WeatherListFor(Location location, TimeOfDay timeOfDay) {
    std::vector<Weather> list;
    for (const WeatherPreset& p : WeatherPresets())
        if (p.location == location && p.timeOfDay == timeOfDay) list.push_back(p.weather);
    return list;
}

// Compares the whole name, case included, and returns nullptr when none matches. The pointer leads
// into the shared table, so the caller must not delete it.
const WeatherPreset* FindWeatherPreset(const std::string& weatherName) {
    for (const WeatherPreset& p : WeatherPresets())
        if (p.weather.weatherName == weatherName) return &p;
    return nullptr;
}

// Makes a new material on every call; DesertNight's is named "SkyboxMat_DesertNight".
std::shared_ptr<engine::Material> MakeSkyMaterial(const WeatherPreset& preset) {
    auto m = std::make_shared<engine::Material>("SkyboxMat_" + preset.weather.weatherName,
                                                engine::ShaderKind::SkyGradient);
    m->SetColor("_TopColor", preset.skyTop);
    m->SetColor("_HorizonColor", preset.skyHorizon);
    // Row gave the horizon the fog colour too, so the sky's two lower colours are equal and match
    // the fog.
    m->SetColor("_BottomColor", preset.weather.fogColor);
    m->SetFloat("_Exponent", 0.6f);
    return m;
}

// Each loader keeps a reference to its preset instead of a copy. That holds however late it runs,
// because the loop walks the static table itself; looping over a temporary list would leave the
// references dangling. CityRain is registered as "_Skybox/SkyboxMat_CityRain".
void RegisterSkyMaterials(engine::Resources& resources) {
    for (const WeatherPreset& p : WeatherPresets())
        resources.Register<engine::Material>(
            kSkyboxPathPrefix + p.weather.weatherName,
            std::function<std::shared_ptr<engine::Material>()>([&p] { return MakeSkyMaterial(p); }));
}

}  // namespace world
