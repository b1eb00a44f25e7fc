/*
 * Builds the menu's recurring widgets as child objects with components on them, and returns the
 * component or object so the caller can adjust it or store it in the hub. The larger helpers rest
 * on the smaller ones: a close button is an AddButton with an icon, and a button's caption is an
 * AddText. Positions are relative to the parent. Depths are plain numbers on each widget that do
 * not follow the parent's, which is why captions get their own and RaiseChildren exists. Panels
 * are only placed and set up here; sliding them is left to their tweener or mover.
 */
#include "scenes/MenuSceneKit.h"

#include <vector>

#include "core/LanguageHelper.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "menu/MenuManager.h"

namespace menukit {

// The lookup happens when a builder runs, and labels store the resulting string, not the key, so
// text already built has to be set again to show another language.
std::string Text(const char* key) { return LanguageHelper::GetTextFromKey(key); }

engine::GameObject* AddLayer(engine::GameObject& parent, const std::string& name, int depth) {
    auto* object = parent.AddChild(name);
    object->AddComponent<engine::Panel>()->depth = depth;
    return object;
}

engine::Label* AddText(engine::GameObject& parent, const std::string& name, const std::string& text,
                       int fontSize, engine::Vec2 position, engine::Color color) {
    auto* object = parent.AddChild(name);
    auto* label = object->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::Center;
    label->color = color;
    // A box 600 wide and one and a half font sizes high, so size 30 gives 45. Callers with less
    // room set their own size afterwards.
    label->size = {600, static_cast<float>(fontSize) * 1.5f};
    object->transform().localPosition = {position.x, position.y, 0};
    return label;
}

engine::Button* AddButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 size, engine::Vec2 position, engine::Color color,
                          const std::string& caption, std::function<void()> onClick, int fontSize) {
    auto* face = scenekit::AddSprite(parent, name, sprite, size, position, color);
    // Sprite and Button sit on the same object: the sprite takes the touch and the button reacts
    // to it. Callers rely on this when they fetch the Sprite from a button's object.
    face->catchesTouches = true;
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->SetDefaultColor(color);
    button->hoverColor = engine::Lerp(color, engine::Color::White(), 0.15f);
    // A fifth darker with the alpha kept: kGreen's 0.62 becomes 0.496.
    button->pressedColor = {color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, color.a};
    // An empty std::function would throw when called, so no listener is added for one.
    if (onClick) button->onClick.Add([onClick](engine::GameObject&) { onClick(); });
    if (!caption.empty()) {
        auto* label = AddText(face->gameObject(), name + "Label", caption, fontSize, {0, 0});
        label->size = {size.x, static_cast<float>(fontSize) * 1.5f};
        // Leaves kCaptionMargin on both sides, so a 220-wide face gives its caption 204. A
        // captioned face must therefore be wider than 16.
        label->shrinkToWidth = size.x - 2 * kCaptionMargin;
        label->depth = 1;
    }
    return button;
}

MenuItemTweener* AddTweenerPanel(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                 ScreenOrientation from, bool startOutside) {
    auto* object = parent.AddChild(name);
    object->transform().localPosition = {position.x, position.y, 0};
    auto* tweener = object->AddComponent<MenuItemTweener>();
    tweener->screenOrientation = from;
    // Both distances are set so that any side works. They exceed the 1152 x 648 design canvas: an
    // 820-wide card moved by 1200 begins at 790, past the edge at 576.
    tweener->moveRightVec = {1200, 0, 0};
    tweener->moveUpVec = {0, 800, 0};
    tweener->startOutside = startOutside;
    tweener->startDeactive = startOutside;
    return tweener;
}

MenuItemMover* AddMoverPanel(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                             ScreenOrientation from, float distance) {
    auto* object = parent.AddChild(name);
    object->transform().localPosition = {position.x, position.y, 0};
    auto* mover = object->AddComponent<MenuItemMover>();
    mover->screenOrientation = from;
    mover->moveRightVec = {distance, 0, 0};
    mover->moveUpVec = {0, distance, 0};
    mover->startOutside = true;
    // Must agree with startOutside, or the mover would take the panel to be in view while it
    // stands outside.
    mover->isInside = false;
    mover->moveSpeed = 8;
    return mover;
}

engine::GameObject& AddCardPanel(MenuItemTweener& panel, const std::string& name, engine::Vec2 size,
                                 const char* title) {
    auto* card = scenekit::AddSprite(panel.gameObject(), name + "Bg", "panel", size, {0, 0},
                                     {0.1f, 0.12f, 0.17f, 0.98f});
    // Stops presses on the card's empty areas from reaching what lies below it.
    card->catchesTouches = true;
    card->depth = -1;
    // The title's centre is 40 below the card's top edge: on a 420-high card that is 210 - 40 =
    // 170.
    AddText(card->gameObject(), name + "Title", Text(title), 32, {0, size.y * 0.5f - 40}, kAccent)->depth = 1;
    return card->gameObject();
}

void AddCloseButton(engine::GameObject& card, const std::string& name, engine::Vec2 at,
                    std::function<void()> onClick) {
    auto* close =
        AddButton(card, name, "button_round", {64, 64}, at, {0.86f, 0.24f, 0.2f, 1}, "", std::move(onClick));
    scenekit::AddSprite(close->gameObject(), name + "Icon", "close", {34, 34}, {0, 0})->depth = 2;
}

engine::Slider* AddSlider(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                          engine::Vec2 size, engine::Vec2 thumbSize) {
    auto* object = parent.AddChild(name);
    object->transform().localPosition = {position.x, position.y, 0};
    auto* slider = object->AddComponent<engine::Slider>();
    slider->size = size;
    slider->backgroundSprite = "bar_fill";
    slider->foregroundSprite = "bar_fill";
    slider->color = kGrey;
    slider->foregroundColor = kAccent;
    slider->depth = 1;
    // A width of zero leaves the thumb sprite unset and turns touches off, so the bar cannot be
    // dragged.
    if (thumbSize.x > 0) {
        slider->thumbSprite = "circle";
        slider->thumbSize = thumbSize;
    } else {
        slider->catchesTouches = false;
    }
    return slider;
}

void RaiseChildren(engine::GameObject& object, int by) {
    for (const auto& child : object.children()) {
        std::vector<engine::Widget*> widgets;
        child->GetComponentsInChildren(widgets, true);
        // Adding keeps the order among the contents, but a second call lifts them again, and
        // children added later are not lifted. Call it once, when the cover is filled.
        for (auto* w : widgets) w->depth += by;
    }
}

// Instance is dereferenced unchecked, so builders must use the hub they are passed and leave this
// to handlers.
MenuManager& Hub() { return *MenuManager::Instance(); }

}  // namespace menukit
