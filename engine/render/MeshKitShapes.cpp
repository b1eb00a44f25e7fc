// The kit's shapes: boxes, bevelled boxes, extrusions, lathes and wheels, all flat faced.
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "engine/render/MeshKit.h"

namespace engine {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// A lathe profile point with a radius below this counts as lying on the axis, where a step's two
// corners meet and a triangle replaces the quad.
constexpr float kOnAxis = 1e-6f;

// Appends a flat convex polygon (3 or more points in order around it, either way round) as a
// fan, wound so its front faces the side of want. Nothing for a polygon of no area.
void AddPolygon(MeshData& d, std::span<const Vec3> pts, std::span<const Vec2> uvs, Vec3 want) {
    const size_t n = pts.size();
    if (n < 3) return;
    // The fan's area vector: the front side of the points' own order (clockwise fronts).
    Vec3 normal(0);
    // Summing the whole fan, not just its first triangle, still gives a normal when the first
    // three points lie on one line. The length is twice the area: 2 for a unit square.
    for (size_t i = 1; i + 1 < n; ++i) normal += glm::cross(pts[i] - pts[0], pts[i + 1] - pts[0]);
    const float len = glm::length(normal);
    // Written as a negated test so that a NaN length is turned away as well.
    if (!(len > 1e-10f)) return;
    normal /= len;
    // Callers need not work out the winding: they pass corners in order either way round and a
    // rough outward direction, of which just the sign against the normal counts.
    const bool reverse = glm::dot(normal, want) < 0;
    if (reverse) normal = -normal;
    const auto base = uint32_t(d.positions.size());
    for (size_t i = 0; i < n; ++i) {
        d.positions.push_back(pts[i]);
        d.normals.push_back(normal);
        d.uvs.push_back(i < uvs.size() ? uvs[i] : Vec2(0));
    }
    // The vertices keep their order and the indices alone are swapped: four points give 0 1 2, 0 2
    // 3, or reversed 0 2 1, 0 3 2.
    for (uint32_t i = 1; i + 1 < n; ++i) {
        if (reverse)
            d.indices.insert(d.indices.end(), {base, base + i + 1, base + i});
        else
            d.indices.insert(d.indices.end(), {base, base + i, base + i + 1});
    }
}

// The corners must go round the quad, not across it. Starting at a, u grows towards b and v
// towards e, whichever way the winding ends up.
void AddQuad(MeshData& d, Vec3 a, Vec3 b, Vec3 c, Vec3 e, Vec3 want, Vec2 uvMin = {0, 0},
             Vec2 uvMax = {1, 1}) {
    const std::array<Vec3, 4> pts{a, b, c, e};
    const std::array<Vec2, 4> uvs{uvMin, Vec2(uvMax.x, uvMin.y), uvMax, Vec2(uvMin.x, uvMax.y)};
    AddPolygon(d, pts, uvs, want);
}

// Right and up of a path at a point with the given direction of travel.
void PathFrame(Vec3 tangent, Vec3& right, Vec3& up) {
    // Travel along +z gives right = +x and up = +y. Both cross products depend on their operand
    // order; swapping one would mirror the profile.
    right = glm::cross(Vec3(0, 1, 0), tangent);
    const float len = glm::length(right);
    right = len > 1e-6f ? right / len : Vec3(1, 0, 0);  // straight up or down: keep x as right
    up = glm::cross(tangent, right);
}

// Stands in for a plain normalise, which would give NaN for a vector of no length.
Vec3 SafeDirection(Vec3 v, Vec3 fallback) {
    const float len = glm::length(v);
    return len > 1e-9f ? v / len : fallback;
}

}  // namespace

MeshData BoxShape(Vec3 size) { return BevelBoxShape(size, 0); }

MeshData BevelBoxShape(Vec3 size, float bevel) {
    MeshData d;
    const Vec3 h = glm::abs(size) * 0.5f;
    // For size (2, 1, 1) and bevel 0.8, h is (1, 0.5, 0.5), so b becomes 0.5 and in is (0.5, 0,
    // 0). Faces and strips left without area are then dropped by AddPolygon.
    const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}));
    const Vec3 in = h - Vec3(b);  // the flat faces' half extents
    // Faces: for each axis and side, the face's rectangle on the two other axes.
    for (int axis = 0; axis < 3; ++axis) {
        // u and v are the other two axes in cyclic order, so one loop body serves x, y and z.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            Vec3 n(0), c[4];
            n[axis] = side;
            const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                c[k][axis] = side * h[axis];
                c[k][u] = su[k] * in[u];
                c[k][v] = sv[k] * in[v];
            }
            AddQuad(d, c[0], c[1], c[2], c[3], n);
        }
    }
    // Without a bevel the faces already meet at the edges, and the strips and corners would have
    // no area.
    if (b <= 0) return d;
    // Edge strips: between the faces of axes i and j, running along the third axis k.
    for (int k = 0; k < 3; ++k) {
        const int i = (k + 1) % 3, j = (k + 2) % 3;
        for (float si : {-1.0f, 1.0f}) {
            for (float sj : {-1.0f, 1.0f}) {
                Vec3 p[4], n(0);
                n[i] = si, n[j] = sj;
                const float sk[4] = {-1, 1, 1, -1};
                for (int q = 0; q < 4; ++q) {
                    const bool onI = q < 2;  // the first two corners on the face of axis i
                    p[q][k] = sk[q] * in[k];
                    // For k = z with both signs positive, the first two corners sit at (h.x, in.y)
                    // and the last two at (in.x, h.y). These are the borders of the two
                    // neighbouring faces, so no gap opens.
                    p[q][i] = si * (onI ? h[i] : in[i]);
                    p[q][j] = sj * (onI ? in[j] : h[j]);
                }
                AddQuad(d, p[0], p[1], p[2], p[3], glm::normalize(n));
            }
        }
    }
    // Corners: one triangle each, touching the three faces.
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                const Vec3 s(sx, sy, sz);
                // Each point is pushed out to h on one axis and held at in on the others, which
                // puts it on a corner of one of the three faces.
                const std::array<Vec3, 3> pts{s * Vec3(h.x, in.y, in.z), s * Vec3(in.x, h.y, in.z),
                                              s * Vec3(in.x, in.y, h.z)};
                const std::array<Vec2, 3> uvs{Vec2(0, 0), Vec2(1, 0), Vec2(0.5f, 1)};
                AddPolygon(d, pts, uvs, glm::normalize(s));
            }
        }
    }
    return d;
}

MeshData TubeShape(std::span<const Vec3> path, float radius, int sides, bool caps) {
    std::vector<Vec2> ring;
    for (int i = 0; i < sides; ++i) {
        // The angle grows from right towards up, the counter-clockwise walk that makes
        // ExtrudeShape's faces point outwards. Fewer than two sides gives an empty shape, and two
        // give a single open strip.
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        ring.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return ExtrudeShape(ring, path, {.closed = true, .caps = caps});
}

MeshData ExtrudeShape(std::span<const Vec2> profile, std::span<const Vec3> path, ExtrudeOptions options) {
    MeshData d;
    const size_t np = profile.size(), nq = path.size();
    if (np < 2 || nq < 2) return d;
    const bool closed = options.closed && np >= 3;
    // Frames at each path point, from the direction through its neighbours.
    std::vector<Vec3> right(nq), up(nq), tangent(nq);
    std::vector<float> along(nq, 0);
    for (size_t i = 0; i < nq; ++i) {
        // An inner point takes the direction from its previous to its next neighbour, so at a bend
        // the profile stands between the two segments' directions. The ends use their one segment.
        const Vec3 ahead = path[std::min(i + 1, nq - 1)], behind = path[i == 0 ? 0 : i - 1];
        // Where both neighbours coincide, the previous direction carries on, or +z at the start.
        tangent[i] = SafeDirection(ahead - behind, i > 0 ? tangent[i - 1] : Vec3(0, 0, 1));
        PathFrame(tangent[i], right[i], up[i]);
        if (i > 0) along[i] = along[i - 1] + glm::distance(path[i - 1], path[i]);
    }
    auto at = [&](size_t q, Vec2 p) { return path[q] + right[q] * p.x + up[q] * p.y; };
    const size_t edges = closed ? np : np - 1;
    float u0 = 0;
    for (size_t e = 0; e < edges; ++e) {
        // The wrap to point 0 happens for the closing edge of a closed profile; an open one stops
        // an edge earlier.
        const Vec2 a = profile[e], b = profile[(e + 1) % np];
        const Vec2 dir = b - a;
        const float u1 = u0 + glm::length(dir);
        // Walking +x along the bottom of a counter-clockwise profile, dir (1, 0) gives (0, -1):
        // down, away from the inside.
        const Vec2 out2(dir.y, -dir.x);  // the right of the walking direction
        for (size_t q = 0; q + 1 < nq; ++q) {
            // The frames at both ends are summed without normalising, since AddPolygon uses the
            // sign of the dot product with want, not its size.
            const Vec3 r = right[q] + right[q + 1], upv = up[q] + up[q + 1];
            const Vec3 want = r * out2.x + upv * out2.y;
            AddQuad(d, at(q, a), at(q, b), at(q + 1, b), at(q + 1, a), want, {u0, along[q]},
                    {u1, along[q + 1]});
        }
        u0 = u1;
    }
    if (closed && options.caps) {
        std::vector<Vec3> ring(np);
        for (size_t end = 0; end < 2; ++end) {
            const size_t q = end == 0 ? 0 : nq - 1;
            for (size_t k = 0; k < np; ++k) ring[k] = at(q, profile[k]);
            // The caps get vertices of their own, which keeps the rim a hard edge, and face
            // backwards at the start and forwards at the end. The profile's coordinates serve as
            // their UVs.
            AddPolygon(d, ring, profile, end == 0 ? -tangent[q] : tangent[q]);
        }
    }
    return d;
}

MeshData LatheShape(std::span<const Vec2> profile, int segments) {
    MeshData d;
    segments = std::max(3, segments);
    auto point = [](Vec2 p, float angle) { return Vec3(p.x * std::cos(angle), p.y, p.x * std::sin(angle)); };
    float v0 = 0;
    for (size_t e = 0; e + 1 < profile.size(); ++e) {
        const Vec2 a = profile[e], b = profile[e + 1];
        const Vec2 dir = b - a;
        const float v1 = v0 + glm::length(dir);
        const Vec2 out2(dir.y, -dir.x);
        const bool aOnAxis = std::abs(a.x) < kOnAxis, bOnAxis = std::abs(b.x) < kOnAxis;
        // An edge lying on the axis adds no faces, but v0 still advances past it below, so v keeps
        // measuring the distance along the profile.
        for (int s = 0; s < segments && !(aOnAxis && bOnAxis); ++s) {
            const float t0 = float(s) / segments, t1 = float(s + 1) / segments;
            // The flat face looks out along the middle of its step: with 4 segments, step 0 spans
            // 0 to 90 degrees and faces 45.
            const float mid = (t0 + t1) * 0.5f * kTau;
            const Vec3 want = Vec3(std::cos(mid), 0, std::sin(mid)) * out2.x + Vec3(0, out2.y, 0);
            const Vec3 a0 = point(a, t0 * kTau), a1 = point(a, t1 * kTau);
            const Vec3 b0 = point(b, t0 * kTau), b1 = point(b, t1 * kTau);
            if (aOnAxis || bOnAxis) {
                // The end on the axis gives the same point at both angles, so it is used once,
                // with the two points of the other end.
                const std::array<Vec3, 3> tri =
                    aOnAxis ? std::array<Vec3, 3>{a0, b0, b1} : std::array<Vec3, 3>{a0, a1, b0};
                const std::array<Vec2, 3> uvs{Vec2(t0, v0), Vec2(t1, v0), Vec2(t0, v1)};
                AddPolygon(d, tri, uvs, want);
            } else {
                AddQuad(d, a0, a1, b1, b0, want, {t0, v0}, {t1, v1});
            }
        }
        v0 = v1;
    }
    return d;
}

MeshData WheelShape(const WheelSpec& spec) {
    const float r = std::max(spec.radius, 0.0f), hw = std::max(spec.width, 0.0f) * 0.5f;
    // A rim larger than the wheel is cut to r. The default sizes give r = 0.3, hw = 0.06 and rim =
    // 0.2, so the tyre's shoulders start at radius 0.27 and the dish floor lies at 0.042 from the
    // middle.
    const float rim = std::clamp(spec.rimRadius, 0.0f, r);
    // Around the y axis first (radius, height), turned onto the x axis at the end.
    const Vec2 tyre[] = {{rim, -hw},     {r * 0.9f, -hw}, {r, -hw * 0.6f},
                         {r, hw * 0.6f}, {r * 0.9f, hw},  {rim, hw}};
    // The walking direction sets which side shows. This profile runs outwards from the axis, so
    // its floor faces -y, and the far one runs inwards to face +y; both dish walls face the axis,
    // where they are seen from outside.
    const Vec2 dishNear[] = {{0, -hw * 0.7f}, {rim, -hw * 0.7f}, {rim, -hw}};
    const Vec2 dishFar[] = {{rim, hw}, {rim, hw * 0.7f}, {0, hw * 0.7f}};
    MeshData d;
    auto append = [&d](const MeshData& part, Color color) {
        // Taken before the positions go in, as the shift that makes each lathe's indices point at
        // its own vertices.
        const auto base = uint32_t(d.positions.size());
        d.positions.insert(d.positions.end(), part.positions.begin(), part.positions.end());
        d.normals.insert(d.normals.end(), part.normals.begin(), part.normals.end());
        d.uvs.insert(d.uvs.end(), part.uvs.begin(), part.uvs.end());
        d.colors.insert(d.colors.end(), part.positions.size(), color);
        for (uint32_t i : part.indices) d.indices.push_back(base + i);
    };
    if (spec.plain) {
        const Vec2 plainTyre[] = {{rim, -hw}, {r, -hw}, {r, hw}, {rim, hw}};
        const Vec2 plainNear[] = {{0, -hw}, {rim, -hw}};
        const Vec2 plainFar[] = {{rim, hw}, {0, hw}};
        append(LatheShape(plainTyre, spec.segments), spec.tyre);
        append(LatheShape(plainNear, spec.segments), spec.rim);
        append(LatheShape(plainFar, spec.segments), spec.rim);
    } else {
        append(LatheShape(tyre, spec.segments), spec.tyre);
        append(LatheShape(dishNear, spec.segments), spec.rim);
        append(LatheShape(dishFar, spec.segments), spec.rim);
    }
    // y onto x: a rotation, so the winding stays right.
    const glm::mat3 turn(glm::rotate(Mat4(1), -std::numbers::pi_v<float> / 2, Vec3(0, 0, 1)));
    for (Vec3& p : d.positions) p = turn * p;
    for (Vec3& n : d.normals) n = turn * n;
    return d;
}

}  // namespace engine
