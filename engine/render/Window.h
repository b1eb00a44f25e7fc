// The game window: an SDL2 window with an OpenGL 3.3 core context, resizable, with vsync and a
// fullscreen toggle (F11). In offscreen mode SDL's offscreen video driver gives a real GL
// context through EGL with no display server, for tests, screenshots and benchmarks.
#pragma once
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "lanesplit";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool vsync = true;
    bool fullscreen = false;
    // Select SDL's offscreen video driver (sets SDL_VIDEODRIVER=offscreen before SDL starts video).
    bool offscreen = false;
    // A depth buffer of the window's own: a renderer of the window's size then draws straight into
    // the window instead of into a picture of its own that it copies there (a whole frame less).
    bool depthBuffer = false;
};

class Window {
  public:
    // Opens the window and makes its GL context current; throws std::runtime_error with SDL's reason.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size of the drawable area in pixels.
    int Width() const;
    int Height() const;
    bool IsFullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    // Swap interval 1 or 0; false when the driver refuses.
    bool SetVsync(bool on);
    // Handles the window's own keys: F11 toggles fullscreen. True when the event was used.
    bool HandleEvent(const SDL_Event& event);
    void SwapBuffers();
    // Makes this window's GL context current on the calling thread.
    void MakeCurrent();

    SDL_Window* Handle() const { return window_; }
    bool IsOffscreen() const { return offscreen_; }
    // The window's own depth buffer was asked for and given.
    bool HasDepthBuffer() const { return depthBuffer_; }

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool offscreen_ = false;
    bool depthBuffer_ = false;
};

}  // namespace engine
