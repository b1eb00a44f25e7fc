// Turns the frame's touches (engine::Input, the mouse being touch 0) into presses, drags,
// releases and clicks on widgets, so a script feeding Input drives the UI exactly as a player
// does. A finger is captured by the widget it pressed until it lifts; lifting anywhere, a lost
// touch (Input::ReleaseAll on focus loss) or the widget being disabled or deactivated releases it.
// A press on an object whose Button is disabled is taken (nothing beneath gets it) but reaches
// no handler. See PointerHandler for the calls.
#pragma once
#include "engine/core/Math.h"

namespace engine {

class Widget;

class UiInput {
public:
    // A press that moved farther than this (canvas units) from where it began is a drag: no click.
    static constexpr float kDragThreshold = 20;

    // Handles this frame's touches once (the first UiRoot to update calls it).
    static void ProcessFrame();
    // The topmost widget catching touches at a screen point, over every live root.
    static Widget* HitTestScreen(Vec2 pixels);
    // Screen position of the last touch seen, in pixels.
    static Vec2 lastScreenPosition();
    // Number of fingers currently held on the UI (pressed on a widget or on nothing).
    static int captureCount();
    // Forgets every capture without calling anyone.
    static void Reset();
};

}  // namespace engine
