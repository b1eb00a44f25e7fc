/*
 * Assembles the message box as a tree of game objects: a root that holds the mover and the
 * manager, and under it the panel with the card, badge, texts and buttons. The helpers add a
 * child, place it relative to its parent and return its component, so that BuildMessageBox can go
 * on setting it up. The pieces the manager and the mover work on are handed to them as pointers
 * while the root is still inactive, and switching the root on is the last step.
 */
#include "widgets/MessageBoxLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "widgets/MenuItemMoverOptimized.h"
#include "widgets/MenuMessageManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 kCardSize{640, 360};
constexpr float kBadgeY = kCardSize.y / 2;  // the picture sits on the card's top edge
constexpr Color kCard{0.96f, 0.97f, 0.99f, 1};
constexpr Color kInk{0.12f, 0.13f, 0.16f, 1};
constexpr Color kMutedInk{0.42f, 0.44f, 0.5f, 1};
constexpr Color kOkGreen{0.3f, 0.68f, 0.22f, 1};
constexpr Color kCloseRed{0.86f, 0.24f, 0.2f, 1};
// Far enough above the centre to clear the top of any canvas shape the game runs on.
constexpr float kSlideDistance = 760;

engine::Sprite* AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 size,
                          Vec2 position, Color color, int depth) {
    GameObject* object = parent.AddChild(name);
    object->transform().localPosition = {position.x, position.y, 0};
    auto* s = object->AddComponent<engine::Sprite>();
    s->spriteName = sprite;
    s->size = size;
    s->color = color;
    s->depth = depth;
    return s;
}

engine::Label* AddLabel(GameObject& parent, const std::string& name, int fontSize, Vec2 position, Color color,
                        int depth) {
    GameObject* object = parent.AddChild(name);
    object->transform().localPosition = {position.x, position.y, 0};
    auto* label = object->AddComponent<engine::Label>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::Center;
    label->color = color;
    label->depth = depth;
    return label;
}

// Scales the three colour channels but keeps alpha, so a darkened button stays as opaque as
// before.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A button whose states darken or lighten its own colour.
void MakeButton(engine::Sprite& face) {
    // The states are derived from the face's colour at this moment, so that colour must be set
    // before the call. For the OK button, green 0.68 becomes 0.68 * 0.8 = 0.544 when pressed.
    face.catchesTouches = true;
    auto* button = face.gameObject().AddComponent<engine::Button>();
    button->SetDefaultColor(face.color);
    button->hoverColor = engine::Lerp(face.color, Color::White(), 0.15f);
    button->pressedColor = Shade(face.color, 0.8f);
}

}  // namespace

MenuMessageManager* BuildMessageBox(GameObject& uiParent, bool isMenu) {
    GameObject* root = uiParent.AddChild("MessageBox");
    // Built switched off, so that in a running scene the manager wakes with its fields set.
    root->SetActive(false);
    GameObject* panel = root->AddChild("PanelMessageBox");
    panel->AddComponent<engine::Panel>()->depth = kMessageBoxDepth;

    // The card takes presses so that nothing beneath the box gets them.
    auto* card = AddSprite(*panel, "Card", "panel", kCardSize, {0, 0}, kCard, 0);
    card->type = engine::SpriteType::Sliced;
    card->catchesTouches = true;

    auto* badge = AddSprite(*panel, "PromotionBg", "circle", {168, 168}, {0, kBadgeY}, Color::White(), 2);
    // Reaches (188 - 168) / 2 = 10 units beyond the badge all round and lies one depth below it,
    // so it shows as a ring in the card's colour.
    AddSprite(badge->gameObject(), "Rim", "circle", {188, 188}, {0, 0}, kCard, 1);
    auto* picture = AddSprite(*panel, "Promotion", "", {132, 132}, {0, kBadgeY}, Color::White(), 3);

    auto* message = AddLabel(*panel, "Message", 32, {0, 34}, kInk, 4);
    // Leaves 50 units free on either side of the centred text: 640 - 100 = 540.
    message->maxWidth = kCardSize.x - 100;
    auto* passive = AddLabel(*panel, "PassiveMessage", 22, {0, -44}, kMutedInk, 4);
    passive->maxWidth = kCardSize.x - 100;

    auto* ok = AddSprite(*panel, "ButtonOK", "button", {250, 78}, {0, -112}, kOkGreen, 5);
    ok->type = engine::SpriteType::Sliced;
    MakeButton(*ok);
    // A child of the button, so its position counts from the button's centre and it follows the
    // button.
    auto* caption = AddLabel(ok->gameObject(), "Caption", 32, {0, 2}, Color::White(), 6);

    // The centre lies 14 units inside the card's corner, at (306, 166), so the button, 39 units
    // from centre to edge, sticks out 25 units past the card's top and right edges.
    auto* close = AddSprite(*panel, "ButtonClose", "button_round", {78, 78},
                            {kCardSize.x / 2 - 14, kCardSize.y / 2 - 14}, kCloseRed, 5);
    MakeButton(*close);
    AddSprite(close->gameObject(), "Icon", "close", {40, 40}, {0, 2}, Color::White(), 6);

    auto* mover = root->AddComponent<MenuItemMoverOptimized>();
    // The mover sits on the root but slides the panel, so the object that carries the mover and
    // the manager stays in place.
    mover->targetObj = panel;
    mover->screenOrientation = ScreenOrientation::Top;
    mover->hasCustomMovement = true;
    mover->customMoveVertical = kSlideDistance;
    mover->startOutside = true;

    auto* box = root->AddComponent<MenuMessageManager>();
    box->isMenu = isMenu;
    box->panelMessageBoxMover = mover;
    box->lblMessage = message;
    box->lblMessageOK = caption;
    box->lblPassiveMessage = passive;
    box->btnMessageOK = &ok->gameObject();
    box->btnMessageClose = &close->gameObject();
    box->imgPromotionBg = badge;
    box->imgPromotion = picture;
    root->SetActive(true);
    return box;
}
