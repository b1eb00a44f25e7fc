// Placeholder body until the weather presets arrive: the ride keeps the default preset.
#include "ride/weather/WeatherManager.h"

void WeatherManager::SetRandomWeather() {}
