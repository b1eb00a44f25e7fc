#include "core/AudioManager.h"
#include "core/MainManager.h"
#include "engine/core/GameObject.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SoundSources.h"

void BuildMainScene(engine::Scene& scene) {
    // The sound manager wakes before the main manager (its execution order is lower), so its
    // sources are registered when the start-up load applies the saved volumes to them.
    auto* audio = scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
    SetUpSoundSources(*audio);
    scene.CreateObject("MainManager")->AddComponent<MainManager>();
}
