// Position, rotation and scale of a GameObject relative to its parent, and the hierarchy.
// Left-handed frame: x right, y up, z forward.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Stores the local pose alone and derives world values on each read, so the public fields can be
// written directly and a moved parent carries its children along without an update step.
class Transform {
  public:
    // The owner is held by reference, so it must outlive its transform.
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // Returns nullptr for an index outside 0 .. childCount() - 1.
    Transform* GetChild(int i) const;
    Transform* Find(const std::string& childName) const;  // direct child by name

    Vec3 localPosition{0, 0, 0};
    // glm's constructor takes w first, so this is the identity.
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1, 1, 1};

    // Angles come back wrapped to 0..360: a y of -90 set below reads as 270.
    Vec3 localEulerAngles() const { return QuatToEuler(localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { localRotation = EulerToQuat(degrees); }

    Vec3 position() const;
    void SetPosition(const Vec3& world);
    Quat rotation() const;
    void SetRotation(const Quat& world);
    Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    Vec3 lossyScale() const;

    // The three axes come from the rotation alone; scale does not lengthen them.
    Vec3 forward() const { return rotation() * kVec3Forward; }
    Vec3 right() const { return rotation() * kVec3Right; }
    Vec3 up() const { return rotation() * kVec3Up; }

    // Moves along the parent's axes, whatever this object's own rotation.
    void Translate(const Vec3& delta) { localPosition += delta; }
    // Multiplying on the right turns about the object's own axes, after the rotation it already
    // has.
    void Rotate(const Vec3& eulerDegrees) { localRotation = localRotation * EulerToQuat(eulerDegrees); }

    Mat4 localToWorldMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;

  private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    // Plain pointers that own nothing.
    std::vector<Transform*> children_;
};

}  // namespace engine
