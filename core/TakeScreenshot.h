// Developer aid: F9 saves the frame as screenshotN.png in the working folder, never over an
// existing file. A name whose presence cannot be checked (an unreadable folder) skips the capture
// with a log line; it never ends the game.
#pragma once
#include <string>

#include "engine/core/Component.h"

class TakeScreenshot : public engine::Component {
  public:
    int screenshotCount = 0;
    void Update() override;
    // The next free name, advancing screenshotCount; empty (and logged) when the folder cannot
    // be checked.
    std::string NextFileName();
};
