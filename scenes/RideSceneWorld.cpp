/*
 * Builds the surroundings of a ride from the location, hour and road kind in GameStateManager.
 * AddRideWorld takes the first weather preset of that location and hour, makes the sun, sky, flare
 * and effects, and has ApplySceneLook set the fog, ambient light and material colours. It ends by
 * passing the layout from RideLaneLayout to AddRideRoad. The camera has to exist before this runs,
 * or its far clip, background and place in the SceneObjectHolder are not set.
 */
#include "scenes/RideSceneWorld.h"

#include "assets/models/EffectModels.h"
#include "assets/models/WorldMaterials.h"
#include "assets/models/WorldScale.h"
#include "assets/world/LaneLayouts.h"
#include "assets/world/WeatherPresets.h"
#include "core/GameStateManager.h"
#include "core/SceneObjectHolder.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "ride/weather/EffectManager.h"

namespace {

// The sun stands high by day, low at evening; at night it is the moon.
constexpr float kSunPitch[] = {50, 14, 35};
constexpr float kSunYaw = -30;

// Alpha is kept as it is; only the colour channels are scaled.
engine::Color Scaled(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

// Only City or not, and two-way or not, pick the layout, so Highway and Desert share one for the
// same road kind. An unknown name falls back to the first layout, which means the table must not
// be empty.
const TrafficSegment& RideLaneLayout(Location location, DifficultyMode roadKind) {
    const TrafficSegment* s = world::FindLaneLayout(
        world::LaneLayoutName(location == Location::City, roadKind == DifficultyMode::TwoWay));
    return s ? *s : world::LaneLayouts().front();
}

// RenderSettings is global and not part of a scene, so these values stay in force until something
// sets them again.
void ApplySceneLook(const Weather& weather, TimeOfDay timeOfDay) {
    // The weather's name is also the end of the sky material's path, so the two have to be renamed
    // together.
    auto sky =
        engine::CurrentResources().Load<engine::Material>(world::kSkyboxPathPrefix + weather.weatherName);
    engine::RenderSettings::skybox = sky;
    // Linear fog runs from 40 to 10 short of the far clip distance, so far road parts have already
    // taken the fog colour where the camera cuts them off.
    engine::RenderSettings::fog = {true, engine::FogMode::Linear, weather.fogColor,
                                   40,   world::kFarClip - 10,    0};
    engine::RenderSettings::ambientLight = weather.ambientColor;
    if (auto* cam = engine::FindObjectOfType<engine::Camera>()) cam->backgroundColor = weather.bottomColor;
    // Lamps, lit windows and their pools glow from the evening on.
    const bool lit = timeOfDay != TimeOfDay::Noon;
    if (auto m = engine::CurrentResources().Load<world::WorldMaterials>(world::kWorldMaterialsPath)) {
        m->windowGlow->SetFloat("_EmissionFactor", lit ? 1.0f : 0.0f);
        m->windowGlow->SetMainColor(lit ? engine::Color{1, 0.85f, 0.55f, 1}
                                        : engine::Color{0.55f, 0.6f, 0.65f, 1});
        // By day the colour stays and only alpha drops to 0, which hides the pools without
        // switching any object off.
        m->lampPool->SetMainColor({1, 0.8f, 0.5f, lit ? 0.45f : 0.0f});
        // The location's materials take the preset's tint, the cars the light of the hour.
        for (const auto& tinted : {m->highway, m->desert, m->city, m->winter, m->common})
            tinted->SetMainColor(weather.diffuseColor);
        // Cars get a plain grey that darkens with the hour, not the weather's tint that the
        // location materials get.
        const float car = timeOfDay == TimeOfDay::Noon      ? 0.85f
                          : timeOfDay == TimeOfDay::Evening ? 0.55f
                                                            : 0.35f;
        m->carBody->SetMainColor({car, car, car, 1});
        // The glass takes its edge colour from the fog at 80 percent, so windows follow the
        // weather.
        m->carGlass->SetColor("_FresnelColor", Scaled(weather.fogColor, 0.8f));
    }
}

void AddRideWorld(engine::Scene& scene) {
    const Location location = GameStateManager.location;
    const TimeOfDay time = GameStateManager.timeOfDay;
    const std::vector<Weather> presets = world::WeatherListFor(location, time);
    // The list holds only the Weather part; the sun's colour and intensity are in the full preset,
    // which is looked up by name. The pointer is null when the list is empty or the name is
    // unknown.
    const world::WeatherPreset* preset =
        presets.empty() ? nullptr : world::FindWeatherPreset(presets.front().weatherName);

    auto* holder = FindOrAddInScene<SceneObjectHolder>(scene, "SceneObjectHolder");
    auto* sun = scene.CreateObject("Directional light");
    // The hour serves as an index into the three pitches, so the order of TimeOfDay must stay
    // noon, evening, night, and a new hour needs a pitch of its own.
    sun->transform().SetLocalEulerAngles({kSunPitch[int(time)], kSunYaw, 0});
    auto* light = sun->AddComponent<engine::Light>();
    light->color = preset ? preset->sunColor : engine::Color::White();
    light->intensity = preset ? preset->sunIntensity : 1;
    holder->directionalLight = sun;

    // The sky object carries the sky material the weather swaps; the renderer draws it as the sky.
    auto* skyObject = scene.CreateObject("Sky");
    auto* skyRenderer = skyObject->AddComponent<engine::MeshRenderer>();
    // The renderer is there to hold the material, so it is kept from being drawn as a mesh.
    skyRenderer->visible = false;
    holder->skyObject = skyObject;
    if (auto* cam = engine::FindObjectOfType<engine::Camera>()) {
        cam->farClip = world::kFarClip;
        holder->skyCamera = &cam->gameObject();
    }
    auto* flare = scene.CreateObject("LensFlare");
    flare->AddComponent<engine::LensFlare>();
    holder->lensFlare = flare;
    // Without a preset the sun stays white at intensity 1, and the sky, flare position and scene
    // look are left untouched.
    if (preset) {
        skyRenderer->SetSharedMaterial(engine::CurrentResources().Load<engine::Material>(
            world::kSkyboxPathPrefix + preset->weather.weatherName));
        flare->transform().localPosition = preset->weather.lensFlarePosition;
        // City never shows the flare, even when its preset has one.
        flare->SetActive(preset->weather.hasLensFlare && location != Location::City);
        ApplySceneLook(preset->weather, time);
    }

    // The effects the ride's weather and bike call for.
    auto& resources = engine::CurrentResources();
    auto* effects = FindOrAddInScene<EffectManager>(scene, "EffectManager");
    // Rain, lens drops, snow and light cast are handed over as templates, whereas the scrape and
    // speed effects below are instantiated at once under the "Effects" object.
    effects->rainPrefab = resources.LoadTemplate(world::kRainPath);
    effects->cameraRainLensPrefab = resources.LoadTemplate(world::kCameraRainLensPath);
    effects->snowPrefab = resources.LoadTemplate(world::kSnowPath);
    effects->lightCastPrefab = resources.LoadTemplate(world::kLightCastPath);
    engine::GameObject* effectRoot = scene.CreateObject("Effects");
    effects->scrapeEffect = engine::Instantiate(resources.LoadTemplate(world::kScrapeEffectPath), effectRoot);
    effects->speedEffect = engine::Instantiate(resources.LoadTemplate(world::kSpeedEffectPath), effectRoot);

    const TrafficSegment& layout = RideLaneLayout(location, GameStateManager.difficultyMode);
    // The returned RideRoad can be dropped because AddRideRoad has already given the groups,
    // tunnel and train to the TerrainManager.
    AddRideRoad(scene, location, layout);
}
