#include "engine/core/Math.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

Quat EulerToQuat(const Vec3& d) {
    const Vec3 r = glm::radians(d);
    // No turn about an axis is the identity, bit for bit what angleAxis gives for +0: most turns
    // are about one axis, and this skips the other two's sines and cosines.
    auto about = [](float radians, const Vec3& axis) {
        return std::bit_cast<uint32_t>(radians) == 0 ? Quat(1, 0, 0, 0) : glm::angleAxis(radians, axis);
    };
    const Quat qx = about(r.x, kVec3Right);
    const Quat qy = about(r.y, kVec3Up);
    const Quat qz = about(r.z, kVec3Forward);
    return qy * qx * qz;
}

Vec3 QuatToEuler(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    // Rotation matrix of y * x * z; m[col][row] in glm.
    const glm::mat3 m = glm::mat3_cast(q);
    // This element is -sin(x). Rounding can push it just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX), y, z;
    // Past about 89.2 degrees cos(x) nears zero, and with it both arguments of each atan2 below.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: fold the z turn into y
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        // -90 becomes 270, but a tiny negative plus 360 rounds to 360 itself and must become 0.
        return w >= 360.0f ? 0.0f : w;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

}  // namespace engine
