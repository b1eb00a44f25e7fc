/*
 * Reads and writes alpha by the same order of preference, panel before widget, so a value written
 * is read back from the same place; a widget beside a panel is left untouched.
 */
#include "engine/ui/UiAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine {

float UiAlpha::Get(const GameObject& object) {
    if (const Panel* p = object.GetComponent<Panel>()) return p->alpha;
    if (const Widget* w = object.GetComponent<Widget>()) return w->alpha();
    return 1;
}

void UiAlpha::Set(GameObject& object, float alpha) {
    if (Panel* p = object.GetComponent<Panel>()) {
        p->alpha = alpha;
    } else if (Widget* w = object.GetComponent<Widget>()) {
        w->SetAlpha(alpha);
    }
}

}  // namespace engine
