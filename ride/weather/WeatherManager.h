// The ride's weather: one preset drawn at ride start for the time of day, with the sky, fog,
// ambient light, sun side, lens flare and rain or snow it brings. The ride manager draws it when
// the ride scene starts, before the bike and the traffic start; the traffic reads the sun side.
#pragma once
#include <vector>

#include "core/SceneSingleton.h"
#include "ride/weather/Weather.h"

class WeatherManager : public SceneSingleton<WeatherManager> {
public:
    // Starts after the ride manager (which draws the weather) and before the bike.
    static constexpr int kExecutionOrder = -90;
    WeatherManager() { SetExecutionOrder(kExecutionOrder); }

    // The presets of each time of day (set by the scene).
    std::vector<Weather> weatherList, eveningWeatherList, nightWeatherList;
    Weather activeWeather;

    // Draws and applies the preset of this ride.
    void SetRandomWeather();
    const Weather& GetActiveWeather() const { return activeWeather; }
};
