/*
 * Builds meshes for bike exteriors and answers where a lofted surface lies. LoftShape joins
 * superellipse cross-sections into a skin, and SurfaceX and SurfaceTop blend the same sections, so
 * parts can be placed on that skin without searching the mesh. Round parts are lathed about y and
 * then laid onto x, and flat pictures are quads whose corner order fixes which way the image
 * reads.
 */
#include "assets/models/ExteriorKit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <vector>

namespace exterior_kit {

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken off
// first and put back after.
float SignedPow(float v, float p) { return v < 0 ? -std::pow(-v, p) : std::pow(v, p); }

// An exponent of 2 gives an ellipse and larger ones a boxier outline; the floor of 0.5 keeps 2 / e
// finite. The width blends from halfWidth at the bottom to halfWidth * topScale at the top: with
// 0.2 and 0.5, angle 0 is halfway up and gives 0.15.
Vec3 RingPoint(const Section& s, float angle) {
    const float e = std::max(s.exponent, 0.5f);
    const float c = SignedPow(std::cos(angle), 2 / e), sn = SignedPow(std::sin(angle), 2 / e);
    const float mid = (s.yLow + s.yHigh) / 2, half = (s.yHigh - s.yLow) / 2;
    const float up = (sn + 1) / 2;  // 0 at the bottom, 1 at the top
    const float width = s.halfWidth * (1 + (s.topScale - 1) * up);
    return {s.x + width * c, mid + half * sn, s.z};
}

// Swaps two corners when the triangle's normal points against outward, so callers need not know
// the winding of their corners.
void AddTriangle(MeshData& d, uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
    const Vec3 n = glm::cross(d.positions[b] - d.positions[a], d.positions[c] - d.positions[a]);
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    d.indices.insert(d.indices.end(), {a, b, c});
}

// Appends a flat fan over the ring's points, facing along want.
void AddCap(MeshData& d, const std::vector<Vec3>& ring, Vec3 want) {
    Vec3 centre(0);
    for (const Vec3& p : ring) centre += p;
    centre /= static_cast<float>(ring.size());
    // The cap gets its own n + 1 vertices instead of reusing the side's, so its flat normals stay
    // apart from the smooth ones and the edge stays crisp.
    const auto base = static_cast<uint32_t>(d.positions.size());
    d.positions.push_back(centre);
    for (const Vec3& p : ring) d.positions.push_back(p);
    const size_t n = ring.size();
    d.normals.insert(d.normals.end(), n + 1, want);
    d.uvs.push_back({0.5f, 0.5f});
    for (size_t k = 0; k < n; ++k) {
        const float a = kTau * static_cast<float>(k) / static_cast<float>(n);
        d.uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (uint32_t k = 0; k < n; ++k) {
        // The modulo closes the fan: with 16 points, the last triangle joins base + 16 back to
        // base + 1.
        const uint32_t a = base + 1 + k, b = base + 1 + (k + 1) % static_cast<uint32_t>(n);
        const Vec3 normal = glm::cross(d.positions[a] - centre, d.positions[b] - centre);
        if (glm::dot(normal, want) >= 0)
            d.indices.insert(d.indices.end(), {base, a, b});
        else
            d.indices.insert(d.indices.end(), {base, b, a});
    }
}

// Only a size test for ends that have shrunk to nothing; inverted sections count as 0.
float Area(const Section& s) { return std::max(0.0f, s.halfWidth) * std::max(0.0f, s.yHigh - s.yLow); }
}  // namespace

// Fewer than two sections give an empty mesh, and ringPoints below 4 is raised to 4.
MeshData LoftShape(std::span<const Section> sections, int ringPoints, bool caps) {
    MeshData d;
    const size_t ns = sections.size();
    const int n = std::max(4, ringPoints);
    if (ns < 2) return d;
    // Side vertices, shared around each ring (a seam vertex twice for the UVs).
    for (size_t i = 0; i < ns; ++i) {
        for (int k = 0; k <= n; ++k) {
            // The quarter turn back starts each ring at its lowest point, which puts the texture
            // seam underneath. Points 0 and n coincide but carry u = 0 and u = 1.
            const float a = kTau * static_cast<float>(k) / static_cast<float>(n) - kTau / 4;
            d.positions.push_back(RingPoint(sections[i], a));
            d.uvs.push_back({static_cast<float>(k) / static_cast<float>(n),
                             static_cast<float>(i) / static_cast<float>(ns - 1)});
        }
    }
    const auto row = static_cast<uint32_t>(n + 1);
    for (uint32_t i = 0; i + 1 < ns; ++i) {
        const Section& s0 = sections[i];
        const Section& s1 = sections[i + 1];
        for (uint32_t k = 0; k < static_cast<uint32_t>(n); ++k) {
            // With n = 16 a row holds 17 vertices, so i = 1 and k = 2 give a = 19, b = 20, c = 37
            // and e = 36.
            const uint32_t a = i * row + k, b = a + 1, c = a + row + 1, e = a + row;
            const Vec3 centre = (d.positions[a] + d.positions[c]) * 0.5f;
            // The axis point takes the face's own z, so outward lies purely across the body even
            // where it tapers.
            const Vec3 axis((s0.x + s1.x) / 2, (s0.yLow + s0.yHigh + s1.yLow + s1.yHigh) / 4, centre.z);
            Vec3 outward = centre - axis;
            if (glm::length(outward) < 1e-6f) outward = {0, 1, 0};
            AddTriangle(d, a, b, c, outward);
            AddTriangle(d, a, c, e, outward);
        }
    }
    // Smooth normals: each side vertex sums its faces' area vectors; the seam's pair agree.
    d.normals.assign(d.positions.size(), Vec3(0));
    for (size_t t = 0; t + 2 < d.indices.size(); t += 3) {
        const uint32_t a = d.indices[t], b = d.indices[t + 1], c = d.indices[t + 2];
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // large faces weigh more. This runs before the caps are added, so only side faces count.
        const Vec3 fn = glm::cross(d.positions[b] - d.positions[a], d.positions[c] - d.positions[a]);
        for (uint32_t v : {a, b, c}) d.normals[v] += fn;
    }
    for (size_t i = 0; i < ns; ++i) {
        Vec3& first = d.normals[i * row];
        Vec3& last = d.normals[i * row + n];
        // Each seam vertex has seen the faces on one side only. Without sharing the sum, a crease
        // would show along the seam.
        first = last = first + last;
    }
    for (Vec3& v : d.normals) {
        const float len = glm::length(v);
        // A vertex whose faces all have no area would divide by zero, so it gets an upward normal.
        v = len > 1e-12f ? v / len : Vec3(0, 1, 0);
    }
    if (!caps) return d;
    for (size_t end = 0; end < 2; ++end) {
        const size_t i = end == 0 ? 0 : ns - 1;
        if (Area(sections[i]) < 1e-6f) continue;
        // The cap faces away from the neighbouring section, so sections may run in either
        // direction along z.
        const float dz = sections[end == 0 ? 1 : ns - 2].z - sections[i].z;
        // Copies the n distinct points and leaves out the seam's duplicate. The copy also matters
        // because AddCap grows positions, which may move its storage.
        std::vector<Vec3> ring(d.positions.begin() + static_cast<long>(i * row),
                               d.positions.begin() + static_cast<long>(i * row + n));
        AddCap(d, ring, {0, 0, dz > 0 ? -1.0f : 1.0f});
    }
    return d;
}

namespace {
// The section between the two around z, blended; false outside the range.
bool SectionAt(std::span<const Section> sections, float z, Section& out) {
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        const Section& a = sections[i];
        const Section& b = sections[i + 1];
        const float lo = std::min(a.z, b.z), hi = std::max(a.z, b.z);
        if (z < lo || z > hi) continue;
        // Two sections at the same z would give 0 / 0, so the first is used as it is. Otherwise
        // sections at 0 and 0.4 give t = 0.25 for z = 0.1, in whichever order they come.
        const float t = hi > lo ? (z - a.z) / (b.z - a.z) : 0;
        auto mix = [t](float p, float q) { return p + (q - p) * t; };
        out = {z,
               mix(a.yLow, b.yLow),
               mix(a.yHigh, b.yHigh),
               mix(a.halfWidth, b.halfWidth),
               mix(a.exponent, b.exponent),
               mix(a.topScale, b.topScale),
               mix(a.x, b.x)};
        return true;
    }
    return false;
}
}  // namespace

// Gives the surface on the +x side. A z outside the sections or a y above or below the body
// returns 0, as does a body of no height.
float SurfaceX(std::span<const Section> sections, float z, float y) {
    Section s;
    if (!SectionAt(sections, z, s)) return 0;
    const float mid = (s.yLow + s.yHigh) / 2, half = (s.yHigh - s.yLow) / 2;
    if (!(half > 0) || std::abs(y - mid) > half) return 0;
    // Invert the superellipse's height for its angle, then read its x there.
    const float e = std::max(s.exponent, 0.5f);
    const float sn = (y - mid) / half;
    // RingPoint raises the sine to 2 / e, so the power e / 2 undoes it: for e = 4 and sn = 0.25
    // the sine is 0.0625, whose square root is 0.25 again. asin stays within a quarter turn of 0,
    // where the cosine is not negative, hence the +x side.
    const float angle = std::asin(SignedPow(sn, e / 2));
    return RingPoint(s, angle).x;
}

float SurfaceTop(std::span<const Section> sections, float z) {
    Section s;
    return SectionAt(sections, z, s) ? s.yHigh : 0;
}

MeshData RingAboutX(std::span<const Vec2> profile, int segments) {
    // Turned about y by the kit's lathe, then laid onto x (a rotation keeps the winding).
    MeshData d = engine::LatheShape(profile, segments);
    // Turning by -90 degrees about z carries +y to +x, so a profile's height becomes its position
    // along the axle.
    const glm::mat3 turn(glm::rotate(glm::mat4(1), -std::numbers::pi_v<float> / 2, Vec3(0, 0, 1)));
    for (Vec3& p : d.positions) p = turn * p;
    for (Vec3& v : d.normals) v = turn * v;
    return d;
}

MeshData DiscAboutX(float inner, float outer, float thickness, int segments) {
    const float h = thickness / 2;
    // The first point is repeated at the end to close the loop, which gives the disc its inner
    // wall.
    const Vec2 loop[] = {{inner, -h}, {outer, -h}, {outer, h}, {inner, h}, {inner, -h}};
    return RingAboutX(loop, segments);
}

MeshData TyreAboutX(float r, float rim, float width, int segments) {
    const float h = width / 2;
    // Radius and offset pairs from one bead over the tread to the other. For r = 0.3 and width 0.1
    // the walls are widest, at 0.05 either way, at radius 0.265, and the flat tread spans 0.015
    // either way.
    const Vec2 profile[] = {{rim, -h * 0.8f},       {r - width * 0.35f, -h}, {r - width * 0.08f, -h * 0.75f},
                            {r, -h * 0.3f},         {r, h * 0.3f},           {r - width * 0.08f, h * 0.75f},
                            {r - width * 0.35f, h}, {rim, h * 0.8f}};
    return RingAboutX(profile, segments);
}

namespace {
MeshData Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 e, Vec3 normal) {
    MeshData d;
    d.positions = {a, b, c, e};
    d.normals.assign(4, normal);
    d.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    d.indices = {0, 1, 2, 0, 2, 3};
    const Vec3 n = glm::cross(b - a, c - a);
    // Only the winding is turned over. The corners keep their UVs, so the picture does not change
    // with the facing.
    if (glm::dot(n, normal) < 0) d.indices = {0, 2, 1, 0, 3, 2};
    return d;
}
}  // namespace

MeshData SideQuad(float length, float height, float side) {
    const float l = length / 2, h = height / 2, s = side < 0 ? -1.0f : 1.0f;
    // Seen from the right the bike's front is on the viewer's right, seen from the left on the
    // viewer's left: u runs along +z on the right side and along -z on the left, never mirrored.
    const float start = -l * s, end = l * s;
    return Quad({0, -h, start}, {0, -h, end}, {0, h, end}, {0, h, start}, {s, 0, 0});
}

MeshData TopQuad(float width, float length) {
    const float w = width / 2, l = length / 2;
    // This corner order winds downward, so Quad reverses it to match the upward normal. The
    // picture's u runs along +x and its v along +z.
    return Quad({-w, 0, -l}, {w, 0, -l}, {w, 0, l}, {-w, 0, l}, {0, 1, 0});
}

MeshData EndQuad(float width, float height, bool facingForward) {
    const float w = width / 2, h = height / 2;
    // Seen from behind (-z) the picture's u runs along +x; seen from the front, along -x.
    if (facingForward) return Quad({w, -h, 0}, {-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {0, 0, 1});
    return Quad({-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}, {0, 0, -1});
}

}  // namespace exterior_kit
