// Shapes for models seen whole and close (the garage's bikes): smooth lofted panels (a tank, a
// fairing, a seat), rings and discs turned about the x axis (tyres, rims, brake discs, hubs), and
// flat quads with a whole picture on them (decals, a number plate). They follow the mesh kit's
// rules (engine/render/MeshKit.h): shapes in their own frame, front faces wound clockwise seen from
// outside, no throw and no NaN on degenerate input; a loft's faces are smooth (shared normals
// along its sides) so paint reads as a curved surface, its caps flat.
#pragma once
#include <span>

#include "engine/render/MeshKit.h"

namespace exterior_kit {

using engine::MeshData;
using engine::Vec2;
using engine::Vec3;

// One cross-section of a loft, across x at a point along z: a superellipse of half width
// halfWidth between yLow and yHigh, centred on x. exponent 2 is an ellipse; larger is boxier.
// topScale narrows (below 1) or widens the upper half towards its top.
struct Section {
    float z = 0;
    float yLow = 0, yHigh = 0;
    float halfWidth = 0;
    float exponent = 2.5f;
    float topScale = 1;
    float x = 0;
};

// A smooth body through the sections in the order given (z should run one way only), with flat
// caps on both ends unless a cap's section has no area. ringPoints around each section (at
// least 4). UV u runs around, v along the sections (0 to 1 each).
MeshData LoftShape(std::span<const Section> sections, int ringPoints = 16, bool caps = true);

// Where a loft's surface is at a point along z: its right side's x at height y (0 outside the
// loft's z range or its height there), and its top's y.
float SurfaceX(std::span<const Section> sections, float z, float y);
float SurfaceTop(std::span<const Section> sections, float z);

// A closed ring (r, h) profile turned about the x axis: points walk (radius, offset along x)
// counter-clockwise, as LatheShape's profiles do, and the result lies around the x axis.
MeshData RingAboutX(std::span<const Vec2> profile, int segments);
// A flat annulus (a brake disc, a rim's lip) about the x axis: inner and outer radius, thickness.
MeshData DiscAboutX(float innerRadius, float outerRadius, float thickness, int segments);
// A tyre about the x axis: outer radius, the radius where it meets the rim, its width.
MeshData TyreAboutX(float radius, float rimRadius, float width, int segments);

// A rectangle in the y-z plane whose front faces +x (side = 1) or -x (side = -1), with UVs 0..1
// laid so the picture reads the right way round from that side (u along +z on the right side,
// along -z on the left).
MeshData SideQuad(float length, float height, float side);
// A rectangle in the x-z plane facing up, UVs 0..1 with v towards +z.
MeshData TopQuad(float width, float length);
// A rectangle in the x-y plane facing -z (backwards) or +z, UVs upright.
MeshData EndQuad(float width, float height, bool facingForward);

}  // namespace exterior_kit
