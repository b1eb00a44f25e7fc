#include "engine/render/MeshBuilders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Appends a rectangle given its corners as seen from the front: bottom-left, top-left,
// top-right, bottom-right (clockwise), all sharing one normal.
void AddRect(MeshData& d, Vec3 bl, Vec3 tl, Vec3 tr, Vec3 br, Vec3 normal, Vec2 uvMin = {0, 0},
             Vec2 uvMax = {1, 1}) {
    const auto base = static_cast<uint32_t>(d.positions.size());
    d.positions.insert(d.positions.end(), {bl, tl, tr, br});
    d.normals.insert(d.normals.end(), 4, normal);
    d.uvs.insert(d.uvs.end(), {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}});
    d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

std::shared_ptr<Mesh> MakeCube(Vec3 size) {
    MeshData d;
    const Vec3 h = size * 0.5f;
    struct Face {
        Vec3 normal, up;
    };
    const Face faces[] = {{{1, 0, 0}, {0, 1, 0}},   {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
                          {{0, -1, 0}, {0, 0, -1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}};
    for (const Face& f : faces) {
        // Seen from outside the viewer looks along -normal; in a left-handed frame its right
        // hand is up x forward.
        const Vec3 right = glm::cross(f.up, -f.normal);
        const Vec3 c = f.normal * h, r = right * h, u = f.up * h;
        AddRect(d, c - r - u, c - r + u, c + r + u, c + r - u, f.normal);
    }
    return std::make_shared<Mesh>(std::move(d), "Cube");
}

std::shared_ptr<Mesh> MakePlane(float width, float depth, int segments) {
    segments = std::max(1, segments);
    MeshData d;
    const int n = segments + 1;
    for (int iz = 0; iz < n; ++iz) {
        for (int ix = 0; ix < n; ++ix) {
            const float u = float(ix) / segments, v = float(iz) / segments;
            d.positions.push_back({(u - 0.5f) * width, 0, (v - 0.5f) * depth});
            d.normals.push_back({0, 1, 0});
            d.uvs.push_back({u, v});
        }
    }
    // Seen from above (looking down -y with +z up the screen) x runs to the right.
    for (int iz = 0; iz < segments; ++iz) {
        for (int ix = 0; ix < segments; ++ix) {
            const auto bl = uint32_t(iz * n + ix), br = bl + 1, tl = bl + uint32_t(n), tr = tl + 1;
            d.indices.insert(d.indices.end(), {bl, tl, tr, bl, tr, br});
        }
    }
    return std::make_shared<Mesh>(std::move(d), "Plane");
}

std::shared_ptr<Mesh> MakeQuad(float width, float height) {
    MeshData d;
    const float x = width * 0.5f, y = height * 0.5f;
    AddRect(d, {-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}, {0, 0, -1});
    return std::make_shared<Mesh>(std::move(d), "Quad");
}

std::shared_ptr<Mesh> MakeCylinder(float radius, float height, int segments) {
    segments = std::max(3, segments);
    MeshData d;
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    // Sides: a ring of vertex pairs with a duplicated seam so the UVs wrap once.
    for (int i = 0; i <= segments; ++i) {
        const float t = float(i) / segments, a = t * 2 * std::numbers::pi_v<float>;
        const Vec3 n{std::cos(a), 0, std::sin(a)};
        d.positions.push_back({n.x * radius, y0, n.z * radius});
        d.positions.push_back({n.x * radius, y1, n.z * radius});
        d.normals.insert(d.normals.end(), 2, n);
        d.uvs.push_back({t, 0});
        d.uvs.push_back({t, 1});
    }
    // Facing a side from outside, increasing angle runs to the viewer's right.
    for (int i = 0; i < segments; ++i) {
        const auto bl = uint32_t(2 * i), tl = bl + 1, br = bl + 2, tr = bl + 3;
        d.indices.insert(d.indices.end(), {bl, tl, tr, bl, tr, br});
    }
    for (int cap = 0; cap < 2; ++cap) {
        const bool top = cap == 1;
        const float y = top ? y1 : y0;
        const Vec3 n{0, top ? 1.0f : -1.0f, 0};
        const auto centre = uint32_t(d.positions.size());
        d.positions.push_back({0, y, 0});
        d.normals.push_back(n);
        d.uvs.push_back({0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            const float a = float(i) / segments * 2 * std::numbers::pi_v<float>;
            d.positions.push_back({std::cos(a) * radius, y, std::sin(a) * radius});
            d.normals.push_back(n);
            d.uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = centre + 1 + uint32_t(i), b = centre + 1 + uint32_t((i + 1) % segments);
            if (top)
                d.indices.insert(d.indices.end(), {centre, b, a});
            else
                d.indices.insert(d.indices.end(), {centre, a, b});
        }
    }
    return std::make_shared<Mesh>(std::move(d), "Cylinder");
}

}  // namespace engine
