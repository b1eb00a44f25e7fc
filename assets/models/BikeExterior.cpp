// Assembly of a garage bike: each group of parts becomes one child object drawing the exterior
// slots (plain vertex colours, the bike's paint, chrome, glass, head lamp, tail lamp); the decal
// places become objects drawing with the shared decal slot materials.
#include "assets/models/BikeExterior.h"

#include <string>

#include "assets/models/BikeExteriorParts.h"
#include "assets/models/BikePaint.h"
#include "assets/models/BikeParts.h"
#include "engine/render/MeshRenderer.h"

namespace {
using namespace bike_exterior;

// Surface materials that are the same for each bike; the paint is left out because it comes from
// the model.
struct ExteriorMaterials {
    std::shared_ptr<engine::Material> chrome, glass, lamp, tailLamp;
};

// The lambda runs once, on the first call, and later calls return the same struct. The struct is
// const but the materials it points to are not, so a colour or float changed through one of them
// shows on every bike built here.
const ExteriorMaterials& Shared() {
    static const ExteriorMaterials m = [] {
        ExteriorMaterials made;
        made.chrome =
            engine::Material::Colored("Bike_Chrome", engine::ShaderKind::Lit, {0.86f, 0.87f, 0.9f, 1}, 0.12f);
        made.chrome->SetColor("_FresnelColor", {0.9f, 0.92f, 1, 1});
        made.chrome->SetFloat("_FresnelPower", 1.6f);
        made.glass = engine::Material::Colored("Bike_Screen_Glass", engine::ShaderKind::Transparent,
                                               {0.25f, 0.3f, 0.36f, 0.5f});
        made.glass->SetColor("_FresnelColor", {0.6f, 0.65f, 0.7f, 1});
        made.glass->SetFloat("_FresnelPower", 2);
        made.lamp = engine::Material::Colored("Bike_HeadLamp_Lens", engine::ShaderKind::Lit,
                                              {1, 0.97f, 0.88f, 1}, 1.4f);
        made.tailLamp = engine::Material::Colored("Bike_TailLamp_Lens", engine::ShaderKind::Lit,
                                                  {0.9f, 0.08f, 0.06f, 1}, 1.2f);
        return made;
    }();
    return m;
}

// Each group gets the whole slot list even if its mesh draws with only some of the slots, so a
// slot index means the same material in every group.
engine::GameObject* AddGroup(engine::GameObject& root, const char* name, const MeshBuilder& mesh,
                             const std::vector<std::shared_ptr<engine::Material>>& slots) {
    engine::GameObject* object = root.AddChild(name);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh.BuildDrawOnly(name);
    renderer->SetSharedMaterials(slots);
    return object;
}

// Slots count from 1 while the material array counts from 0, so slot 1 takes entry 0. A slot of 0
// would wrap to a huge index in the size_t cast.
engine::GameObject* AddDecal(engine::GameObject& root, const Layout& l, int slot) {
    const DecalPlace place = DecalPlaceOf(l, slot);
    MeshBuilder b;
    if (place.onTop) {
        b.Add(exterior_kit::TopQuad(place.size.x, place.size.y), Place(place.centre, {place.pitch, 0, 0}));
    } else {
        // DecalPlaceOf gives a flank decal for the +x side only, and the sign mirrors it. A
        // cruiser's slot 2 has centre.x 0.135, so its quads sit at x -0.135 and 0.135, both in one
        // mesh under one object.
        for (float side : {-1.0f, 1.0f})
            b.Add(exterior_kit::SideQuad(place.size.x, place.size.y, side),
                  Place({side * place.centre.x, place.centre.y, place.centre.z}, {place.pitch, 0, 0}));
    }
    const std::string name = "Decal" + std::to_string(slot);
    engine::GameObject* object = root.AddChild(name);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = b.BuildDrawOnly(name);
    renderer->SetSharedMaterial(BikeDecalMaterials()[static_cast<size_t>(slot - 1)]);
    return object;
}
}  // namespace

BikeExteriorLists BuildBikeExterior(engine::GameObject& root, const BikeModel& model) {
    const Layout l = LayoutOf(model);
    const ExteriorMaterials& m = Shared();
    const std::shared_ptr<engine::Material>& paint = BikePaintMaterial(model);
    // Materials are matched by position, so the order here has to agree with the part numbers the
    // Build functions select on their MeshBuilder.
    const std::vector<std::shared_ptr<engine::Material>> slots{
        bike_parts::Materials().paint, paint, m.chrome, m.glass, m.lamp, m.tailLamp};
    // One builder per child object, except that details is handed to four of the Build functions
    // and each may append to it. Its group can therefore be made only after the last of them has
    // run.
    MeshBuilder wheels, chassis, engineParts, exhaust, body, seat, controls, lamps, details;
    BuildWheels(wheels, details, l);
    BuildChassis(chassis, details, l);
    BuildEngine(engineParts, details, l);
    BuildExhaust(exhaust, l);
    BuildBodywork(body, details, l);
    BuildSeat(seat, l);
    BuildControls(controls, l);
    BuildLamps(lamps, l);

    // The lists hold plain pointers to objects under root, so they are valid only as long as those
    // objects exist.
    BikeExteriorLists lists;
    // This is the same material as in slot 1 of each group, so setting its colour once repaints
    // the whole bike. Chrome, glass and lamps stay off the list and keep their colours.
    lists.materialsToBeColored.push_back(paint);
    AddGroup(root, "Wheels", wheels, slots);
    AddGroup(root, "Chassis", chassis, slots);
    AddGroup(root, "Engine", engineParts, slots);
    AddGroup(root, "Exhaust", exhaust, slots);
    AddGroup(root, "Bodywork", body, slots);
    AddGroup(root, "Seat", seat, slots);
    AddGroup(root, "Controls", controls, slots);
    AddGroup(root, "Lamps", lamps, slots);
    lists.toBeDeactivatedOnLowGfx.push_back(AddGroup(root, "Details", details, slots));
    // decalObjects has four entries, so kDecalSlotCount must not go above 4. Each entry receives
    // one object, even when the decal shows on both flanks.
    for (int slot = 1; slot <= kDecalSlotCount; ++slot)
        lists.decalObjects[static_cast<size_t>(slot - 1)].push_back(AddDecal(root, l, slot));
    return lists;
}
