#include "app/SimulatedVideoAd.h"

#include "core/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
float RealFrameSeconds() { return engine::Time::unscaledDeltaTime; }
}  // namespace

void SimulatedVideoAd::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    StartSequence(Play());
}

engine::Sequence SimulatedVideoAd::Play() {
    engine::Log::Write("host: video ad playing");
    if (auto* audio = AudioManager::Find()) audio->OnVideoStarted();
    co_await engine::WaitSummedSeconds(seconds_, RealFrameSeconds);
    if (auto* audio = AudioManager::Find()) audio->OnVideoEnded();
    engine::Log::Write("host: video ad watched");
    if (onWatched_) onWatched_();
    engine::Destroy(&gameObject());
}
