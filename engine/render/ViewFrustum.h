// What a camera sees, as the six planes of its view-projection matrix, for leaving out of a
// frame what lies wholly outside it. Every test errs on the side of "inside": a box or sphere
// that only comes near the view, or a matrix with NaNs in it, still counts as seen.
#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class ViewFrustum {
  public:
    // viewProj maps world points to GL clip space (x, y and z within -w..w are seen).
    explicit ViewFrustum(const Mat4& viewProj);

    // The box `local` placed by `world` lies wholly outside the view.
    bool BoxOutside(const Bounds& local, const Mat4& world) const;
    // A sphere in world units lies wholly outside the view. Inline and without a branch a
    // plane: rain asks it of thousands of drops a frame.
    bool SphereOutside(Vec3 centre, float radius) const {
        bool outside = false;
        for (const Vec4& p : planes_)
            outside |= p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -radius;
        return outside;
    }

  private:
    Mat4 viewProj_;
    // Inside where dot(plane.xyz, p) + plane.w >= 0, normals of unit length.
    std::array<Vec4, 6> planes_{};
};

}  // namespace engine
