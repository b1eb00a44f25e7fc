/*
 * Appends bike, glove, world and mission numbers to the base keys, and checks the key table while
 * compiling, so that a row added, dropped or given a text of another length stops the build.
 */
#include "core/SaveConstants.h"

#include "core/ValueText.h"

namespace {
// The keys of the save groups and the clock record.
static_assert(SaveConstants::kKeyCount == 126, "the profile has 126 logical keys");

// The fixed length lets an extended key be split again: whatever follows the tenth character is
// the number part.
constexpr bool EveryKeyIsTenCharacters() {
    for (const SaveKey& key : SaveConstants::kAllKeys) {
        if (key.text.size() != 10) return false;
    }
    return true;
}
static_assert(EveryKeyIsTenCharacters());
}  // namespace

std::string SaveConstants::KeyForBike(std::string_view key, int bikeId) {
    return std::string(key) + ValueText::FormatInt(bikeId);
}

std::string SaveConstants::KeyForGlove(std::string_view key, int gloveIndex) {
    return std::string(key) + ValueText::FormatInt(gloveIndex);
}

std::string SaveConstants::KeyForWorld(std::string_view key, int worldIndex) {
    return std::string(key) + ValueText::FormatInt(worldIndex);
}

std::string SaveConstants::KeyForMission(std::string_view key, int worldIndex, int missionIndex) {
    return std::string(key) + "_" + ValueText::FormatInt(worldIndex) + "_" +
           ValueText::FormatInt(missionIndex);
}
