/*
 * Keeps a material's properties in separate maps for vectors, floats and textures, and answers a
 * missing name with the caller's fallback or a null texture. Setters go through Put, which
 * overwrites or inserts. Colours and the main texture's placement are views of the vector map, so
 * they share its entries.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name_, ShaderKind kind_) : name(std::move(name_)), kind(kind_) {}

std::shared_ptr<Material> Material::Colored(std::string name, ShaderKind kind, Color color, float emission) {
    auto m = std::make_shared<Material>(std::move(name), kind);
    m->SetMainColor(color);
    // With no emission the property stays unset, and HasProperty reports it as absent.
    if (emission > 0) m->SetFloat("_EmissionFactor", emission);
    return m;
}

// The property maps are copied, but the textures in them stay shared with the source.
std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    constexpr std::string_view kSuffix = " (Instance)";
    // Instancing an instance does not add a second suffix.
    if (!name.ends_with(kSuffix)) copy->name += kSuffix;
    return copy;
}

bool Material::NameContains(std::string_view part) const {
    // find gives 0 for an empty part, which would match every name.
    return !part.empty() && name.find(part) != std::string::npos;
}

Vec2 Material::MainTextureOffset() const {
    const Vec4 st = GetVector("_MainTex_ST", Vec4(1, 1, 0, 0));
    return {st.z, st.w};
}

void Material::SetMainTextureOffset(Vec2 offset) {
    const Vec4 st = GetVector("_MainTex_ST", Vec4(1, 1, 0, 0));
    // Writes the whole vector back, so the scale read above survives a change of offset; with
    // nothing set it starts from (1, 1).
    SetVector("_MainTex_ST", Vec4(st.x, st.y, offset.x, offset.y));
}

Vec2 Material::MainTextureScale() const {
    const Vec4 st = GetVector("_MainTex_ST", Vec4(1, 1, 0, 0));
    return {st.x, st.y};
}

void Material::SetMainTextureScale(Vec2 scale) {
    const Vec4 st = GetVector("_MainTex_ST", Vec4(1, 1, 0, 0));
    SetVector("_MainTex_ST", Vec4(scale.x, scale.y, st.z, st.w));
}

template <typename T>
void Material::Put(Bag<T>& bag, std::string_view key, T value) {
    // Looks up by string_view; a std::string key is built only for a new property.
    auto it = bag.find(key);
    if (it != bag.end())
        it->second = std::move(value);
    else
        bag.emplace(std::string(key), std::move(value));
}

void Material::SetColor(std::string_view property, Color c) {
    Put(vectors_, property, Vec4(c.r, c.g, c.b, c.a));
}

Color Material::GetColor(std::string_view property, Color fallback) const {
    auto it = vectors_.find(property);
    if (it == vectors_.end()) return fallback;
    return {it->second.x, it->second.y, it->second.z, it->second.w};
}

void Material::SetVector(std::string_view property, Vec4 value) { Put(vectors_, property, value); }

Vec4 Material::GetVector(std::string_view property, Vec4 fallback) const {
    auto it = vectors_.find(property);
    return it == vectors_.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view property, float value) { Put(floats_, property, value); }

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // A null texture is stored like any other: GetTexture then gives null, yet HasProperty is
    // true.
    Put(textures_, property, std::move(texture));
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
    // Static, so the reference returned for a missing name stays valid after the call.
    static const std::shared_ptr<Texture> none;
    auto it = textures_.find(property);
    return it == textures_.end() ? none : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    return vectors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

}  // namespace engine
