/*
 * Hides each traffic vehicle whose body contains the camera and shows it again afterwards. Every
 * frame LateUpdate compares the camera's position with the pool's colliders and switches renderers
 * where the answer has changed. The records in vehicles_ match the traffic pool by index, so both
 * must have the same size before the loop runs.
 */
#include "ride/camera/CameraClearance.h"

#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "ride/traffic/TrafficManager.h"

// A sphere compares distances. Any other shape is treated as a box, with the offset measured along
// each of its axes, which must have unit length. With a half extent of 1 and a margin of 0.3, an
// offset of 1.2 is inside and 1.4 is outside.
bool CameraClearance::Holds(const engine::ColliderShape& body, engine::Vec3 point, float margin) {
    const engine::Vec3 d = point - body.center;
    if (body.kind == engine::ColliderShape::Kind::Sphere) return glm::length(d) <= body.radius + margin;
    for (int i = 0; i < 3; ++i)
        if (std::abs(glm::dot(d, body.axes[i])) > body.halfExtents[i] + margin) return false;
    return true;
}

int CameraClearance::hiddenCount() const {
    int n = 0;
    for (const Vehicle& v : vehicles_) n += v.hidden;
    return n;
}

void CameraClearance::Show(Vehicle& vehicle, bool visible) {
    for (auto& r : vehicle.renderers)
        if (engine::MeshRenderer* renderer = r.Get()) renderer->visible = visible;
    vehicle.hidden = !visible;
}

void CameraClearance::LateUpdate() {
    if (!traffic_) traffic_ = engine::FindObjectOfType<TrafficManager>();
    TrafficManager* traffic = traffic_.Get();
    if (!traffic) return;
    const auto& pool = traffic->trafficVehicles;
    // The pool is built once when the ride starts; its renderers are gathered the first time.
    if (vehicles_.size() != pool.size()) {
        // Hidden vehicles are shown before their records are replaced; afterwards nothing would
        // remember to switch them back on.
        for (Vehicle& v : vehicles_) Show(v, true);
        vehicles_.assign(pool.size(), {});
        std::vector<engine::MeshRenderer*> found;
        for (size_t i = 0; i < pool.size(); ++i) {
            found.clear();
            if (engine::GameObject* o = pool[i].obj.Get()) o->GetComponentsInChildren(found, true);
            vehicles_[i].renderers.assign(found.begin(), found.end());
        }
    }
    const engine::Vec3 eye = transform().position();
    for (size_t i = 0; i < pool.size(); ++i) {
        const engine::GameObject* o = pool[i].obj.Get();
        const engine::Collider* body = pool[i].collider.Get();
        // A vehicle that is inactive or has lost its object or collider counts as not holding the
        // camera, so its renderers are switched back on and it does not return to the road
        // invisible.
        const bool holds = o && body && o->activeInHierarchy() && Holds(body->WorldShape(), eye, margin);
        if (holds != vehicles_[i].hidden) Show(vehicles_[i], !holds);
    }
}

// LateUpdate no longer runs once the component is disabled, so hidden vehicles have to be restored
// here.
void CameraClearance::OnDisable() {
    for (Vehicle& v : vehicles_)
        if (v.hidden) Show(v, true);
}
