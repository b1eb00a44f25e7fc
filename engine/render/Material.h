// A material: a shader kind and a bag of named properties (colours and vectors, floats,
// textures) such as "_Color", "_MainTex", "_TransparencyLM" or "_FresnelPower". Materials are
// shared by std::shared_ptr, so one change reaches every renderer drawing with it. A colour is
// stored as a four-float vector: SetColor and SetVector of the same name write the same value.
//
// Properties each shader kind reads (others are kept for game code and ignored when drawing):
//   Lit, Unlit, Transparent: "_Color" (white), "_MainTex" (white), "_TintColor" (1,1,1,1);
//     Transparent also multiplies by "_TransparencyLM" (white) and blends by alpha.
//   SkyGradient: "_TopColor", "_HorizonColor", "_BottomColor", "_Exponent" (1): with h the
//     height of the view direction (-1 down .. 1 up), the colour runs from the horizon colour to
//     the top colour as pow(h, exponent) above the horizon, and to the bottom colour below it.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ShaderKind { Lit, Unlit, SkyGradient, Transparent };

class Material {
public:
    explicit Material(std::string name = "", ShaderKind kind = ShaderKind::Lit);

    std::string name;
    ShaderKind kind;

    void SetColor(std::string_view property, Color value);
    // The colour, or fallback when the material has no such colour or vector.
    Color GetColor(std::string_view property, Color fallback = Color::White()) const;
    void SetVector(std::string_view property, Vec4 value);
    Vec4 GetVector(std::string_view property, Vec4 fallback = Vec4(0)) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    // nullptr when unset.
    const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;
    // True when any property of that name exists.
    bool HasProperty(std::string_view property) const;

    // "_Color" and "_MainTex".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color c) { SetColor("_Color", c); }
    const std::shared_ptr<Texture>& MainTexture() const { return GetTexture("_MainTex"); }

private:
    // Transparent lookup keeps updates of an existing property free of allocation.
    template <typename T>
    using Bag = std::map<std::string, T, std::less<>>;
    template <typename T>
    static void Put(Bag<T>& bag, std::string_view key, T value);

    Bag<Vec4> vectors_;
    Bag<float> floats_;
    Bag<std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
