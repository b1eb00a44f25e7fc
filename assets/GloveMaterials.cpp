/*
 * Turns a fixed table of colour pairs into lit materials. Each material gets a tiny texture made
 * from its table row, and mesh pieces pick a colour by sampling one fixed point of it.
 * Registration hands the resource system a factory per glove, which calls the same maker function
 * that other code can call directly.
 */
#include "assets/GloveMaterials.h"

#include <algorithm>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace {
using engine::Color;

constexpr std::array<GloveStyle, kGloveCount> kStyles{{
    {{0.09f, 0.09f, 0.1f, 1}, {0.34f, 0.34f, 0.36f, 1}},   // black leather, grey guard
    {{0.55f, 0.34f, 0.17f, 1}, {0.24f, 0.14f, 0.07f, 1}},  // tan leather, dark brown
    {{0.8f, 0.08f, 0.07f, 1}, {0.95f, 0.95f, 0.95f, 1}},   // racing red, white
    {{0.1f, 0.25f, 0.78f, 1}, {0.98f, 0.8f, 0.1f, 1}},     // blue, yellow
    {{0.93f, 0.88f, 0.08f, 1}, {0.08f, 0.08f, 0.08f, 1}},  // high-visibility yellow, black
    {{0.1f, 0.45f, 0.18f, 1}, {0.06f, 0.06f, 0.06f, 1}},   // forest green, black
    {{0.93f, 0.93f, 0.92f, 1}, {0.78f, 0.1f, 0.1f, 1}},    // white, red
    {{0.95f, 0.45f, 0.05f, 1}, {0.1f, 0.1f, 0.1f, 1}},     // orange, black
    {{0.42f, 0.14f, 0.62f, 1}, {0.78f, 0.78f, 0.82f, 1}},  // violet, silver
    {{0.2f, 0.2f, 0.22f, 1}, {0.9f, 0.7f, 0.18f, 1}},      // carbon grey, gold
}};

// Adding 0.5 before the cast rounds to nearest: 0.34 becomes 86.7, then 87.2, then 87. The clamp
// keeps the result within 0..255.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }
}  // namespace

const std::array<GloveStyle, kGloveCount>& GloveStyles() { return kStyles; }

engine::Vec2 GloveUv(GlovePiece piece) { return {piece == GlovePiece::Main ? 0.25f : 0.75f, 0.5f}; }

std::shared_ptr<engine::Material> MakeGloveMaterial(int number) {
    // Numbers outside the range take the nearest end's colours: 0 uses glove 1, 11 uses glove 10.
    // The names below still carry the number as passed.
    const GloveStyle& style = kStyles[static_cast<size_t>(std::clamp(number, 1, kGloveCount) - 1)];
    auto texture = std::make_shared<engine::Texture>(
        2, 1,
        std::vector<uint8_t>{Byte(style.main.r), Byte(style.main.g), Byte(style.main.b), 255,
                             Byte(style.trim.r), Byte(style.trim.g), Byte(style.trim.b), 255});
    texture->name = "GloveTex" + std::to_string(number);
    // With nearest filtering, u below 0.5 reads the pure main colour and u above it the pure trim,
    // with no blend between them.
    texture->filter = engine::TextureFilter::Nearest;
    texture->wrap = engine::TextureWrap::Clamp;
    auto material =
        std::make_shared<engine::Material>("GloveMat" + std::to_string(number), engine::ShaderKind::Lit);
    material->SetTexture("_MainTex", texture);
    return material;
}

void RegisterGloveMaterials(engine::Resources& resources) {
    // The lambda captures number by value, so each factory keeps its own glove; a reference would
    // dangle after the loop.
    for (int number = 1; number <= kGloveCount; ++number)
        resources.Register<engine::Material>(kGloveMaterialPath + std::to_string(number),
                                             std::function<std::shared_ptr<engine::Material>()>(
                                                 [number] { return MakeGloveMaterial(number); }));
}
