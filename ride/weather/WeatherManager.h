// The ride's weather: one preset drawn at ride start for the time of day, with the sky, fog,
// ambient light, sun side, lens flare and rain or snow it brings. The ride manager draws it when
// the ride scene starts, before the bike and the traffic start; the traffic reads the sun side.
#pragma once
#include <string>

#include "core/GameEnum.h"
#include "core/SceneSingleton.h"

GAME_ENUM(SunOrientation, Left = 0, Middle = 1, Right = 2);

// One weather preset.
struct Weather {
    std::string weatherName;
    SunOrientation sunOrientation = SunOrientation::Middle;  // the side the sun shines from
};

class WeatherManager : public SceneSingleton<WeatherManager> {
public:
    // Starts after the ride manager (which draws the weather) and before the bike.
    static constexpr int kExecutionOrder = -90;
    WeatherManager() { SetExecutionOrder(kExecutionOrder); }

    Weather activeWeather;

    // Draws and applies the preset of this ride.
    void SetRandomWeather();
    const Weather& GetActiveWeather() const { return activeWeather; }
};
