// The lightning flash of a storm: a white full-screen overlay and a lift of the scene's ambient
// light (through the ride's one owner of it), rising fast and falling slowly, once or twice.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "hud/InGameHUDManager.h"
#include "ride/weather/RideAmbient.h"

namespace {

constexpr float kAmbientRisePerSpeed = 2.33f;  // ambient lift per second, per unit of flash speed
constexpr float kFallShare = 0.125f;           // falls run at this share of the rise's speed
constexpr float kSingleEndAlpha = 0.01f;
constexpr float kDoubleFirstEndAlpha = 0.05f;

struct Flash {
    float speed;     // overlay alpha per second while rising
    float peak;      // the rise ends above this alpha
    float endAlpha;  // the fall ends below this alpha
};

}  // namespace

void InGameHUDManager::AnimateThunder() { StartSequence(ThunderSequence()); }

engine::Sequence InGameHUDManager::ThunderSequence() {
    const engine::Handle<engine::Sprite> overlay = imgWhiteThunder;
    float alpha = 0;
    auto showAlpha = [&] {
        if (overlay) overlay->color = {1, 1, 1, alpha};
    };
    showAlpha();
    if (overlay) overlay->gameObject().SetActive(true);

    const float s1 = engine::Random::Range(8.0f, 14.0f);
    const float s2 = engine::Random::Range(8.0f, 14.0f);
    const float p1 = engine::Random::Range(0.25f, 0.5f);
    const float p2 = engine::Random::Range(0.25f, 0.45f);
    const bool isDouble = engine::Random::Range(0, 2) == 0;
    const Flash flashes[] = {{s1, p1, isDouble ? kDoubleFirstEndAlpha : kSingleEndAlpha},
                             {s2, p2, kSingleEndAlpha}};

    // The lift is capped where the darkest channel of the shaded base reaches full light.
    // With no ride light there is nothing to lift; the overlay still flashes.
    const RideAmbient* ambient = RideAmbient::Find();
    const engine::Color base = ambient ? ambient->base() : engine::Color{1, 1, 1, 1};
    const float darkest = std::min({base.r, base.g, base.b}) * (ambient ? ambient->shade() : 1.0f);
    const float maxLift = std::max(0.0f, 1 - darkest);
    float lift = 0;

    for (int i = 0; i < (isDouble ? 2 : 1); ++i) {
        const Flash& f = flashes[i];
        const float riseLift = kAmbientRisePerSpeed * f.speed;
        const float fallLift = riseLift * kFallShare;
        // The fall starts in the frame the rise passes its peak.
        for (;;) {
            const float dt = engine::Time::deltaTime;
            alpha += f.speed * dt;
            lift = std::min(maxLift, lift + riseLift * dt);
            showAlpha();
            if (auto* ambient = RideAmbient::Find()) ambient->SetFlashLift(lift);
            if (alpha > f.peak) break;
            co_await engine::NextFrame();
        }
        for (;;) {
            const float dt = engine::Time::deltaTime;
            alpha -= f.speed * dt * kFallShare;
            lift = std::max(0.0f, lift - fallLift * dt);
            showAlpha();
            if (auto* ambient = RideAmbient::Find()) ambient->SetFlashLift(lift);
            if (alpha < f.endAlpha) break;
            co_await engine::NextFrame();
        }
    }
    if (overlay) overlay->gameObject().SetActive(false);
    // Back to the weather's light, shaded as it is now: never to a level an earlier flash left.
    if (auto* ambient = RideAmbient::Find()) ambient->SetFlashLift(0);
}
