/*
 * Passes fixed quality values to the engine; showWeatherEffects is only cleared here, so other
 * quality settings leave it as it was.
 */
#include "core/Globals.h"

#include "engine/core/Application.h"

void GlobalsHolder::AdjustGraphicsQuality() {
    engine::QualitySettings::SetQualityLevel(1);
    engine::Application::targetFrameRate = 60;
    if (graphicsQuality == GraphicsQuality::Medium || graphicsQuality == GraphicsQuality::Low) {
        showWeatherEffects = false;
    }
}

void GlobalsHolder::ApplyImmersiveMode() {}
