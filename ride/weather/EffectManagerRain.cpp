// Rain, snow and thunder of the effects: the tunnel switches them off and on, the splashes
// follow the speed, and the thunder clock runs only in the rain outside the tunnel.
#include "core/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "ride/road/TerrainManager.h"
#include "ride/weather/EffectManager.h"

namespace {
// Rain falls at this share of the bike's km/h, so drops slant back past the rider.
constexpr float kRainSpeedPerKmh = -0.066f;
constexpr float kTunnelSplashLifetime = 0.1f;

void SetRate(engine::ParticleSystem* system, float rate) {
    if (system) system->emissionRate = rate;
}
}  // namespace

void EffectManager::FollowTunnel() {
    const bool inTunnel = TerrainManager::InTunnel();
    if (inTunnel == isMotorInTunnel) return;
    if (GameStateManager.isRaining) {
        if (inTunnel)
            StopRainSound();
        else
            PlayRainSound();
        SetRate(cameraDropSystem_.Get(), inTunnel ? 0 : kCameraDropRate);
        SetRate(rainSystem_.Get(), inTunnel ? 0 : kRainRate);
    } else if (GameStateManager.isSnowing) {
        SetRate(snowSystem_.Get(), inTunnel ? 0 : kSnowRate);
    }
    isMotorInTunnel = inTunnel;
}

void EffectManager::UpdateRain(float kmh) {
    if (engine::ParticleSystem* rain = rainSystem_.Get()) rain->startSpeed = kRainSpeedPerKmh * kmh;
    engine::ParticleSystem* splash = splashSystem_.Get();
    if (isMotorInTunnel) {
        SetRate(splash, 0);
        if (splash) splash->startLifetime = kTunnelSplashLifetime;
        return;
    }
    SetRate(splash, SplashEmission(kmh));
    if (splash) splash->startLifetime = SplashLifetime(kmh);

    thunderTimer += engine::Time::fixedDeltaTime;
    if (thunderTimer > thunderInterval) {
        StartSequence(WaitAndPlayThunderSound());
        thunderTimer = 0;
        thunderInterval = float(engine::Random::Range(10, 30));
        ++thunderCount;
        AnimateThunderOnHud();
    }
}

engine::Sequence EffectManager::WaitAndPlayThunderSound() {
    co_await engine::WaitSeconds(engine::Random::Range(0.8f, 2.2f));
    // Dropped when the bike rode into the tunnel or the ride ended meanwhile.
    if (!TerrainManager::InTunnel() && GameStateManager.gameState == GameState::Running) PlayThunderSound();
}
