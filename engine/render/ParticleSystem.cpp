#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

ParticleSystem::ParticleSystem(int maxParticles)
    : pool_(static_cast<size_t>(std::max(maxParticles, 1))),
      out_(static_cast<size_t>(std::max(maxParticles, 1))),
      capacity_(std::max(maxParticles, 1)) {}

void ParticleSystem::Play() { playing_ = true; }
void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() {
    head_ = count_ = 0;
    emitDebt_ = 0;
}

int ParticleSystem::particleCount() const {
    int live = 0;
    for (int i = 0; i < count_; ++i) live += At(i).dies > clock_ ? 1 : 0;
    return live;
}

void ParticleSystem::Emit(const Mat4& toWorld, const Quat& worldRotation) {
    if (count_ >= capacity_) return;
    Live& p = pool_[static_cast<size_t>((head_ + count_++) % capacity_)];
    const Vec3 jitter{Random::Range(-0.5f, 0.5f) * boxSize.x, Random::Range(-0.5f, 0.5f) * boxSize.y,
                      Random::Range(-0.5f, 0.5f) * boxSize.z};
    p.position = simulateInWorld ? Vec3(toWorld * Vec4(jitter, 1)) : jitter;
    // A random direction inside the cone around local +z.
    const float half = glm::radians(coneAngle);
    const float theta = Random::Range(0.0f, half);
    const float phi = Random::Range(0.0f, 6.2831853f);
    const Vec3 local{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
    const Vec3 dir = simulateInWorld ? worldRotation * local : local;
    p.velocity = dir * startSpeed;
    p.born = clock_;
    p.dies = clock_ + startLifetime;
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    clock_ += dt;
    while (count_ > 0 && pool_[static_cast<size_t>(head_)].dies <= clock_) {
        head_ = (head_ + 1) % capacity_;
        --count_;
    }
    if (!playing_) return;
    emitDebt_ += emissionRate * dt;
    if (emitDebt_ < 1) return;
    // Rain emits a hundred drops a frame: the object's place is worked out once for them all.
    const Mat4 toWorld = simulateInWorld ? transform().localToWorldMatrix() : Mat4(1);
    const Quat worldRotation = simulateInWorld ? transform().rotation() : Quat(1, 0, 0, 0);
    while (emitDebt_ >= 1) {
        emitDebt_ -= 1;
        Emit(toWorld, worldRotation);
    }
}

void ParticleSystem::Collect(RenderFrame& frame) const {
    if (count_ == 0) return;
    const Mat4 toWorld = transform().localToWorldMatrix();
    int drawn = 0;
    for (int i = 0; i < count_; ++i) {
        const Live& p = At(i);
        if (p.dies <= clock_) continue;
        const float age = clock_ - p.born;
        const Vec3 at = p.position + p.velocity * age + gravity * (0.5f * age * age);
        Particle& q = out_[static_cast<size_t>(drawn++)];
        q.position = simulateInWorld ? at : Vec3(toWorld * Vec4(at, 1));
        q.size = startSize;
        q.color = {startColor.r, startColor.g, startColor.b, startColor.a * (1 - age / (p.dies - p.born))};
    }
    if (drawn > 0)
        frame.AddParticles(material.get(), std::span<const Particle>(out_.data(), static_cast<size_t>(drawn)),
                           additive);
}

void ParticleSystem::ShiftWorld(Vec3 by) {
    if (!simulateInWorld) return;
    for (int i = 0; i < count_; ++i) pool_[static_cast<size_t>((head_ + i) % capacity_)].position += by;
}

}  // namespace engine
