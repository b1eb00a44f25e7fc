/*
 * Opens an SDL window with an OpenGL context and gives both back in reverse order when the object
 * dies. The constructor must finish its steps in sequence: video driver, context attributes,
 * window, context, then the queries and settings that need a current context. The state flags
 * record what SDL granted, so a refused fullscreen switch leaves the old value standing.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace engine {

Window::Window(const WindowOptions& options) : offscreen_(options.offscreen) {
    // SDL reads this variable while video starts, so it has to be set before the next call; the 1
    // overwrites a value already in the environment.
    if (options.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("SDL video did not start: ") + SDL_GetError());

    // SDL applies these attributes when the window and context are created; setting them later
    // would not change either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.depthBuffer ? 24 : 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        // The message is copied first because the cleanup calls below may replace SDL's error
        // text. The destructor does not run when a constructor throws, so each failure path undoes
        // its own steps.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("window could not be opened: " + reason);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("OpenGL 3.3 core context could not be created: " + reason);
    }
    SDL_GL_MakeCurrent(window_, context_);
    int depthBits = 0;
    // 24 bits were only a request, so the size actually granted is read back, and 16 or more is
    // accepted.
    depthBuffer_ =
        options.depthBuffer && SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits) == 0 && depthBits >= 16;
    fullscreen_ = options.fullscreen;
    SetVsync(options.vsync);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::Width() const {
    int w = 0, h = 0;
    // Pixels, not window units: on a high-DPI display the two can differ.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

bool Window::SetVsync(bool on) { return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0; }

bool Window::HandleEvent(const SDL_Event& event) {
    // Holding the key sends repeated key-down events; only the first one toggles.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
        ToggleFullscreen();
        return true;
    }
    return false;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

}  // namespace engine
