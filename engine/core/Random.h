// The one seedable random source of the game. Same seed, same sequence, on every machine.
#pragma once
#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Random {
  public:
    static void Seed(uint64_t seed);
    // Uniform float in [min, max].
    static float Range(float min, float max);
    // Uniform int in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // Uniform float in [0, 1].
    static float Value();
    // As many Value() draws in turn, for code that needs hundreds a frame: the same numbers,
    // without a call per number.
    static void Values(std::span<float> out);
    // A Value() draw placed in [min, max] as Range(min, max) places it.
    static float InRange(float value, float min, float max) { return min + (max - min) * value; }
    static uint64_t NextBits();
    // Uniform point in the ball of radius 1 around the origin (its surface included).
    static Vec3 InsideUnitSphere();
};

}  // namespace engine
