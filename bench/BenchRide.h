// A whole game ridden by nobody, for the ride benchmarks: a headless game session (its sound
// mixed on OpenAL's loopback device with no sound card) starts as a player's does, goes through
// the menu into a seeded two-way Endless ride at night, and rides on with the throttle held by
// the game's automatic throttle. The bike's collider is off so it rides through the traffic
// without a crash, the traffic is kept at the most the road carries, and the first seconds of
// the ride (countdown, the road filling) are ridden before anyone measures.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/DevRide.h"
#include "app/GameSession.h"
#include "core/ControllerStates.h"
#include "core/GameEnum.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "ride/GameManager.h"
#include "ride/bike/MotorMover.h"
#include "ride/traffic/TrafficManager.h"
#include "tests/support/SeenRideTutorials.h"

namespace benchride {

enum class Precipitation { Any, Rain, Snow };

struct RideSetup {
    const char* name;
    Location location;
    uint64_t seed;  // chosen so the weather drawn brings what `expect` asks for
    Precipitation expect = Precipitation::Any;
};

// Seed 1 brings the stormy night: rain on the Highway and in the City, snow in Winter. The
// Desert's nights are clear; it rides seed 4.
inline constexpr RideSetup kRides[] = {
    {"Highway", Location::Highway, 1, Precipitation::Rain},
    {"Desert", Location::Desert, 4},
    {"City", Location::City, 1, Precipitation::Rain},
    {"Winter", Location::Winter, 1, Precipitation::Snow},
};

inline GameSessionOptions SessionOptions(const RideSetup& setup, TimeOfDay timeOfDay = TimeOfDay::Night) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    GameSessionOptions options;
    options.seed = setup.seed;
    options.ride = DevRide{GameMode::Endless, DifficultyMode::TwoWay, setup.location, timeOfDay};
    return options;
}

// Empty while the ride goes on; else why it does not.
inline std::string StillRiding(GameSession& game) {
    if (!engine::FindObjectOfType<MotorMover>()) return "the ride has ended (scene " + game.sceneName() + ")";
    if (GameStateManager.gameState != GameState::Running)
        return "the ride is not running (state " + std::string(EnumName(GameStateManager.gameState)) + ")";
    return {};
}

// Rides the session from its first frame into the ride and through the warm-up. Empty when the
// ride is running as asked; else what went wrong, for the benchmark's error.
inline std::string EnterRide(GameSession& game, const RideSetup& setup, double warmUpSeconds = 30) {
    // The menu loads the saved profile; the rider's choices go in once it is up: the graphics a
    // large screen gets (rain and snow fall only on High), the automatic throttle, and every ride
    // tutorial already seen.
    game.beforeInput = [&game] {
        if (game.sceneName() != "menuScene") return;
        Globals.graphicsQuality = GraphicsQuality::High;
        Globals.showWeatherEffects = true;
        ControllerStates.throttleType = ThrottleType::Auto;
        testing_support::MarkRideTutorialsSeen();
    };
    game.engine().Frame();
    MotorMover* bike = nullptr;
    for (int frame = 0; frame < 60 * 60 && !(bike && TrafficManager::Instance()); ++frame) {
        game.StepFrame();
        bike = engine::FindObjectOfType<MotorMover>();
    }
    game.beforeInput = nullptr;
    if (!bike || !TrafficManager::Instance())
        return "no ride after a minute (scene " + game.sceneName() + ")";
    game.StepFrame();  // the ride's components start
    if (auto* collider = bike->gameObject().GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
    TrafficManager* traffic = TrafficManager::Instance();
    traffic->minNumberOfTrafficVehicles = traffic->maxNumberOfTrafficVehicles;
    traffic->targetTrafficVehicleCount = traffic->maxNumberOfTrafficVehicles;

    if (setup.expect == Precipitation::Rain && !GameStateManager.isRaining)
        return "seed " + std::to_string(setup.seed) + " brings no rain here any more: choose another";
    if (setup.expect == Precipitation::Snow && !GameStateManager.isSnowing)
        return "seed " + std::to_string(setup.seed) + " brings no snow here any more: choose another";
    const int warmUpFrames = static_cast<int>(warmUpSeconds * 60);
    for (int frame = 0; frame < warmUpFrames; ++frame) game.StepFrame();
    if (!GameStateManager.trafficWarmedUp) return "the traffic has not warmed up";
    return StillRiding(game);
}

}  // namespace benchride
