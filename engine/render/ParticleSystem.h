// A CPU particle system drawn as camera-facing billboards: particles are emitted at a rate from
// the object's position in a cone around its forward axis, fly at their start speed under the
// system's gravity, and fade out over their lifetime. The pool is sized once; emitting allocates
// nothing. A particle keeps only where and when it was born: its place at any moment is worked
// out when the frame is drawn, so a frame that is never drawn (a headless ride) pays only for
// emitting and retiring, not for moving every drop.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/ViewFrustum.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    float emissionRate = 10;  // particles per second
    float startSpeed = 5;
    float startLifetime = 2;
    float startSize = 0.2f;
    Color startColor = Color::White();
    float coneAngle = 15;   // degrees around the forward axis
    Vec3 boxSize{0, 0, 0};  // emission volume around the object, in local units
    Vec3 gravity{0, 0, 0};
    bool simulateInWorld = true;  // particles stay where they were emitted when the object moves
    bool additive = false;
    std::shared_ptr<Material> material;

    explicit ParticleSystem(int maxParticles = 500);

    void Play();
    void Stop();  // stops emitting; live particles run out
    void Clear();
    // Moves the particles already in the world by `by` (a world moved under them keeps them in
    // place); particles that follow the object need nothing.
    void ShiftWorld(Vec3 by);
    bool isPlaying() const { return playing_; }
    // Particles emitted and not yet at the end of their lifetime.
    int particleCount() const;
    // Adds this system's live particles to the frame, but those wholly outside `seen` (when
    // given): a drop behind the camera costs the renderer as much as one in front.
    void Collect(RenderFrame& frame, const ViewFrustum* seen = nullptr) const;

    void Update() override;

  private:
    struct Live {
        Vec3 position, velocity;  // at birth
        float born, dies;         // on the system's own clock
    };
    // `particles` new particles (the pool has room), from the object's world matrix and rotation.
    void Emit(int particles, const Mat4& toWorld, const Quat& worldRotation);
    // Where the i-th particle from the oldest sits in the pool (i < capacity_).
    int Slot(int i) const { return head_ + i < capacity_ ? head_ + i : head_ + i - capacity_; }
    const Live& At(int i) const { return pool_[static_cast<size_t>(Slot(i))]; }
    // Kept in the order of emission: the oldest at head_. A particle whose lifetime was made
    // shorter than an older one's waits behind it, already dead and never drawn.
    std::vector<Live> pool_;
    mutable std::vector<Particle> out_;
    int capacity_ = 0;
    int head_ = 0;
    int count_ = 0;
    float clock_ = 0;  // game seconds this system has run
    float emitDebt_ = 0;
    bool playing_ = true;
};

}  // namespace engine
