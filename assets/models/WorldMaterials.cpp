/*
 * Paints two small textures in memory, builds the ride's shared set of materials on them and
 * publishes that set in a resource registry. The set has to be made before it can be registered,
 * because registration reads each material's name. Materials are held by shared pointer, so the
 * registry and the set refer to the same objects, and a colour changed through one shows through
 * the other.
 */
#include "assets/models/WorldMaterials.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"

namespace world {
namespace {

using engine::Color;
using engine::Material;
using engine::ShaderKind;

}  // namespace

// Only alpha varies from pixel to pixel, so one spot serves black shadows and warm light pools
// alike.
std::shared_ptr<engine::Texture> SoftSpotTexture(int size) {
    std::vector<uint8_t> px(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres, mapped to -1..1, which keeps the spot symmetric: at size 64
            // the first column gives -0.984 and the last 0.984.
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // In the corners r reaches about 1.39, making 1 - r negative. Unclamped, the curve
            // below would turn that into an alpha near 148 and the spot would get visible corners.
            const float a = std::clamp(1 - r, 0.0f, 1.0f);
            uint8_t* p = &px[(size_t(y) * size + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // A smoothstep, level at both ends, so neither the middle nor the rim shows an edge: a
            // = 0.5 gives 127, a = 0.25 gives 39.
            p[3] = uint8_t(255 * a * a * (3 - 2 * a));
        }
    return std::make_shared<engine::Texture>(size, size, std::move(px));
}

// Bands of lighter and darker blue across v, which a scroll along v sets flowing.
std::shared_ptr<engine::Texture> RippleTexture(int size = 32) {
    std::vector<uint8_t> px(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Three full waves along v, bent sideways by one sine across u. Both run through whole
            // turns over the texture, so it tiles without a seam, which the repeats and the scroll
            // depend on. The result stays in 0..1.
            const float wave =
                0.5f + 0.5f * std::sin((float(y) / size + 0.08f * std::sin(float(x) / size * 6.2832f)) *
                                       6.2832f * 3);
            uint8_t* p = &px[(size_t(y) * size + x) * 4];
            // The sums peak at 90, 150 and 220, so no channel overflows its byte; wave = 0.5 gives
            // 65, 120, 185.
            p[0] = uint8_t(40 + 50 * wave);
            p[1] = uint8_t(90 + 60 * wave);
            p[2] = uint8_t(150 + 70 * wave);
            p[3] = 255;
        }
    return std::make_shared<engine::Texture>(size, size, std::move(px));
}

// Registration walks this list, so a material added to the struct must be added here too, or it
// gets no path of its own.
std::vector<std::shared_ptr<Material>> WorldMaterials::All() const {
    return {carBody, carGlass, headLamp, tailLamp, stopLamp,  signalLamp, groundLight, carShadow,
            highway, desert,   city,     winter,   common,    windowGlow, lampPool,    rain,
            splash,  snow,     streak,   spark,    lightCast, lensDrop,   water};
}

std::shared_ptr<WorldMaterials> MakeWorldMaterials() {
    auto w = std::make_shared<WorldMaterials>();
    // One texture object shared by nine materials: the ground light, the car shadow, the lamp pool
    // and the six effects in the loop below.
    const auto spot = SoftSpotTexture();
    w->carBody = Material::Colored("TrafficCar_Body", ShaderKind::Lit, {0.85f, 0.85f, 0.85f, 1});
    w->carGlass = Material::Colored("TrafficCar_Glass", ShaderKind::Transparent, {0.35f, 0.42f, 0.5f, 0.7f});
    w->carGlass->SetColor("_FresnelColor", {0.6f, 0.65f, 0.7f, 1});
    w->carGlass->SetFloat("_FresnelPower", 3);
    // Lamps glow of their own: seen at night and in the tunnel without any light on them.
    w->headLamp = Material::Colored("TrafficLamp_Head", ShaderKind::Unlit, {1, 0.97f, 0.85f, 1}, 1);
    w->tailLamp = Material::Colored("TrafficLamp_Tail", ShaderKind::Unlit, {0.75f, 0.04f, 0.03f, 1}, 0.6f);
    w->stopLamp = Material::Colored("TrafficLamp_Stop", ShaderKind::Unlit, {1, 0.08f, 0.05f, 1}, 1);
    w->signalLamp = Material::Colored("TrafficLamp_Signal", ShaderKind::Unlit, {1, 0.6f, 0.05f, 1}, 1);
    w->groundLight =
        Material::Colored("TrafficLight_Ground", ShaderKind::Transparent, {1, 0.92f, 0.75f, 0.6f});
    w->groundLight->SetTexture("_MainTex", spot);
    w->carShadow = Material::Colored("TrafficShadow", ShaderKind::Transparent, {0, 0, 0, 0.55f});
    w->carShadow->SetTexture("_MainTex", spot);
    // White leaves the models' vertex colours unchanged until a tint is set.
    w->highway = Material::Colored("World_Highway", ShaderKind::Lit, Color::White());
    w->desert = Material::Colored("World_Desert", ShaderKind::Lit, Color::White());
    w->city = Material::Colored("World_City", ShaderKind::Lit, Color::White());
    w->winter = Material::Colored("World_Winter", ShaderKind::Lit, Color::White());
    w->common = Material::Colored("World_Common", ShaderKind::Lit, Color::White());
    w->windowGlow = Material::Colored("World_WindowGlow", ShaderKind::Unlit, {1, 0.85f, 0.55f, 1}, 0);
    // Starts with alpha 0, unlike groundLight's 0.6, so the pool stays invisible until its alpha
    // is raised.
    w->lampPool = Material::Colored("World_LampPool", ShaderKind::Transparent, {1, 0.8f, 0.5f, 0});
    w->lampPool->SetTexture("_MainTex", spot);
    w->water = Material::Colored("World_Water", ShaderKind::Lit, Color::White());
    w->water->SetTexture("_MainTex", RippleTexture());
    // Scale in the first two values, offset in the last two: 24 repeats of three bands make 72
    // bands over a v range of 1.
    w->water->SetVector("_MainTex_ST", {3, 24, 0, 0});  // ripples a few metres apart along the part
    w->rain = Material::Colored("Effect_Rain", ShaderKind::Transparent, {0.75f, 0.8f, 0.9f, 0.5f});
    w->splash = Material::Colored("Effect_Splash", ShaderKind::Transparent, {0.8f, 0.85f, 0.9f, 0.5f});
    w->snow = Material::Colored("Effect_Snow", ShaderKind::Transparent, {1, 1, 1, 0.9f});
    w->streak = Material::Colored("Effect_SpeedStreak", ShaderKind::Transparent, {1, 1, 1, 0.35f});
    w->spark = Material::Colored("Effect_Spark", ShaderKind::Unlit, {1, 0.7f, 0.25f, 1}, 1);
    w->lightCast = Material::Colored("Effect_LightCast", ShaderKind::Transparent, {1, 0.95f, 0.8f, 0.55f});
    w->lensDrop = Material::Colored("Effect_LensDrop", ShaderKind::Transparent, {0.85f, 0.9f, 1, 0.35f});
    // Takes the addresses of the pointers, which avoids copying them. The spark is left out and
    // keeps its plain unlit colour.
    for (auto* m : {&w->rain, &w->splash, &w->snow, &w->streak, &w->lightCast, &w->lensDrop}) {
        (*m)->SetTexture("_MainTex", spot);
        (*m)->SetColor("_TintColor", Color::White());
    }
    return w;
}

// Every pointer in the set must be filled, since each name is read here. Names must also differ,
// as they form the paths: "TrafficShadow" lands at "_Materials/TrafficShadow".
void RegisterWorldMaterials(engine::Resources& resources, const std::shared_ptr<WorldMaterials>& materials) {
    for (const auto& m : materials->All()) resources.Register<Material>("_Materials/" + m->name, m);
    resources.Register<WorldMaterials>(kWorldMaterialsPath, materials);
}

}  // namespace world
