#include "assets/models/TrafficModels.h"

#include "assets/models/WorldColliders.h"
#include "assets/models/WorldMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "ride/traffic/TrafficMover.h"

namespace world {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshBuilder;
using engine::Place;
using engine::ScaleRgb;
using engine::Vec3;

const Color kBlack{0.06f, 0.06f, 0.07f, 1}, kChrome{0.62f, 0.63f, 0.66f, 1}, kLens{0.55f, 0.52f, 0.45f, 1};
const Color kTailLens{0.45f, 0.06f, 0.05f, 1}, kPlate{0.9f, 0.9f, 0.85f, 1};

// Where the lamps sit, worked out by each body's builder.
struct LampPlaces {
    float frontZ, rearZ;  // faces of the body
    float headY, tailY;   // heights of the head and tail lamps
    float lampX;          // distance of each lamp from the centre
    float roofY;          // top of the vehicle
};

struct Mesher {
    MeshBuilder b;
    bool high;
    bool bevels = high;     // rounded edges (the detailed template, seen near)
    int wheelSegments = 8;  // of wheels built into the body
    void Box(Vec3 size, Vec3 at, engine::Shade shade, float bevel = 0.06f) {
        b.Part(0).Add(bevels && bevel > 0 ? engine::BevelBoxShape(size, bevel) : engine::BoxShape(size),
                      Place(at), shade);
    }
    void Glass(Vec3 size, Vec3 at) { b.Part(1).Add(engine::BoxShape(size), Place(at)); }
};

// Front and rear faces: grille, bumpers, lamp lenses (always there, dull by day) and plates.
void AddFaces(Mesher& m, const VehicleKind& k, const LampPlaces& p, const TrafficTemplateRow& row) {
    const float w = k.width;
    m.Box({w * 1.01f, 0.22f, 0.18f}, {0, p.headY - 0.28f, p.frontZ}, kBlack, 0.04f);
    m.Box({w * 1.01f, 0.22f, 0.18f}, {0, p.tailY - 0.3f, p.rearZ}, kBlack, 0.04f);
    m.Box({w * 0.42f, 0.2f, 0.04f}, {0, p.headY - 0.02f, p.frontZ + 0.01f}, ScaleRgb(row.paint, 0.35f), 0);
    m.Box({0.52f, 0.12f, 0.03f}, {0, p.tailY - 0.12f, p.rearZ - 0.08f}, kPlate, 0);
    for (float side : {-1.0f, 1.0f}) {
        m.Box({0.34f, 0.16f, 0.05f}, {side * p.lampX, p.headY, p.frontZ}, kLens, 0);
        m.Box({0.3f, 0.2f, 0.05f}, {side * p.lampX, p.tailY, p.rearZ}, kTailLens, 0);
    }
}

void AddWheelsToMesh(Mesher& m, const VehicleKind& k, const std::vector<float>& axlesZ) {
    const engine::WheelSpec spec{.radius = k.wheelRadius,
                                 .width = k.wheelRadius * 0.7f,
                                 .rimRadius = k.wheelRadius * 0.62f,
                                 .segments = m.wheelSegments};
    const auto wheel = engine::WheelShape(spec);
    for (float z : axlesZ)
        for (float side : {-1.0f, 1.0f})
            m.b.Part(0).Add(wheel, Place({side * (k.width / 2 - spec.width * 0.45f), k.wheelRadius, z}), {},
                            true);
}

// A passenger car, taxi, SUV: lower body with bonnet and boot, glass house on top.
LampPlaces BuildCar(Mesher& m, const VehicleKind& k, const TrafficTemplateRow& row) {
    const float lift = k.wheelRadius * 0.75f, top = lift + k.bodyHeight;
    const Color under = ScaleRgb(row.paint, 0.55f);
    m.Box({k.width, k.bodyHeight, k.length}, {0, lift + k.bodyHeight / 2, 0}, {under, row.paint}, 0.12f);
    const Vec3 cabin{k.width * 0.86f, k.cabinHeight, k.cabinLength};
    const float cabinY = top + k.cabinHeight / 2;
    m.Box(cabin, {0, cabinY, k.cabinZ}, row.paint, 0.1f);
    // Windows: a band round the cabin, the windscreen and rear window a little taller.
    m.Glass({cabin.x * 1.02f, k.cabinHeight * 0.62f, cabin.z * 1.02f}, {0, cabinY + 0.02f, k.cabinZ});
    m.Box({cabin.x * 0.96f, 0.05f, cabin.z * 0.9f}, {0, top + k.cabinHeight + 0.02f, k.cabinZ},
          ScaleRgb(row.paint, 0.9f), 0);
    for (float side : {-1.0f, 1.0f})  // door mirrors
        m.Box({0.16f, 0.1f, 0.08f},
              {side * (k.width / 2 + 0.06f), top + 0.08f, k.cabinZ + k.cabinLength / 2 - 0.1f}, row.paint,
              0.02f);
    if (std::string_view(row.name) == "Taxi")
        m.Box({0.6f, 0.16f, 0.22f}, {0, top + k.cabinHeight + 0.1f, k.cabinZ}, row.trim, 0.03f);
    if (k.bodyHeight > 0.85f)  // the SUV's roof rails and spare wheel
        for (float side : {-1.0f, 1.0f})
            m.Box({0.05f, 0.05f, k.cabinLength * 0.85f},
                  {side * cabin.x * 0.4f, top + k.cabinHeight + 0.05f, k.cabinZ}, kBlack, 0);
    const float axle = k.length / 2 - k.wheelRadius * 1.7f;
    AddWheelsToMesh(m, k, m.high ? std::vector<float>{} : std::vector<float>{-axle, axle});
    return {k.length / 2,        -k.length / 2,      lift + k.bodyHeight * 0.7f, lift + k.bodyHeight * 0.72f,
            k.width / 2 - 0.25f, top + k.cabinHeight};
}

// A cab at the front: the truck's, van's or pickup's; returns the cab's top.
float BuildCab(Mesher& m, const VehicleKind& k, const TrafficTemplateRow& row, float lift, float frontZ,
               float floorH) {
    const float cabZ = frontZ - k.cabinLength / 2;
    const Color under = ScaleRgb(row.paint, 0.5f);
    m.Box({k.width * 0.96f, floorH, k.cabinLength}, {0, lift + floorH / 2, cabZ}, {under, row.paint}, 0.1f);
    const float glassY = lift + floorH + k.cabinHeight / 2;
    m.Box({k.width * 0.94f, k.cabinHeight, k.cabinLength * 0.92f}, {0, glassY, cabZ - k.cabinLength * 0.04f},
          row.paint, 0.1f);
    m.Glass({k.width * 0.95f, k.cabinHeight * 0.6f, k.cabinLength * 0.94f},
            {0, glassY + 0.05f, cabZ - k.cabinLength * 0.03f});
    for (float side : {-1.0f, 1.0f})  // big mirrors on arms
        m.Box({0.08f, 0.35f, 0.12f}, {side * (k.width / 2 + 0.18f), glassY, frontZ - 0.3f}, kBlack, 0.02f);
    return lift + floorH + k.cabinHeight;
}

LampPlaces BuildHeavy(Mesher& m, const VehicleKind& k, const TrafficTemplateRow& row) {
    const float lift = k.wheelRadius * 0.9f, front = k.length / 2, rear = -k.length / 2;
    std::vector<float> axles;
    float roof = 0, headY = lift + 0.5f, tailY = lift + 0.35f;
    switch (k.body) {
        case VehicleBody::Van: {
            const float l2 = k.wheelRadius * 0.75f;
            m.Box({k.width, k.bodyHeight, k.length}, {0, l2 + k.bodyHeight / 2, 0},
                  {ScaleRgb(row.paint, 0.55f), row.paint}, 0.1f);
            const float upperY = l2 + k.bodyHeight + k.cabinHeight / 2;
            m.Box({k.width * 0.97f, k.cabinHeight, k.cabinLength}, {0, upperY, k.cabinZ}, row.paint, 0.12f);
            m.Glass({k.width * 0.98f, k.cabinHeight * 0.55f, 1.2f},
                    {0, upperY + 0.05f, k.cabinZ + k.cabinLength / 2 - 0.6f});
            m.Glass({k.width * 0.9f, k.cabinHeight * 0.45f, k.cabinLength * 1.005f},
                    {0, upperY + 0.1f, k.cabinZ});
            m.Box({0.04f, 0.18f, k.length * 0.7f}, {k.width / 2 + 0.01f, l2 + k.bodyHeight * 0.5f, -0.3f},
                  row.trim, 0);
            m.Box({0.04f, 0.18f, k.length * 0.7f}, {-k.width / 2 - 0.01f, l2 + k.bodyHeight * 0.5f, -0.3f},
                  row.trim, 0);
            roof = l2 + k.bodyHeight + k.cabinHeight;
            headY = l2 + k.bodyHeight * 0.75f;
            tailY = l2 + k.bodyHeight * 0.8f;
            axles = {-k.length / 2 + 1.0f, k.length / 2 - 0.95f};
            break;
        }
        case VehicleBody::Pickup: {
            const float l2 = k.wheelRadius * 0.85f;
            const float cabFront = front - 1.3f;
            m.Box({k.width, k.bodyHeight * 0.8f, 1.3f}, {0, l2 + k.bodyHeight * 0.4f, front - 0.65f},
                  {ScaleRgb(row.paint, 0.55f), row.paint}, 0.1f);
            roof = BuildCab(m, k, row, l2, cabFront, k.bodyHeight);
            const float bedL = k.length - 1.3f - k.cabinLength;
            const float bedZ = rear + bedL / 2;
            m.Box({k.width, 0.35f, bedL}, {0, l2 + 0.2f, bedZ}, ScaleRgb(row.paint, 0.6f), 0.04f);
            for (float side : {-1.0f, 1.0f})
                m.Box({0.08f, k.bodyHeight, bedL},
                      {side * (k.width / 2 - 0.04f), l2 + k.bodyHeight / 2, bedZ}, row.paint, 0.03f);
            m.Box({k.width, k.bodyHeight, 0.08f}, {0, l2 + k.bodyHeight / 2, rear + 0.04f}, row.paint, 0.03f);
            headY = l2 + k.bodyHeight * 0.65f;
            tailY = l2 + k.bodyHeight * 0.75f;
            axles = {rear + 1.0f, front - 1.0f};
            break;
        }
        case VehicleBody::Bus: {
            const float h = k.bodyHeight + k.cabinHeight;
            m.Box({k.width, h, k.length}, {0, lift + h / 2, 0}, {ScaleRgb(row.paint, 0.6f), row.trim}, 0.15f);
            m.Glass({k.width * 1.01f, k.cabinHeight * 0.7f, k.length * 0.92f},
                    {0, lift + k.bodyHeight + k.cabinHeight * 0.5f, -0.2f});
            m.Glass({k.width * 0.92f, h * 0.5f, 0.1f}, {0, lift + h * 0.6f, front});
            m.Box({k.width * 1.01f, 0.25f, k.length * 1.001f}, {0, lift + k.bodyHeight * 0.55f, 0}, row.paint,
                  0);
            m.Box({k.width * 0.7f, 0.3f, 0.06f}, {0, lift + h - 0.25f, front + 0.02f},
                  Color{0.1f, 0.1f, 0.1f, 1}, 0);
            roof = lift + h;
            headY = lift + 0.45f;
            tailY = lift + 0.6f;
            axles = {rear + 2.8f, front - 2.6f};
            break;
        }
        case VehicleBody::BoxTruck:
        case VehicleBody::Semi:
        case VehicleBody::Tanker: {
            const float floorH = 1.0f;
            roof = BuildCab(m, k, row, lift, front, floorH);
            const float chassisTop = lift + 0.35f;
            const float cargoFront = front - k.cabinLength - 0.3f, cargoL = cargoFront - rear;
            const float cargoZ = rear + cargoL / 2;
            m.Box({k.width * 0.5f, 0.3f, k.length * 0.98f}, {0, lift + 0.15f, 0}, kBlack, 0);
            if (k.body == VehicleBody::Tanker) {
                const engine::Vec2 tank[] = {{0, 0},
                                             {1.05f, 0.25f},
                                             {1.15f, 0.6f},
                                             {1.15f, cargoL - 0.6f},
                                             {1.05f, cargoL - 0.25f},
                                             {0, cargoL}};
                m.b.Part(0).Add(engine::LatheShape(tank, m.high ? 16 : 10),
                                Place({0, chassisTop + 1.15f, rear}, {90, 0, 0}), row.trim);
                roof = std::max(roof, chassisTop + 2.3f);
            } else {
                m.Box({k.width, k.bodyHeight, cargoL}, {0, chassisTop + k.bodyHeight / 2, cargoZ},
                      {ScaleRgb(row.trim, 0.8f), row.trim}, 0.05f);
                m.Box({k.width * 1.005f, 0.3f, cargoL * 0.8f}, {0, chassisTop + k.bodyHeight * 0.55f, cargoZ},
                      row.paint, 0);
                roof = std::max(roof, chassisTop + k.bodyHeight);
            }
            m.Box({k.width * 0.98f, 0.12f, 0.12f}, {0, lift, rear + 0.06f}, Color{0.8f, 0.15f, 0.1f, 1},
                  0);  // rear guard
            headY = lift + 0.5f;
            tailY = lift + 0.25f;
            axles = {front - 1.2f};
            for (int i = 1; i < k.axles; ++i) axles.push_back(rear + 1.2f + 1.3f * float(i - 1));
            break;
        }
        case VehicleBody::Car:
            break;
    }
    if (!m.high) AddWheelsToMesh(m, k, axles);
    return {front, rear, headY, tailY, k.width / 2 - 0.3f, roof};
}

// The axles of a body, for the separate wheels of the detailed template.
std::vector<float> AxlesOf(const VehicleKind& k) {
    const float front = k.length / 2, rear = -k.length / 2;
    switch (k.body) {
        case VehicleBody::Car: {
            const float axle = k.length / 2 - k.wheelRadius * 1.7f;
            return {-axle, axle};
        }
        case VehicleBody::Van:
            return {rear + 1.0f, front - 0.95f};
        case VehicleBody::Pickup:
            return {rear + 1.0f, front - 1.0f};
        case VehicleBody::Bus:
            return {rear + 2.8f, front - 2.6f};
        default: {
            std::vector<float> a{front - 1.2f};
            for (int i = 1; i < k.axles; ++i) a.push_back(rear + 1.2f + 1.3f * float(i - 1));
            return a;
        }
    }
}

// One lamp: where it sits and its lens's size.
struct LampSpot {
    const char* name;
    Vec3 at, size;
};

// Lamps the traffic code always switches together (both stop lamps, both headlamps...): each keeps
// its named child, but the first one draws the whole group's lenses as one mesh, so a lit pair or
// trio costs one draw instead of one each. The others are placed, unlit markers.
void AddLampGroup(GameObject& root, std::initializer_list<LampSpot> lamps,
                  const std::shared_ptr<engine::Material>& m) {
    GameObject* first = nullptr;
    MeshBuilder b;
    for (const LampSpot& lamp : lamps) {
        GameObject* o = root.AddChild(lamp.name);
        o->transform().localPosition = lamp.at;
        o->SetActive(false);  // the traffic code switches the lamps
        if (!first) first = o;
        b.Add(engine::BoxShape(lamp.size), Place(lamp.at - first->transform().localPosition));
    }
    auto* r = first->AddComponent<engine::MeshRenderer>();
    r->mesh = b.BuildDrawOnly(first->name + "_group");
    r->SetSharedMaterial(m);
}

// Decals lie flat on the road and, unlike lamps, are left active.
GameObject* AddDecal(GameObject& root, const char* name, Vec3 at, float width, float length,
                     const std::shared_ptr<engine::Material>& m) {
    GameObject* o = root.AddChild(name);
    o->transform().localPosition = at;
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::MakePlane(width, length, 1);  // the soft spot once over the whole decal
    r->SetSharedMaterial(m);
    return o;
}

// Beyond this many metres from the camera a traffic wheel is under 12 pixels high at 720 lines,
// a bevel or a wheel's step a pixel or two.
constexpr float kFarDetailDistance = 35;

}  // namespace

void BuildTrafficVehicle(GameObject& root, const VehicleKind& k, const TrafficTemplateRow& row, bool high,
                         const WorldMaterials& mats) {
    root.tag = "TrafficVehicle";
    const auto buildBody = [&](Mesher& m) {
        const LampPlaces places = k.body == VehicleBody::Car ? BuildCar(m, k, row) : BuildHeavy(m, k, row);
        AddFaces(m, k, places, row);
        return places;
    };
    Mesher m{{}, high};
    const LampPlaces p = buildBody(m);
    // Far away the same body with square edges and six-step wheels: the edges and steps are
    // under a pixel or two there.
    Mesher far{{}, high, false, 6};
    buildBody(far);
    const float hw = k.width / 2;
    // The detailed template's turning wheels: each axle's pair is one object. Far away they stop
    // turning and become part of the body's far mesh, one draw less an axle: a wheel a few pixels
    // high shows as well with six steps round, square shoulders and flush rims, and looks the same
    // at any turn (its corners move under a pixel).
    const engine::WheelSpec spec{.radius = k.wheelRadius,
                                 .width = k.wheelRadius * 0.7f,
                                 .rimRadius = k.wheelRadius * 0.62f,
                                 .segments = 14};
    engine::WheelSpec farSpec = spec;
    farSpec.segments = 6;
    farSpec.plain = true;
    const float track = hw - spec.width * 0.45f;
    const auto axlePair = [&](const engine::WheelSpec& wheel) {
        MeshBuilder b;
        for (float side : {-1.0f, 1.0f})
            b.Add(engine::WheelShape(wheel), Place({side * track, 0, 0}), {}, true);
        return b;
    };
    const std::vector<float> axles = high ? AxlesOf(k) : std::vector<float>{};
    if (high) {
        const engine::MeshData farPair = axlePair(farSpec).Data();
        for (float z : axles) far.b.Part(0).Add(farPair, Place({0, k.wheelRadius, z}), {}, true);
    }
    GameObject* body = root.AddChild("Body");
    auto* r = body->AddComponent<engine::MeshRenderer>();
    const std::string bodyName = std::string(row.name) + (high ? "_High" : "");
    r->mesh = m.b.BuildDrawOnly(bodyName);
    r->farMesh = far.b.BuildDrawOnly(bodyName + "_Far");
    r->farDistance = kFarDetailDistance;
    // Measured from the vehicle's origin, as its wheels are: body and wheels switch together.
    r->farFromAncestor = 1;
    r->SetSharedMaterials({mats.carBody, mats.carGlass});

    auto* mover = root.AddComponent<TrafficMover>();
    mover->hornType = k.hornType;
    mover->halfWidth = HalfWidthOf(k);
    mover->frontLength = FrontLengthOf(k);
    AddBoxVolume(root, {0, p.roofY / 2, 0}, {2 * mover->halfWidth, p.roofY, 2 * mover->frontLength}, false);

    // Shadows lie behind the vehicle and to one side: the traffic code mirrors them to the side
    // away from the sun. The detailed one is longer and softer.
    AddDecal(root, "shadow", {0.35f, 0.02f, 0.6f}, k.width + 0.5f, k.length + 1.0f, mats.carShadow);
    GameObject* soft =
        AddDecal(root, "shadowHigh", {0.5f, 0.02f, 0.9f}, k.width + 0.9f, k.length + 1.8f, mats.carShadow);
    soft->transform().localScale = {1, 1, 1};

    const Vec3 stopSize{0.3f, 0.18f, 0.04f}, headSize{0.32f, 0.15f, 0.04f}, backSize{0.26f, 0.16f, 0.03f};
    const LampSpot stopLeft{"stop_left", {-p.lampX, p.tailY, p.rearZ - 0.05f}, stopSize};
    const LampSpot stopRight{"stop_right", {p.lampX, p.tailY, p.rearZ - 0.05f}, stopSize};
    if (k.body == VehicleBody::Car)  // the third brake lamp under the rear window
        AddLampGroup(root,
                     {stopLeft,
                      stopRight,
                      {"stop_middle",
                       {0, p.roofY - 0.12f, k.cabinZ - k.cabinLength / 2 - 0.03f},
                       {0.45f, 0.05f, 0.04f}}},
                     mats.stopLamp);
    else
        AddLampGroup(root, {stopLeft, stopRight}, mats.stopLamp);
    AddLampGroup(root,
                 {{"shortlight_left", {-p.lampX, p.headY, p.frontZ + 0.05f}, headSize},
                  {"shortlight_right", {p.lampX, p.headY, p.frontZ + 0.05f}, headSize}},
                 mats.headLamp);
    AddLampGroup(root,
                 {{"backlight_left", {-p.lampX, p.tailY, p.rearZ - 0.04f}, backSize},
                  {"backlight_right", {p.lampX, p.tailY, p.rearZ - 0.04f}, backSize}},
                 mats.tailLamp);
    // The indicators blink one side at a time: one draw each.
    const Vec3 signalSize{0.14f, 0.1f, 0.04f};
    AddLampGroup(root, {{"signal_left", {-(hw - 0.08f), p.tailY + 0.18f, p.rearZ - 0.05f}, signalSize}},
                 mats.signalLamp);
    AddLampGroup(root, {{"signal_right", {hw - 0.08f, p.tailY + 0.18f, p.rearZ - 0.05f}, signalSize}},
                 mats.signalLamp);
    AddDecal(root, "tr_light_ground", {0, 0.03f, p.frontZ + 5}, k.width + 1.6f, 10, mats.groundLight);

    if (high) {
        // Both wheels of an axle turn by the same amount about the same line: one object (and
        // one draw) carries the pair while it is near.
        const auto wheelMesh = axlePair(spec).BuildDrawOnly(std::string(k.name) + "_Wheels");
        const auto drawnWithTheBody = std::make_shared<engine::Mesh>();
        int n = 0;
        for (float z : axles) {
            GameObject* w = root.AddChild("wheels_" + std::to_string(n++));
            w->transform().localPosition = {0, k.wheelRadius, z};
            auto* wr = w->AddComponent<engine::MeshRenderer>();
            wr->mesh = wheelMesh;
            wr->farMesh = drawnWithTheBody;
            wr->farDistance = kFarDetailDistance;
            wr->farFromAncestor = 1;
            wr->SetSharedMaterial(mats.carBody);
            mover->wheelsForHighGfx.emplace_back(w);
        }
        mover->wheelRadiusForHighGfx = k.wheelRadius;
        // Fog lamps low in the front bumper, lit while it rains.
        const Vec3 fogSize{0.18f, 0.1f, 0.04f};
        AddLampGroup(root,
                     {{"foglight_left", {-(hw - 0.35f), 0.35f, p.frontZ + 0.06f}, fogSize},
                      {"foglight_right", {hw - 0.35f, 0.35f, p.frontZ + 0.06f}, fogSize}},
                     mats.headLamp);
        for (const char* name : {"foglight_left", "foglight_right"})
            mover->lightsForHighGfx.emplace_back(root.FindInChildren(name));
    }
}

void RegisterTrafficTemplates(engine::Resources& resources,
                              const std::shared_ptr<WorldMaterials>& materials) {
    for (const TrafficTemplateRow& row : TrafficTemplateRows()) {
        const VehicleKind* kind = FindVehicleKind(row.kind);
        if (!kind) continue;
        for (bool high : {false, true})
            resources.RegisterTemplate(std::string(high ? kTrafficHighPath : kTrafficPath) + row.name,
                                       [kind, &row, high, materials](GameObject& root) {
                                           BuildTrafficVehicle(root, *kind, row, high, *materials);
                                       });
    }
}

}  // namespace world
