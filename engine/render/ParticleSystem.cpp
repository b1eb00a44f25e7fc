#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <span>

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

void ParticleSystem::Emit(int particles, const Mat4& toWorld, const Quat& worldRotation) {
    // Five draws a particle, taken in one go in the order a particle at a time would take them:
    // its place in the box (x, y, z), then its direction in the cone.
    constexpr int kDraws = 5, kBatch = 64;
    float draws[kDraws * kBatch];
    const float half = glm::radians(coneAngle);
    while (particles > 0) {
        const int batch = std::min(particles, kBatch);
        particles -= batch;
        Random::Values(std::span<float>(draws, static_cast<size_t>(kDraws * batch)));
        for (int n = 0; n < batch; ++n) {
            const float* r = draws + kDraws * n;
            Live& p = pool_[static_cast<size_t>(Slot(count_++))];
            const Vec3 jitter{Random::InRange(r[0], -0.5f, 0.5f) * boxSize.x,
                              Random::InRange(r[1], -0.5f, 0.5f) * boxSize.y,
                              Random::InRange(r[2], -0.5f, 0.5f) * boxSize.z};
            p.position = simulateInWorld ? Vec3(toWorld * Vec4(jitter, 1)) : jitter;
            // A random direction inside the cone around local +z.
            const float theta = Random::InRange(r[3], 0.0f, half);
            const float phi = Random::InRange(r[4], 0.0f, 6.2831853f);
            const Vec3 local{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi),
                             std::cos(theta)};
            const Vec3 dir = simulateInWorld ? worldRotation * local : local;
            p.velocity = dir * startSpeed;
            p.born = clock_;
            p.dies = clock_ + startLifetime;
        }
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    clock_ += dt;
    while (count_ > 0 && pool_[static_cast<size_t>(head_)].dies <= clock_) {
        head_ = head_ + 1 == capacity_ ? 0 : head_ + 1;
        --count_;
    }
    if (!playing_) return;
    emitDebt_ += emissionRate * dt;
    if (emitDebt_ < 1) return;
    int due = 0;
    while (emitDebt_ >= 1) {
        emitDebt_ -= 1;
        ++due;
    }
    // A full pool lets the particles due go unborn.
    const int room = std::min(due, capacity_ - count_);
    if (room <= 0) return;
    // Rain emits a hundred drops a frame: the object's place is worked out once for them all.
    const Mat4 toWorld = simulateInWorld ? transform().localToWorldMatrix() : Mat4(1);
    const Quat worldRotation = simulateInWorld ? transform().rotation() : Quat(1, 0, 0, 0);
    Emit(room, toWorld, worldRotation);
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
    for (int i = 0; i < count_; ++i) pool_[static_cast<size_t>(Slot(i))].position += by;
}

}  // namespace engine
