#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Sines and cosines of angles of a few turns at most, within two units in the last place of
// std::sin and std::cos, without a call or a branch, so several are worked out at once: rain
// turns a hundred drops a frame into their cone.
void SinCos(const float* angles, float* sines, float* cosines, size_t n) {
    constexpr float kTwoOverPi = 0.636619772f;
    // A quarter turn in two parts, so taking whole quarter turns off loses no digits.
    constexpr float kQuarterHigh = 1.57079637f, kQuarterLow = -4.37113883e-8f;
    constexpr float kRound = 12582912.0f;  // 1.5 * 2^23: adding it rounds to a whole number
    for (size_t i = 0; i < n; ++i) {
        const float a = angles[i];
        const float k = (a * kTwoOverPi + kRound) - kRound;
        const float r = (a - k * kQuarterHigh) - k * kQuarterLow;  // within an eighth of a turn
        const float z = r * r;
        const float s = r + r * z * (-1.6666654611e-1f + z * (8.3321608736e-3f + z * -1.9515295891e-4f));
        const float c =
            1.0f - 0.5f * z +
            z * z * (4.166664568298827e-2f + z * (-1.388731625493765e-3f + z * 2.443315711809948e-5f));
        // The quarter turns taken off: an odd count swaps sine and cosine, and the signs follow.
        const uint32_t quarter = static_cast<uint32_t>(static_cast<int32_t>(k));
        const uint32_t odd = 0u - (quarter & 1u);
        const uint32_t sBits = std::bit_cast<uint32_t>(s), cBits = std::bit_cast<uint32_t>(c);
        const uint32_t sine = (sBits & ~odd) | (cBits & odd), cosine = (cBits & ~odd) | (sBits & odd);
        sines[i] = std::bit_cast<float>(sine ^ ((quarter & 2u) << 30));
        cosines[i] = std::bit_cast<float>(cosine ^ (((quarter + 1u) & 2u) << 30));
    }
}

}  // namespace

// At least one place, since ring indices are taken modulo the capacity.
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
    // The cone's sines and cosines first, all at once, then the rest, so what every particle
    // shares stays in registers.
    float theta[kBatch], phi[kBatch];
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
        // A random direction inside the cone around local +z.
        for (int n = 0; n < batch; ++n) {
            theta[n] = Random::InRange(draws[kDraws * n + 3], 0.0f, half);
            phi[n] = Random::InRange(draws[kDraws * n + 4], 0.0f, 6.2831853f);
        }
        SinCos(theta, sinTheta, cosTheta, static_cast<size_t>(batch));
        SinCos(phi, sinPhi, cosPhi, static_cast<size_t>(batch));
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

void ParticleSystem::Collect(RenderFrame& frame, const ViewFrustum* seen) const {
    if (count_ == 0) return;
    const Mat4 toWorld = transform().localToWorldMatrix();
    // A billboard's corners lie within its edge of its centre, whichever way it faces.
    const float reach = std::abs(startSize);
    // Taken out of the members once: the drops written below could be any float of this.
    const float now = clock_, size = startSize;
    const Vec3 fall = gravity;
    const Color colour = startColor;
    const bool inWorld = simulateInWorld;
    int drawn = 0;
    // The pool from the oldest drop on, in its two runs either side of the wrap.
    const int firstRun = std::min(count_, capacity_ - head_);
    const std::span<const Live> runs[2] = {
        std::span<const Live>(pool_.data() + head_, static_cast<size_t>(firstRun)),
        std::span<const Live>(pool_.data(), static_cast<size_t>(count_ - firstRun))};
    for (const std::span<const Live>& run : runs)
        for (const Live& p : run) {
            if (p.dies <= now) continue;
            const float age = now - p.born;
            const Vec3 at = p.position + p.velocity * age + fall * (0.5f * age * age);
            const Vec3 position = inWorld ? at : Vec3(toWorld * Vec4(at, 1));
            if (seen && seen->SphereOutside(position, reach)) continue;
            Particle& q = out_[static_cast<size_t>(drawn++)];
            q.position = position;
            q.size = size;
            q.color = {colour.r, colour.g, colour.b, colour.a * (1 - age / (p.dies - p.born))};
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
