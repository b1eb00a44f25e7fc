/*
 * Assembles the ride scene in one pass: camera and UI first, then the helper objects, the rules,
 * the world, the weather and finally the bike. Later steps search the scene for what earlier ones
 * made, so the order of the calls matters.
 */
#include "core/SceneObjectHolder.h"
#include "core/TakeScreenshot.h"
#include "engine/core/GameObject.h"
#include "hud/InGameHUDManager.h"
#include "ride/WorldShift.h"
#include "ride/bike/DebugStreamer.h"
#include "scenes/RideHudKit.h"
#include "scenes/RideSceneBike.h"
#include "scenes/RideSceneRules.h"
#include "scenes/RideSceneWeather.h"
#include "scenes/RideSceneWorld.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundSources.h"

void BuildRideScene(engine::Scene& scene) {
    LetMenuMusicGo();
    HoldRainSounds();
    scenekit::AddCamera(scene, {0.45f, 0.6f, 0.8f, 1});
    engine::GameObject* ui = scenekit::AddUiRoot(scene);
    InGameHUDManager* hud = BuildRideHud(*ui);
    scene.CreateObject("Screenshot")->AddComponent<TakeScreenshot>();
    scene.CreateObject("DebugStreamer")->AddComponent<DebugStreamer>();
    scene.CreateObject("WorldShifter")->AddComponent<WorldShifter>();
    AddRideRules(scene);
    AddRideWorld(scene);
    if (hud && hud->sparkleCam)
        FindOrAddInScene<SceneObjectHolder>(scene, "SceneObjectHolder")->menuSparkle =
            hud->sparkleCam->FindInChildren("menuSparkle");
    AddRideWeather(scene);
    // The bike's builder takes over the camera added above and sets up lanes only if the scene's
    // traffic segment still has none.
    AddRideBike(scene);
}
