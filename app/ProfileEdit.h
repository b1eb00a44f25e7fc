// Edits of a stored profile for maintainers and tests (profile-tool DATA_DIR set NAME=VALUE ...).
// Names are the ones DumpProfile prints ("level", "motorIsOwned#3", "mission#1_7",
// "motorSelectedColorThumbPosition#3.x"); values are written in the game's own text forms, so the game loads
// them as if it had saved them. A value must fit the kind of value the profile holds under that
// name now: a flag (True/False, or true/false in any case), a whole number, a number, or a text.
// A name the profile does not hold yet takes the kind of the holder field of the same name
// (PlayerStats.level), else the kind its new value shows.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ProfileDump.h"

struct ProfileWrite {
    std::string logicalKey;  // the unscrambled key text, as SaveHelper takes it
    std::string value;       // in the saved form
};

// Checks every assignment; the writes to make when all are good, else nothing and an error that
// names the bad assignment.
std::optional<std::vector<ProfileWrite>> PlanProfileEdit(const ProfileDump& current,
                                                         const std::vector<std::string>& assignments,
                                                         std::string& error);
