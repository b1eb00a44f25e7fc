// The mesh construction kit: low-poly shapes built from a few numbers, so that bikes, vehicles,
// roads, barriers, tunnels and props can be written as data tables and merged into one mesh.
//
// Style: every face is flat (its own vertices and face normal), coloured by vertex colour, flat
// or as a gradient from the shape's lowest to its highest point. A mesh from MeshBuilder has one
// part per material slot of its MeshRenderer (part i draws with slot i), so a whole car is one
// mesh: body, trim and wheels in part 0 (one vertex-coloured material), glass in part 1.
//
// What a caller may rely on:
//   - Shapes are made in their own frame (x right, y up, z forward, metres) and placed by the
//     transform given to MeshBuilder::Add; Place() makes one from position, angles and scale.
//   - Front faces wind clockwise seen from outside and the normals point out of the front, so
//     back-face culling keeps what is meant to be seen.
//   - Vertex and triangle counts follow from the arguments alone (each shape's comment gives
//     them), so a table of models has a known cost.
//   - Degenerate input (too few points, zero size, segments below the minimum) gives fewer or no
//     triangles, never a throw and never NaN positions.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

// Vertex colour of a shape: bottom at its lowest local y, top at its highest, blended between.
struct Shade {
    Color bottom = Color::White();
    Color top = Color::White();
    Shade() = default;
    Shade(Color flat) : bottom(flat), top(flat) {}  // NOLINT: a plain colour is a flat shade
    Shade(Color bottom_, Color top_) : bottom(bottom_), top(top_) {}
};

// Translation x rotation (Euler degrees, as Transform::SetLocalEulerAngles) x scale.
Mat4 Place(Vec3 position, Vec3 eulerDegrees = {0, 0, 0}, Vec3 scale = {1, 1, 1});

// ---- Shapes (positions, flat normals and UVs; colours come from MeshBuilder::Add) ----

// Box with hard edges centred on the origin: 24 vertices, 12 triangles.
MeshData BoxShape(Vec3 size);

// Box centred on the origin with its 12 edges cut at 45 degrees by bevel (clamped to half the
// smallest side): 96 vertices, 44 triangles (6 faces, 12 edge strips, 8 corners). A bevel of 0
// or less gives BoxShape.
MeshData BevelBoxShape(Vec3 size, float bevel);

struct ExtrudeOptions {
    bool closed = false;  // join the last profile point to the first
    bool caps = false;    // close both ends (closed profiles; fans from the first point, so convex)
};

// Sweeps a 2D profile along a path of points. At each path point the profile's x runs to the
// right of the path and its y up (the world up, tilted only as far as the path climbs). Walk the
// profile counter-clockwise, seen looking along the path, for faces that point outwards; an open
// profile's faces point to the right of its walking direction. With P profile points, E profile
// edges (P - 1, or P when closed) and N path points: 4 E (N - 1) vertices and 2 E (N - 1)
// triangles, plus 2 P vertices and 2 (P - 2) triangles for caps. U runs along the profile, v
// along the path in metres.
MeshData ExtrudeShape(std::span<const Vec2> profile, std::span<const Vec3> path, ExtrudeOptions options = {});
// A round tube of the radius along the path: a regular polygon of sides points extruded, its ends
// closed when caps is set.
MeshData TubeShape(std::span<const Vec3> path, float radius, int sides, bool caps = false);

// Turns a profile of (radius, height) points around the y axis in segments steps (at least 3).
// Walk the profile from bottom to top for faces that point away from the axis. Each profile
// edge gives a quad per step (4 vertices, 2 triangles), or a triangle (3 vertices, 1 triangle)
// where one end lies on the axis; an edge with both ends on the axis gives nothing.
MeshData LatheShape(std::span<const Vec2> profile, int segments);

struct WheelSpec {
    float radius = 0.3f;     // outside of the tyre
    float width = 0.12f;     // along the axle
    float rimRadius = 0.2f;  // where the tyre meets the rim
    int segments = 12;       // steps around the axle (at least 3)
    Color tyre{0.08f, 0.08f, 0.09f, 1};
    Color rim{0.7f, 0.7f, 0.72f, 1};
    // Square shoulders and rims flush with the tyre's sides, half the triangles: for a wheel a
    // few pixels high, where the rounding and the dish are under a pixel.
    bool plain = false;
};

// A wheel on the x axis (it rolls along z) centred on the origin: a tyre with rounded shoulders
// and a dished rim on each side, already coloured (add it with keepColors). 34 vertices and 16
// triangles per segment; a plain one 18 vertices and 8 triangles.
MeshData WheelShape(const WheelSpec& spec);

// ---- Merging ----

// Collects shapes into one mesh: each Add places a shape, colours it and puts its triangles in
// the current part. Build makes the mesh with its parts in index order (an unused part index in
// between stays an empty part, so part i still matches slot i).
class MeshBuilder {
  public:
    // Later shapes go to part index (0 at the start; negative counts as 0).
    MeshBuilder& Part(int index);
    // Adds the shape placed by transform. shade colours it unless keepColors is set and the
    // shape has colours of its own (a wheel, another builder's mesh).
    MeshBuilder& Add(const MeshData& shape, const Mat4& transform = Mat4(1), Shade shade = {},
                     bool keepColors = false);
    // Adds a built mesh (every part of it into the current part), keeping its colours.
    MeshBuilder& Add(const Mesh& mesh, const Mat4& transform = Mat4(1));

    size_t VertexCount() const { return data_.positions.size(); }
    bool Empty() const { return data_.positions.empty(); }

    // The merged data (parts in index order); the builder can go on collecting.
    MeshData Data() const;
    std::shared_ptr<Mesh> Build(std::string name) const;
    // A mesh that is only drawn, never read back: it waits for its upload packed, and its arrays
    // go once a renderer holds them (Mesh::PackForDrawing).
    std::shared_ptr<Mesh> BuildDrawOnly(std::string name) const;

  private:
    MeshData data_;                                // positions, normals, uvs, colours of every shape
    std::vector<std::vector<uint32_t>> parts_{1};  // the triangles of each part
    size_t current_ = 0;
};

}  // namespace engine
