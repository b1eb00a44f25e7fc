// The bike's lights and looks: the headlight and its states, the evening, night and noon-tunnel
// material swaps, the sun of the time of day, the mirror, and the ramps that darken the scene in
// a tunnel's shadow and brighten it again.
#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/SceneObjectHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "ride/bike/MotorMover.h"
#include "ride/road/TerrainManager.h"
#include "ride/weather/RideAmbient.h"

using engine::Color;
using engine::Lerp;

namespace {
// Evening counts as dark too; only noon gets the day materials, the day colour of the digits and
// the tunnel swaps.
bool IsDark() { return GameStateManager.timeOfDay != TimeOfDay::Noon; }

// Alpha is left unscaled.
Color Scaled(Color c, float m) { return {c.r * m, c.g * m, c.b * m, c.a}; }

// restore: put oldMaterial back where newMaterial went.
void ApplySwaps(const std::vector<MaterialChange>& list, bool restore) {
    for (const MaterialChange& change : list) {
        engine::GameObject* object = change.objToBeChanged.Get();
        auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
        // An entry that lacks its object, renderer or either material is skipped, and the rest of
        // the list is still applied.
        if (!renderer || !change.oldMaterial || !change.newMaterial) continue;
        if (restore)
            renderer->SwapMaterials(change.newMaterial->name, change.oldMaterial);
        else
            renderer->SwapMaterials(change.oldMaterial->name, change.newMaterial);
    }
}

engine::Light* SpotOf(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<engine::Light>(true) : nullptr;
}
}  // namespace

// ApplySpotLightState takes only the angle and the range from here; the intensity it sets comes
// from the bike's own fields. Closed gives zeros, but the light is switched off before they would
// be used.
SpotLightBeam BeamOf(SpotLightState state) {
    switch (state) {
        case SpotLightState::LongInLight:
            return {80, 68, 0.8f};
        case SpotLightState::ShortInDark:
            return {75, 60, 4.2f};
        case SpotLightState::LongInDark:
            return {80, 85, 4.5f};
        case SpotLightState::ShortInTunnel:
            return {75, 60, 1.5f};
        case SpotLightState::LongInTunnel:
            return {80, 75, 1.7f};
        case SpotLightState::Closed:
            break;
    }
    return {0, 0, 0};
}

// The horn selects the long beam in each surrounding. In the evening and at night a tunnel makes
// no difference; at noon the light is off in the open unless the horn sounds.
SpotLightState ChooseSpotLightState(bool isNoon, bool inTunnel, bool horning) {
    if (!isNoon) return horning ? SpotLightState::LongInDark : SpotLightState::ShortInDark;
    if (inTunnel) return horning ? SpotLightState::LongInTunnel : SpotLightState::ShortInTunnel;
    return horning ? SpotLightState::LongInLight : SpotLightState::Closed;
}

void MotorMover::StartPresentation() {
    if (auto* holder = SceneObjectHolder::Find(); holder && GameStateManager.isLensFlareActive)
        lensFlareTrans = holder->lensFlare;

    if (hasSpotlight) {
        if (engine::Light* spot = SpotOf(spotLight.Get())) {
            spot->intensity = 4.2f;
            spot->spotAngle = 65;
            spot->range = 60;
        }
        // The object is switched off and both states are Closed, so they agree. In the dark the
        // first UpdateHeadlight then sees a change to a dark beam and switches the light on.
        if (auto* object = spotLight.Get()) object->SetActive(false);
        spotLightState = oldSpotLightState = SpotLightState::Closed;
    }
    // In the dark both lists are applied once and stay for the ride, as UpdateTunnel swaps only at
    // noon. The only-at-night list is not touched by tunnels.
    if (IsDark()) {
        ApplySwaps(materialsToBeChanged, false);
        ApplySwaps(materialsToBeChangedOnlyAtNight, false);
    }
    SetDigitalColor(IsDark() ? digitalIndicatorColorNight : digitalIndicatorColorDay);
    StartEngineSound();
    ApplyDirectionalLight();
    // Starting from false means that a ride which begins inside a tunnel or its shadow is seen as
    // a change by the first UpdateTunnel.
    oldIsInTunnel = oldIsInTunnelShadow = false;
    if (const RideAmbient* ambient = RideAmbient::Find()) orjAmbientColor = ambient->base();
    tunnelShadeValue = 1;
    // Has to follow the night swaps above, so that the private copy is made from the material the
    // bike ends up wearing and isn't swapped away afterwards.
    FindMirror();
}

// The sun is looked up by its object name. Without it the method stops early, and ApplyTunnelShade
// leaves the sun out too because directionalLight is empty.
void MotorMover::ApplyDirectionalLight() {
    engine::GameObject* object = engine::GameObject::Find("Directional light");
    directionalLight = object ? object->GetComponent<engine::Light>() : nullptr;
    engine::Light* sun = directionalLight.Get();
    if (!sun) return;
    switch (GameStateManager.timeOfDay) {
        case TimeOfDay::Noon:
            sun->color = Color::White();
            sun->intensity = 1.2f;
            break;
        case TimeOfDay::Evening:
            sun->color = {0.6f, 0.6f, 0.6f, 1};
            sun->intensity = 0.4f;
            break;
        case TimeOfDay::Night:
            sun->color = {0.26f, 0.26f, 0.26f, 1};
            sun->intensity = 0.2f;
            break;
    }
    // ApplyTunnelShade scales this stored colour, not the current one, so repeated tunnels don't
    // darken the sun further and further.
    orjDirectionalColor = sun->color;
}

// Searches the objects of the night list and stops at the first material whose name contains
// _Mirror. If there is none, hasMirror stays false and the tunnel ramp skips the mirror.
void MotorMover::FindMirror() {
    hasMirror = false;
    mirrorMat.reset();
    for (const MaterialChange& change : materialsToBeChangedOnlyAtNight) {
        engine::GameObject* object = change.objToBeChanged.Get();
        auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer) continue;
        const auto& slots = renderer->sharedMaterials();
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i] || !slots[i]->NameContains("_Mirror")) continue;
            // This ride's own copy: the tunnel's values must not reach the asset or the next ride.
            renderer->MaterialInstance(i);
            // Read again after MaterialInstance, so that mirrorMat is the copy now in the slot and
            // not the shared asset.
            mirrorMat = renderer->sharedMaterials()[i];
            hasMirror = true;
            // The weather's fog colour, which it gave the scene's fog.
            mirrorMat->SetColor("_Color", engine::RenderSettings::fog.color);
            // These two values are the open-road ends of the blend in ApplyTunnelShade, so they
            // must be read before a ramp changes the copy.
            orjMirrorFresnelPower = mirrorMat->GetFloat("_FresnelPower");
            orjMirrorEmissionFactor = mirrorMat->GetFloat("_EmissionFactor");
            return;
        }
    }
}

void MotorMover::SetDigitalColor(Color c) {
    curDigitalIndicatorColor = c;
    for (auto* text :
         {digitalSpeedIndicatorText.Get(), digitalRpmIndicatorText.Get(), digitalGearIndicatorText.Get()})
        if (text) text->color = c;
}

// The volume limit is refreshed in each game state, so a mute also works while the ride isn't
// running. The rest needs Running; the tunnel swaps, headlight and gauges stay as they were
// otherwise.
void MotorMover::FixedUpdatePresentation() {
    const auto* audio = AudioManager::Find();
    curMaxEngineVolume = !audio || audio->SfxMute() ? 0 : audio->SfxVolume() * maxEngineVolume;
    if (GameStateManager.gameState != GameState::Running) return;
    UpdateHands();
    // The flare is carried along 20000 ahead of the bike, so the rider never gets closer to it.
    if (GameStateManager.isLensFlareActive)
        if (engine::GameObject* flare = lensFlareTrans.Get())
            flare->transform().localPosition.z = GetPosZ() + 20000;
    UpdateTunnel();
    UpdateHeadlight();
    UpdateGauges();
}

void MotorMover::UpdateTunnel() {
    const auto* terrain = TerrainManager::Find();
    if (!terrain) return;
    // Materials are swapped only at the moment of entering or leaving. On entry the new materials
    // go on; on leaving, the restore flag is true and the old ones return.
    if (terrain->isMotorInTunnel != oldIsInTunnel) {
        oldIsInTunnel = terrain->isMotorInTunnel;
        if (!IsDark()) ApplySwaps(materialsToBeChanged, !oldIsInTunnel);
    }
    if (terrain->isMotorInTunnelShadow != oldIsInTunnelShadow) {
        oldIsInTunnelShadow = terrain->isMotorInTunnelShadow;
        // The target is 0 on entering the shadow and 1 on leaving it. The raised generation ends a
        // ramp still under way.
        StartSequence(TunnelShadeRamp(oldIsInTunnelShadow ? 0.0f : 1.0f, ++shadeGeneration_));
    }
}

void MotorMover::UpdateHeadlight() {
    // On low graphics quality the headlight keeps the state StartPresentation gave it, which is
    // off.
    if (!hasSpotlight || Globals.graphicsQuality == GraphicsQuality::Low) return;
    spotLightState = ChooseSpotLightState(!IsDark(), TerrainManager::InTunnel(), isHorning);
    if (spotLightState != oldSpotLightState) ApplySpotLightState(spotLightState);
}

void MotorMover::ApplySpotLightState(SpotLightState state) {
    // Recorded before the object is looked up, so a bike whose light object is gone doesn't come
    // back here at each fixed step.
    oldSpotLightState = state;
    engine::GameObject* object = spotLight.Get();
    if (!object) return;
    if (state == SpotLightState::Closed) {
        object->SetActive(false);
        return;
    }
    if (engine::Light* spot = SpotOf(object)) {
        const SpotLightBeam beam = BeamOf(state);
        spot->spotAngle = beam.spotAngle;
        spot->range = beam.range;
        // Each lit state has its own intensity field, so the brightness can be tuned per bike
        // while the beam's shape comes from BeamOf.
        switch (state) {
            case SpotLightState::LongInLight:
                spot->intensity = longInLightIntensity;
                break;
            case SpotLightState::ShortInDark:
                spot->intensity = shortInDarkIntensity;
                break;
            case SpotLightState::LongInDark:
                spot->intensity = longInDarkIntensity;
                break;
            case SpotLightState::ShortInTunnel:
                spot->intensity = shortInTunnelIntensity;
                break;
            case SpotLightState::LongInTunnel:
                spot->intensity = longInTunnelIntensity;
                break;
            case SpotLightState::Closed:
                break;
        }
    }
    // Switched on last, after the beam is set, so the light doesn't appear with the previous
    // state's shape.
    object->SetActive(true);
}

// value 1 is the open road, 0 the tunnel's full shade.
void MotorMover::ApplyTunnelShade(float value) {
    // Stored at each step because a newer TunnelShadeRamp starts from this value.
    tunnelShadeValue = value;
    // The ambient light and the sun keep at least a fifth of their strength. The view distance,
    // mirror and digits below use the raw value and go all the way to their night settings.
    const float m = std::max(0.2f, value);
    // The shade scales the base ambient the weather gave the scene; a lightning flash adds on top.
    if (auto* ambient = RideAmbient::Find()) ambient->SetShade(m);
    if (engine::Light* sun = directionalLight.Get()) sun->color = Scaled(orjDirectionalColor, m);
    if (engine::Camera* cam = engine::Camera::main())
        cam->farClip = Lerp(nightCameraFarDistance, orjCameraFarDistance, value);
    if (hasMirror && mirrorMat) {
        mirrorMat->SetFloat("_FresnelPower", Lerp(nightMirrorFresnelPower, orjMirrorFresnelPower, value));
        mirrorMat->SetFloat("_EmissionFactor",
                            Lerp(nightMirrorEmissionFactor, orjMirrorEmissionFactor, value));
    }
    // In the dark the digits already have their night colour and must keep it when the bike leaves
    // a tunnel.
    if (!IsDark()) SetDigitalColor(Lerp(digitalIndicatorColorNight, digitalIndicatorColorDay, value));
}

// A newer ramp takes over from where this one got to, so entering and leaving the shade in quick
// succession never leaves the open road dark.
engine::Sequence MotorMover::TunnelShadeRamp(float end, int generation) {
    float value = tunnelShadeValue;
    // Each step covers only a share of the remaining gap, so the value would creep towards the end
    // without reaching it. The loop stops within 0.01, and the last call sets the exact end.
    while (std::fabs(value - end) > 0.01f) {
        co_await engine::NextFrame();
        if (generation != shadeGeneration_) co_return;
        // The share grows with the bike's speed: at 30 m/s and a frame of 0.02 s it is 30 * 0.06 *
        // 0.02 = 0.036 of the gap. A bike standing still does not move the shade at all.
        value = Lerp(value, end, curSpeed * 0.06f * engine::Time::deltaTime);
        ApplyTunnelShade(value);
    }
    ApplyTunnelShade(end);
}
