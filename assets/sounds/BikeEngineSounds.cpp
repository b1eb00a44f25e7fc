#include "assets/sounds/BikeEngineSounds.h"

#include <string>

#include "engine/audio/EngineSoundEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::vector<BikeSoundPair> BikeSoundRows() {
    std::vector<BikeSoundPair> rows;
    for (std::string_view name : engine::EngineSoundProfile::Names()) {
        const std::string full = "engine_" + std::string(name);
        rows.push_back({full, full});
    }
    return rows;
}

void RegisterBikeSoundTemplates(engine::Resources& resources) {
    for (const BikeSoundPair& row : BikeSoundRows()) {
        const std::string name = row.prefabName;
        resources.RegisterTemplate(kBikeSoundPath + name, [name](engine::GameObject& root) {
            auto* emitter = root.AddComponent<engine::EngineSoundEmitter>();
            if (auto profile = engine::EngineSoundProfile::ByName(name)) emitter->profile = *profile;
        });
    }
}
