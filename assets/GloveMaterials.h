// The rider's ten gloves: their colours (the garage's glove pictures draw from the same table)
// and the glove materials at "_GloveMats/GloveMat1" .. "GloveMat10", one per glove in garage
// order. A glove material is lit and reads its two colours from a two-texel main texture: the
// glove's own colour at u = 0.25 and its trim (knuckle guard, cuff) at u = 0.75, so a hand mesh
// maps each of its pieces to one of them (GloveUv).
#pragma once
#include <array>
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Material;
class Resources;
}  // namespace engine

struct GloveStyle {
    engine::Color main;  // back of the hand and fingers
    engine::Color trim;  // knuckle guard and cuff band
};

inline constexpr int kGloveCount = 10;
inline constexpr char kGloveMaterialPath[] = "_GloveMats/GloveMat";

// In garage order: glove 1 (index 0) first.
const std::array<GloveStyle, kGloveCount>& GloveStyles();

enum class GlovePiece { Main, Trim };
// Where a piece of a hand mesh samples its glove colour.
engine::Vec2 GloveUv(GlovePiece piece);

// The material of glove number 1..10, named "GloveMat" + number.
std::shared_ptr<engine::Material> MakeGloveMaterial(int number);

// Registers "_GloveMats/GloveMat1" .. "GloveMat10".
void RegisterGloveMaterials(engine::Resources& resources);
