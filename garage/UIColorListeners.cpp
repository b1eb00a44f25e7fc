/*
 * Each listener fetches the picker afresh when it runs and copies its value across, doing nothing
 * if the picker or its target is absent.
 */
#include "garage/UIColorListeners.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Widget.h"
#include "garage/MyColorPicker.h"

void UIColorRenderer::OnColorChange() {
    const MyColorPicker* picker = MyColorPicker::Instance();
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!picker || !renderer) return;
    // The alpha is copied along with the rest of the colour.
    if (engine::Material* m = renderer->material()) m->SetMainColor(picker->Value());
}

void UIColorWidget::OnColorChange() {
    const MyColorPicker* picker = MyColorPicker::Instance();
    if (picker && widget) widget->color = picker->Value();
}
