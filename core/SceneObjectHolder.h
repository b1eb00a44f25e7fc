// Shared objects of a scene that the ride's bike, weather and HUD look up.
#pragma once
#include "core/SceneSingleton.h"

class SceneObjectHolder : public SceneSingleton<SceneObjectHolder> {
  public:
    engine::Handle<engine::GameObject> skyCamera;
    engine::Handle<engine::GameObject> skyObject;
    engine::Handle<engine::GameObject> directionalLight;
    engine::Handle<engine::GameObject> lensFlare;
    engine::Handle<engine::GameObject> menuSparkle;
};
