// Small null-safe steps the menu code takes on its scene references: a reference the scene did
// not wire is skipped, so a screen built without one of its parts still runs.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "widgets/MenuItemAlpha.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemTweener.h"

namespace menu_widgets {

inline void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (label) label->text = text;
}
inline void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
inline bool IsActive(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeSelf();
}
// A mover follows its command every frame.
inline void Command(const engine::Handle<MenuItemMover>& mover, bool inside) {
    if (mover) mover->isInside = inside;
}
// In: activates it first; closes the input gate when asked. Out: slides away and stays active.
inline void MoveIn(const engine::Handle<MenuItemTweener>& panel, float delay, bool blockButtons) {
    if (panel) panel->MoveIn(delay, true, blockButtons);
}
inline void MoveOut(const engine::Handle<MenuItemTweener>& panel) {
    if (panel) panel->MoveOut(0, false);
}

}  // namespace menu_widgets
