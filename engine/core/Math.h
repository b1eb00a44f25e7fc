// Math types of the engine: glm vectors and quaternions in a left-handed frame (x right, y up,
// z forward), Euler angles in degrees applied z, then x, then y; and an RGBA colour.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// Linear blends; t is clamped to 0..1, so a rate times a long frame never overshoots.
Color Lerp(const Color& a, const Color& b, float t);
float Lerp(float a, float b, float t);
float Clamp01(float v);
// The colour with its red, green and blue times k (darker below 1, brighter above), alpha kept.
constexpr Color ScaleRgb(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Rotation from Euler angles in degrees: z first, then x, then y.
Quat EulerToQuat(const Vec3& degrees);
// Euler angles in degrees (each in 0..360) that EulerToQuat maps back to q.
Vec3 QuatToEuler(const Quat& q);

inline constexpr Vec3 kVec3Zero{0, 0, 0};
inline constexpr Vec3 kVec3One{1, 1, 1};
inline constexpr Vec3 kVec3Forward{0, 0, 1};
inline constexpr Vec3 kVec3Up{0, 1, 0};
inline constexpr Vec3 kVec3Right{1, 0, 0};

}  // namespace engine
