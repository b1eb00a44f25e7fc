// Pieces the ride HUD's layout is built from: sliding groups, localised captions, icon buttons,
// press-and-release pads, toggles and pop-up lists, each object named after the HUD field it
// fills so scripts can tap it by name.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "widgets/WidgetEnums.h"

namespace engine {
class Button;
class EventTrigger;
class PopupList;
class Toggle;
}  // namespace engine
class MenuItemMover;
class MenuItemTweener;
class InGameHUDManager;

namespace ridehud {

// HUD text colours.
inline const engine::Color kOrange{1, 0.702f, 0, 1};
inline const engine::Color kCaption{0.85f, 0.88f, 0.92f, 1};
inline const engine::Color kPanelColour{0.1f, 0.12f, 0.16f, 1};
inline const engine::Color kPad{1, 1, 1, 0.55f};

// Gives a label that stands over the ride itself (sky, road, scenery) a dark outline, so it reads
// against a white winter sky as well as at night; returns the label.
engine::Label* Outlined(engine::Label* label, float width = 2);

// A group that slides in and out towards a side of the screen, by distance units.
MenuItemMover* AddMover(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                        ScreenOrientation side, float distance, bool startOutside = true);
// A label showing the localised text of a key.
engine::Label* AddCaption(engine::GameObject& parent, const std::string& name, const std::string& key,
                          int fontSize, engine::Vec2 position,
                          engine::TextAlignment alignment = engine::TextAlignment::Center);
// A button on a round or sliced face with an icon (or a caption key) on it.
engine::Button* AddIconButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                              engine::Vec2 size, engine::Vec2 position);
engine::Button* AddTextButton(engine::GameObject& parent, const std::string& name,
                              const std::string& captionKey, engine::Vec2 size, engine::Vec2 position,
                              engine::Color face);
// A press-and-release pad showing a picture.
engine::EventTrigger* AddPad(engine::GameObject& parent, const std::string& name, const std::string& picture,
                             engine::Vec2 size, engine::Vec2 position, engine::Color colour = kPad);
// A check box with its caption 400 units to its left (the settings panel's caption column).
engine::Toggle* AddToggle(engine::GameObject& parent, const std::string& name, const std::string& captionKey,
                          engine::Vec2 position, engine::Label** caption = nullptr);
// A pop-up list of enumeration value names with the current choice's caption on it; its title
// stands in the same caption column as the check boxes'.
engine::PopupList* AddChoice(engine::GameObject& parent, const std::string& name,
                             const std::string& captionName, const std::string& titleKey,
                             engine::Vec2 position, engine::Label** caption);
// A panel that slides in from above and starts hidden.
MenuItemTweener* AddSlidingPanel(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                                 int depth);

}  // namespace ridehud

// The whole HUD under the ride's UI root: readouts, covers, pause panel, countdown, mission panel.
InGameHUDManager* BuildRideHud(engine::GameObject& ui);
// The on-screen controls and the in-ride settings panel, wired into the HUD.
void BuildRideControls(engine::GameObject& ui, InGameHUDManager& hud);
void BuildRideSettingsPanel(engine::GameObject& ui, InGameHUDManager& hud);
// The continue offer, the results panels, the reward panels and the skip offer, wired into the HUD.
void BuildRideResults(engine::GameObject& ui, InGameHUDManager& hud);
// The crash pictures, pop-up slots, lightning flash and tutorial bubbles, wired into the HUD.
void BuildRideOverlays(engine::GameObject& ui, InGameHUDManager& hud);
