/*
 * Draws one preset for the time of day held in GameStateManager and pushes it out to the render
 * settings, scene objects and shared materials. SetRandomWeather picks the preset, hands the same
 * copy to each step in turn and keeps it as activeWeather. Time of day and location must be set in
 * GameStateManager before the draw, since the choice of presets, the tints, the flare and the rain
 * or snow all read them. Scene objects come through SceneObjectHolder, and a missing one only
 * skips its own step.
 */
#include "ride/weather/WeatherManager.h"

#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/SceneObjectHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "ride/weather/RideAmbient.h"

namespace {

constexpr const char* kSkyboxPath = "_Skybox/SkyboxMat_";

// Traffic cars take the light of the hour rather than the preset's tint.
float CarGrey(TimeOfDay timeOfDay) {
    switch (timeOfDay) {
        case TimeOfDay::Noon:
            return 0.85f;
        case TimeOfDay::Evening:
            return 0.55f;
        case TimeOfDay::Night:
            return 0.35f;
    }
    // Reached only by a value that none of the cases names, which then gets the Noon grey.
    return 0.85f;
}

// Null entries are passed over, so a list may hold unfilled slots. The colour goes into the shared
// material itself and so shows on everything that uses it.
void SetColour(const WeatherManager::MaterialList& list, engine::Color c) {
    for (const auto& m : list)
        if (m) m->SetMainColor(c);
}

}  // namespace

const std::vector<Weather>& WeatherManager::WeatherListOf(TimeOfDay timeOfDay) const {
    switch (timeOfDay) {
        case TimeOfDay::Evening:
            return eveningWeatherList;
        case TimeOfDay::Night:
            return nightWeatherList;
        case TimeOfDay::Noon:
            break;
    }
    // Serves Noon, and also any value that has no case of its own.
    return weatherList;
}

void WeatherManager::SetRandomWeather() {
    const std::vector<Weather>& list = WeatherListOf(GameStateManager.timeOfDay);
    // Starts as a copy of the default, which stays in force when the list is empty.
    Weather drawn = defaultWeather;
    if (list.empty())
        engine::Log::Write("WeatherManager: no weather for " +
                           std::string(EnumName(GameStateManager.timeOfDay)) + "; using '" +
                           defaultWeather.weatherName + "'");
    else
        drawn = list[size_t(engine::Random::Range(0, int(list.size())))];

    ApplySky(drawn);
    engine::RenderSettings::fog.color = drawn.fogColor;
    if (auto* ambient = RideAmbient::Find()) ambient->SetBase(drawn.ambientColor);
    // Middle leaves the sun as the scene placed it; Right turns it by 10 degrees about y and Left
    // by -10.
    if (drawn.sunOrientation != SunOrientation::Middle)
        if (auto* holder = SceneObjectHolder::Find())
            if (engine::GameObject* sun = holder->directionalLight.Get())
                sun->transform().Rotate(
                    {0, drawn.sunOrientation == SunOrientation::Right ? kSunTurn : -kSunTurn, 0});
    ApplyMaterials(drawn);
    ApplyLensFlare(drawn);
    DrawPrecipitation(drawn);
    activeWeather = drawn;
    // Raised last, so whoever finds the flag set also finds activeWeather filled.
    hasDrawnWeather = true;
}

void WeatherManager::ApplySky(const Weather& w) {
    auto* holder = SceneObjectHolder::Find();
    if (engine::GameObject* skyCamera = holder ? holder->skyCamera.Get() : nullptr)
        if (auto* camera = skyCamera->GetComponent<engine::Camera>()) camera->backgroundColor = w.bottomColor;
    // A sky material that cannot be loaded leaves the sky without one.
    std::shared_ptr<engine::Material> sky;
    // A preset named "Default" looks for "_Skybox/SkyboxMat_Default", so renaming a preset also
    // changes which sky it finds.
    const std::string path = kSkyboxPath + w.weatherName;
    if (engine::CurrentResources().Contains(path)) sky = engine::Load<engine::Material>(path);
    // Assigned even when null, so the sky of an earlier ride cannot linger.
    engine::RenderSettings::skybox = sky;
    if (engine::GameObject* skyObject = holder ? holder->skyObject.Get() : nullptr)
        if (auto* r = skyObject->GetComponent<engine::MeshRenderer>())
            r->SetSharedMaterials(sky ? MaterialList{sky} : MaterialList{});
}

void WeatherManager::ApplyMaterials(const Weather& w) {
    // The effects get alpha 1 whatever the preset says, while the common and location lists take
    // its alpha as it is.
    const engine::Vec4 tint{w.diffuseColor.r, w.diffuseColor.g, w.diffuseColor.b, 1};
    for (const auto& m : affectedMaterialsEffects)
        if (m) m->SetVector("_TintColor", tint);
    const float grey = CarGrey(GameStateManager.timeOfDay);
    SetColour(affectedMaterialsCars, {grey, grey, grey, 1});
    SetColour(affectedMaterialsCommon, w.diffuseColor);
    // Only the current location's list is coloured; the other locations' materials keep the colour
    // they had.
    switch (GameStateManager.location) {
        case Location::Highway:
            SetColour(affectedMaterialsForHighway, w.diffuseColor);
            break;
        case Location::Desert:
            SetColour(affectedMaterialsForDesert, w.diffuseColor);
            break;
        case Location::City:
            SetColour(affectedMaterialsForCity, w.diffuseColor);
            break;
        case Location::Winter:
            SetColour(affectedMaterialsForWinter, w.diffuseColor);
            break;
    }
}

void WeatherManager::ApplyLensFlare(const Weather& w) {
    if (auto* holder = SceneObjectHolder::Find(); holder && !lensFlare) lensFlare = holder->lensFlare;
    // Set first and taken back in the else branch, so the flag follows preset and location even
    // when there is no flare object to show.
    GameStateManager.isLensFlareActive = true;
    // The City's towers stand in front of the sun.
    if (GameStateManager.location != Location::City && w.hasLensFlare) {
        if (lensFlare) {
            lensFlare->transform().localPosition = w.lensFlarePosition;
            lensFlare->SetActive(true);
        }
    } else {
        if (lensFlare) lensFlare->SetActive(false);
        GameStateManager.isLensFlareActive = false;
    }
}

void WeatherManager::DrawPrecipitation(const Weather& w) {
    // Cleared before the early return, so a dry draw also ends the rain or snow of the ride
    // before.
    GameStateManager.isRaining = GameStateManager.isSnowing = false;
    // One ride in four with a stormy preset, and never with the effects switched off.
    if (!Globals.showWeatherEffects || !w.hasWeatherEffects || engine::Random::Range(0, 4) != 0) return;
    // The location picks a single flag, so rain and snow never fall together.
    if (GameStateManager.location == Location::Winter)
        GameStateManager.isSnowing = true;
    else
        GameStateManager.isRaining = true;
}
