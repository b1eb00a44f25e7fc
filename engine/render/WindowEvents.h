// The window's event pump, run once a frame before the engine's input step: it drains SDL's
// queue, so that a close request quits the game, the window's own keys (F11) reach the window, a
// new size reaches the renderer, the screen and the UI together (ApplySize), and every other
// event goes to the input source. Main thread only.
#pragma once

namespace engine {

class Renderer;
class SdlInputSource;
class Window;

class WindowEvents {
  public:
    WindowEvents(Window& window, Renderer& renderer, SdlInputSource& input)
        : window_(window), renderer_(renderer), input_(input) {}

    // Gives the window's drawable size to the renderer, engine::Screen and the UI's canvas
    // (at start-up and after every resize).
    void ApplySize();
    // Handles every queued event, then eases the input source by dt (real seconds).
    void Pump(float dt);

  private:
    Window& window_;
    Renderer& renderer_;
    SdlInputSource& input_;
};

}  // namespace engine
