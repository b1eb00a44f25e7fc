// A material: a shader kind and a bag of named properties (colours and vectors, floats,
// textures) such as "_Color", "_MainTex", "_TransparencyLM" or "_FresnelPower". Materials are
// shared by std::shared_ptr, so one change reaches every renderer drawing with it; a renderer's
// own copy (MeshRenderer::material(), Instantiate) keeps a change to one object. A colour is
// stored as a four-float vector: SetColor and SetVector of the same name write the same value.
//
// Properties each shader kind reads (others are kept for game code and ignored when drawing):
//   Lit, Unlit, Transparent: base = "_MainTex" (white) x vertex colour x "_Color" (white) x
//     "_TintColor" (1,1,1,1). The main texture is placed by "_MainTex_ST" (scale xy, offset
//     zw; (1,1,0,0)) and scrolls along v by "_EnvTimer" (0) texture lengths.
//     Lit: base x (ambient + sun + spot), then emission and fresnel are added, then fog.
//     Unlit: base as it is, then emission and fresnel, then fog.
//     Emission (light of its own, seen in the dark): "_EmissionColor" (black) plus base x
//       "_EmissionFactor" (0).
//     Fresnel (a rim seen at grazing angles, a mirror's sheen): "_FresnelColor" (white) x
//       (1 - |cos view angle|) ^ "_FresnelPower"; off while "_FresnelPower" is 0 or unset.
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
    // A material of one colour; an emission factor above 0 makes it glow in its own colour.
    static std::shared_ptr<Material> Colored(std::string name, ShaderKind kind, Color color,
                                             float emission = 0);

    // A copy of every property under the name "NAME (Instance)", for one object to change alone.
    std::shared_ptr<Material> Instantiate() const;
    // True when the name contains part (a non-empty part): materials are matched by containment
    // because an instance's name carries its asset's name.
    bool NameContains(std::string_view part) const;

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
    // "_MainTex_ST": where the main texture sits on the mesh's UVs.
    Vec2 MainTextureOffset() const;
    void SetMainTextureOffset(Vec2 offset);
    Vec2 MainTextureScale() const;
    void SetMainTextureScale(Vec2 scale);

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
