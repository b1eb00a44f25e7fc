/*
 * Creates the basic objects that scene code builds on. Each helper makes a new object, adds one
 * component, fills in its fields and returns the object or the component so the caller can adjust
 * it further. AddEdgeHolder also depends on what is above it, since it needs a UiRoot over the
 * parent to work out its anchor.
 */
#include "scenes/SceneKit.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace scenekit {

engine::GameObject* AddCamera(engine::Scene& scene, engine::Color background) {
    auto* object = scene.CreateObject("Main Camera");
    object->AddComponent<engine::Camera>()->backgroundColor = background;
    return object;
}

engine::GameObject* AddUiRoot(engine::Scene& scene) {
    auto* root = scene.CreateObject("UI Root");
    root->AddComponent<engine::UiRoot>();
    return root;
}

engine::Label* AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                        int fontSize, engine::Vec2 position, engine::TextAlignment alignment) {
    auto* object = parent.AddChild(name);
    auto* label = object->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    // The box grows with the font: size 40 gives 900 by 60.
    label->size = {900, static_cast<float>(fontSize) * 1.5f};
    // With the pivot at the middle of the left edge, position marks where the text begins; other
    // alignments keep the label's default pivot.
    if (alignment == engine::TextAlignment::Left) label->pivot = {0, 0.5f};
    object->transform().localPosition = {position.x, position.y, 0};
    return label;
}

engine::Sprite* AddSprite(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 size, engine::Vec2 position, engine::Color color) {
    auto* object = parent.AddChild(name);
    auto* s = object->AddComponent<engine::Sprite>();
    s->spriteName = sprite;
    s->size = size;
    s->color = color;
    object->transform().localPosition = {position.x, position.y, 0};
    return s;
}

engine::GameObject* AddEdgeHolder(engine::GameObject& parent, const std::string& name, Edge edge) {
    auto* object = parent.AddChild(name);
    auto* holder = object->AddComponent<engine::Widget>();
    holder->size = {0, 0};
    const engine::UiRoot* root = engine::UiRoot::Above(parent);
    // Without a UI root there is no canvas to measure against, so the holder is returned
    // unanchored.
    if (!root) return object;
    // On the design's height the edge stands half that height from the parent's origin, where
    // the holder then stands too.
    const engine::Vec2 origin = root->CanvasTransformOf(parent).Apply({0, 0});
    const float half = root->designSize.y * 0.5f;
    // Take a design height of 648 and a parent at y = 100, so half is 324. Top stands 224 below
    // the edge at 324 and Bottom 424 above the edge at -324, and both come to y = 100, the
    // parent's own place.
    if (edge == Edge::Top)
        holder->AnchorTo({0.5f, 1}, {origin.x, origin.y - half});
    else
        holder->AnchorTo({0.5f, 0}, {origin.x, origin.y + half});
    return object;
}

}  // namespace scenekit
