// What the material properties do to the picture, and the kit's ride scene by day and by night
// (saved to build/test-screenshots/kit-ride-night.png and kit-ride-day.png).
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "bench/KitRideScene.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/SceneRenderer.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Material;
using engine::Vec3;

constexpr int kWidth = 1280, kHeight = 720;

class MaterialShading : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        engine::WindowOptions options;
        options.offscreen = true;
        options.width = kWidth;
        options.height = kHeight;
        options.vsync = false;
        window_ = std::make_unique<engine::Window>(options);
        renderer_ = std::make_unique<engine::GLRenderer>(*window_, kWidth, kHeight);
    }
    static void TearDownTestSuite() {
        renderer_.reset();
        window_.reset();
    }
    void SetUp() override { window_->MakeCurrent(); }
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

    // A 2 x 2 quad facing the camera 3 in front of it, lit by ambient 0.5 only, fog off.
    // setFrame changes the lights and fog before the draw.
    static Image RenderQuad(const Material& m, const engine::Mesh& mesh,
                            const std::function<void(engine::RenderFrame&)>& setFrame = {}) {
        engine::RenderFrame f;
        f.camera.position = {0, 0, -3};
        f.camera.clearColor = {0, 0, 0, 1};
        f.sun.enabled = false;
        f.ambient = {0.5f, 0.5f, 0.5f, 1};
        if (setFrame) setFrame(f);
        f.AddDraw(mesh, m, engine::Mat4(1));
        renderer_->Render(f);
        return renderer_->ReadPixels();
    }
    static void ExpectNear(Color got, Color want, float tolerance = 0.03f) {
        EXPECT_NEAR(got.r, want.r, tolerance);
        EXPECT_NEAR(got.g, want.g, tolerance);
        EXPECT_NEAR(got.b, want.b, tolerance);
    }
    // The reddest pixel of the 5 x 5 around a point (a small lamp far away).
    static Color Brightest(const Image& img, int x, int y) {
        Color best = img.Pixel(x, y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const Color c =
                    img.Pixel(std::clamp(x + dx, 0, kWidth - 1), std::clamp(y + dy, 0, kHeight - 1));
                if (c.r > best.r) best = c;
            }
        return best;
    }
    static void Save(const Image& img, const std::string& name) {
        std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
        EXPECT_TRUE(engine::SavePng(img, std::string(LANESPLIT_SHOT_DIR) + "/" + name));
    }

    static std::unique_ptr<engine::Window> window_;
    static std::unique_ptr<engine::GLRenderer> renderer_;
};

std::unique_ptr<engine::Window> MaterialShading::window_;
std::unique_ptr<engine::GLRenderer> MaterialShading::renderer_;

TEST_F(MaterialShading, PropertiesChangeTheColourAsDocumented) {
    const auto quad = engine::MakeQuad(2, 2);
    // Lower half red, upper half green: a shift of half a texture swaps them.
    const uint8_t px[] = {0, 255, 0, 255, 255, 0, 0, 255};
    auto stripes = engine::Texture::FromRgba(1, 2, px);
    stripes->filter = engine::TextureFilter::Nearest;
    struct Case {
        const char* what;
        std::function<void(Material&)> set;
        Color centre, upper;  // at the quad's centre-left and a quarter of its height above
    };
    const Case cases[] = {
        // clang-format off
        {"plain lit grey", [](Material&) {}, {0.25f, 0.25f, 0.25f}, {0.25f, 0.25f, 0.25f}},
        {"_Color", [](Material& m) { m.SetColor("_Color", {1, 0.4f, 0.2f, 1}); }, {0.5f, 0.2f, 0.1f}, {0.5f, 0.2f, 0.1f}},
        {"_TintColor", [](Material& m) { m.SetColor("_TintColor", {1, 0, 0.5f, 1}); }, {0.25f, 0, 0.125f}, {0.25f, 0, 0.125f}},
        {"unlit", [](Material& m) { m.kind = engine::ShaderKind::Unlit; }, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}},
        // clang-format on
        {"_EmissionColor glows through the dark",
         [](Material& m) {
             m.SetColor("_EmissionColor", {0.5f, 0.2f, 0, 1});
         },
         {0.75f, 0.45f, 0.25f},
         {0.75f, 0.45f, 0.25f}},
        {"_EmissionFactor adds the base colour",
         [](Material& m) { m.SetFloat("_EmissionFactor", 1); },
         {0.75f, 0.75f, 0.75f},
         {0.75f, 0.75f, 0.75f}},
        {"texture", [&](Material& m) { m.SetTexture("_MainTex", stripes); }, {0.25f, 0, 0}, {0, 0.25f, 0}},
        {"_EnvTimer scrolls it along v",
         [&](Material& m) {
             m.SetTexture("_MainTex", stripes);
             m.SetFloat("_EnvTimer", 10.5f);
         },
         {0, 0.25f, 0},
         {0.25f, 0, 0}},
        {"_MainTex_ST offset",
         [&](Material& m) {
             m.SetTexture("_MainTex", stripes);
             m.SetMainTextureOffset({0, 0.5f});
         },
         {0, 0.25f, 0},
         {0.25f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Material m("Test");
        m.SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
        c.set(m);
        const Image img = RenderQuad(m, *quad);
        // The quad spans about 0.58 of the view's height around the centre.
        ExpectNear(img.Pixel(kWidth / 2, kHeight / 2 + 60), c.centre);
        ExpectNear(img.Pixel(kWidth / 2, kHeight / 2 - 60), c.upper);
    }
}

// Light is worked out per vertex without the spot and per pixel with it: emission, the unlit
// colour and alpha must come out the same either way.
TEST_F(MaterialShading, EmissionAndAlphaAgreeWithAndWithoutTheSpot) {
    const auto quad = engine::MakeQuad(2, 2);
    const uint8_t halfAlpha[] = {255, 255, 255, 128};
    auto mask = engine::Texture::FromRgba(1, 1, halfAlpha);
    const auto glowing = [](Material& m) {
        m.SetColor("_EmissionColor", {0.1f, 0, 0, 1});
        m.SetFloat("_EmissionFactor", 0.5f);
    };
    // The spot light shines from the camera the other way: it is on but lights nothing here.
    const auto spotAway = [](engine::RenderFrame& f) {
        f.spot = {true, {0, 0, -3}, {0, 0, -1}, Color::White(), 1, 40, 100};
    };
    struct Case {
        const char* what;
        std::function<void(Material&)> set;
        std::function<void(engine::RenderFrame&)> frame;
        Color centre;
    };
    const Case cases[] = {
        {"emission, no spot light", glowing, {}, {0.6f, 0.5f, 0.5f}},
        {"emission, spot light on elsewhere", glowing, spotAway, {0.6f, 0.5f, 0.5f}},
        {"unlit under the spot light",
         [](Material& m) { m.kind = engine::ShaderKind::Unlit; },
         spotAway,
         {0.5f, 0.5f, 0.5f}},
        {"transparency map halves the alpha",
         [&](Material& m) {
             m.kind = engine::ShaderKind::Transparent;
             m.SetTexture("_TransparencyLM", mask);
         },
         {},
         {0.125f, 0.125f, 0.125f}},
        {"transparent, spot light on elsewhere",
         [](Material& m) {
             m.kind = engine::ShaderKind::Transparent;
             m.SetColor("_Color", {0.5f, 0.5f, 0.5f, 0.5f});
         },
         spotAway,
         {0.125f, 0.125f, 0.125f}},
        {"an opaque material ignores its colour's alpha",
         [](Material& m) {
             m.SetColor("_Color", {0.5f, 0.5f, 0.5f, 0.5f});
         },
         {},
         {0.25f, 0.25f, 0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Material m("Test");
        m.SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
        c.set(m);
        const Color centre = RenderQuad(m, *quad, c.frame).Pixel(kWidth / 2, kHeight / 2);
        ExpectNear(centre, c.centre);
        // Over the opaque clear colour nothing leaves the picture see-through (a saved shot).
        EXPECT_NEAR(centre.a, 1.0f, 0.01f);
    }
}

TEST_F(MaterialShading, FresnelLightsTheRimNotTheMiddle) {
    const auto pillar = engine::MakeCylinder(1, 2, 48);
    Material m("Bike_Mirror");
    m.SetColor("_Color", {0.2f, 0.2f, 0.2f, 1});
    const Image plain = RenderQuad(m, *pillar);
    m.SetFloat("_FresnelPower", 2);
    m.SetColor("_FresnelColor", {0, 0, 1, 1});
    const Image rim = RenderQuad(m, *pillar);
    // The cylinder (radius 1, 3 away) spans about x 420..860 at this size.
    const int middle = kWidth / 2, edge = kWidth / 2 + 205, y = kHeight / 2;
    EXPECT_LT(rim.Pixel(middle, y).b - plain.Pixel(middle, y).b, 0.03f);
    EXPECT_GT(rim.Pixel(edge, y).b - plain.Pixel(edge, y).b, 0.3f);
    // A higher power narrows the rim (the tunnel's value for the mirror).
    m.SetFloat("_FresnelPower", 8);
    EXPECT_LT(RenderQuad(m, *pillar).Pixel(edge - 40, y).b, rim.Pixel(edge - 40, y).b - 0.05f);
}

// Each draw is shaded by a program with only the lights and fog it needs: the spot reaches a mesh
// whose bounds meet its range and its cone (a big floor centred past the range and outside the
// cone too), and each fog mode fades by its own rule.
TEST_F(MaterialShading, TheSpotAndEachFogModeLightWhatTheyReach) {
    const auto quad = engine::MakeQuad(2, 2);
    const engine::Mat4 facing(1);
    // 40 x 40, its centre 19 to the right: the spot's range (4) reaches only its near end.
    const engine::Mat4 bigFloor =
        glm::scale(glm::translate(engine::Mat4(1), Vec3(19, 0, 0)), Vec3(20, 20, 1));
    struct Case {
        const char* what;
        engine::Mat4 world;
        float spotRange;  // 0: no spot
        engine::FogParams fog;
        Color centre;
        Vec3 spotDirection{0, 0, 1};
        Vec3 spotAt{0, 0, -1};
        float spotAngle = 90, spotIntensity = 1;
    };
    const Color fogRed{1, 0, 0, 1};
    // Lit grey 0.25 from the ambient; the spot 1 in front adds 0.5 x (1 - 1 / 4)^2 = 0.28.
    const Case cases[] = {
        {"no spot, no fog", facing, 0, {}, {0.25f, 0.25f, 0.25f}},
        {"spot in range", facing, 4, {}, {0.53f, 0.53f, 0.53f}},
        {"spot short of the quad", facing, 0.5f, {}, {0.25f, 0.25f, 0.25f}},
        {"big floor centred past the range", bigFloor, 4, {}, {0.53f, 0.53f, 0.53f}},
        {"spot turned away from the quad", facing, 4, {}, {0.25f, 0.25f, 0.25f}, {0, 0, -1}},
        // 40 away on a 10 degree cone, 3 strong: 0.5 x 3 x (1 - 40 / 60)^2 = 0.17 more.
        {"big floor centred well off a narrow cone that meets it",
         bigFloor,
         60,
         {},
         {0.42f, 0.42f, 0.42f},
         {0, 0, 1},
         {0, 0, -40},
         10,
         3},
        // Each fog keeps half the colour at 3.
        {"linear fog", facing, 0, {true, engine::FogMode::Linear, fogRed, 0, 6, 0}, {0.625f, 0.125f, 0.125f}},
        {"exponential fog",
         facing,
         0,
         {true, engine::FogMode::Exponential, fogRed, 0, 0, 0.2310f},
         {0.625f, 0.125f, 0.125f}},
        {"squared fog",
         facing,
         0,
         {true, engine::FogMode::ExponentialSquared, fogRed, 0, 0, 0.2775f},
         {0.625f, 0.125f, 0.125f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Material m("Test");
        m.SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
        engine::RenderFrame f;
        f.camera.position = {0, 0, -3};
        f.camera.clearColor = {0, 0, 0, 1};
        f.sun.enabled = false;
        f.ambient = {0.5f, 0.5f, 0.5f, 1};
        f.spot = {c.spotRange > 0, c.spotAt,    c.spotDirection, Color::White(),
                  c.spotIntensity, c.spotAngle, c.spotRange};
        f.fog = c.fog;
        f.AddDraw(*quad, m, c.world);
        renderer_->Render(f);
        ExpectNear(renderer_->ReadPixels().Pixel(kWidth / 2, kHeight / 2), c.centre);
    }
}

// The scene the render benchmark times: collected from scene objects like a ride, by night and day.
struct KitScene {
    testing_support::EngineFixture fx;
    kitscene::Palette palette;
    engine::RenderFrame frame;
    explicit KitScene(bool night) {
        fx.engine().RegisterScene(
            "kit", [this, night](engine::Scene& s) { kitscene::Build(s, palette, {.night = night}); });
        fx.engine().LoadScene("kit");
        fx.Step(2);
    }
    ~KitScene() { engine::RenderSettings::Reset(); }
    Image Render(engine::GLRenderer& renderer) {
        engine::SceneRenderer::Collect(fx.engine(), frame, float(kWidth) / kHeight);
        renderer.Render(frame);
        return renderer.ReadPixels();
    }
    // Pixel of a world point in a kWidth x kHeight picture.
    std::pair<int, int> ToPixel(Vec3 world) const {
        const Vec3 v = frame.camera.WorldToViewportPoint(world, float(kWidth) / kHeight);
        return {int(v.x * kWidth), int((1 - v.y) * kHeight)};
    }
};

TEST_F(MaterialShading, TheKitRideSceneAtNightShowsLampsHeadlightAndFewDraws) {
    KitScene scene(true);
    const Image night = scene.Render(*renderer_);
    Save(night, "kit-ride-night.png");

    // 3 road parts batched to 2 draws each (props, street-lamp heads), 20 vehicles of 4 draws
    // (body, glass, head and tail lamps), the cockpit's 2 (paint and mirrors).
    EXPECT_EQ(scene.frame.draws.size(), 3u * 2 + 20 * 4 + 2);

    // The tail lamps of the car ahead in the rider's lane glow red in the dark...
    const kitscene::VehicleKind& car = kitscene::kVehicleKinds[0];
    const Vec3 lamp{kitscene::kLane / 2 + car.body.x * 0.38f, car.wheelRadius * 0.8f + car.body.y * 0.7f,
                    14 + 9.5f * 3 - car.body.z / 2 - 0.02f};
    const auto [lx, ly] = scene.ToPixel(lamp);
    const Color glow = Brightest(night, lx, ly);
    EXPECT_GT(glow.r, 0.5f);
    EXPECT_GT(glow.r, glow.g + 0.3f);
    // ...and only a dull red without their own light.
    scene.palette.tailLamp->SetFloat("_EmissionFactor", 0);
    EXPECT_LT(Brightest(scene.Render(*renderer_), lx, ly).r, glow.r - 0.2f);

    // The headlight lights the road ahead in the rider's lane.
    const auto [rx, ry] = scene.ToPixel({kitscene::kLane / 2 + 0.7f, 0, 4.5f});
    const Color lit = night.Pixel(rx, ry);
    engine::GameObject::Find("Headlight")->GetComponent<engine::Light>()->SetEnabled(false);
    const Color dark = scene.Render(*renderer_).Pixel(rx, ry);
    EXPECT_GT(lit.r + lit.g + lit.b, dark.r + dark.g + dark.b + 0.15f);
}

TEST_F(MaterialShading, TheKitRideSceneByDayIsSunlitUnderABlueSky) {
    KitScene scene(false);
    const Image day = scene.Render(*renderer_);
    Save(day, "kit-ride-day.png");
    const Color sky = day.Pixel(kWidth / 2, 4);
    EXPECT_GT(sky.b, sky.r + 0.1f);
    // The near asphalt is lit grey; the far end fades into the fog's colour.
    const auto [nx, ny] = scene.ToPixel({-kitscene::kLane / 2, 0, 8});
    const Color road = day.Pixel(nx, ny);
    EXPECT_NEAR(road.r, road.b, 0.06f);
    EXPECT_GT(road.r, 0.08f);
}

}  // namespace
