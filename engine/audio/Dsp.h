// Small signal-processing pieces shared by the synthesisers: a seeded noise generator, one-pole
// and two-pole (biquad) filters, and a soft limiter. All deterministic and allocation-free.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <span>

namespace engine::dsp {

// White noise from a 32-bit xorshift; the same seed gives the same samples everywhere.
class WhiteNoise {
  public:
    explicit WhiteNoise(uint32_t seed = 1) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    // Uniform in [0, 1).
    float Uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
    }
    // Uniform in [-1, 1).
    float Next() { return Uniform() * 2.0f - 1.0f; }

  private:
    uint32_t state_;
};

// y += a (x - y): a low-pass whose corner is set in Hz; HighPass returns x minus the low-passed x.
class OnePole {
  public:
    OnePole() = default;
    OnePole(float cornerHz, float sampleRate) { SetCorner(cornerHz, sampleRate); }
    void SetCorner(float cornerHz, float sampleRate) {
        a_ = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cornerHz / sampleRate);
    }
    float LowPass(float x) { return y_ += a_ * (x - y_); }
    float HighPass(float x) { return x - LowPass(x); }

  private:
    float a_ = 1;
    float y_ = 0;
};

// A two-pole filter (transposed direct form II) with the usual audio-cookbook designs.
class Biquad {
  public:
    // Band-pass with 0 dB at the centre.
    static Biquad BandPass(float hz, float q, float sampleRate) {
        float w = 2.0f * std::numbers::pi_v<float> * hz / sampleRate;
        float alpha = std::sin(w) / (2.0f * q);
        return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
    }
    static Biquad LowPass(float hz, float q, float sampleRate) {
        float w = 2.0f * std::numbers::pi_v<float> * hz / sampleRate;
        float alpha = std::sin(w) / (2.0f * q), c = std::cos(w);
        return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    static Biquad HighPass(float hz, float q, float sampleRate) {
        float w = 2.0f * std::numbers::pi_v<float> * hz / sampleRate;
        float alpha = std::sin(w) / (2.0f * q), c = std::cos(w);
        return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    Biquad() = default;

    float Process(float x) {
        float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

  private:
    friend class BiquadTrio;
    Biquad(float b0, float b1, float b2, float a0, float a1, float a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

// Three biquads fed the same input, run side by side in the lanes of one vector: three recursive
// filters for the work of one. Each lane does a Biquad's arithmetic in a Biquad's order, so the
// three outputs are exactly those of three Biquads.
class BiquadTrio {
  public:
    struct Outputs {
        float first, second, third;
    };

    BiquadTrio() = default;
    BiquadTrio(const Biquad& first, const Biquad& second, const Biquad& third)
        : b0_{first.b0_, second.b0_, third.b0_, 0},
          b1_{first.b1_, second.b1_, third.b1_, 0},
          b2_{first.b2_, second.b2_, third.b2_, 0},
          a1_{first.a1_, second.a1_, third.a1_, 0},
          a2_{first.a2_, second.a2_, third.a2_, 0},
          z1_{first.z1_, second.z1_, third.z1_, 0},
          z2_{first.z2_, second.z2_, third.z2_, 0} {}

    Outputs Process(float x) {
        const Lanes in{x, x, x, x};
        const Lanes y = b0_ * in + z1_;
        z1_ = b1_ * in - a1_ * y + z2_;
        z2_ = b2_ * in - a2_ * y;
        return {y[0], y[1], y[2]};
    }

  private:
    using Lanes = float __attribute__((vector_size(16)));
    Lanes b0_{1, 1, 1, 0}, b1_{}, b2_{}, a1_{}, a2_{};
    Lanes z1_{}, z2_{};
};

// A smooth limiter close to tanh: about linear below 0.5, never reaching ±1.
inline float SoftLimit(float x) {
    if (x > 3.0f) return 0.995f;
    if (x < -3.0f) return -0.995f;
    float x2 = x * x;
    return 0.995f * x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// SoftLimit over a buffer, four samples at a time (its division is the costly part): the same
// results, lane by lane.
inline void SoftLimit(std::span<const float> in, std::span<float> out) {
    using Lanes = float __attribute__((vector_size(16)));
    const size_t n = in.size() < out.size() ? in.size() : out.size();
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        Lanes x;
        std::memcpy(&x, in.data() + i, sizeof x);
        const Lanes x2 = x * x;
        const Lanes soft = 0.995f * x * (27.0f + x2) / (27.0f + 9.0f * x2);
        const Lanes top = Lanes{} + 0.995f, bottom = Lanes{} - 0.995f;
        const Lanes y = x > 3.0f ? top : (x < -3.0f ? bottom : soft);
        std::memcpy(out.data() + i, &y, sizeof y);
    }
    for (; i < n; ++i) out[i] = SoftLimit(in[i]);
}

}  // namespace engine::dsp
