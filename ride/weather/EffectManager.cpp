/*
 * Creates the effects that this ride's weather, time of day and graphics quality call for, then
 * keeps them with the bike. Start makes these choices once and fills the handles; an effect whose
 * prefab or particle system is missing leaves its handle empty and is skipped from then on.
 * FixedUpdate drives streaks, sparks, tunnel and weather in that order, while Update moves the
 * light pool each frame. The helpers read bike_ directly, so Bike() has to run before them, as it
 * does in Start and FixedUpdate.
 */
#include "ride/weather/EffectManager.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "ride/RideHud.h"
#include "ride/bike/MotorMover.h"

namespace {

// Where a missing "ScrapePos" is made on the bike: the fairing's lower right corner, where a
// leaning bike touches the barrier and the rider sees it.
constexpr engine::Vec3 kDefaultScrapePos{0.4f, 0.45f, 1.6f};
// The drops sit just beyond the camera's near plane, so they cover the view like drops on a lens.
constexpr float kDropsBeyondNearClip = 0.06f;

// Null in gives null out, so callers can pass an empty handle's object straight in.
engine::ParticleSystem* SystemOn(engine::GameObject* object) {
    return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

// Searches by tag only while no bike is held. Until one is found, each call searches again, so a
// bike that appears after Start is still picked up.
MotorMover* EffectManager::Bike() {
    if (MotorMover* known = bike_.Get()) return known;
    if (engine::GameObject* found = engine::GameObject::FindWithTag("Motor"))
        bike_ = found->GetComponent<MotorMover>();
    return bike_.Get();
}

void EffectManager::Start() {
    MotorMover* bike = Bike();
    SetUpSparks();

    // Decided once per ride: a quality change made later does not bring the streaks back or remove
    // them.
    useStreaks_ = Globals.graphicsQuality != GraphicsQuality::Low && !GameStateManager.isRaining;
    speedSystem_ = SystemOn(speedEffect.Get());
    if (speedEffect && !useStreaks_) speedEffect->SetActive(false);

    // Any time of day other than noon counts as night.
    isNight = GameStateManager.timeOfDay != TimeOfDay::Noon;
    useLightCast_ = isNight && Globals.graphicsQuality == GraphicsQuality::Low && lightCastPrefab;
    if (useLightCast_) lightCast_ = engine::Instantiate(lightCastPrefab);

    // With no bike yet, the weather starts around the origin, and FixedUpdate moves it once the
    // bike is found.
    const engine::Vec3 at = bike ? bike->transform().position() : engine::Vec3{0, 0, 0};
    if (GameStateManager.isRaining) {
        SetUpRain();
    } else {
        LetGoOfRainSounds();
        // Rain wins if both flags are set, as snow is created only on a ride without rain.
        if (GameStateManager.isSnowing && snowPrefab) {
            snow_ = engine::Instantiate(snowPrefab, nullptr, [&](engine::GameObject& o) {
                o.transform().localPosition = at + kSnowOffset;
            });
            snowSystem_ = SystemOn(snow_.Get());
        }
    }
    // The first thunder comes after a whole number of seconds from 4 to 19. UpdateRain draws the
    // later intervals, and its clock advances only in rain outside the tunnel.
    thunderInterval = float(engine::Random::Range(4, 20));
}

void EffectManager::SetUpSparks() {
    MotorMover* bike = bike_.Get();
    // Leaving here keeps sparkSystem_ and scrapePos_ empty, and UpdateSparks then does nothing.
    if (!scrapeEffect || !bike) return;
    engine::GameObject* pos = bike->gameObject().FindInChildren("ScrapePos");
    if (!pos) {
        engine::Log::Write("EffectManager: the bike has no \"ScrapePos\"; the sparks sit at its fairing");
        pos = bike->gameObject().AddChild("ScrapePos");
        pos->transform().localPosition = kDefaultScrapePos;
    }
    scrapePos_ = pos;
    // The sparks become a child of the scrape point, and the local values are reset so that they
    // sit exactly on it. Moving the point is then enough to move the sparks.
    scrapeEffect->SetParent(pos, false);
    engine::Transform& t = scrapeEffect->transform();
    t.localPosition = {0, 0, 0};
    t.SetLocalEulerAngles(kSparkTurnRight);
    t.localScale = {1, 1, 1};
    sparkSystem_ = SystemOn(scrapeEffect.Get());
    // Stopped until the first scrape, when UpdateSparks plays them.
    if (sparkSystem_) sparkSystem_->Stop();
    // Has to agree with the yaw set above, since UpdateSparks turns the sparks only when the side
    // changes.
    isParentOnRight = true;
}

void EffectManager::SetUpRain() {
    MotorMover* bike = bike_.Get();
    const engine::Vec3 at = bike ? bike->transform().position() : engine::Vec3{0, 0, 0};
    if (rainPrefab) {
        rain_ = engine::Instantiate(rainPrefab, nullptr, [&](engine::GameObject& o) {
            o.transform().localPosition = at + kRainOffset;
        });
        rainSystem_ = SystemOn(rain_.Get());
        // The splashes are a separate system inside the rain object, because their rate and
        // lifetime follow the speed.
        if (rain_)
            if (engine::GameObject* splash = rain_->FindInChildren("Splash"))
                splashSystem_ = SystemOn(splash);
    }
    if (cameraRainLensPrefab) {
        engine::Camera* camera = engine::Camera::main();
        engine::GameObject* parent = camera ? &camera->gameObject() : nullptr;
        // A near plane at 0.3 puts the drops at 0.36. Any closer than the near plane and the
        // camera would clip them away.
        const float depth = (camera ? camera->nearClip : 0.3f) + kDropsBeyondNearClip;
        cameraLens_ = engine::Instantiate(cameraRainLensPrefab, parent, [&](engine::GameObject& o) {
            o.transform().localPosition = {0, 0, depth};
        });
        if (cameraLens_ && cameraLens_->transform().childCount() > 0)
            cameraDropSystem_ = SystemOn(&cameraLens_->transform().GetChild(0)->gameObject());
    }
    // Played without asking about the tunnel: isMotorInTunnel starts out false, so if the ride
    // begins inside, the first FollowTunnel sees a change and stops the sound.
    PlayRainSound();
}

void EffectManager::FixedUpdate() {
    MotorMover* bike = Bike();
    if (!bike) return;
    const float kmh = bike->GetSpeedKmh();
    if (useStreaks_) UpdateStreaks(kmh);
    UpdateSparks();
    // Goes before UpdateRain, which reads the isMotorInTunnel set here; the other way round,
    // splashes and thunder would lag one step behind the tunnel.
    FollowTunnel();
    const engine::Vec3 at = bike->transform().position();
    if (GameStateManager.isRaining) {
        // A world position can be written as a local one because the rain was created without a
        // parent. The same holds for the snow.
        if (rain_) rain_->transform().localPosition = at + kRainOffset;
        UpdateRain(kmh);
    } else if (GameStateManager.isSnowing && snow_) {
        snow_->transform().localPosition = at + kSnowOffset;
    }
}

void EffectManager::UpdateStreaks(float kmh) {
    if (!speedEffect) return;
    const MotorMover* bike = bike_.Get();
    // bike_ is used unchecked, as FixedUpdate returns early without a bike.
    speedEffect->transform().localPosition = bike->transform().position() + engine::Vec3{0, 2, 50};
    // The rate is cut to whole particles: 123 km/h gives 24, and 4 km/h gives none. Outside the
    // running state it is 0, while the emitter still follows the bike.
    if (speedSystem_)
        speedSystem_->emissionRate =
            GameStateManager.gameState == GameState::Running ? StreakEmission(kmh) : 0;
}

void EffectManager::UpdateSparks() {
    MotorMover* bike = bike_.Get();
    engine::ParticleSystem* sparks = sparkSystem_.Get();
    engine::GameObject* pos = scrapePos_.Get();
    if (!sparks || !pos) return;
    if (bike->isScrapingLeft || bike->isScrapingRight) {
        // Started only when stopped, so a long scrape is one continuous burst of sparks rather
        // than a restart in each step.
        if (!sparks->isPlaying()) sparks->Play();
        // A reference, so changing x moves the scrape point itself. Position and yaw are written
        // only on a change of side, and when both sides scrape the left one wins.
        engine::Vec3& p = pos->transform().localPosition;
        // The sparks go to the side that scrapes now.
        if (bike->isScrapingLeft && isParentOnRight) {
            // Taking the absolute value first makes the result independent of the present sign:
            // 0.4 and -0.4 both end at -0.4.
            p.x = -std::fabs(p.x);
            scrapeEffect->transform().SetLocalEulerAngles(kSparkTurnLeft);
            isParentOnRight = false;
        } else if (!bike->isScrapingLeft && bike->isScrapingRight && !isParentOnRight) {
            p.x = std::fabs(p.x);
            scrapeEffect->transform().SetLocalEulerAngles(kSparkTurnRight);
            isParentOnRight = true;
        }
    } else if (sparks->isPlaying()) {
        sparks->Stop();
    }
}

void EffectManager::Update() {
    // The light pool follows the bike and its handlebar.
    engine::GameObject* pool = lightCast_.Get();
    MotorMover* bike = Bike();
    if (!useLightCast_ || !pool || !bike) return;
    const float turn = bike->handleRotateAmount;
    // The pool lies 6 units ahead and shifts sideways with the handlebar: a turn of 10 moves it 1
    // unit and yaws it by 10 degrees.
    pool->transform().localPosition = {bike->GetPosX() + 0.1f * turn, 0.3f, bike->GetPosZ() + 6};
    pool->transform().SetLocalEulerAngles({-90, turn, 0});
}

// Called at the start of a rainy ride and again on leaving the tunnel. Without an AudioManager in
// the scene this and the other sound hooks stay silent.
void EffectManager::PlayRainSound() {
    if (auto* audio = engine::FindObjectOfType<AudioManager>()) audio->PlayRain();
}

void EffectManager::LetGoOfRainSounds() {
    if (auto* audio = engine::FindObjectOfType<AudioManager>()) audio->LetGoOfRainSounds();
}

// Called when the bike enters the tunnel in rain; PlayRainSound brings the sound back at the exit.
void EffectManager::StopRainSound() {
    if (auto* audio = engine::FindObjectOfType<AudioManager>()) audio->StopRain();
}

// Runs 0.8 to 2.2 s after the flash, from the sequence that UpdateRain starts, and only if the
// bike is then outside the tunnel and the ride is still running.
void EffectManager::PlayThunderSound() {
    if (auto* audio = engine::FindObjectOfType<AudioManager>()) audio->PlayThunder();
}

// Called in the step that starts the thunder's wait, so the flash is seen before the sound is
// heard.
void EffectManager::AnimateThunderOnHud() { SceneRideHud().AnimateThunder(); }
