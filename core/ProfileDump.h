// Decodes a stored profile for maintainers: every logical value whose two copies agree, named by
// its SaveConstants field with the suffix of its bike, glove, world or mission, and a count of
// the entries that are damaged (a copy missing or the copies disagreeing) or unknown.
//
// Names: "language", "isOwned#3" (bike id 3), "gloveOwned#2" (glove 2), "missionsEverSaved#0"
// (world 0), "mission#1_7" (world 1, mission 7), "colorThumbPosition#3.x" (a vector component).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PrefsStore.h"

struct ProfileDump {
    std::vector<std::pair<std::string, std::string>> values;  // name, value text; sorted by name
    int damaged = 0;
};

ProfileDump DumpProfile(const engine::PrefsEntries& entries);
