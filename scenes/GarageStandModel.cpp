/*
 * Builds a stand's bike when the stand is enabled and drops the bikes of stands that are hidden by
 * then. Build hands the new parts to the MenuMotorPainter on the same object, and Drop takes them
 * back out before the bike is destroyed, so body_ and the painter's lists change together.
 */
#include "scenes/GarageStandModel.h"

#include "assets/models/BikeExterior.h"
#include "assets/models/GarageRoomModels.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "garage/MenuMotorPainter.h"

void GarageStandModel::OnEnable() {
    // A stand shown again while its bike still exists keeps it, and a stand without a model builds
    // nothing.
    if (!body_ && model) Build();
    if (!group) return;
    for (const auto& handle : *group) {
        GarageStandModel* other = handle.Get();
        if (other && other != this && !other->gameObject().activeInHierarchy()) other->Drop();
    }
}

void GarageStandModel::Build() {
    engine::GameObject* body = gameObject().AddChild("Bike");
    body->transform().localPosition = {0, kTurntableHeight, 0};
    const BikeExteriorLists lists = BuildBikeExterior(*body, *model);
    body_ = body;
    auto* painter = gameObject().GetComponent<MenuMotorPainter>();
    if (!painter) return;
    painter->materialsToBeColored = lists.materialsToBeColored;
    painter->toBeDeactivatedOnLowGfx.assign(lists.toBeDeactivatedOnLowGfx.begin(),
                                            lists.toBeDeactivatedOnLowGfx.end());
    // Must follow the assign above, which replaces the whole list and would wipe the stand's own
    // parts.
    painter->toBeDeactivatedOnLowGfx.insert(painter->toBeDeactivatedOnLowGfx.end(), standParts.begin(),
                                            standParts.end());
    for (int slot = 1; slot <= 4; ++slot) {
        const auto& made = lists.decalObjects[static_cast<size_t>(slot - 1)];
        painter->DecalObjects(slot).assign(made.begin(), made.end());
    }
    // The new parts follow the graphics quality as the stand's old ones did.
    painter->AdjustGraphics();
}

void GarageStandModel::Drop() {
    engine::GameObject* body = body_.Get();
    if (!body) return;
    // Emptied before the destroy, so Built() returns nullptr at once and the next OnEnable builds
    // afresh.
    body_ = {};
    if (auto* painter = gameObject().GetComponent<MenuMotorPainter>()) {
        painter->toBeDeactivatedOnLowGfx = standParts;
        for (int slot = 1; slot <= 4; ++slot) painter->DecalObjects(slot).clear();
    }
    engine::Destroy(body);
}
