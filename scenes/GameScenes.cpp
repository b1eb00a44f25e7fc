#include "scenes/GameScenes.h"

#include "assets/GloveMaterials.h"
#include "assets/models/BikeModels.h"
#include "assets/models/WorldModels.h"
#include "assets/sounds/BikeEngineSounds.h"
#include "engine/core/Engine.h"
#include "scenes/SceneBuilders.h"

void RegisterGameScenes(engine::Engine& engine) {
    engine.RegisterScene("logoScene", BuildLogoScene);
    engine.RegisterScene("mainScene", BuildMainScene);
    engine.RegisterScene("loadingScene", BuildLoadingScene);
    engine.RegisterScene("menuScene", BuildMenuScene);
    for (const char* location : {"Highway", "Desert", "City", "Winter"})
        for (const char* light : {"Day", "Night"})
            engine.RegisterScene(std::string("game") + location + light, BuildRideScene);

    // What the scenes load by path: the bikes, their engine sounds and the gloves; the world's
    // traffic, skies, effects and markers.
    RegisterBikeTemplates(engine.resources());
    RegisterBikeSounds(engine.resources());
    RegisterGloveMaterials(engine.resources());
    world::RegisterWorldModels(engine.resources());
}
