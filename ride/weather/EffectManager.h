// The particle effects that follow the bike: rain (with splashes on the road, drops on the screen
// and thunder with the HUD's lightning flash), snow, speed streaks, the sparks of the bike
// scraping a barrier on the side that scrapes, and at Low quality in the dark a cheap light pool
// ahead of the bike. Rain and snow stop emitting inside the tunnel.
//
// Starts after the weather draw (it reads GameStateManager.isRaining and isSnowing) and finds the
// bike by the tag "Motor"; reads TerrainManager.isMotorInTunnel. The sounds and the HUD's flash
// go through virtual hooks, so tests record them.
#pragma once
#include <algorithm>
#include <memory>

#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
class MotorMover;

class EffectManager : public SceneSingleton<EffectManager>, public ProbedComponent {
  public:
    using Template = std::shared_ptr<const engine::ObjectTemplate>;
    static constexpr engine::Vec3 kRainOffset{0, 6, 40};
    static constexpr engine::Vec3 kSnowOffset{0, 8, 50};
    // The spark effect's turn on the right side; the left side mirrors the yaw.
    static constexpr engine::Vec3 kSparkTurnRight{0, 160, 180};
    static constexpr engine::Vec3 kSparkTurnLeft{0, -160, 180};
    // Rates outside the tunnel when it rains or snows.
    static constexpr float kCameraDropRate = 10, kRainRate = 5000, kSnowRate = 200;

    // Splashes per second and their lifetime at a speed: faster, fewer and shorter.
    static float SplashEmission(float kmh) { return std::clamp(1500 - 10 * kmh, 0.0f, 1500.0f); }
    static float SplashLifetime(float kmh) { return std::clamp(0.5f - 0.01f * kmh, 0.1f, 0.3f); }
    static float StreakEmission(float kmh) { return float(int(0.2f * kmh)); }

    // --- set by the scene
    Template rainPrefab;            // rain, with a "Splash" child
    Template cameraRainLensPrefab;  // drops on the screen, particles on its first child
    Template snowPrefab;
    Template lightCastPrefab;                         // the light pool
    engine::Handle<engine::GameObject> scrapeEffect;  // spark particles
    engine::Handle<engine::GameObject> speedEffect;   // streak particles

    // --- state
    bool isParentOnRight = true;  // the sparks sit on the bike's right
    bool isNight = false;
    bool isMotorInTunnel = false;  // the tunnel flag as last seen
    float thunderTimer = 0;
    float thunderInterval = 10;
    int thunderCount = 0;  // flashes this ride

    PROBE_FIELDS(isParentOnRight, isNight, isMotorInTunnel, thunderTimer, thunderInterval, thunderCount)

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    engine::GameObject* rainObject() const { return rain_.Get(); }
    engine::GameObject* cameraRainLens() const { return cameraLens_.Get(); }
    engine::GameObject* snowObject() const { return snow_.Get(); }
    engine::GameObject* lightCast() const { return lightCast_.Get(); }
    engine::ParticleSystem* rainSystem() const { return rainSystem_.Get(); }
    engine::ParticleSystem* splashSystem() const { return splashSystem_.Get(); }
    engine::ParticleSystem* cameraDropSystem() const { return cameraDropSystem_.Get(); }
    engine::ParticleSystem* snowSystem() const { return snowSystem_.Get(); }
    engine::ParticleSystem* sparkSystem() const { return sparkSystem_.Get(); }
    engine::ParticleSystem* speedSystem() const { return speedSystem_.Get(); }

  protected:
    // The sound manager and the HUD; tests override them.
    virtual void PlayRainSound();
    virtual void StopRainSound();
    // A dry ride keeps no rain or thunder samples.
    virtual void LetGoOfRainSounds();
    virtual void PlayThunderSound();
    virtual void AnimateThunderOnHud();

  private:
    void SetUpSparks();
    void SetUpRain();
    void UpdateStreaks(float kmh);
    void UpdateSparks();
    void FollowTunnel();
    void UpdateRain(float kmh);
    engine::Sequence WaitAndPlayThunderSound();
    MotorMover* Bike();

    engine::Handle<MotorMover> bike_;
    engine::Handle<engine::GameObject> scrapePos_;
    engine::Handle<engine::GameObject> rain_, cameraLens_, snow_, lightCast_;
    engine::Handle<engine::ParticleSystem> rainSystem_, splashSystem_, cameraDropSystem_, snowSystem_;
    engine::Handle<engine::ParticleSystem> sparkSystem_, speedSystem_;
    bool useStreaks_ = false;
    bool useLightCast_ = false;
};
