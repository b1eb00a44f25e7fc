/*
 * Forwards each call to the UI of whichever engine is current at that moment, keeping nothing
 * between calls, so a change of engine needs no update here.
 */
#include "engine/ui/UiInput.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Widget* UiInput::HitTestScreen(Vec2 pixels) {
    if (!Engine::HasCurrent()) return nullptr;
    UiSystem& ui = Engine::Current().ui();
    // Looks at what lies under the point now; a finger held on another widget makes no difference
    // to the answer.
    return UiPointerRouter::HitTest(ui.Roots(), pixels);
}

Vec2 UiInput::lastScreenPosition() {
    return Engine::HasCurrent() ? Engine::Current().ui().pointers().lastScreenPosition() : Vec2(0, 0);
}

int UiInput::captureCount() {
    return Engine::HasCurrent() ? Engine::Current().ui().pointers().captureCount() : 0;
}

int UiInput::SubscribeDrags(DragReports::Handler handler) {
    return Engine::HasCurrent() ? Engine::Current().ui().drags().Subscribe(std::move(handler)) : 0;
}

void UiInput::UnsubscribeDrags(int id) {
    if (Engine::HasCurrent()) Engine::Current().ui().drags().Unsubscribe(id);
}

void UiInput::Reset() {
    if (Engine::HasCurrent()) Engine::Current().ui().pointers().Reset();
}

}  // namespace engine
