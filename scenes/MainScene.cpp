#include "core/AudioManager.h"
#include "core/MainManager.h"
#include "engine/core/GameObject.h"
#include "scenes/SceneBuilders.h"

void BuildMainScene(engine::Scene& scene) {
    // The sound manager registers its sources before the main manager's start-up load applies
    // the saved volumes to them: it is made first and runs earlier.
    scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
    scene.CreateObject("MainManager")->AddComponent<MainManager>();
}
