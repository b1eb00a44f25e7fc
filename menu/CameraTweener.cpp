/*
 * A move asked for before the first Update is kept in a flag and started there; later ones start
 * at once. The early requests share one stored delay and block value, so the last caller's pair is
 * used whichever target runs.
 */
#include "menu/CameraTweener.h"

#include "core/MenuGlobals.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

void CameraTweener::Update() {
    if (isInitialied) return;
    transform().localPosition = farPosition;
    // Must be set before Move is called below, which would otherwise raise the flag again and
    // start no tween.
    isInitialied = true;
    bool* flags[] = {&toBeMovedToClose, &toBeMovedToNormal, &toBeMovedToFar};
    const engine::Vec3 targets[] = {closePosition, normalPosition, farPosition};
    for (int i = 0; i < 3; ++i) {
        if (!*flags[i]) continue;
        *flags[i] = false;
        Move(targets[i], *flags[i], _toBeDelay, _toBeBlockButtons);
        return;
    }
}

void CameraTweener::MoveToClose(float delay, bool block) {
    Move(closePosition, toBeMovedToClose, delay, block);
}
void CameraTweener::MoveToNormal(float delay, bool block) {
    Move(normalPosition, toBeMovedToNormal, delay, block);
}
void CameraTweener::MoveToFar(float delay, bool block) { Move(farPosition, toBeMovedToFar, delay, block); }

void CameraTweener::Move(engine::Vec3 to, bool& requestFlag, float delay, bool blockButtons) {
    if (!isInitialied) {
        requestFlag = true;
        _toBeDelay = delay;
        _toBeBlockButtons = blockButtons;
        return;
    }
    // An early request returns above, so it closes the gate only when Update replays it.
    if (blockButtons) MenuGlobals.BlockButtons();
    engine::Tween::LocalPosition(
        gameObject(), to,
        {.duration = MenuGlobals.animationDuration, .delay = delay, .ease = engine::Ease::InOutQuad});
}
