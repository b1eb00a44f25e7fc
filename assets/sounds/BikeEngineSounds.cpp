/*
 * Prefixes the engine profile names with "engine_" to make the table's rows, then looks each row's
 * profile up by that full name and registers its own copy. A name that ByName does not know is
 * skipped and leaves a row without an entry.
 */
#include "assets/sounds/BikeEngineSounds.h"

#include <string>

#include "engine/audio/EngineSoundProfile.h"
#include "engine/core/Resources.h"

std::vector<BikeSoundPair> BikeSoundRows() {
    std::vector<BikeSoundPair> rows;
    for (std::string_view name : engine::EngineSoundProfile::Names()) {
        const std::string full = "engine_" + std::string(name);
        rows.push_back({full, full});
    }
    return rows;
}

void RegisterBikeSounds(engine::Resources& resources) {
    for (const BikeSoundPair& row : BikeSoundRows())
        if (auto profile = engine::EngineSoundProfile::ByName(row.prefabName))
            resources.Register(kBikeSoundPath + row.prefabName,
                               std::make_shared<engine::EngineSoundProfile>(*profile));
}
