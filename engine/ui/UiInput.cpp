/*
 * Forwards static calls to the current engine's UiSystem and keeps no state here.
 * Engine::HasCurrent() is asked first; without an engine the answers are null, zero, or no action.
 */
#include "engine/ui/UiInput.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Widget* UiInput::HitTestScreen(Vec2 pixels) {
    if (!Engine::HasCurrent()) return nullptr;
    UiSystem& ui = Engine::Current().ui();
    return UiPointerRouter::HitTest(ui.Roots(), pixels);
}

Vec2 UiInput::lastScreenPosition() {
    return Engine::HasCurrent() ? Engine::Current().ui().pointers().lastScreenPosition() : Vec2(0, 0);
}

int UiInput::captureCount() { return Engine::HasCurrent() ? Engine::Current().ui().pointers().captureCount() : 0; }

void UiInput::Reset() {
    if (Engine::HasCurrent()) Engine::Current().ui().pointers().Reset();
}

}  // namespace engine
