// The garage's bikes seen from outside: a whole model of each roster bike, built from its family
// (scooter, naked, cruiser, sport, superbike) in the ride's world scale (1 unit a metre, origin on
// the floor between the wheels, z forward), with the trim, exhaust, fairing, lamps and wheels of
// its own row, so two bikes of a family differ by more than paint. The painted parts draw with
// the bike's shared paint material and the four decal places with the shared decal slot
// materials (assets/models/BikePaint.h), the same ones its ride template uses. Depends on
// engine/render (mesh kit), assets/models (the roster's rows).
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "assets/models/BikeModels.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

// What the garage's painter works on, as the model made it.
struct BikeExteriorLists {
    std::vector<std::shared_ptr<engine::Material>> materialsToBeColored;  // "_Color" is the paint
    std::array<std::vector<engine::GameObject*>, 4> decalObjects;         // slot 1 .. 4
    std::vector<engine::GameObject*> toBeDeactivatedOnLowGfx;             // shown unless Low quality
};

// Builds the bike under root (children "Wheels", "Chassis", "Engine", "Exhaust", "Bodywork",
// "Seat", "Controls", "Lamps", "Details", "Decal1".."Decal4") and returns its lists.
BikeExteriorLists BuildBikeExterior(engine::GameObject& root, const BikeModel& model);
