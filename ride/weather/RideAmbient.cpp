/*
 * Each setter replaces one part of the ambient light and writes the recombined colour to
 * RenderSettings at once, so they may be called in any order.
 */
#include "ride/weather/RideAmbient.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSettings.h"

namespace {
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

void RideAmbient::SetBase(engine::Color base) {
    base_ = base;
    Apply();
}

void RideAmbient::SetShade(float factor) {
    // NaN or infinity counts as full light, and negatives become 0.
    shade_ = std::max(0.0f, Finite(factor, 1));
    Apply();
}

void RideAmbient::SetFlashLift(float lift) {
    lift_ = std::max(0.0f, Finite(lift, 0));
    Apply();
}

engine::Color RideAmbient::Current() const {
    // A base of 0.2 at shade 0.5 with lift 0.3 gives 0.4.
    auto channel = [&](float c) { return std::clamp(c * shade_ + lift_, 0.0f, 1.0f); };
    return {channel(base_.r), channel(base_.g), channel(base_.b), 1};
}

void RideAmbient::Apply() const { engine::RenderSettings::ambientLight = Current(); }
