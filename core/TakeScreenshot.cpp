#include "core/TakeScreenshot.h"

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/platform/ScreenCapture.h"

std::string TakeScreenshot::NextFileName() {
    std::string name;
    do {
        ++screenshotCount;
        name = "screenshot" + std::to_string(screenshotCount) + ".png";
    } while (std::filesystem::exists(name));
    return name;
}

void TakeScreenshot::Update() {
    if (engine::Input::GetKeyDown("f9")) engine::ScreenCapture::Request(NextFileName());
}
