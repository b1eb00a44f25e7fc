/*
 * Works out world poses from local ones by walking up the parent chain on every call, with nothing
 * cached. The setters go the other way: they undo the parent's pose and store a local value.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::GetChild(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : children_)
        if (c->gameObject().name == childName) return c;
    return nullptr;
}

Mat4 Transform::localToWorldMatrix() const {
    // Applied right to left: scale, turn, move. With scale 2, no turn and position (5, 0, 0), the
    // point (1, 0, 0) lands at (7, 0, 0).
    Mat4 local = glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                 glm::scale(Mat4(1), localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(const Vec3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::SetRotation(const Quat& world) {
    // The inverse goes on the left because rotation() puts the parent's turn on the left.
    localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

// A product per axis that ignores the turns between levels.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    // Needs an invertible matrix, so no scale in the chain may be zero on an axis.
    return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(world, 1));
}

}  // namespace engine
