// Registers the ride world's resources by path: the shared materials, every traffic template
// (both detail levels), the sky material of every weather preset, the effect templates and the
// checkpoint and finish-line markers. Called once per engine at start-up; registering again
// replaces them.
#pragma once

namespace engine {
class Resources;
}

namespace world {

void RegisterWorldModels(engine::Resources& resources);

}  // namespace world
