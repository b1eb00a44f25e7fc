/*
 * Applies colour and visibility to the stand's own lists of materials and objects, skipping empty
 * entries, so a list with nothing in it simply has no effect.
 */
#include "garage/MenuMotorPainter.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"

void MenuMotorPainter::SetColor(engine::Color c) {
    for (const auto& m : materialsToBeColored)
        if (m) m->SetMainColor(c);
}

engine::Color MenuMotorPainter::GetColor() const {
    return materialsToBeColored.empty() || !materialsToBeColored.front()
               ? engine::Color::White()
               : materialsToBeColored.front()->MainColor();
}

// Quality is read at the moment of the call, so a later change shows only when this runs again.
void MenuMotorPainter::AdjustGraphics() {
    SetActive(toBeDeactivatedOnLowGfx, Globals.graphicsQuality != GraphicsQuality::Low);
}

// Returns the member list itself, so changes made through the reference stay on the painter.
std::vector<engine::Handle<engine::GameObject>>& MenuMotorPainter::DecalObjects(int slot) {
    switch (slot) {
        case 2:
            return decal2Objects;
        case 3:
            return decal3Objects;
        case 4:
            return decal4Objects;
        default:
            return decal1Objects;
    }
}

void MenuMotorPainter::SetActive(std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
    for (auto& handle : objects)
        if (engine::GameObject* o = handle.Get()) o->SetActive(active);
}
