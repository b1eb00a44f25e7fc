/*
 * Builds the small composite widgets of the ride HUD: each helper adds objects under a given
 * parent, dresses them and returns the component the caller wires into the HUD. Fixed texts go
 * through AddCaption, which ties the label to a localisation key; callers then recolour or resize
 * the label they get back. Buttons, pads, toggles and lists sit on the same object as their
 * touch-catching sprite, so the picture and the touch target move together. Nothing is remembered
 * between calls.
 */
#include "scenes/RideHudKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Toggle.h"
#include "scenes/SceneKit.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemTweener.h"

namespace ridehud {

using engine::GameObject;
using engine::Vec2;

// Both move vectors get the distance whatever the side, which leaves the direction to the mover's
// screenOrientation. isInside is kept as the opposite of startOutside; change one without the
// other and the mover begins with a state that contradicts its starting place.
MenuItemMover* AddMover(GameObject& parent, const std::string& name, Vec2 position, ScreenOrientation side,
                        float distance, bool startOutside) {
    GameObject* object = parent.AddChild(name);
    object->transform().localPosition = {position.x, position.y, 0};
    auto* mover = object->AddComponent<MenuItemMover>();
    mover->screenOrientation = side;
    mover->moveUpVec = {0, distance, 0};
    mover->moveRightVec = {distance, 0, 0};
    mover->startOutside = startOutside;
    mover->isInside = !startOutside;
    return mover;
}

engine::Label* Outlined(engine::Label* label, float width) {
    label->effect = engine::LabelEffect::Outline;
    label->effectColor = {0.05f, 0.04f, 0.03f, 0.85f};
    label->effectDistance = {width, width};
    return label;
}

engine::Label* AddCaption(GameObject& parent, const std::string& name, const std::string& key, int fontSize,
                          Vec2 position, engine::TextAlignment alignment) {
    engine::Label* label = scenekit::AddLabel(parent, name, "", fontSize, position, alignment);
    // The label is created blank because its text comes from the key held by the LocalizedLabel,
    // not from a string passed here.
    label->gameObject().AddComponent<engine::LocalizedLabel>(key);
    label->color = kCaption;
    return label;
}

engine::Button* AddIconButton(GameObject& parent, const std::string& name, const std::string& icon, Vec2 size,
                              Vec2 position) {
    engine::Sprite* face =
        scenekit::AddSprite(parent, name, "button_round", size, position, {0.16f, 0.18f, 0.22f, 0.85f});
    face->catchesTouches = true;
    // The icon is a child of the face, so it follows the button, and takes 0.55 of its size: a 64
    // by 64 button carries an icon of 35.2 by 35.2.
    scenekit::AddSprite(face->gameObject(), name + "Icon", icon, size * 0.55f, {0, 0});
    return face->gameObject().AddComponent<engine::Button>();
}

engine::Button* AddTextButton(GameObject& parent, const std::string& name, const std::string& captionKey,
                              Vec2 size, Vec2 position, engine::Color colour) {
    engine::Sprite* face = scenekit::AddSprite(parent, name, "button", size, position, colour);
    face->type = engine::SpriteType::Sliced;
    face->catchesTouches = true;
    engine::Label* caption = AddCaption(face->gameObject(), name + "Caption", captionKey, 26, {0, 2});
    caption->color = engine::Color::White();
    // Leaves 8 units free at each end of the face: on a button 300 wide, a long translation is
    // shrunk to fit 284.
    caption->shrinkToWidth = size.x - 16;
    return face->gameObject().AddComponent<engine::Button>();
}

engine::EventTrigger* AddPad(GameObject& parent, const std::string& name, const std::string& picture,
                             Vec2 size, Vec2 position, engine::Color colour) {
    engine::Sprite* pad = scenekit::AddSprite(parent, name, picture, size, position, colour);
    pad->catchesTouches = true;
    return pad->gameObject().AddComponent<engine::EventTrigger>();
}

engine::Toggle* AddToggle(GameObject& parent, const std::string& name, const std::string& captionKey,
                          Vec2 position, engine::Label** caption) {
    // The first two characters of the name give way to "lbl", so "cbMusic" gets a caption named
    // "lblMusic". The name must have at least two characters, because substr throws when it starts
    // past the end.
    engine::Label* label = AddCaption(parent, "lbl" + name.substr(2), captionKey, 26,
                                      {position.x - 400, position.y}, engine::TextAlignment::Left);
    label->color = engine::Color::White();
    label->size = {230, 40};
    if (caption) *caption = label;
    engine::Sprite* box = scenekit::AddSprite(parent, name, "checkbox", {52, 52}, position);
    box->catchesTouches = true;
    engine::Sprite* mark = scenekit::AddSprite(box->gameObject(), name + "Mark", "checkmark", {44, 44},
                                               {0, 0}, {0.3f, 0.85f, 0.2f, 1});
    auto* toggle = box->gameObject().AddComponent<engine::Toggle>();
    toggle->checkmark = mark;
    return toggle;
}

engine::PopupList* AddChoice(GameObject& parent, const std::string& name, const std::string& captionName,
                             const std::string& titleKey, Vec2 position, engine::Label** caption) {
    // The position is neither the title's nor the button's: the title stands 330 to its left and
    // the button 70 to its right, 400 apart as in AddToggle. To line up with a toggle at x 150 a
    // caller passes 80, giving a button at 150 and a title at -250.
    engine::Label* title = AddCaption(parent, name + "Title", titleKey, 26, {position.x - 330, position.y},
                                      engine::TextAlignment::Left);
    title->color = engine::Color::White();
    title->size = {230, 40};
    engine::Sprite* face = scenekit::AddSprite(parent, name, "button", {190, 48},
                                               {position.x + 70, position.y}, {0.22f, 0.47f, 0.86f, 1});
    face->type = engine::SpriteType::Sliced;
    face->catchesTouches = true;
    engine::Label* current = scenekit::AddLabel(face->gameObject(), captionName, "", 24, {0, 1});
    current->size = {180, 36};
    current->shrinkToWidth = 190 - 16;
    if (caption) *caption = current;
    // The list is returned without items; the caller fills them in.
    return face->gameObject().AddComponent<engine::PopupList>();
}

MenuItemTweener* AddSlidingPanel(GameObject& parent, const std::string& name, Vec2 size, int depth) {
    GameObject* object = parent.AddChild(name);
    object->AddComponent<engine::Panel>()->depth = depth;
    engine::Sprite* back = scenekit::AddSprite(*object, name + "Back", "panel", size, {0, 0}, kPanelColour);
    back->type = engine::SpriteType::Sliced;
    back->catchesTouches = true;  // presses on the panel stay on it
    auto* tweener = object->AddComponent<MenuItemTweener>();
    tweener->screenOrientation = ScreenOrientation::Top;
    // The shift has to clear the panel's own height as well as the screen: a panel 560 high moved
    // up by 700 has its lower edge 420 above its resting centre.
    tweener->moveUpVec = {0, 700, 0};
    tweener->startOutside = true;
    tweener->startDeactive = true;
    return tweener;
}

}  // namespace ridehud
