/*
 * Turns the engine's current state into one presented picture, reusing its frame and widget
 * buffers from call to call.
 */
#include "app/FrameDrawer.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiRoot.h"

void FrameDrawer::Draw(engine::Engine& engine) {
    if (const std::string& scene = engine.activeScene().name(); scene != shownScene_) {
        // On the first frame shownScene_ is still empty, so there are no earlier programs to drop.
        if (!shownScene_.empty()) renderer_.DropUnusedPrograms();
        shownScene_ = scene;
    }
    const float aspect =
        renderer_.Height() > 0 ? static_cast<float>(renderer_.Width()) / renderer_.Height() : 1.0f;
    engine::SceneRenderer::Collect(engine, frame_, aspect);
    engine::UiRoot::BuildDrawListForAll(widgets_);
    // Fills the ui part of the frame, so it has to come before Render.
    bridge_.Convert(widgets_, frame_.ui);
    renderer_.Render(frame_);
    for (const std::string& path : engine::ScreenCapture::Take()) {
        // Cleared so that a failure reports its own cause and not a code left by some earlier
        // call; if it stays 0, the general text is used.
        errno = 0;
        if (renderer_.SavePng(path))
            engine::Log::Write("screenshot: " + path);
        else
            engine::ScreenCapture::ReportFailure(
                path, errno ? std::strerror(errno) : "the file could not be written");
    }
    renderer_.Present();
}
