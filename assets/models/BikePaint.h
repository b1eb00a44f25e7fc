// The materials a bike's garage stand and its ride template share, so the colour and decals the
// garage sells are the ones the rider sees: one paint material per bike (its "_Color" is the
// bike's colour; the painted parts carry only shading in their vertex colours), and the four
// decal slot materials decal1Mat..decal4Mat, shared by every stand and every ride template (their
// "_TransparencyLM" texture is the decal picture of that slot; the "no decal" picture is clear).
// They live for the whole process, so the ride after a garage visit draws with what the garage
// last wrote. Depends on engine/render.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "assets/models/BikeModels.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

inline constexpr int kDecalSlotCount = 4;

// The bike's paint material ("Bike_Colour_" + prefab), made on first use with the factory colour.
const std::shared_ptr<engine::Material>& BikePaintMaterial(const BikeModel& model);
// decal1Mat .. decal4Mat (index 0 .. 3).
const std::array<std::shared_ptr<engine::Material>, kDecalSlotCount>& BikeDecalMaterials();
// The clear picture a decal slot holds when it has no decal.
const std::shared_ptr<engine::Texture>& NoDecalPicture();
// Every paint back to its factory colour and every decal slot clear (a fresh process's state).
void RestoreFactoryBikePaint();
