// Builders of the basic meshes the procedural art is made from. All are centred on the origin,
// have normals and UVs, and wind front faces clockwise seen from outside.
#pragma once
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

// Axis-aligned box with hard edges (24 vertices); size is the full extent on each axis.
std::shared_ptr<Mesh> MakeCube(Vec3 size = {1, 1, 1});
// Flat rectangle in the XZ plane facing +y, split into segments x segments cells.
std::shared_ptr<Mesh> MakePlane(float width = 10, float depth = 10, int segments = 1);
// Rectangle in the XY plane facing -z (towards a camera looking down +z).
std::shared_ptr<Mesh> MakeQuad(float width = 1, float height = 1);
// Upright cylinder along y with smooth sides and flat caps.
std::shared_ptr<Mesh> MakeCylinder(float radius = 0.5f, float height = 2, int segments = 24);

}  // namespace engine
