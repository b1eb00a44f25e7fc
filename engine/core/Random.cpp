#include "engine/core/Random.h"

namespace engine {
namespace {
// xoshiro256** seeded through splitmix64: small, fast and identical everywhere.
struct State {
    uint64_t s[4];
};
State g_state;

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct Seeder {
    Seeder() { Random::Seed(1); }
} g_seeder;

uint64_t Next(State& state) {
    uint64_t* s = state.s;
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

float ValueOf(uint64_t bits) { return static_cast<float>(bits >> 40) / static_cast<float>((1 << 24) - 1); }
}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed by reference, so the words differ and even seed 0 can't leave the
    // all-zero state, where the generator would stick.
    for (auto& word : g_state.s) word = SplitMix(seed);
}

uint64_t Random::NextBits() { return Next(g_state); }

float Random::Value() { return ValueOf(NextBits()); }

void Random::Values(std::span<float> out) {
    State state = g_state;  // kept in registers, not written back after every draw
    for (float& value : out) value = ValueOf(Next(state));
    g_state = state;
}

float Random::Range(float min, float max) { return InRange(Value(), min, max); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits so the full int range doesn't overflow. Range(-2, 3) has span 5,
    // remainders 0 to 4 and results -2 to 2.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

Vec3 Random::InsideUnitSphere() {
    // Rejection from the enclosing cube: uniform, and about two draws of three on average.
    for (;;) {
        // Braces evaluate left to right, which fixes the order of the x, y and z draws.
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine
