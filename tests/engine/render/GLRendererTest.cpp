#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GLRenderer.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshKit.h"
#include "engine/render/TextLayout.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;
using engine::Vec3;

constexpr int kWidth = 640, kHeight = 360;
constexpr const char* kLabel = "\xE8\xAE\xBE\xE7\xBD\xAE Settings";  // 设置 Settings

// One offscreen window and renderer for the whole suite: opening a GL context is slow.
class GLRendererTest : public ::testing::Test {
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
    // Another test may have made its own context current in the same process.
    void SetUp() override { window_->MakeCurrent(); }
    // Whatever a test drew, the renderer must not have misused GL.
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }
    static engine::GLRenderer& Renderer() { return *renderer_; }

    static float Distance(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    static bool IsBright(Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }

    static std::unique_ptr<engine::Window> window_;
    static std::unique_ptr<engine::GLRenderer> renderer_;
};

std::unique_ptr<engine::Window> GLRendererTest::window_;
std::unique_ptr<engine::GLRenderer> GLRendererTest::renderer_;

// A small test scene; each part can be left out to compare pictures with and without it.
struct TestScene {
    bool cube = true, sun = true, particles = true, ui = true, flare = true;

    std::shared_ptr<engine::Mesh> cubeMesh = engine::MakeCube({2, 2, 2});
    std::shared_ptr<engine::Mesh> ground = engine::MakePlane(200, 200, 4);
    engine::Material sky{"SkyboxMat_Test", engine::ShaderKind::SkyGradient};
    engine::Material red{"Red", engine::ShaderKind::Lit};
    engine::Material grass{"Ground", engine::ShaderKind::Lit};
    engine::Material sparks{"Sparks", engine::ShaderKind::Transparent};
    std::vector<engine::Particle> points;

    static constexpr Color kTop{0.1f, 0.3f, 0.8f, 1};
    static constexpr Color kHorizon{0.8f, 0.85f, 0.9f, 1};
    static constexpr engine::UiRect kPanel{40, 440, 420, 140};
    static constexpr Vec2 kLabelAt{70, 480};
    static constexpr Vec3 kSparksAt{-3.5f, 1.5f, 0};

    TestScene() {
        sky.SetColor("_TopColor", kTop);
        sky.SetColor("_HorizonColor", kHorizon);
        sky.SetColor("_BottomColor", {0.3f, 0.3f, 0.3f, 1});
        red.SetColor("_Color", {0.9f, 0.1f, 0.1f, 1});
        grass.SetColor("_Color", {0.3f, 0.6f, 0.25f, 1});
        for (int i = 0; i < 80; ++i) {
            const float a = float(i) * 2.4f, r = 0.9f * std::sqrt(float(i) / 80);
            const Vec3 at = kSparksAt + Vec3(std::cos(a) * r, std::sin(a) * r, 0);
            points.push_back({at, 0.18f, {1, 0.6f, 0.2f, 0.9f}});
        }
    }

    void Fill(engine::RenderFrame& f) const {
        f.Clear();
        f.camera.position = {0, 1.5f, -7};
        f.camera.farClip = 500;
        f.camera.clearColor = {0, 0, 0, 1};
        f.sky = &sky;
        f.sun = {sun, glm::normalize(Vec3(0.4f, -1, 0.6f)), Color::White(), 1};
        f.ambient = {0.3f, 0.3f, 0.3f, 1};
        f.fog = {true, engine::FogMode::Linear, {0.7f, 0.7f, 0.75f, 1}, 5, 60, 0};
        f.AddDraw(*ground, grass, glm::translate(engine::Mat4(1), Vec3(0, -1, 0)));
        if (cube) f.AddDraw(*cubeMesh, red, glm::rotate(engine::Mat4(1), glm::radians(30.0f), Vec3(0, 1, 0)));
        if (particles) f.AddParticles(&sparks, points, true);
        if (flare) f.lensFlare = {true, {0.85f, 0.85f}, 0.8f, {1, 0.95f, 0.8f, 1}};
        if (ui) {
            f.ui.canvasSize = {1152, 648};
            f.ui.AddRect(kPanel, {0.05f, 0.05f, 0.1f, 0.85f}, 0);
            f.ui.AddText(kLabel, kLabelAt, 40, Color::White(), 1);
        }
    }

    // Output pixels of a canvas rectangle (canvas 1152 x 648 onto 640 x 360).
    static engine::UiRect ToOutput(const engine::UiRect& r) {
        const float s = float(kWidth) / 1152;
        return {r.x * s, r.y * s, r.width * s, r.height * s};
    }
};

Image RenderScene(engine::GLRenderer& renderer, const TestScene& scene) {
    engine::RenderFrame frame;
    scene.Fill(frame);
    renderer.Render(frame);
    return renderer.ReadPixels();
}

TEST_F(GLRendererTest, RendersTheTestSceneAndSavesIt) {
    TestScene scene;
    const Image img = RenderScene(Renderer(), scene);
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);
    // Saved first, so the picture is there to look at when a check below fails.
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    const std::string path = std::string(LANESPLIT_SHOT_DIR) + "/render-test-scene.png";
    std::filesystem::remove(path);
    EXPECT_TRUE(engine::SavePng(img, path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    // Sky: looking level with a 60 degree lens, the top row looks 30 degrees up, halfway
    // (sin 30) from the horizon colour to the top colour.
    const Color top = img.Pixel(kWidth / 2, 0);
    const Color expected = engine::Lerp(TestScene::kHorizon, TestScene::kTop, 0.5f);
    EXPECT_LT(Distance(top, expected), 0.05f) << top.r << " " << top.g << " " << top.b;

    // The lit cube is red where its centre projects, and the sun lights it beyond its ambient share.
    engine::RenderFrame probe;
    scene.Fill(probe);
    const float aspect = float(kWidth) / kHeight;
    auto toPixel = [&](Vec3 world) {
        const Vec3 vp = probe.camera.WorldToViewportPoint(world, aspect);
        return std::pair{int(vp.x * kWidth), int((1 - vp.y) * kHeight)};
    };
    const auto [cx, cy] = toPixel({0, 0, 0});
    const Color cube = img.Pixel(cx, cy);
    EXPECT_GT(cube.r, 0.3f);
    EXPECT_GT(cube.r, cube.g + 0.15f);
    EXPECT_GT(Distance(cube, top), 0.3f);
    TestScene unlit;
    unlit.sun = false;
    const Color shaded = RenderScene(Renderer(), unlit).Pixel(cx, cy);
    EXPECT_GT(cube.r, shaded.r + 0.05f);
    // Fog pulls far ground towards the fog colour.
    const Color nearGround = img.Pixel(kWidth / 2, kHeight - 2);
    const Color farGround = img.Pixel(kWidth / 2, kHeight / 2 + 60);
    EXPECT_GT(farGround.b - farGround.g, nearGround.b - nearGround.g);

    // Additive sparks brighten the sky where they are.
    const auto [sx, sy] = toPixel(TestScene::kSparksAt);
    TestScene noSparks;
    noSparks.particles = false;
    const Color without = RenderScene(Renderer(), noSparks).Pixel(sx, sy);
    const Color with = img.Pixel(sx, sy);
    EXPECT_GT(with.r + with.g + with.b, without.r + without.g + without.b + 0.3f);

    // The lens flare glows at the top right.
    TestScene noFlare;
    noFlare.flare = false;
    const int fx = int(0.85f * kWidth), fy = int(0.15f * kHeight);
    const Color glare = img.Pixel(fx, fy), plain = RenderScene(Renderer(), noFlare).Pixel(fx, fy);
    EXPECT_GT(glare.r + glare.g, plain.r + plain.g + 0.1f);

    // The label's glyphs are drawn inside its measured rectangle on the dark panel, none outside.
    const Vec2 size = engine::MeasureText(kLabel, 40);
    const auto label = TestScene::ToOutput({TestScene::kLabelAt.x, TestScene::kLabelAt.y, size.x, size.y});
    const auto panel = TestScene::ToOutput(TestScene::kPanel);
    int inside = 0, outside = 0;
    for (int y = int(panel.y) + 1; y < int(panel.y + panel.height) - 1; ++y) {
        for (int x = int(panel.x) + 1; x < int(panel.x + panel.width) - 1; ++x) {
            if (!IsBright(img.Pixel(x, y))) continue;
            const bool inLabel = x >= int(label.x) - 1 && x <= int(label.x + label.width) + 1 &&
                                 y >= int(label.y) - 1 && y <= int(label.y + label.height) + 1;
            ++(inLabel ? inside : outside);
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
    const Color panelColour = img.Pixel(int(panel.x) + 4, int(panel.y + panel.height) - 4);
    EXPECT_LT(panelColour.r + panelColour.g + panelColour.b, 0.6f);
}

// A mesh that is only drawn gives its arrays up once uploaded and is drawn from the GPU's copy
// from then on, frame after frame; a mesh kept readable still has them. One packed when built
// holds only its packed copy before its first draw and nothing after it. Counts, parts and bounds
// stay every way, and new data is uploaded (and given up) again.
TEST_F(GLRendererTest, ADrawOnlyMeshIsDrawnFromItsUploadedCopy) {
    enum class Way { Kept, DrawOnly, Packed };
    for (const Way way : {Way::Kept, Way::DrawOnly, Way::Packed}) {
        SCOPED_TRACE(way == Way::Kept ? "kept" : way == Way::DrawOnly ? "draw only" : "packed when built");
        const bool keep = way == Way::Kept;
        TestScene scene;
        scene.particles = scene.flare = scene.ui = false;
        engine::Mesh& cube = *scene.cubeMesh;
        const size_t vertices = cube.VertexCount(), triangles = cube.TriangleCount();
        const engine::Bounds bounds = cube.GetBounds();
        if (way == Way::DrawOnly) cube.keepDataAfterUpload = false;
        if (way == Way::Packed) {
            cube.PackForDrawing();
            EXPECT_TRUE(cube.Data().positions.empty()) << "only the packed copy waits";
            ASSERT_NE(cube.Packed(), nullptr);
            EXPECT_EQ(cube.ReadBack().positions.size(), vertices);
        }
        engine::RenderFrame probe;
        scene.Fill(probe);
        const Vec3 vp = probe.camera.WorldToViewportPoint({0, 0, 0}, float(kWidth) / kHeight);
        const int cx = int(vp.x * kWidth), cy = int((1 - vp.y) * kHeight);
        for (int frame = 0; frame < 2; ++frame) {
            SCOPED_TRACE(frame);
            const Color c = RenderScene(Renderer(), scene).Pixel(cx, cy);
            EXPECT_GT(c.r, c.g + 0.15f) << "the red cube is drawn";
            EXPECT_EQ(cube.Data().positions.empty(), !keep);
            EXPECT_EQ(cube.Data().indices.empty(), !keep);
            EXPECT_EQ(cube.Packed(), nullptr) << "the packed copy goes with the upload";
            EXPECT_EQ(cube.ReadBack().positions.empty(), !keep);
            EXPECT_EQ(cube.VertexCount(), vertices);
            EXPECT_EQ(cube.TriangleCount(), triangles);
            EXPECT_EQ(cube.PartCount(), 1u);
            EXPECT_EQ(cube.Part(0).indexCount, triangles * 3);
            EXPECT_EQ(cube.GetBounds().max, bounds.max);
        }
        // A cube moved off to the left: the new data is drawn there, the old place shows ground.
        engine::MeshData moved = engine::MakeCube({2, 2, 2})->Data();
        for (Vec3& p : moved.positions) p.x -= 4;
        cube.SetData(std::move(moved));
        if (way == Way::Packed) cube.PackForDrawing();
        const Color gone = RenderScene(Renderer(), scene).Pixel(cx, cy);
        EXPECT_LT(gone.r, gone.g + 0.15f) << "the moved cube left its old place";
        EXPECT_EQ(cube.Data().positions.empty(), !keep);
    }
}

// One part of a mesh draws its own triangles, and in its vertex colour, whether the mesh's
// indices fit in 16 bits or need 32 (a mesh of more than 65536 vertices), packed or not.
TEST_F(GLRendererTest, APartDrawsItsOwnTrianglesWhateverTheWidthOfTheIndices) {
    // Two quads side by side at z 0, each a part: left blue (part 0), right yellow (part 1).
    auto twoQuads = [](size_t unusedVertices) {
        engine::MeshData d;
        d.positions.assign(unusedVertices, Vec3(0, -50, 0));
        for (const float x : {-1.5f, 1.5f}) {
            const auto first = uint32_t(d.positions.size());
            for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
                d.positions.emplace_back(x + corner.x, 1.5f + corner.y, 0);
            d.parts.push_back({uint32_t(d.indices.size()), 6});
            d.indices.insert(d.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        d.colors.assign(d.positions.size(), Color(0.1f, 0.2f, 0.9f, 1));
        std::fill(d.colors.end() - 4, d.colors.end(), Color(0.9f, 0.8f, 0.1f, 1));
        return std::make_shared<engine::Mesh>(std::move(d));
    };
    engine::Material unlit{"Unlit", engine::ShaderKind::Unlit};
    struct Case {
        const char* name;
        size_t unusedVertices;
        bool packed;
    };
    const Case cases[] = {{"16-bit", 0, false},
                          {"16-bit packed", 0, true},
                          {"32-bit", 70000, false},
                          {"32-bit packed", 70000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mesh = twoQuads(c.unusedVertices);
        if (c.packed) mesh->PackForDrawing();
        for (const size_t partShown : {size_t(0), size_t(1)}) {
            SCOPED_TRACE(partShown);
            engine::RenderFrame f;
            f.camera.position = {0, 1.5f, -7};
            f.camera.clearColor = {0, 0, 0, 1};
            f.AddDraw(*mesh, mesh->Part(partShown), unlit, engine::Mat4(1));
            Renderer().Render(f);
            const Image img = Renderer().ReadPixels();
            const float aspect = float(kWidth) / kHeight;
            auto pixel = [&](float x) {
                const Vec3 vp = f.camera.WorldToViewportPoint({x, 1.5f, 0}, aspect);
                return img.Pixel(int(vp.x * kWidth), int((1 - vp.y) * kHeight));
            };
            const Color left = pixel(-1.5f), right = pixel(1.5f);
            const Color& shown = partShown == 0 ? left : right;
            const Color& hidden = partShown == 0 ? right : left;
            const Color want = partShown == 0 ? Color(0.1f, 0.2f, 0.9f, 1) : Color(0.9f, 0.8f, 0.1f, 1);
            EXPECT_LT(Distance(shown, want), 0.03f) << shown.r << " " << shown.g << " " << shown.b;
            EXPECT_LT(hidden.r + hidden.g + hidden.b, 0.03f) << "the other part is not drawn";
        }
    }
}

// Meshes the renderer leaves out as wholly outside the view must really be: a cube all but past
// each edge still shows its last sliver, and so do a turned one, a mirrored one and a long rail
// whose middle lies behind the camera.
TEST_F(GLRendererTest, AMeshWithAnyPartInViewIsDrawn) {
    const auto cube = engine::MakeCube({2, 2, 2});
    engine::Material red{"Red", engine::ShaderKind::Unlit};
    red.SetColor("_Color", {1, 0, 0, 1});
    const float aspect = float(kWidth) / kHeight;
    // Where the view's edges run 10 ahead of a camera at the origin looking down +z.
    const float side = 10 * std::tan(glm::radians(30.0f)) * aspect, top = 10 * std::tan(glm::radians(30.0f));
    using glm::rotate;
    using glm::scale;
    using glm::translate;
    const engine::Mat4 one(1);
    struct Case {
        const char* what;
        engine::Mat4 world;
    };
    const Case cases[] = {
        {"all but past the right edge", translate(one, Vec3(side + 1.6f, 0, 10))},
        {"all but past the left edge", translate(one, Vec3(-side - 1.6f, 0, 10))},
        {"all but above the top", translate(one, Vec3(0, top + 1.4f, 10))},
        {"all but below the bottom", translate(one, Vec3(0, -top - 1.4f, 10))},
        {"turned, all but past the right edge",
         translate(one, Vec3(side + 1.2f, 0, 10)) * rotate(one, glm::radians(45.0f), Vec3(0, 1, 0))},
        {"mirrored, all but past the right edge",
         translate(one, Vec3(side + 1.6f, 0, 10)) * scale(one, Vec3(-1, 1, 1))},
        {"a rail from behind the camera to 5 ahead",
         translate(one, Vec3(1, -1, -15)) * scale(one, Vec3(0.1f, 0.1f, 20))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RenderFrame frame;
        frame.camera.clearColor = {0, 0, 0, 1};
        frame.AddDraw(*cube, red, c.world);
        Renderer().Render(frame);
        const Image img = Renderer().ReadPixels();
        int shown = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) shown += img.Pixel(x, y).r > 0.9f;
        EXPECT_GT(shown, 100) << shown;
    }
}

// Small meshes of one material are drawn together, put into world space on the CPU: they must look
// exactly as drawn one by one (each with its own copy of the material), turned, stretched,
// mirrored, one part of a mesh alone, lit by the sun and some of them by the spot.
TEST_F(GLRendererTest, SmallMeshesOfOneMaterialDrawnTogetherLookAsDrawnOneByOne) {
    const auto box = std::make_shared<engine::Mesh>(engine::BoxShape({1, 1, 1}));
    engine::MeshBuilder pair;  // part 0 on the left, part 1 on the right
    pair.Part(0).Add(engine::BoxShape({0.6f, 0.6f, 0.6f}), engine::Place({-0.5f, 0, 0}));
    pair.Part(1).Add(engine::BoxShape({0.6f, 0.6f, 0.6f}), engine::Place({0.5f, 0, 0}));
    const auto twoParts = pair.Build("Pair");
    const auto big = engine::MakeCylinder(0.5f, 1, 64);  // too many vertices to merge
    engine::Material paint{"Paint", engine::ShaderKind::Lit};
    paint.SetColor("_Color", {0.9f, 0.6f, 0.2f, 1});
    using engine::Place;
    struct Placed {
        const engine::Mesh* mesh;
        engine::MeshPart part;
        engine::Mat4 world;
    };
    const engine::MeshPart whole{0, 36};
    const Placed placed[] = {
        {box.get(), whole, Place({-2.2f, 0.9f, 8}, {20, 30, 0})},
        {box.get(), whole, Place({0, 0.9f, 8}, {0, 25, 0}, {2, 0.5f, 1})},
        {box.get(), whole, Place({2.2f, 0.9f, 8}, {10, 20, 0}, {-1, 1, 1})},  // mirrored
        {twoParts.get(), twoParts->Part(1), Place({-2.2f, -0.9f, 8})},        // its right box only
        {box.get(), whole, Place({2.2f, -0.9f, 8}, {0, -35, 15})},
        {big.get(), big->Part(0), Place({0, -0.9f, 8})},
    };
    const auto render = [&](bool shared, int& draws) {
        std::vector<engine::Material> own(std::size(placed), paint);
        engine::RenderFrame frame;
        frame.camera.clearColor = {0, 0, 0, 1};
        frame.sun = {true, glm::normalize(Vec3(0.5f, -1, 0.7f)), Color::White(), 0.8f};
        frame.ambient = {0.25f, 0.25f, 0.25f, 1};
        // The spot reaches the left column only.
        frame.spot = {true, {-2.2f, 0, 3}, {0, 0, 1}, {1, 1, 0.8f, 1}, 2, 20, 20};
        for (size_t i = 0; i < std::size(placed); ++i)
            frame.AddDraw(*placed[i].mesh, placed[i].part, shared ? paint : own[i], placed[i].world);
        Renderer().Render(frame);
        draws = Renderer().MeshDrawCount();
        return Renderer().ReadPixels();
    };
    int oneByOne = 0, together = 0;
    const Image expected = render(false, oneByOne);
    const Image merged = render(true, together);
    EXPECT_EQ(oneByOne, 6);
    EXPECT_EQ(together, 3) << "the big mesh alone, the spot's run and the sun's";
    int differ = 0, lit = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color a = expected.Pixel(x, y), b = merged.Pixel(x, y);
            lit += a.r > 0.1f;
            differ += Distance(a, b) > 3.0f / 255;
        }
    EXPECT_GT(lit, 5000);
    EXPECT_LE(differ, 20) << "of " << lit << " lit pixels";
}

// Particles go to the driver in one stream of quads whose store is reused: a frame with more
// quads than any before must still draw them all, and a smaller one after it only its own.
TEST_F(GLRendererTest, AQuadStreamDrawsEachFramesOwnQuadsAsItGrowsAndShrinks) {
    engine::Material glow{"Glow", engine::ShaderKind::Transparent};
    std::vector<engine::Particle> left, right;
    for (int i = 0; i < 10; ++i) left.push_back({{-5 + 0.1f * float(i), 0, 10}, 0.6f, Color::White()});
    // More quads than the scene's other passes send, spread over the right of the picture.
    for (int i = 0; i < 3000; ++i)
        right.push_back({{1 + 0.1f * float(i % 50), -3 + 0.1f * float(i / 50), 10}, 0.15f, Color::White()});
    auto lit = [](const Image& img, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = x0; x < x1; ++x) n += img.Pixel(x, y).r > 0.5f;
        return n;
    };
    struct Case {
        const char* what;
        const std::vector<engine::Particle>* drops;
        bool leftLit, rightLit;
    };
    const Case cases[] = {
        {"a few drops on the left", &left, true, false},
        {"many more on the right", &right, false, true},
        {"a few on the left again", &left, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RenderFrame frame;
        frame.camera.clearColor = {0, 0, 0, 1};
        frame.AddParticles(&glow, *c.drops, true);
        Renderer().Render(frame);
        const Image img = Renderer().ReadPixels();
        EXPECT_EQ(lit(img, 0, kWidth / 3) > 50, c.leftLit);
        EXPECT_EQ(lit(img, kWidth / 2, kWidth) > 2000, c.rightLit);
    }
}

// Drops about a pixel across go to the driver as only the triangles that light a pixel, those
// across the picture's edge in a draw of their own: every pixel whose centre a drop covers must
// still be lit, and none away from every drop.
TEST_F(GLRendererTest, DropsAboutAPixelAcrossLightExactlyThePixelsTheyCover) {
    engine::Material white{"White", engine::ShaderKind::Transparent};
    white.SetTexture("_MainTex", engine::Texture::Solid(Color::White()));
    engine::RenderFrame frame;
    frame.camera.clearColor = {0, 0, 0, 1};
    // A grid of drops 8 pixels apart at 10 units, each 0.2 to 3 pixels across, placed anywhere
    // within its cell's pixel, over two batches.
    const engine::Mat4 viewProj =
        frame.camera.ProjectionMatrix(float(kWidth) / kHeight) * frame.camera.ViewMatrix();
    const float pixelsPerUnit = viewProj[1][1] / 10 * kHeight / 2;
    std::vector<engine::Particle> drops[2];
    struct Square {
        Vec2 min, max;
    };
    constexpr int kCellsAcross = kWidth / 8;
    std::vector<Square> squares(size_t(kCellsAcross * (kHeight / 8)), Square{{-9, -9}, {-9, -9}});
    uint32_t hash = 12345;
    auto next = [&hash] {
        hash = hash * 1664525u + 1013904223u;
        return float(hash >> 8) / float(1u << 24);
    };
    for (int gy = 0; gy < kHeight / 8; ++gy)
        for (int gx = 0; gx < kCellsAcross; ++gx) {
            Vec2 window{float(gx * 8) + next(), float(gy * 8) + next()};
            // Those of the outer cells straddle the picture's edge, where the driver clips them.
            if (gx == 0 || gx == kCellsAcross - 1) window.x = float(gx == 0 ? 0 : kWidth) + next() - 0.5f;
            if (gy == 0 || gy == kHeight / 8 - 1) window.y = float(gy == 0 ? 0 : kHeight) + next() - 0.5f;
            const float pixels = 0.2f + 2.8f * next();
            const Vec2 ndc = window / Vec2(kWidth, kHeight) * 2.0f - 1.0f;
            const Vec3 at{ndc.x * 10 / viewProj[0][0], ndc.y * 10 / viewProj[1][1], 10};
            drops[(gx + gy) % 2].push_back({at, pixels / pixelsPerUnit, Color::White()});
            // Where the drop lands, from its centre as the vertex program puts it.
            const engine::Vec4 clip = viewProj * engine::Vec4(at, 1);
            const Vec2 mid = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(kWidth, kHeight);
            squares[size_t(gy * kCellsAcross + gx)] = {mid - pixels / 2, mid + pixels / 2};
        }
    frame.AddParticles(&white, drops[0]);
    frame.AddParticles(&white, drops[1]);
    Renderer().Render(frame);
    const Image img = Renderer().ReadPixels();
    int lit = 0, wrong = 0;
    for (int j = 0; j < kHeight; ++j)
        for (int i = 0; i < kWidth; ++i) {
            const Vec2 centre{float(i) + 0.5f, float(j) + 0.5f};
            // Inside by more than a twentieth of a pixel, or outside every drop by as much.
            bool inside = false, near = false;
            for (int cy = j / 8 - 1; cy <= j / 8 + 1; ++cy)
                for (int cx = i / 8 - 1; cx <= i / 8 + 1; ++cx) {
                    if (cx < 0 || cy < 0 || cx >= kCellsAcross || cy >= kHeight / 8) continue;
                    const Square& q = squares[size_t(cy * kCellsAcross + cx)];
                    const Vec2 in = glm::min(centre - q.min, q.max - centre);
                    inside = inside || (in.x > 0.05f && in.y > 0.05f);
                    near = near || (in.x > -0.05f && in.y > -0.05f);
                }
            const bool shown = img.Pixel(i, kHeight - 1 - j).r > 0.5f;
            lit += shown;
            if ((inside && !shown) || (!near && shown)) {
                ++wrong;
                if (wrong <= 5) ADD_FAILURE() << "pixel " << i << "," << j << (shown ? " lit" : " dark");
            }
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(lit, 1000);
}

TEST_F(GLRendererTest, UiDrawsByDepthWithinScissorsAndOverlaysOnTop) {
    engine::RenderFrame frame;
    frame.camera.clearColor = {0, 0, 0, 1};
    frame.ui.canvasSize = {float(kWidth), float(kHeight)};
    // Added first but deeper: the red square is drawn over the green one.
    frame.ui.AddRect({100, 100, 100, 100}, {1, 0, 0, 1}, 5);
    frame.ui.AddRect({150, 150, 100, 100}, {0, 1, 0, 1}, 2);
    // Equal depths: the later one is on top.
    frame.ui.AddRect({20, 20, 40, 40}, {1, 1, 0, 1}, 3);
    frame.ui.AddRect({40, 40, 40, 40}, {1, 0, 1, 1}, 3);
    // The blue bar is clipped to a 50 pixel wide window.
    const engine::UiRect clip{400, 0, 50, kHeight};
    frame.ui.AddRect({300, 100, 300, 50}, {0, 0, 1, 1}, 1, &clip);
    // A half-transparent texture quad blends over black.
    auto white = engine::Texture::Solid({1, 1, 1, 1});
    frame.ui.AddTexture({300, 250, 50, 50}, *white, {1, 1, 1, 0.5f}, 0);

    Renderer().Render(frame);
    Image img = Renderer().ReadPixels();
    EXPECT_EQ(img.Pixel(175, 175), Color(1, 0, 0, 1));
    EXPECT_EQ(img.Pixel(225, 225), Color(0, 1, 0, 1));
    EXPECT_EQ(img.Pixel(50, 50), Color(1, 0, 1, 1));
    EXPECT_EQ(img.Pixel(30, 30), Color(1, 1, 0, 1));
    EXPECT_EQ(img.Pixel(425, 125), Color(0, 0, 1, 1));
    EXPECT_EQ(img.Pixel(350, 125), Color(0, 0, 0, 1));
    EXPECT_EQ(img.Pixel(500, 125), Color(0, 0, 0, 1));
    EXPECT_NEAR(img.Pixel(325, 275).r, 0.5f, 0.01f);

    {
        // A texture, a grey panel and white text share one run: the text keeps its glyph shapes.
        engine::RenderFrame run;
        run.camera.clearColor = {0, 0, 0, 1};
        run.ui.canvasSize = {float(kWidth), float(kHeight)};
        run.ui.AddTexture({400, 300, 20, 20}, *white, {1, 0, 0, 1}, 0);
        run.ui.AddRect({20, 200, 300, 80}, {0.5f, 0.5f, 0.5f, 1}, 0);
        run.ui.AddText("Rpm 9000", {30, 210}, 48, {1, 1, 1, 1}, 0);
        Renderer().Render(run);
        const Image shot = Renderer().ReadPixels();
        int lit = 0, panel = 0;
        for (int y = 200; y < 280; ++y)
            for (int x = 20; x < 320; ++x) {
                const float r = shot.Pixel(x, y).r;
                lit += r > 0.9f;
                panel += std::abs(r - 0.5f) < 0.02f;
            }
        EXPECT_GT(lit, 300);
        EXPECT_LT(lit, 4000);  // strokes, not the solid boxes of unsampled glyphs (about 5800)
        EXPECT_GT(panel, 300 * 80 / 2);
        EXPECT_EQ(shot.Pixel(410, 310), Color(1, 0, 0, 1));
    }

    // Full-screen overlays: the lower guiDepth is in front.
    frame.overlayTextures.push_back({nullptr, {0, 0, 1, 1}, 0});
    frame.overlayTextures.push_back({nullptr, {1, 1, 0, 1}, -1});
    frame.overlayTexts.push_back({"Rpm: 9000", {10, 10}, 24, {0, 0, 0, 1}, -2});
    Renderer().Render(frame);
    img = Renderer().ReadPixels();
    EXPECT_EQ(img.Pixel(600, 300), Color(1, 1, 0, 1));
    int dark = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 120; ++x) dark += img.Pixel(x, y).r < 0.3f;
    EXPECT_GT(dark, 50);
}

TEST_F(GLRendererTest, SpritesAndTextInterleavedByDepthKeepTheirOrder) {
    // A red sprite, white text over it, a green sprite over part of the text, then a blue
    // panel over the green: sprites and glyphs take turns, so they are drawn in several runs.
    engine::RenderFrame frame;
    frame.camera.clearColor = {0, 0, 0, 1};
    frame.ui.canvasSize = {float(kWidth), float(kHeight)};
    auto white = engine::Texture::Solid({1, 1, 1, 1});
    frame.ui.AddTexture({20, 20, 400, 100}, *white, {1, 0, 0, 1}, 0);
    frame.ui.AddText("MMMMMMMMMM", {30, 30}, 64, {1, 1, 1, 1}, 1);
    frame.ui.AddTexture({220, 20, 200, 100}, *white, {0, 1, 0, 1}, 2);
    frame.ui.AddRect({320, 20, 100, 100}, {0, 0, 1, 1}, 3);
    Renderer().Render(frame);
    const Image shot = Renderer().ReadPixels();

    struct Area {
        const char* what;
        int x0, x1;
        Color under;     // the sprite's own colour
        bool textShows;  // the text's strokes lie over it
    };
    const Area areas[] = {
        {"red sprite under the text", 20, 220, {1, 0, 0, 1}, true},
        {"green sprite over the text", 220, 320, {0, 1, 0, 1}, false},
        {"blue panel over the green sprite", 320, 420, {0, 0, 1, 1}, false},
    };
    for (const Area& a : areas) {
        SCOPED_TRACE(a.what);
        int own = 0, stroke = 0, other = 0;
        for (int y = 20; y < 120; ++y)
            for (int x = a.x0; x < a.x1; ++x) {
                const Color c = shot.Pixel(x, y);
                if (c == a.under)
                    ++own;
                else if (c == Color(1, 1, 1, 1))
                    ++stroke;
                else if (!a.textShows || std::abs(c.r - 1) > 0.01f)  // stroke edges blend white into red
                    ++other;
            }
        EXPECT_GT(own, 100 * 100 / 3);
        if (a.textShows)
            EXPECT_GT(stroke, 200);
        else
            EXPECT_EQ(stroke, 0);
        EXPECT_EQ(other, 0);
    }
}

// A glyph's outline drawn in one pass from its own place in the atlas shows as the eight copies of
// the glyph moved round it did, over a light and a dark ground, with neighbouring glyphs in the
// atlas (the text's own) left out of it.
TEST_F(GLRendererTest, AnOutlineInOnePassLooksAsItsEightCopies) {
    struct Case {
        const char* what;
        Vec2 reach;
        Color ground, ink;
        // Where a copy moved by part of a pixel has its edge cut through its glyph's filtered
        // border, the one pass shows the rest of that border: a few dozen pixels by a few levels.
        int pastRounding;
    };
    const Case cases[] = {
        {"two pixels, dark on light", {2, 2}, {0.9f, 0.85f, 0.7f, 1}, {0.05f, 0.04f, 0.03f, 0.85f}, 0},
        {"one by half a pixel, light on dark", {1, 0.5f}, {0.1f, 0.2f, 0.3f, 1}, {1, 0.9f, 0.2f, 0.6f}, 60},
    };
    constexpr const char* kText = "W@g\xE8\xAE\xBE#j";  // W@g设#j
    const Vec2 origin{40, 40};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto draw = [&](bool onePass) {
            engine::RenderFrame frame;
            frame.camera.clearColor = {0, 0, 0, 1};
            frame.ui.canvasSize = {float(kWidth), float(kHeight)};
            frame.ui.AddRect({0, 0, float(kWidth), float(kHeight)}, c.ground, 0);
            if (onePass) {
                frame.ui.AddText(kText, origin, 48, c.ink, 1);
                for (engine::UiQuad& q : frame.ui.quads) {
                    if (q.fill != engine::UiFill::Glyph) continue;
                    q.fill = engine::UiFill::GlyphOutline;
                    q.outline = c.reach;
                    q.uvMin -= c.reach;
                    q.uvMax += c.reach;
                    const Vec2 lo = q.corners[0] - c.reach, hi = q.corners[2] + c.reach;
                    q.corners = {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}};
                }
            } else {
                const Vec2 round[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
                for (const Vec2& o : round) frame.ui.AddText(kText, origin + o * c.reach, 48, c.ink, 1);
            }
            Renderer().Render(frame);
            return Renderer().ReadPixels();
        };
        const Image copies = draw(false), onePass = draw(true);
        int inked = 0, beyondRounding = 0;
        float most = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 400; ++x) {
                const Color a = copies.Pixel(x, y), b = onePass.Pixel(x, y);
                if (Distance(a, copies.Pixel(2, 2)) > 0.3f) ++inked;
                const float d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                most = std::max(most, d);
                if (d > 4.5f / 255) ++beyondRounding;
            }
        EXPECT_GT(inked, 2000);  // the outlines show
        // One blend instead of eight rounds many pixels' colour a level or so differently.
        EXPECT_LE(beyondRounding, c.pastRounding);
        EXPECT_LE(most, 24.0f / 255);
    }
}

// Under an opaque panel the scene is not shaded; wherever any of it shows through (a translucent
// panel, a sprite's clear corner) it is drawn as without panels, and a later frame without them
// draws the whole scene again.
TEST_F(GLRendererTest, PanelsHideTheSceneOnlyWhereNothingShowsThrough) {
    TestScene scene;
    scene.ui = scene.particles = scene.flare = false;
    engine::RenderFrame frame;
    scene.Fill(frame);
    Renderer().Render(frame);
    const Image bare = Renderer().ReadPixels();

    std::vector<uint8_t> pixels(16 * 16 * 4, 255);  // opaque but for a clear 2 x 2 top-left corner
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) pixels[size_t(y * 16 + x) * 4 + 3] = 0;
    engine::Texture cornered(16, 16, pixels);
    cornered.wrap = engine::TextureWrap::Clamp;
    frame.ui.canvasSize = {float(kWidth), float(kHeight)};
    frame.ui.AddRect({20, 20, 200, 150}, {1, 0, 0, 1}, 0);
    frame.ui.AddRect({240, 20, 180, 150}, {0, 0, 1, 0.5f}, 0);
    frame.ui.AddTexture({440, 20, 180, 150}, cornered, {0, 1, 0, 1}, 0);
    Renderer().Render(frame);
    const Image shown = Renderer().ReadPixels();

    auto worst = [](const Image& img, int x0, int y0, int x1, int y1, auto expected) {
        float most = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color c = img.Pixel(x, y), e = expected(x, y);
                most = std::max({most, std::abs(c.r - e.r), std::abs(c.g - e.g), std::abs(c.b - e.b)});
            }
        return most;
    };
    const float level = 1.0f / 255;
    EXPECT_EQ(worst(shown, 21, 21, 219, 169, [](int, int) { return Color(1, 0, 0, 1); }), 0);
    EXPECT_LE(worst(shown, 241, 21, 419, 169,
                    [&](int x, int y) { return engine::Lerp(bare.Pixel(x, y), Color(0, 0, 1, 1), 0.5f); }),
              2 * level);
    EXPECT_LE(worst(shown, 440, 20, 450, 28, [&](int x, int y) { return bare.Pixel(x, y); }), 2 * level)
        << "the sky through the clear corner";
    EXPECT_EQ(worst(shown, 480, 60, 600, 160, [](int, int) { return Color(0, 1, 0, 1); }), 0);

    frame.ui.Clear();
    Renderer().Render(frame);
    const Image again = Renderer().ReadPixels();
    EXPECT_EQ(worst(again, 0, 0, kWidth, kHeight, [&](int x, int y) { return bare.Pixel(x, y); }), 0);
}

// However the UI's quads are grouped for drawing, each picture is read as it would be alone: a
// shrunk one through its mip levels, an unfiltered one by its nearest texel, and one drawn as a
// plain colour only where every texel filtering reads is that colour.
TEST_F(GLRendererTest, UiPicturesKeepTheirFilteringWhateverTheyAreDrawnWith) {
    std::vector<uint8_t> checks(64 * 64 * 4, 255);  // white and black texel by texel
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x + y) % 2) std::fill_n(&checks[size_t(y * 64 + x) * 4], 3, uint8_t(0));
    engine::Texture checker(64, 64, checks);
    checker.wrap = engine::TextureWrap::Clamp;
    engine::Texture blocky(2, 1, std::vector<uint8_t>{0, 0, 0, 255, 255, 255, 255, 255});
    blocky.filter = engine::TextureFilter::Nearest;
    std::vector<uint8_t> halves(16 * 16 * 4, 255);  // red left half, blue right half
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = &halves[size_t(y * 16 + x) * 4];
            p[0] = x < 8 ? 255 : 0, p[1] = 0, p[2] = x < 8 ? 0 : 255;
        }
    engine::Texture split(16, 16, halves);
    split.wrap = engine::TextureWrap::Clamp;

    engine::RenderFrame frame;
    frame.camera.clearColor = {0, 0, 0, 1};
    frame.ui.canvasSize = {float(kWidth), float(kHeight)};
    frame.ui.AddTexture({0, 0, 128, 128}, checker, Color::White(), 0);   // twice its size
    frame.ui.AddTexture({200, 0, 20, 20}, checker, Color::White(), 0);   // 3.2 texels a pixel
    frame.ui.AddTexture({300, 0, 100, 100}, blocky, Color::White(), 0);  // unfiltered
    frame.ui.AddTexture({0, 200, 200, 100}, split, {1, 1, 1, 1}, 0, nullptr, {0, 0}, {0.5f, 1});
    frame.ui.AddTexture({300, 200, 200, 100}, split, {1, 1, 1, 1}, 0, nullptr, {0.1f, 0}, {0.4f, 1});
    Renderer().Render(frame);
    const Image img = Renderer().ReadPixels();

    float shrunk = 0;
    for (int y = 2; y < 18; ++y)
        for (int x = 202; x < 218; ++x) shrunk = std::max(shrunk, std::abs(img.Pixel(x, y).r - 0.5f));
    EXPECT_LT(shrunk, 0.1f) << "the shrunk checks average to grey";
    int between = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 300; x < 400; ++x) {
            const float r = img.Pixel(x, y).r;
            between += r > 0.01f && r < 0.99f;
        }
    EXPECT_EQ(between, 0) << "unfiltered texels keep hard edges";
    EXPECT_EQ(img.Pixel(20, 250), Color(1, 0, 0, 1));
    EXPECT_GT(img.Pixel(199, 250).b, 0.2f) << "filtering reads the blue half at the red half's edge";
    for (int x = 300; x < 500; x += 7) EXPECT_EQ(img.Pixel(x, 250), Color(1, 0, 0, 1)) << x;
}

// The UI leaves out quads it cannot see (wholly off the output, or clear at both edges), and only
// those: one reaching in from off the canvas and one fading in from a clear top still draw.
TEST_F(GLRendererTest, UiLeavesOutOnlyQuadsNobodyCanSee) {
    engine::RenderFrame frame;
    frame.camera.clearColor = {0, 0, 0, 1};
    frame.ui.canvasSize = {float(kWidth), float(kHeight)};
    frame.ui.AddRect({-100, 10, 150, 50}, {1, 0, 0, 1}, 0);  // reaches in from the left
    engine::UiRect fadingRect{100, 10, 100, 100};
    frame.ui.AddRect(fadingRect, {0, 1, 0, 1}, 0);
    frame.ui.quads.back().gradient = true;
    frame.ui.quads.back().colorTop = {0, 1, 0, 0};
    frame.ui.AddRect({300, 10, 100, 100}, {0, 0, 1, 1}, 0);
    frame.ui.AddRect({300, 10, 100, 100}, {1, 1, 1, 0}, 0);               // clear: the blue stays
    frame.ui.AddRect({kWidth + 10.0f, 10, 100, 100}, Color::White(), 0);  // off the output
    Renderer().Render(frame);
    const Image img = Renderer().ReadPixels();
    EXPECT_EQ(img.Pixel(20, 30), Color(1, 0, 0, 1));
    EXPECT_GT(img.Pixel(150, 105).g, 0.9f);
    EXPECT_LT(img.Pixel(150, 12).g, 0.1f);
    EXPECT_EQ(img.Pixel(350, 60), Color(0, 0, 1, 1));
}

TEST_F(GLRendererTest, ResizeChangesTheReadBackSize) {
    Renderer().Resize(320, 200);
    engine::RenderFrame frame;
    frame.camera.clearColor = {0, 1, 0, 1};
    Renderer().Render(frame);
    const Image img = Renderer().ReadPixels();
    Renderer().Present();
    Renderer().Resize(kWidth, kHeight);
    EXPECT_EQ(img.width, 320);
    EXPECT_EQ(img.height, 200);
    EXPECT_EQ(img.Pixel(319, 199), Color(0, 1, 0, 1));
}

// Programs let go between scenes are made again when a later scene needs them: the scene looks
// the same after its programs were dropped as before, whether they were in use or not.
TEST_F(GLRendererTest, ProgramsDroppedBetweenScenesAreMadeAgainWhenNeeded) {
    const Image before = RenderScene(Renderer(), TestScene{});
    Renderer().DropUnusedPrograms();  // all in use: none goes
    const Image kept = RenderScene(Renderer(), TestScene{});
    engine::RenderFrame empty;
    Renderer().Render(empty);
    Renderer().DropUnusedPrograms();
    Renderer().Render(empty);
    Renderer().DropUnusedPrograms();  // unused since the last call: every mesh program goes
    const Image again = RenderScene(Renderer(), TestScene{});
    EXPECT_EQ(kept.rgba, before.rgba);
    EXPECT_EQ(again.rgba, before.rgba);
}

// Drawn straight into a window with a depth buffer of its own, at the window's size, the scene
// looks as it does through the renderer's own framebuffer (depth tested, rows top first); at
// another size the renderer goes back to a framebuffer of that size, and comes back again.
TEST_F(GLRendererTest, DrawnStraightIntoItsWindowTheSceneLooksTheSame) {
    const Image own = RenderScene(Renderer(), TestScene{});
    {
        engine::WindowOptions options;
        options.offscreen = true;
        options.width = kWidth;
        options.height = kHeight;
        options.vsync = false;
        options.depthBuffer = true;
        engine::Window window(options);
        ASSERT_TRUE(window.HasDepthBuffer());
        engine::GLRenderer renderer(window);
        auto differing = [&](const Image& img) {
            int count = 0;
            for (size_t i = 0; i < img.rgba.size(); i += 4)
                for (size_t c = 0; c < 3; ++c)
                    count += std::abs(int(img.rgba[i + c]) - int(own.rgba[i + c])) > 1;
            return count;
        };
        const Image straight = RenderScene(renderer, TestScene{});
        ASSERT_EQ(straight.width, kWidth);
        ASSERT_EQ(straight.height, kHeight);
        EXPECT_EQ(differing(straight), 0);
        renderer.Present();

        renderer.Resize(320, 200);
        engine::RenderFrame frame;
        frame.camera.clearColor = {0, 1, 0, 1};
        renderer.Render(frame);
        const Image small = renderer.ReadPixels();
        EXPECT_EQ(small.width, 320);
        EXPECT_EQ(small.Pixel(319, 199), Color(0, 1, 0, 1));
        renderer.Present();

        renderer.Resize(kWidth, kHeight);
        EXPECT_EQ(differing(RenderScene(renderer, TestScene{})), 0);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    window_->MakeCurrent();
}

TEST(Window, F11TogglesFullscreenAndOtherKeysPassThrough) {
    engine::WindowOptions options;
    options.offscreen = true;
    options.width = 320;
    options.height = 200;
    engine::Window window(options);
    EXPECT_GT(window.Width(), 0);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F11;
    EXPECT_TRUE(window.HandleEvent(event));
    EXPECT_TRUE(window.IsFullscreen());
    event.key.repeat = 1;  // a held key does not flicker between modes
    EXPECT_FALSE(window.HandleEvent(event));
    EXPECT_TRUE(window.IsFullscreen());
    event.key.repeat = 0;
    EXPECT_TRUE(window.HandleEvent(event));
    EXPECT_FALSE(window.IsFullscreen());
    event.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_FALSE(window.HandleEvent(event));
}

}  // namespace
