/*
 * Builds vehicles and road gates out of coloured cubes and flat planes, added as children of a
 * root object that the caller supplies. Placement follows from the few dimensions in the shape,
 * with x across the road, y up from the road surface and z towards the front. Each build makes its
 * own materials first and shares them among the parts of that one object. A vehicle build also
 * fills in the mover: the wheel radius in either detail level, the wheel and fog lamp lists in
 * high detail. The parts made here carry renderers but no colliders, so collision is left to the
 * caller.
 */
#include "scenes/RideSceneTrafficParts.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "ride/traffic/TrafficMover.h"

namespace traffic_parts {
namespace {
std::shared_ptr<engine::Material> Made(engine::ShaderKind kind, engine::Color c) {
    auto m = std::make_shared<engine::Material>("traffic", kind);
    m->SetMainColor(c);
    return m;
}

engine::GameObject* Box(engine::GameObject& parent, const char* name, engine::Vec3 at, engine::Vec3 size,
                        const std::shared_ptr<engine::Material>& material) {
    auto* part = parent.AddChild(name);
    part->transform().localPosition = at;
    auto* r = part->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::MakeCube(size);
    r->SetSharedMaterial(material);
    return part;
}

engine::GameObject* Flat(engine::GameObject& parent, const char* name, engine::Vec3 at, float width, float depth,
                         const std::shared_ptr<engine::Material>& material) {
    auto* part = parent.AddChild(name);
    part->transform().localPosition = at;
    auto* r = part->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::MakePlane(width, depth, 1);
    r->SetSharedMaterial(material);
    return part;
}
}  // namespace

void BuildVehicle(engine::GameObject& root, const VehicleShape& s, bool highGfx, TrafficMover& mover) {
    using engine::ShaderKind;
    const float w = s.halfWidth, l = s.frontLength, h = s.height;
    const float wheelRadius = 0.36f;
    const auto paint = Made(ShaderKind::Lit, s.paint);
    const auto glass = Made(ShaderKind::Lit, {0.08f, 0.1f, 0.13f, 1});
    const auto rubber = Made(ShaderKind::Lit, {0.05f, 0.05f, 0.05f, 1});

    // With a cabin the body stops at 60% of the height and the cabin fills the rest. A car 1.45
    // high has its body from 0.36 to 0.87 and its cabin from 0.87 to 1.45; without a cabin the
    // body goes all the way up.
    const float bodyTop = s.hasCabin ? h * 0.6f : h;
    // The body starts at axle height, and its centre is halfway between there and bodyTop: (0.36 +
    // 0.87) / 2 = 0.615 for a car.
    Box(root, "Body", {0, wheelRadius + (bodyTop - wheelRadius) * 0.5f, 0}, {2 * w, bodyTop - wheelRadius, 2 * l},
        paint);
    if (s.hasCabin)
        Box(root, "Cabin", {0, bodyTop + (h - bodyTop) * 0.5f, -0.15f * l}, {2 * w - 0.2f, h - bodyTop, 1.1f * l},
            glass);
    else
        Box(root, "Windscreen", {0, h * 0.72f, l + 0.01f}, {2 * w - 0.2f, h * 0.35f, 0.02f}, glass);
    for (float side : {-1.0f, 1.0f})
        for (float end : {-1.0f, 1.0f}) {
            // The centre is one radius up, so the wheel touches y = 0. Across, it reaches w - 0.12
            // + 0.13, just 0.01 outside the body side, which keeps the two faces from coinciding.
            auto* wheel = Box(root, "Wheel", {side * (w - 0.12f), wheelRadius, end * (l - 0.75f)},
                              {0.26f, 2 * wheelRadius, 2 * wheelRadius}, rubber);
            if (highGfx) mover.wheelsForHighGfx.emplace_back(wheel);
        }
    mover.wheelRadiusForHighGfx = wheelRadius;

    // Lamps: head lights at the front (+z), back, stop and indicator lamps at the rear.
    const float lampY = wheelRadius + 0.35f;
    // The lamp materials are unlit so that they keep their full colour in a dark scene.
    const auto head = Made(ShaderKind::Unlit, {1, 0.96f, 0.8f, 1});
    const auto back = Made(ShaderKind::Unlit, {0.65f, 0.05f, 0.04f, 1});
    const auto stop = Made(ShaderKind::Unlit, {1, 0.1f, 0.06f, 1});
    const auto signal = Made(ShaderKind::Unlit, {1, 0.6f, 0.05f, 1});
    const engine::Vec3 lamp{0.42f, 0.2f, 0.06f};
    // A lamp 0.06 deep centred 0.04 beyond the end of the body begins 0.01 clear of it, so the
    // surfaces do not flicker against each other. The rear lamps use the same gap.
    Box(root, "shortlight_left", {-(w - 0.3f), lampY, l + 0.04f}, lamp, head);
    Box(root, "shortlight_right", {w - 0.3f, lampY, l + 0.04f}, lamp, head);
    Box(root, "backlight_left", {-(w - 0.3f), lampY, -l - 0.04f}, lamp, back);
    Box(root, "backlight_right", {w - 0.3f, lampY, -l - 0.04f}, lamp, back);
    // The 0.22 step up exceeds the lamp height of 0.2, which leaves the stop lamp 0.02 above the
    // back lamp instead of overlapping it.
    Box(root, "stop_left", {-(w - 0.3f), lampY + 0.22f, -l - 0.05f}, lamp, stop);
    Box(root, "stop_right", {w - 0.3f, lampY + 0.22f, -l - 0.05f}, lamp, stop);
    // This z is the cabin's rear face: its centre at -0.15 l less half its length, 0.55 l.
    // Changing the cabin's proportions means moving this lamp too.
    if (s.hasCabin) Box(root, "stop_middle", {0, h * 0.62f, -l * 0.7f}, {0.4f, 0.06f, 0.06f}, stop);
    Box(root, "signal_left", {-w - 0.02f, lampY, -l + 0.3f}, {0.06f, 0.14f, 0.3f}, signal);
    Box(root, "signal_right", {w + 0.02f, lampY, -l + 0.3f}, {0.06f, 0.14f, 0.3f}, signal);

    // The shadow lies behind and to one side of the body; the traffic mirrors it by the sun.
    const auto shade = Made(ShaderKind::Transparent, {0, 0, 0, 0.45f});
    // Both shadow planes get the same size and place. They lie at y = 0.02 and the light pool at
    // 0.03, since planes at equal height would flicker against the road or each other.
    for (const char* name : {"shadow", "shadowHigh"}) {
        auto* shadow = Flat(root, name, {-0.35f, 0.02f, 0.6f}, 2 * w + 0.5f, 2 * l + 0.6f, shade);
        shadow->transform().localScale = {1, 1, 1};
    }
    // The pool of light the head lights cast on the road ahead.
    Flat(root, "tr_light_ground", {0, 0.03f, l + 6}, 2 * w + 1.5f, 11, Made(ShaderKind::Transparent, {1, 0.92f, 0.7f, 0.8f}));
    if (highGfx) {
        auto* fogLamp = Box(root, "RainLight", {0, lampY - 0.2f, l + 0.05f}, {0.5f, 0.1f, 0.05f}, head);
        mover.lightsForHighGfx.emplace_back(fogLamp);
    }
}

// The origin is on the road in the middle of the gate. The banner spans the 19.2 between the post
// centres, and its lower edge is at 5.6 - 0.45 = 5.15, well above the tallest truck at 3.4.
void BuildGate(engine::GameObject& root, engine::Color bannerColor) {
    const auto post = Made(engine::ShaderKind::Lit, {0.8f, 0.8f, 0.82f, 1});
    const auto banner = Made(engine::ShaderKind::Lit, bannerColor);
    Box(root, "PostLeft", {-9.6f, 3, 0}, {0.3f, 6, 0.3f}, post);
    Box(root, "PostRight", {9.6f, 3, 0}, {0.3f, 6, 0.3f}, post);
    Box(root, "Banner", {0, 5.6f, 0}, {19.2f, 0.9f, 0.2f}, banner);
    Box(root, "Line", {0, 0, 0}, {19, 0.01f, 0.6f}, banner);
}

}  // namespace traffic_parts
