// The pieces the menu scene's builders share: buttons bound to a handler, panels that slide, and
// the names of the menu's layers (each layer a UI panel of its own depth, so a modal panel and
// its dimmer cover everything below them).
#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "scenes/SceneKit.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemTweener.h"

class MenuManager;

namespace menukit {

// Panel depths of the menu's layers, bottom to top.
enum Layer : int {
    kScreens = 10,  // the four screens, top bars, Play and back
    kLocks = 20,    // offers and lock panels over the screens
    kDimmer1 = 100,
    kModal = 110,      // settings, store, game services, exit, density, career help
    kTutorials = 150,  // the menu tutorials' spotlight and bubbles
    kDimmer2 = 200,
    kSettingsSubPanels = 210,  // the settings' advanced and controls panels
    kCloud = 220,              // the cloud panel and its confirmation, over dimmer 2
    kSavedGamesList = 280,     // the saved-games service's list screen
    kDimmer3 = 290,            // under the message box (300)
    kCalibrationPanel = 292,
    kPleaseWait = 295,
};

// How far a full-screen cover reaches past the canvas's edges (left, bottom, right, top): 2400 x
// 1400 on the design's canvas, and as much past the edges of a wider or taller one.
inline constexpr engine::Vec4 kCoverReach{-624, -376, -624, -376};

inline const engine::Color kPanelColor{0.12f, 0.14f, 0.19f, 0.92f};
inline const engine::Color kAccent{0.95f, 0.55f, 0.15f, 1};
inline const engine::Color kBlue{0.22f, 0.46f, 0.86f, 1};
inline const engine::Color kGreen{0.32f, 0.62f, 0.1f, 1};
inline const engine::Color kGrey{0.35f, 0.37f, 0.42f, 1};

std::string Text(const char* key);
engine::GameObject* AddLayer(engine::GameObject& parent, const std::string& name, int depth);
engine::Label* AddText(engine::GameObject& parent, const std::string& name, const std::string& text,
                       int fontSize, engine::Vec2 position, engine::Color color = engine::Color::White());
// A button face (sprite) with an optional caption child named "<name>Label"; clicks call onClick.
// Room a caption leaves on each side of the face it is printed on.
inline constexpr float kCaptionMargin = 8;
engine::Button* AddButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 size, engine::Vec2 position, engine::Color color,
                          const std::string& caption, std::function<void()> onClick, int fontSize = 26);
// A panel that a MenuItemTweener slides in and out from the side; it starts outside and
// switched off unless asked otherwise.
MenuItemTweener* AddTweenerPanel(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                 ScreenOrientation from, bool startOutside = true);
// A panel that a MenuItemMover slides by command, starting outside.
MenuItemMover* AddMoverPanel(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                             ScreenOrientation from, float distance);
// A modal panel's card: a background that takes presses, with the title key's text at its top.
engine::GameObject& AddCardPanel(MenuItemTweener& panel, const std::string& name, engine::Vec2 size,
                                 const char* title);
// A card's round red close button.
void AddCloseButton(engine::GameObject& card, const std::string& name, engine::Vec2 at,
                    std::function<void()> onClick);
// A bar in the menu's grey and orange; with a thumb it is a slider the player drags, without
// one (thumbSize zero) a bar that only shows its value.
engine::Slider* AddSlider(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                          engine::Vec2 size, engine::Vec2 thumbSize);
// Lifts every widget below the object (not the object's own) by the amount, so a cover's
// contents draw and take presses above the cover.
void RaiseChildren(engine::GameObject& object, int by);
// The menu hub, found when a handler runs (the scene builds before the hub's Awake).
MenuManager& Hub();

}  // namespace menukit
