#include "scenes/GameScenes.h"

#include "assets/models/WorldModels.h"
#include "engine/core/Engine.h"
#include "scenes/SceneBuilders.h"

void RegisterGameScenes(engine::Engine& engine) {
    world::RegisterWorldModels(engine.resources());
    engine.RegisterScene("logoScene", BuildLogoScene);
    engine.RegisterScene("mainScene", BuildMainScene);
    engine.RegisterScene("loadingScene", BuildLoadingScene);
    engine.RegisterScene("menuScene", BuildMenuScene);
    for (const char* location : {"Highway", "Desert", "City", "Winter"})
        for (const char* light : {"Day", "Night"})
            engine.RegisterScene(std::string("game") + location + light, BuildRideScene);
}
