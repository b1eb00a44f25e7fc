/*
 * Runs the first scene around one tween: Start launches it, FadeUpdate turns each tween value into
 * the logo's alpha, and its completion requests the main scene. The terms button requests the same
 * load, and one flag lets only the first request through. Awake loads the language before the
 * animation starts.
 */
#include "core/LogoManager.h"

#include <cmath>

#include "core/ADManager.h"
#include "core/PlayerStats.h"
#include "core/PopupAddManager.h"
#include "core/SaveManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float kFadeFrom = -90, kFadeTo = 90, kFadeSeconds = 2.3f;
constexpr int kScreenSleepSeconds = 180;
}  // namespace

void LogoManager::Awake() {
    SaveManager::LoadLanguage();
    PopupAddManager::Init();
}

void LogoManager::Start() {
    engine::Screen::sleepTimeout = kScreenSleepSeconds;
    StartOmbreluxAnimation(0.2f);
}

// The tween runs from -90 to 90 degrees, so the cosine rises from 0 to 1 at 0 degrees and falls
// back to 0: one sweep gives both fade-in and fade-out.
float LogoManager::AlphaForFadeValue(float value) {
    return std::fabs(std::cos(value * 3.14159265358979f / 180.0f));
}

void LogoManager::StartOmbreluxAnimation(float delay) {
    engine::TweenOptions options;
    options.duration = kFadeSeconds;
    options.delay = delay;
    options.ease = engine::Ease::OutExpo;
    options.time = engine::TweenTime::Scaled;
    options.onComplete = [this] { FadeComplete(); };
    engine::Tween::Value(
        kFadeFrom, kFadeTo, [this](float value) { FadeUpdate(value); }, options, this);
}

void LogoManager::FadeUpdate(float value) {
    // Without a logo the tween still runs to its end, so the main scene still loads.
    if (auto* logo = imgOmbrelux.Get()) logo->color = engine::Color(1, 1, 1, AlphaForFadeValue(value));
}

void LogoManager::FadeComplete() { LoadMainSceneOnce(); }

void LogoManager::OnStartButtonClicked() {
    ADManager::ShowYS();
    PlayerStats.hasAgreedTerms = true;
    if (auto* related = panelTermsRelated.Get()) related->SetActive(false);
    LoadMainSceneOnce();
}

void LogoManager::LoadMainSceneOnce() {
    // The button and the fade's end may both ask; a second load would duplicate the persistent
    // objects and run the start-up load twice.
    if (mainSceneRequested_) return;
    mainSceneRequested_ = true;
    engine::Engine::Current().LoadScene("mainScene");
}
