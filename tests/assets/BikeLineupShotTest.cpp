// One bike of each family side by side in the garage, seen from their right at the same distance,
// each painted a colour of its own: the families' sizes and silhouettes next to each other, drawn
// offscreen at 1280 x 720 into build/test-screenshots/garage-lineup.png. Close views of each
// family's bike from its front three-quarter, with two decals, go to garage-closeup-FAMILY.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "app/OffscreenDrawer.h"
#include "assets/models/BikeExterior.h"
#include "assets/models/BikeModels.h"
#include "assets/models/BikePaint.h"
#include "assets/models/GarageRoomModels.h"
#include "assets/ui/PaintPictures.h"
#include "core/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace {
const char* const kLineup[] = {"Quillback150", "Cobbleback450", "Brackenridge650", "Halcyra750",
                               "Aurelion1300"};
const Color kPaints[] = {{0.9f, 0.1f, 0.1f, 1},
                         {0.1f, 0.75f, 0.15f, 1},
                         {0.15f, 0.3f, 0.95f, 1},
                         {0.95f, 0.8f, 0.05f, 1},
                         {0.85f, 0.1f, 0.85f, 1}};

const BikeModel& ModelNamed(const std::string& prefab) {
    for (const BikeModel& m : BikeModels())
        if (prefab == m.prefab) return m;
    return BikeModels().front();
}

void AddLight(Scene& scene) {
    RenderSettings::ambientLight = {0.46f, 0.47f, 0.52f, 1};
    auto* sun = scene.CreateObject("Directional light");
    sun->AddComponent<Light>()->intensity = 0.95f;
    sun->transform().SetLocalEulerAngles({52, 150, 0});
}

struct View {
    Vec3 position, euler;
    float fov;
};
View gView;
std::vector<std::string> gBikes;

void BuildShowroom(Scene& scene) {
    AddLight(scene);
    BuildGarageRoomModels(*scene.CreateObject("Garage"));
    // A line-up stands on the floor beyond the turntable; a single bike stands on the turntable.
    const bool line = gBikes.size() > 1;
    const float spacing = 2.5f;
    for (size_t i = 0; i < gBikes.size(); ++i) {
        GameObject* bike = scene.CreateObject(gBikes[i]);
        const float z =
            (static_cast<float>(gBikes.size()) - 1) / 2 * spacing - spacing * static_cast<float>(i);
        bike->transform().localPosition = {line ? -2.4f : 0, line ? 0 : kTurntableHeight, z};
        BuildBikeExterior(*bike, ModelNamed(gBikes[i]));
    }
    auto* cam = scene.CreateObject("Main Camera");
    cam->transform().localPosition = gView.position;
    cam->transform().SetLocalEulerAngles(gView.euler);
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = gView.fov;
    camera->nearClip = 0.1f;
    camera->farClip = 40;
    camera->backgroundColor = {0.1f, 0.11f, 0.13f, 1};
}

Image Shoot(OffscreenDrawer& offscreen, const std::string& file) {
    testing_support::EngineFixture fx;
    fx.engine().RegisterScene("showroom", BuildShowroom);
    fx.engine().renderHook = [&] { offscreen.Draw(fx.engine()); };
    fx.engine().LoadScene("showroom");
    fx.Step(2);
    Image img = offscreen.renderer().ReadPixels();
    SavePng(img, std::string(LANESPLIT_SHOT_DIR) + "/" + file);
    return img;
}

// How far a pixel is from a colour, as the largest channel difference.
float Off(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}
}  // namespace

TEST(BikeLineupShot, EveryFamilySideBySideInItsOwnPaint) {
    ResetProcessState();
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    OffscreenDrawer offscreen(1280, 720);
    gBikes.assign(std::begin(kLineup), std::end(kLineup));
    for (size_t i = 0; i < gBikes.size(); ++i)
        BikePaintMaterial(ModelNamed(gBikes[i]))->SetMainColor(kPaints[i]);
    // From the right at 8.5 m, looking across the line (the first bike on the right of the picture).
    gView = {{6.1f, 0.75f, 0}, {0, -90, 0}, 50};
    const Image img = Shoot(offscreen, "garage-lineup.png");
    // Each bike's part of the picture shows its own paint, lit.
    for (size_t i = 0; i < gBikes.size(); ++i) {
        SCOPED_TRACE(gBikes[i]);
        const int x0 = img.width * static_cast<int>(i) / 5, x1 = img.width * static_cast<int>(i + 1) / 5;
        // The picture's left holds the line's far end (the last bike): from the right, +z is on the right.
        const Color want = kPaints[gBikes.size() - 1 - i];
        int near = 0;
        for (int y = img.height / 4; y < img.height * 3 / 4; y += 2)
            for (int x = x0; x < x1; x += 2)
                if (Off(img.Pixel(x, y), want) < 0.22f) ++near;
        EXPECT_GT(near, 40);
    }
    // The close views wear two decals: flames on the sides (slot 1) and a star on top (slot 4).
    BikeDecalMaterials()[0]->SetTexture("_TransparencyLM", DecalPictures()[2]);
    BikeDecalMaterials()[3]->SetTexture("_TransparencyLM", DecalPictures()[3]);
    for (size_t i = 0; i < gBikes.size(); ++i) {
        gBikes = {kLineup[i]};
        gView = {{2.0f, 1.05f, 2.4f}, {12, 220, 0}, 38};
        Shoot(offscreen,
              std::string("garage-closeup-") + BikeFamilyName(ModelNamed(kLineup[i]).family) + ".png");
        gBikes.assign(std::begin(kLineup), std::end(kLineup));
    }
    RestoreFactoryBikePaint();
    RenderSettings::Reset();
    ResetProcessState();
}
