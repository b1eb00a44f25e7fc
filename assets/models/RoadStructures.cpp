// The dispatch to each location's parts, the tunnel and the train.
#include "assets/models/LocationRoads.h"
#include "assets/models/RoadKit.h"
#include "assets/models/WorldMaterials.h"
#include "assets/models/WorldScale.h"
#include "assets/world/LaneLayouts.h"
#include "engine/render/MeshRenderer.h"

namespace world {
namespace {

using engine::Place;

void AddRenderer(engine::GameObject& o, const char* name, const MeshBuilder& b,
                 const std::shared_ptr<engine::Material>& m) {
    auto* r = o.AddChild(name)->AddComponent<engine::MeshRenderer>();
    r->mesh = b.BuildDrawOnly(o.name + "_" + name);
    r->SetSharedMaterial(m);
}

}  // namespace

void BuildRoadPart(engine::GameObject& part, const PartRequest& r, const WorldMaterials& m) {
    switch (r.location) {
        case Location::Highway:
            BuildHighwayPart(part, r, m);
            break;
        case Location::Desert:
            BuildDesertPart(part, r, m);
            break;
        case Location::City:
            BuildCityPart(part, r, m);
            break;
        case Location::Winter:
            BuildWinterPart(part, r, m);
            break;
    }
    // Modelled from z 0 to 90; the terrain manager lays a part with its middle at its position.
    for (const auto& child : part.children()) child->transform().localPosition.z -= kRoadPartLength / 2;
}

void BuildTunnel(engine::GameObject& tunnel, Location location, const TrafficSegment& layout,
                 const WorldMaterials& mats) {
    const float left = LayoutLeftEdge(layout) - 1.6f, right = LayoutRightEdge(layout) + 1.6f, h = 6.5f;
    const float len = 2 * kTunnelHalfLength;
    const Color wall =
        location == Location::Desert ? Color{0.62f, 0.55f, 0.45f, 1} : Color{0.55f, 0.55f, 0.56f, 1};
    const Color rock = location == Location::Winter   ? Color{0.85f, 0.88f, 0.93f, 1}
                       : location == Location::Desert ? Color{0.7f, 0.5f, 0.35f, 1}
                       : location == Location::City   ? Color{0.5f, 0.48f, 0.46f, 1}
                                                      : Color{0.35f, 0.45f, 0.3f, 1};
    MeshBuilder shell, lamps;
    // Inside walls and the vaulted ceiling, as one open profile walked up the left wall, over and
    // down the right, so that its faces (to the right of the walk) look inward.
    const float mid = (left + right) / 2, half = (right - left) / 2;
    const Vec2 inner[] = {{left, 0},
                          {left, h * 0.6f},
                          {mid - half * 0.7f, h * 0.92f},
                          {mid, h},
                          {mid + half * 0.7f, h * 0.92f},
                          {right, h * 0.6f},
                          {right, 0}};
    const Vec3 along[] = {{0, 0, -kTunnelHalfLength}, {0, 0, kTunnelHalfLength}};
    shell.Add(engine::ExtrudeShape(inner, along), Place({}), {Color{0.3f, 0.3f, 0.32f, 1}, wall});
    // The hill the tunnel goes through, and the portal faces around both mouths.
    for (float z : {-kTunnelHalfLength, kTunnelHalfLength}) {
        const float face = z < 0 ? -1.0f : 1.0f;
        shell.Add(engine::BoxShape({right - left + 40, 3, 1.2f}), Place({mid, h + 1.5f, z + face * 0.6f}),
                  rock);
        shell.Add(engine::BoxShape({20, h, 1.2f}), Place({right + 10, h / 2, z + face * 0.6f}), rock);
        shell.Add(engine::BoxShape({20, h, 1.2f}), Place({left - 10, h / 2, z + face * 0.6f}), rock);
        shell.Add(engine::BoxShape({right - left + 1, 0.6f, 0.5f}), Place({mid, h + 0.3f, z + face * 1.25f}),
                  Color{0.7f, 0.6f, 0.15f, 1});
    }
    // Its underside clears the vault's crown, so no rock shows through the ceiling.
    shell.Add(engine::BevelBoxShape({right - left + 40, 14, len - 1}, 4), Place({mid, h + 7.2f, 0}),
              {rock, rock});
    // A row of lamps along the ceiling on each side.
    for (float z = -kTunnelHalfLength + 3; z < kTunnelHalfLength; z += 6)
        for (float x : {mid - half * 0.55f, mid + half * 0.55f})
            lamps.Add(engine::BoxShape({0.25f, 0.08f, 1.4f}), Place({x, h * 0.93f, z}),
                      Color{1, 0.8f, 0.5f, 1});
    AddRenderer(tunnel, "Shell", shell, mats.common);
    AddRenderer(tunnel, "TunnelLamps", lamps, mats.windowGlow);
}

void BuildTrain(engine::GameObject& train, const WorldMaterials& mats) {
    MeshBuilder b, windows;
    const float base = -0.7f;  // rail top, below the train's origin
    const Color loco{0.75f, 0.15f, 0.1f, 1}, wagon{0.25f, 0.35f, 0.5f, 1}, dark{0.1f, 0.1f, 0.11f, 1};
    auto car = [&](float z, float length, Color paint, bool front) {
        b.Add(engine::BevelBoxShape({3, 3.4f, length}, 0.3f), Place({0, base + 0.9f + 1.7f, z}),
              {engine::Color{paint.r * 0.6f, paint.g * 0.6f, paint.b * 0.6f, 1}, paint});
        b.Add(engine::BoxShape({2.6f, 0.6f, length - 1}), Place({0, base + 0.5f, z}), dark);
        for (float w = -length / 2 + 1.5f; w < length / 2 - 1; w += 2.2f)
            windows.Add(engine::BoxShape({3.04f, 0.9f, 1.2f}), Place({0, base + 3.1f, z + w}),
                        Color{0.9f, 0.85f, 0.6f, 1});
        if (front)
            b.Add(engine::BevelBoxShape({2.8f, 1.6f, 2.2f}, 0.5f),
                  Place({0, base + 1.6f, z + length / 2 + 0.6f}), paint);
    };
    car(0, 18, loco, true);
    for (int i = 1; i <= 4; ++i) car(-19.0f * float(i), 18, wagon, false);
    AddRenderer(train, "Cars", b, mats.common);
    AddRenderer(train, "Windows", windows, mats.windowGlow);
}

}  // namespace world
