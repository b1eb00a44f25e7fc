/*
 * Keeps process-wide bike materials in function-local statics, so each is made on first request
 * and later calls hand back the same object. A paint is looked up by the model's prefab and
 * created only when missing, while the decal slots all start on one shared clear texture.
 * Restoring writes into the existing materials instead of replacing them, so everything already
 * drawing with them changes too.
 */
#include "assets/models/BikePaint.h"

#include <map>

namespace {
std::map<std::string, std::shared_ptr<engine::Material>, std::less<>>& PaintByPrefab() {
    static std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> paints;
    return paints;
}
}  // namespace

// The returned reference stays valid while other bikes are added, because inserting into a
// std::map does not move its existing entries.
const std::shared_ptr<engine::Material>& BikePaintMaterial(const BikeModel& model) {
    auto& paints = PaintByPrefab();
    auto it = paints.find(model.prefab);
    if (it == paints.end()) {
        auto m = std::make_shared<engine::Material>(std::string("Bike_Colour_") + model.prefab,
                                                    engine::ShaderKind::Lit);
        m->SetMainColor(model.paint);
        // A clear-coat sheen at grazing angles.
        m->SetColor("_FresnelColor", {0.32f, 0.33f, 0.36f, 1});
        m->SetFloat("_FresnelPower", 3);
        it = paints.emplace(model.prefab, std::move(m)).first;
    }
    return it->second;
}

const std::shared_ptr<engine::Texture>& NoDecalPicture() {
    static const std::shared_ptr<engine::Texture> clear = [] {
        auto t = engine::Texture::Solid({1, 1, 1, 0});
        t->name = "dcl0";
        return t;
    }();
    return clear;
}

const std::array<std::shared_ptr<engine::Material>, kDecalSlotCount>& BikeDecalMaterials() {
    static const std::array<std::shared_ptr<engine::Material>, kDecalSlotCount> slots = [] {
        std::array<std::shared_ptr<engine::Material>, kDecalSlotCount> made;
        for (int i = 0; i < kDecalSlotCount; ++i) {
            made[i] = std::make_shared<engine::Material>("decal" + std::to_string(i + 1) + "Mat",
                                                         engine::ShaderKind::Transparent);
            made[i]->SetTexture("_TransparencyLM", NoDecalPicture());
        }
        return made;
    }();
    return slots;
}

void RestoreFactoryBikePaint() {
    // Asking for the material also creates any paint not requested before, so afterwards each
    // listed bike has one.
    for (const BikeModel& model : BikeModels()) BikePaintMaterial(model)->SetMainColor(model.paint);
    for (const auto& slot : BikeDecalMaterials()) slot->SetTexture("_TransparencyLM", NoDecalPicture());
}
