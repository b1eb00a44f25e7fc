// Scenery that moves: a turning sign on a pole, a roof fan, a wind turbine and a strip of
// scrolling water, each moving part an object of its own under the road part, turned or scrolled
// by the prop components (Rotate, Rotate1, SetScrollSpeed). The still parts go into the part's
// meshes like any other scenery.
#pragma once
#include "assets/models/RoadKit.h"

namespace world {

struct WorldMaterials;

// A two-faced board on a pole `height` tall, turning about the upright a little every frame.
void AddTurningSign(engine::GameObject& part, PartMeshes& m, Vec3 at, float height, Color face,
                    const WorldMaterials& mats);
// A roof fan in its housing on a flat roof at `at`, spinning about the upright.
void AddRoofFan(engine::GameObject& part, PartMeshes& m, Vec3 at, const WorldMaterials& mats);
// A wind turbine tower with its three-bladed rotor facing the road, turning slowly.
void AddWindTurbine(engine::GameObject& part, PartMeshes& m, Vec3 at, float height,
                    const WorldMaterials& mats);
// A strip of water on the ground between x0 and x1 (the whole part long) whose ripples flow.
void AddScrollingWater(engine::GameObject& part, float x0, float x1, const WorldMaterials& mats);

}  // namespace world
