// A mesh that comes into view costs the renderer no allocation in that frame: it was given its GPU
// copy while it was still out of view (the garage room's pieces as the menu's camera turns).
#include <gtest/gtest.h>

#include "engine/render/GLRenderer.h"
#include "engine/render/MeshBuilders.h"
#include "support/alloc/CountingAllocator.h"

using namespace engine;

TEST(MeshIntoViewAllocation, AMeshFirstSeenAfterTheWarmUpIsDrawnWithoutAllocating) {
    WindowOptions options;
    options.offscreen = true;
    options.width = 64;
    options.height = 64;
    options.vsync = false;
    Window window(options);
    GLRenderer renderer(window, 64, 64);
    const auto a = MakeCube({1, 1, 1}), b = MakeCube({1, 1, 1}), c = MakeCube({1, 1, 1});
    Material grey("Grey", ShaderKind::Lit);
    const Mat4 inFront = glm::translate(Mat4(1), Vec3(0, 0, 5)),
               behind = glm::translate(Mat4(1), Vec3(0, 0, -5));
    RenderFrame frame;
    frame.camera.position = {0, 0, 0};
    auto fill = [&](const Mat4& bAt, const Mat4& cAt) {
        frame.Clear();
        frame.AddDraw(*a, grey, glm::translate(inFront, Vec3(-1.5f, 0, 0)));
        frame.AddDraw(*b, grey, bAt);
        frame.AddDraw(*c, grey, cAt);
    };
    for (int i = 0; i < 3; ++i) {
        fill(inFront, behind);  // c has never been in view
        renderer.Render(frame);
    }
    fill(behind, glm::translate(inFront, Vec3(1.5f, 0, 0)));
    alloc_count::Scope scope;
    renderer.Render(frame);
    EXPECT_EQ(scope.allocations(), 0);
    renderer.Finish();
    EXPECT_GT(renderer.ReadPixels().Pixel(48, 32).r, 0.05f) << "the cube come into view is drawn";
}
