// The right-hand info area of the menu's selection screens: the selected bike's picture and
// name, and one sliding tag per choice (four game modes, two road kinds, four locations, three
// times of day) that mirrors the ride selection for the screen shown.
#pragma once
#include <array>
#include <string>

#include "core/SceneSingleton.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class MenuItemMover;

class MenuRightInfoPanelManager : public SceneSingleton<MenuRightInfoPanelManager> {
  public:
    engine::Handle<engine::Sprite> imgInfoBikeThumbnail;
    engine::Handle<engine::Label> lblInfoBikeName;
    std::array<engine::Handle<MenuItemMover>, 4> gameModeMovers;    // Career, Endless, TimeTrial, Relax
    std::array<engine::Handle<MenuItemMover>, 2> difficultyMovers;  // OneWay, TwoWay
    std::array<engine::Handle<MenuItemMover>, 4> locationMovers;    // Highway, Desert, City, Winter
    std::array<engine::Handle<MenuItemMover>, 3> timeOfDayMovers;   // Noon, Evening, Night

    void Start() override;
    void FixedUpdate() override;
    void SetBikeImage(const std::string& spriteName);
    void SetBikeName(const std::string& name);
};
