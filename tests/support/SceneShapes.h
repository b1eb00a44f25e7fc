// Plain lit materials and boxes for the small scenes that picture tests build by hand.
#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"

namespace testing_support {

inline std::shared_ptr<engine::Material> Lit(engine::Color c, const char* name = "lit") {
    auto m = std::make_shared<engine::Material>(name, engine::ShaderKind::Lit);
    m->SetMainColor(c);
    return m;
}

// A box of the given size centred at `at`, drawn with `m`.
inline void AddBox(engine::Scene& scene, const char* name, engine::Vec3 at, engine::Vec3 size,
                   const std::shared_ptr<engine::Material>& m) {
    auto* object = scene.CreateObject(name);
    object->transform().localPosition = at;
    auto* r = object->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::MakeCube(size);
    r->SetSharedMaterial(m);
}

}  // namespace testing_support
