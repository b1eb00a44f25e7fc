// Windows of the shapes a desktop player can drag the game's window to, and the checks the layout
// tests make in each: how far a widget stands from an edge of the canvas, and that nothing which
// has slid out of play shows on it.
#pragma once
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "widgets/MenuItemSlider.h"
#include "widgets/MenuItemTweener.h"

namespace testing_support {

struct WindowShape {
    const char* name;
    engine::Vec2 window;
};
// The design's own shape first: the other shapes are measured against it.
inline constexpr WindowShape kWindowShapes[] = {
    {"16:9", {1280, 720}}, {"4:3", {1024, 768}},  {"5:4", {1280, 1024}},
    {"9:16", {720, 1280}}, {"21:9", {1680, 720}}, {"32:9", {2560, 720}},
};

// Puts the window's size back as the test found it.
class WindowSizeBack {
  public:
    ~WindowSizeBack() { engine::UiRoot::SetScreenSize(size_); }

  private:
    engine::Vec2 size_ = engine::UiRoot::screenSize();
};

enum class CanvasEdge { Top, Bottom };

// How far the named widget stands inside the canvas's edge (from the edge to its far side), or
// NaN when it is not shown.
inline float DistanceFromEdge(const char* name, CanvasEdge edge) {
    engine::GameObject* object = engine::GameObject::Find(name);
    engine::Widget* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
    engine::UiRoot* root = widget ? widget->FindRoot() : nullptr;
    if (!root || !object->activeInHierarchy()) return std::numeric_limits<float>::quiet_NaN();
    root->Layout();
    const engine::Vec4 b = widget->CanvasBounds();
    const float half = root->canvasSize().y / 2;
    return edge == CanvasEdge::Top ? half - b.w : b.y + half;
}

// Every panel under the root that has slid out of play and waits there shows none of its widgets
// on the canvas (an invisible one that takes presses counts as shown); where names the screen.
inline void ExpectNothingSlidOutShows(engine::UiRoot& root, const std::string& where) {
    root.Layout();
    const engine::Vec2 half = root.canvasSize() / 2.0f;
    auto expectOff = [&](const engine::GameObject& panel) {
        std::vector<engine::Widget*> widgets;
        panel.GetComponentsInChildren(widgets);
        for (const engine::Widget* w : widgets) {
            if (w->size.x == 0 || w->size.y == 0) continue;
            if (w->finalAlpha() <= 0 && !w->catchesTouches) continue;
            const engine::Vec4 b = w->CanvasBounds();
            const bool shows = b.x < half.x && b.z > -half.x && b.y < half.y && b.w > -half.y;
            EXPECT_FALSE(shows) << where << ": " << w->gameObject().name << " of " << panel.name
                                << ", slid out, stands at x " << b.x << ".." << b.z << ", y " << b.y << ".."
                                << b.w << " on a canvas of " << 2 * half.x << " x " << 2 * half.y;
        }
    };
    std::vector<MenuItemSlider*> sliders;
    root.gameObject().GetComponentsInChildren(sliders);
    for (const MenuItemSlider* s : sliders)
        if (!s->isInside && s->state == MenuItemMoveState::Outside) expectOff(s->gameObject());
    std::vector<MenuItemTweener*> tweeners;
    root.gameObject().GetComponentsInChildren(tweeners);
    for (const MenuItemTweener* t : tweeners)
        if (t->transform().localPosition == t->outPosition) expectOff(t->gameObject());
}

}  // namespace testing_support
