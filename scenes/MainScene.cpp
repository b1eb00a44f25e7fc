#include <cstdio>
#include <cstdlib>

#include "assets/ui/GaragePictures.h"
#include "core/AudioManager.h"
#include "core/BikeTable.h"
#include "core/MainManager.h"
#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "engine/core/GameObject.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SoundSources.h"

namespace {

// The game cannot run without its roster: a faulty table stops the start with the fault's place.
BikeTable ReadRosterOrExit() {
    BikeTable table = ReadBikeTable(BikeTablePath());
    if (!table.ok()) {
        std::fprintf(stderr, "lanesplit: bad bike roster: %s\n", table.error.c_str());
        std::exit(EXIT_FAILURE);
    }
    return table;
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    const BikeTable roster = ReadRosterOrExit();
    // The sound manager wakes before the main manager (its execution order is lower), so its
    // sources are registered when the start-up load applies the saved volumes to them.
    auto* audio = scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
    SetUpSoundSources(*audio);
    // The roster and the mission table sit under the main manager's object, which keeps itself
    // alive across scene loads, so the menu and the ride read the same ones.
    engine::GameObject* mainObject = scene.CreateObject("MainManager");
    mainObject->AddComponent<MainManager>();

    engine::GameObject* rosterObject = mainObject->AddChild("MotorManager");
    auto* motorManager = rosterObject->AddComponent<MotorManager>();
    for (const BikeTableRow& row : roster.rows) {
        auto* bike = rosterObject->AddChild(row.nickName)->AddComponent<MotorProperties>();
        ApplyBikeTableRow(row, *bike);
        motorManager->motorProperties.emplace_back(bike);
    }
    // The bikes' pictures, for the garage and for the ride's unlock panels alike.
    GaragePictures::AddForRoster(*motorManager);

    mainObject->AddChild("MissionManager")->AddComponent<MissionManager>();
}
