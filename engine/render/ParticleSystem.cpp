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
    // The cone's sines and cosines first, then the rest with no library call in the loop, so
    // what every particle shares stays in registers.
    float sinTheta[kBatch], cosTheta[kBatch], sinPhi[kBatch], cosPhi[kBatch];
    const float half = glm::radians(coneAngle);
    const Mat4 world = toWorld;
    const Quat turn = worldRotation;
    const Vec3 box = boxSize;
    const bool inWorld = simulateInWorld;
    const float speed = startSpeed, born = clock_, dies = clock_ + startLifetime;
    while (particles > 0) {
        const int batch = std::min(particles, kBatch);
        particles -= batch;
        Random::Values(std::span<float>(draws, static_cast<size_t>(kDraws * batch)));
        for (int n = 0; n < batch; ++n) {
            const float* r = draws + kDraws * n;
            // A random direction inside the cone around local +z.
            const float theta = Random::InRange(r[3], 0.0f, half);
            const float phi = Random::InRange(r[4], 0.0f, 6.2831853f);
            sinTheta[n] = std::sin(theta);
            cosTheta[n] = std::cos(theta);
            sinPhi[n] = std::sin(phi);
            cosPhi[n] = std::cos(phi);
        }
        for (int n = 0; n < batch; ++n) {
            const float* r = draws + kDraws * n;
            Live& p = pool_[static_cast<size_t>(Slot(count_++))];
            const Vec3 jitter{Random::InRange(r[0], -0.5f, 0.5f) * box.x,
                              Random::InRange(r[1], -0.5f, 0.5f) * box.y,
                              Random::InRange(r[2], -0.5f, 0.5f) * box.z};
            p.position = inWorld ? Vec3(world * Vec4(jitter, 1)) : jitter;
            const Vec3 local{sinTheta[n] * cosPhi[n], sinTheta[n] * sinPhi[n], cosTheta[n]};
            const Vec3 dir = inWorld ? turn * local : local;
            p.velocity = dir * speed;
            p.born = born;
            p.dies = dies;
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
