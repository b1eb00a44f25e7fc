// Everything a renderer draws in one frame, filled by the scene each frame: camera, lights,
// fog and sky, the meshes, particle billboards, the lens flare, 3D text, the UI draw list and
// immediate-mode overlays. Pointers and string views only need to stay valid until Render
// returns; Clear() keeps the vectors' capacity so a steady frame allocates nothing.
//
// Drawing order: opaque meshes, the sky behind them, transparent meshes (far to near), 3D text,
// particles, lens flare, UI (by depth), overlays (by guiDepth).
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CameraParams.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/UiDrawList.h"

namespace engine {

// One draw: a mesh, or one part of it, with a material.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 world{1};
    uint32_t firstIndex = 0;
    uint32_t indexCount = UINT32_MAX;  // UINT32_MAX: every index from firstIndex on
};

struct Particle {
    Vec3 position{0, 0, 0};
    float size = 1;  // world units, edge of the camera-facing square
    Color color = Color::White();
};

// A run of frame.particles drawn with one material ("_MainTex" times "_TintColor" times the
// particle colour; a soft round dot when the material has no texture).
struct ParticleBatch {
    const Material* material = nullptr;
    uint32_t first = 0;
    uint32_t count = 0;
    bool additive = false;  // add light instead of blending by alpha
};

// A screen sprite for the sun's glare, with a few ghosts along the line through the centre.
struct LensFlareParams {
    bool visible = false;
    Vec2 viewportPosition{0.5f, 0.5f};  // 0..1 from the bottom-left (CameraParams::WorldToViewportPoint)
    float intensity = 1;
    Color color{1, 0.95f, 0.8f, 1};
};

// Text standing in the world: laid out in the local XY plane (x right, y up), readable from
// the side its local +z points away from.
struct TextItem3D {
    std::string_view text;
    Mat4 world{1};
    int pixelSize = 32;           // raster size of the glyphs
    float unitsPerPixel = 0.01f;  // world size of one glyph pixel
    Vec2 pivot{0.5f, 0.5f};       // point of the text box at the local origin: 0,0 left-bottom, 1,1 right-top
    Color color = Color::White();
};

// A texture stretched over the whole output, tinted (a fade overlay). Lower guiDepth draws on top.
struct OverlayTexture {
    const Texture* texture = nullptr;  // nullptr: plain colour
    Color color = Color::White();
    int guiDepth = 0;
};

// A line of text over everything, in output pixels from the top-left. Lower guiDepth draws on top.
struct OverlayText {
    std::string_view text;
    Vec2 position{0, 0};
    int pixelSize = 16;
    Color color = Color::White();
    int guiDepth = 0;
};

struct RenderFrame {
    CameraParams camera;
    DirectionalLightParams sun;
    Color ambient{0.2f, 0.2f, 0.2f, 1};
    SpotLightParams spot;
    FogParams fog;
    // SkyGradient material drawn behind everything; nullptr clears to camera.clearColor only.
    const Material* sky = nullptr;

    std::vector<DrawItem> draws;
    std::vector<Particle> particles;
    std::vector<ParticleBatch> particleBatches;
    LensFlareParams lensFlare;
    std::vector<TextItem3D> texts;
    UiDrawList ui;
    std::vector<OverlayTexture> overlayTextures;
    std::vector<OverlayText> overlayTexts;

    void AddDraw(const Mesh& mesh, const Material& material, const Mat4& world) {
        draws.push_back({&mesh, &material, world});
    }
    void AddDraw(const Mesh& mesh, MeshPart part, const Material& material, const Mat4& world) {
        draws.push_back({&mesh, &material, world, part.firstIndex, part.indexCount});
    }
    void AddParticles(const Material* material, std::span<const Particle> batch, bool additive = false);
    // Empties every list (keeping capacity) and hides the lens flare; camera, lights, fog and
    // sky stay as they were.
    void Clear();
};

}  // namespace engine
