/*
 * Rebuilds the frame from the engine's loaded scenes each time it is collected. Collect resets the
 * frame and sets its camera and scene-wide settings first, because the walk that follows measures
 * far distances, flare positions and the particle view against that camera. The walk goes down
 * from the root objects and sends each enabled component to the helper for its kind, which appends
 * to the frame or fills its single sun, spot or flare. Immediate-mode overlays are added last.
 * Much of the result points into components, meshes and materials instead of copying them, so
 * those must outlive the drawing.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ViewFrustum.h"
#include "engine/ui/ImmediateGui.h"

namespace engine {
namespace {
// Hands over root objects only; Walk reaches their descendants. The return inside the lambda skips
// one scene that is not loaded and lets the others go on.
template <class F>
void ForEachLive(Engine& engine, F&& f) {
    engine.ForEachLoadedScene([&](Scene& s) {
        if (!s.isLoaded()) return;
        for (auto& root : s.roots()) f(*root);
    });
}

// Without a far mesh or far runs there is nothing to switch to, so the answer is false at any
// distance.
bool IsFar(const MeshRenderer& mr, GameObject& o, const Mat4& world, const Vec3& camera) {
    if (!mr.farMesh && mr.farParts.empty()) return false;
    Vec3 from = Vec3(world[3]);
    // Measuring from an ancestor lets objects under the same one switch together. The climb stops
    // early at a root, so a count larger than the depth is harmless.
    if (mr.farFromAncestor > 0) {
        GameObject* anchor = &o;
        for (int up = 0; up < mr.farFromAncestor && anchor->parent(); ++up) anchor = anchor->parent();
        from = anchor->transform().position();
    }
    const Vec3 offset = from - camera;
    // Compares squares to spare a root. With farDistance 50, an offset of (30, 0, 40) gives 2500
    // against 2500, which is not yet far.
    return glm::dot(offset, offset) > mr.farDistance * mr.farDistance;
}

// One draw per mesh part, with its slot; parts past the last slot use the last one. The far mesh,
// or the far runs of the mesh, stand in beyond its distance.
void AddRendererDraws(const MeshRenderer& mr, GameObject& o, RenderFrame& frame) {
    const auto& slots = mr.sharedMaterials();
    // The empty check also protects slots.size() - 1 below, which would wrap round to a huge
    // index.
    if (!mr.visible || !mr.mesh || slots.empty()) return;
    const Mat4 world = o.transform().localToWorldMatrix();
    // A far mesh wins over far runs when both are set; the runs are ranges of the near mesh's own
    // indices.
    const bool far = IsFar(mr, o, world, frame.camera.position), farRuns = far && !mr.farMesh;
    const Mesh& mesh = far && mr.farMesh ? *mr.farMesh : *mr.mesh;
    const size_t parts = farRuns ? mr.farParts.size() : mesh.PartCount();
    for (size_t i = 0; i < parts; ++i) {
        // With two slots and three parts, the parts take slots 0, 1 and 1.
        const Material* m = slots[std::min(i, slots.size() - 1)].get();
        const MeshPart part = farRuns ? mr.farParts[i] : mesh.Part(i);
        if (m && part.indexCount > 0) frame.AddDraw(mesh, part, *m, world);
    }
}

void AddText(const TextMesh& text, GameObject& o, RenderFrame& frame) {
    // The frame keeps a view of the component's string, so the text must not change or go away
    // before the frame is drawn.
    if (!text.text.empty())
        frame.texts.push_back({text.text, o.transform().localToWorldMatrix(), text.pixelSize,
                               text.characterSize, text.anchor, text.color});
}

void AddFlare(const LensFlare& flare, GameObject& o, RenderFrame& frame, float aspect) {
    const Vec3 v = frame.camera.WorldToViewportPoint(o.transform().position(), aspect);
    // A z of zero or less is not in front of the camera. The 0.2 margin keeps a flare whose centre
    // has just left the picture, so at x = 1.1 it still shows and at 1.3 it does not.
    if (v.z > 0 && v.x > -0.2f && v.x < 1.2f && v.y > -0.2f && v.y < 1.2f) {
        frame.lensFlare.visible = true;
        frame.lensFlare.viewportPosition = {v.x, v.y};
        frame.lensFlare.intensity = flare.brightness;
        frame.lensFlare.color = flare.color;
    }
}

void AddLight(const Light& light, GameObject& o, RenderFrame& frame) {
    // The frame has room for one sun and one spot, so a later light of the same kind overwrites an
    // earlier one. Any type other than directional fills the spot.
    if (light.type == LightType::Directional) {
        frame.sun.enabled = true;
        frame.sun.direction = o.transform().forward();
        frame.sun.color = light.color;
        frame.sun.intensity = light.intensity;
    } else {
        frame.spot.enabled = true;
        frame.spot.position = o.transform().position();
        frame.spot.direction = o.transform().forward();
        frame.spot.color = light.color;
        frame.spot.intensity = light.intensity;
        frame.spot.spotAngle = light.spotAngle;
        frame.spot.range = light.range;
    }
}

// What a component gives the frame. A component's part is fixed by its class, so it is found
// once a class: casting every component to each kind in turn, every frame, cost more than the
// rest of a ride's walk.
enum class FramePart : uint8_t { None, Mesh, Text, Flare, Particles, Light };

FramePart FindPart(Component& c) {
    if (dynamic_cast<MeshRenderer*>(&c)) return FramePart::Mesh;
    if (dynamic_cast<TextMesh*>(&c)) return FramePart::Text;
    if (dynamic_cast<LensFlare*>(&c)) return FramePart::Flare;
    if (dynamic_cast<ParticleSystem*>(&c)) return FramePart::Particles;
    if (dynamic_cast<Light*>(&c)) return FramePart::Light;
    return FramePart::None;
}

// typeid on the reference gives the object's actual class, so a derived class gets its own entry,
// while FindPart's casts still match it to its base kind. The list is per thread and needs no
// lock.
FramePart PartOf(Component& c) {
    // A scene holds a few dozen classes of component: a short list beats hashing.
    thread_local std::vector<std::pair<const std::type_info*, FramePart>> known;
    const std::type_info* type = &typeid(c);
    for (const auto& [t, part] : known)
        if (t == type) return part;
    const FramePart part = FindPart(c);
    known.emplace_back(type, part);
    return part;
}

void Walk(GameObject& o, RenderFrame& frame, float aspect, const ViewFrustum& seen) {
    // Returning here drops the whole subtree, which is why testing each object's own flag is
    // enough: its ancestors have already passed.
    if (!o.activeSelf() || o.isDestroyRequested()) return;
    for (auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        switch (PartOf(*c)) {
            case FramePart::None:
                break;
            case FramePart::Mesh:
                // The static casts rely on PartOf having matched this class with a dynamic cast.
                AddRendererDraws(static_cast<MeshRenderer&>(*c), o, frame);
                break;
            case FramePart::Text:
                AddText(static_cast<TextMesh&>(*c), o, frame);
                break;
            case FramePart::Flare:
                AddFlare(static_cast<LensFlare&>(*c), o, frame, aspect);
                break;
            case FramePart::Particles:
                static_cast<ParticleSystem&>(*c).Collect(frame, &seen);
                break;
            case FramePart::Light:
                AddLight(static_cast<Light&>(*c), o, frame);
                break;
        }
    }
    for (auto& child : o.children()) Walk(*child, frame, aspect, seen);
}
}  // namespace

void SceneRenderer::Collect(Engine& engine, RenderFrame& frame, float aspect) {
    frame.Clear();
    // Clear leaves the lights as they were, so without these two lines a light removed from the
    // scene would go on shining.
    frame.sun.enabled = false;
    frame.spot.enabled = false;
    Camera* cam = Camera::main();
    frame.camera = cam ? cam->Params() : CameraParams{};
    frame.fog = RenderSettings::fog;
    frame.ambient = RenderSettings::ambientLight;
    frame.sky = RenderSettings::skybox.get();
    // The view the renderer will draw, for leaving out particles wholly outside it.
    const ViewFrustum seen(frame.camera.ProjectionMatrix(aspect) * frame.camera.ViewMatrix());
    ForEachLive(engine, [&](GameObject& root) { Walk(root, frame, aspect, seen); });
    for (const auto& cmd : ImmediateGui::commands()) {
        if (!cmd.texture.empty()) {
            frame.overlayTextures.push_back({nullptr, cmd.color, cmd.depth});
        } else {
            frame.overlayTexts.push_back({cmd.text, {cmd.rect.x, cmd.rect.y}, 16, cmd.color, cmd.depth});
        }
    }
}

}  // namespace engine
