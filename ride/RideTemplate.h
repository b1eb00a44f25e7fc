// An object template of the ride scene's editor data: a builder that gives a fresh, still inactive
// root its components and children. Spawning places the root and then switches it on, so Awake
// sees a whole object.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

using RideTemplate = std::function<void(engine::GameObject& root)>;

// A root object of the active scene named name, built by the template at position; nullptr (and
// nothing made) for an empty template.
engine::GameObject* SpawnRideTemplate(const RideTemplate& objectTemplate, const std::string& name,
                                      const engine::Vec3& position);
