#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

ParticleSystem::ParticleSystem(int maxParticles)
    : pool_(static_cast<size_t>(maxParticles)), out_(static_cast<size_t>(maxParticles)) {}

void ParticleSystem::Play() { playing_ = true; }
void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() {
    alive_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::Emit(const Mat4& toWorld, const Quat& worldRotation) {
    if (alive_ >= static_cast<int>(pool_.size())) return;
    Live& p = pool_[static_cast<size_t>(alive_++)];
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
    p.age = 0;
    p.lifetime = startLifetime;
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    for (int i = 0; i < alive_;) {
        Live& p = pool_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = pool_[static_cast<size_t>(--alive_)];
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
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
    if (alive_ == 0) return;
    const Mat4 toWorld = transform().localToWorldMatrix();
    for (int i = 0; i < alive_; ++i) {
        const Live& p = pool_[static_cast<size_t>(i)];
        const float fade = 1 - p.age / p.lifetime;
        Particle& q = out_[static_cast<size_t>(i)];
        q.position = simulateInWorld ? p.position : Vec3(toWorld * Vec4(p.position, 1));
        q.size = startSize;
        q.color = {startColor.r, startColor.g, startColor.b, startColor.a * fade};
    }
    frame.AddParticles(material.get(), std::span<const Particle>(out_.data(), static_cast<size_t>(alive_)), additive);
}

}  // namespace engine
