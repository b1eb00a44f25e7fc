/*
 * Window size and input both follow from the event queue here: the queue is emptied before the
 * input source eases, so Update works on all of a frame's events.
 */
#include "engine/render/WindowEvents.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UiRoot.h"

namespace engine {

void WindowEvents::ApplySize() {
    const int width = window_.Width(), height = window_.Height();
    renderer_.Resize(width, height);
    Screen::width = width;
    Screen::height = height;
    UiRoot::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

void WindowEvents::Pump(float dt) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) Application::Quit();
        // An event the window consumes skips both the resize check and the input source.
        if (window_.HandleEvent(e)) continue;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ApplySize();
        input_.Handle(e);
    }
    input_.Update(dt);
}

}  // namespace engine
