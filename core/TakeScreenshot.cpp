/*
 * Polls the key on every update and hands a numbered file name to the screen capture.
 */
#include "core/TakeScreenshot.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/ScreenCapture.h"

std::string TakeScreenshot::NextFileName() {
    std::string name;
    std::error_code error;
    do {
        // Counting goes on from the last number tried: with screenshot1.png present, a fresh
        // counter moves past 1 and returns screenshot2.png.
        ++screenshotCount;
        name = "screenshot" + std::to_string(screenshotCount) + ".png";
    } while (std::filesystem::exists(name, error) && !error);
    if (error) {
        engine::Log::Write("screenshot skipped: cannot check " + name + ": " + error.message());
        return {};
    }
    return name;
}

void TakeScreenshot::Update() {
    if (!engine::Input::GetKeyDown("f9")) return;
    const std::string name = NextFileName();
    if (!name.empty()) engine::ScreenCapture::Request(name);
}
