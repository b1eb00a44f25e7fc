// The developer's ride entry (--ride MODE,ROAD,LOCATION,TIME): the game starts as always (logo,
// main scene with the saved profile, menu) and, once the menu has started, the ride is started
// the way the menu's Play starts one: the selection goes into GameStateManager and the ride
// scene loads through the loading scene. Nothing is saved by it.
#pragma once
#include <optional>
#include <string>

#include "core/Enums.h"

struct DevRide {
    GameMode mode = GameMode::Endless;
    DifficultyMode road = DifficultyMode::OneWay;
    Location location = Location::Highway;
    TimeOfDay time = TimeOfDay::Noon;

    // "Endless,TwoWay,Highway,Night" (value names as the game spells them); nothing and an
    // error naming the bad part and the accepted names otherwise.
    static std::optional<DevRide> Parse(const std::string& text, std::string& error);
    // The option's lines of the usage text, with every accepted name.
    static std::string Usage();
};

// Watches the frames of a run and starts the ride once, on the frame after the menu started.
class DevRideStarter {
  public:
    explicit DevRideStarter(DevRide ride) : ride_(ride) {}
    // Call from each frame's input step with the active scene's name.
    void OnFrame(const std::string& sceneName);
    bool started() const { return started_; }

  private:
    DevRide ride_;
    int framesInMenu_ = 0;
    bool started_ = false;
};
