/*
 * Finds objects by name and turns canvas positions into screen points. The name search tries the
 * engine's own lookup first and walks the loaded scenes' trees only when that finds nothing.
 */
#include "app/WidgetLocator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace {
engine::GameObject* FindInTree(engine::GameObject& object, const std::string& name) {
    // An object about to be destroyed hides its whole subtree from the search, so no caller is
    // handed a dying object.
    if (object.isDestroyRequested()) return nullptr;
    if (object.name == name) return &object;
    for (const auto& child : object.children())
        if (engine::GameObject* found = FindInTree(*child, name)) return found;
    return nullptr;
}
}  // namespace

engine::Vec2 CanvasToScreen(engine::Vec2 p) {
    const auto& roots = engine::UiRoot::All();
    if (roots.empty()) return p;
    const engine::UiRoot& root = *roots.front();
    const engine::Vec2 size = root.canvasSize();
    // Moves the origin from the top-left corner to the centre and turns y upwards: on a 1152 x 648
    // canvas, (0, 0) becomes (-576, 324).
    return root.CanvasToScreen({p.x - size.x / 2, size.y / 2 - p.y});
}

std::optional<engine::Vec2> WidgetCenter(engine::GameObject& object) {
    auto* widget = object.GetComponent<engine::Widget>();
    engine::UiRoot* root = widget ? engine::UiRoot::Above(object) : nullptr;
    if (!widget || !root || !widget->isActiveAndEnabled()) return std::nullopt;
    // Layout runs first so that the bounds read next are current.
    root->Layout();
    const engine::Vec4 b = widget->CanvasBounds();  // minX, minY, maxX, maxY
    return root->CanvasToScreen({(b.x + b.z) / 2, (b.y + b.w) / 2});
}

engine::GameObject* FindObjectInactiveToo(const std::string& name) {
    if (engine::GameObject* active = engine::GameObject::Find(name)) return active;
    engine::GameObject* found = nullptr;
    engine::Engine::Current().ForEachLoadedScene([&](engine::Scene& scene) {
        if (!scene.isLoaded()) return;
        for (const auto& root : scene.roots())
            if (!found) found = FindInTree(*root, name);
    });
    return found;
}
