#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextMesh.h"

namespace {

using engine::Vec3;

// A renderer of the game's own kind: still a mesh renderer to the frame.
struct BlinkingRenderer : engine::MeshRenderer {};
// A component that gives the frame nothing.
struct Spinner : engine::Component {};

// Each kind of component gives the frame its own part, on the first frame a class is met and on
// every frame after, whichever order the classes are met in.
TEST(SceneCollection, EachComponentGivesItsPartOfTheFrameEveryFrame) {
    testing_support::EngineFixture fx;
    auto mesh = std::make_shared<engine::Mesh>(engine::BoxShape({1, 1, 1}));
    auto paint = std::make_shared<engine::Material>("Paint");
    auto addRenderer = [&](engine::MeshRenderer* r) {
        r->mesh = mesh;
        r->SetSharedMaterial(paint);
        return r;
    };

    engine::GameObject* bike = engine::CreateObject("Bike");
    bike->AddComponent<Spinner>();
    addRenderer(bike->AddComponent<BlinkingRenderer>());
    engine::GameObject* plate = bike->AddChild("Plate");
    plate->transform().localPosition = {0, 1, 0};
    plate->AddComponent<engine::TextMesh>()->text = "LS 01";
    addRenderer(plate->AddComponent<engine::MeshRenderer>());
    auto* headlight = bike->AddChild("Headlight")->AddComponent<engine::Light>();
    headlight->type = engine::LightType::Spot;
    headlight->range = 42;
    engine::CreateObject("Sun")->AddComponent<engine::Light>()->intensity = 0.5f;
    auto* parked = addRenderer(engine::CreateObject("Parked")->AddComponent<BlinkingRenderer>());
    parked->SetEnabled(false);

    struct Step {
        const char* what;
        bool parkedOn;
        size_t draws;
    };
    const Step steps[] = {
        {"first frame", false, 2},
        {"the next frame, every class already met", false, 2},
        {"a disabled renderer turned on", true, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        parked->SetEnabled(s.parkedOn);
        engine::RenderFrame frame;
        engine::SceneRenderer::Collect(fx.engine(), frame, 16.0f / 9);
        EXPECT_EQ(frame.draws.size(), s.draws);
        ASSERT_EQ(frame.texts.size(), 1u);
        EXPECT_EQ(frame.texts[0].text, "LS 01");
        EXPECT_EQ(Vec3(frame.texts[0].world[3]), Vec3(0, 1, 0));
        EXPECT_TRUE(frame.spot.enabled);
        EXPECT_EQ(frame.spot.range, 42);
        EXPECT_TRUE(frame.sun.enabled);
        EXPECT_EQ(frame.sun.intensity, 0.5f);
    }
}

}  // namespace
