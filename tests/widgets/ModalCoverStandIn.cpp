/*
 * Steps the cover's alpha by 2 a second and clamps it at both ends, so a full fade takes 0.95 / 2
 * = 0.475 seconds.
 */
#include "widgets/ModalCoverStandIn.h"

#include <algorithm>

#include "core/MainManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

void ModalCoverStandIn::Update() {
    engine::Sprite* sprite = cover.Get();
    // An empty std::function would throw when called.
    if (!sprite || !isRaised) return;
    const float dt = MainManager::SmartRealTime();
    float a = sprite->color.a;
    a = isRaised() ? std::min(kMaxAlpha, a + kFadeSpeed * dt) : std::max(0.0f, a - kFadeSpeed * dt);
    sprite->color.a = a;
    sprite->catchesTouches = a > 0.001f;
}
