/*
 * Works straight on the list it is given and keeps no state: stands are hidden and re-centred
 * together, or one is activated and its painter handed back. Handles that resolve to nothing are
 * skipped.
 */
#include "garage/MotorStands.h"

#include "engine/core/Transform.h"
#include "garage/MenuMotorPainter.h"

namespace motor_stands {

void HideAll(const StandList& stands) {
    for (const auto& handle : stands) {
        engine::GameObject* stand = handle.Get();
        if (!stand) continue;
        stand->SetActive(false);
        stand->transform().localPosition = {0, 0, 0};
        stand->transform().localRotation = engine::Quat(1, 0, 0, 0);
    }
}

MenuMotorPainter* PainterOf(const StandList& stands, int index) {
    if (index < 0 || index >= static_cast<int>(stands.size())) return nullptr;
    engine::GameObject* stand = stands[static_cast<size_t>(index)].Get();
    return stand ? stand->GetComponent<MenuMotorPainter>() : nullptr;
}

MenuMotorPainter* Show(const StandList& stands, int index) {
    // An index outside the list returns before any stand is touched, so what was active stays
    // active.
    if (index < 0 || index >= static_cast<int>(stands.size())) return nullptr;
    for (size_t i = 0; i < stands.size(); ++i)
        if (engine::GameObject* stand = stands[i].Get()) stand->SetActive(static_cast<int>(i) == index);
    return PainterOf(stands, index);
}

}  // namespace motor_stands
