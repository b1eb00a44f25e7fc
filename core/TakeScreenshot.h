// Developer aid: F9 saves the frame as screenshotN.png in the working folder, never over an
// existing file.
#pragma once
#include <string>

#include "engine/core/Component.h"

class TakeScreenshot : public engine::Component {
public:
    int screenshotCount = 0;
    void Update() override;
    // The next free name, advancing screenshotCount.
    std::string NextFileName();
};
