// The typed, tamper-evident store of the saved profile, over engine::Prefs(). Every value is kept
// twice: a main copy (name and text scrambled with the main key) and a control copy (both scrambled
// with the control key). A value counts only when both copies are present and unscramble to the
// same text; anything else, or a text that does not parse as the asked type, loads as the
// caller's default. Saving writes to memory only; WriteToDisc flushes.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

class SaveHelper {
  public:
    static void SaveString(std::string_view key, std::string_view value);
    static void SaveInt(std::string_view key, int value);
    static void SaveFloat(std::string_view key, float value);
    static void SaveBool(std::string_view key, bool value);
    // Three floats under key + "0", "1", "2".
    static void SaveVec3(std::string_view key, float x, float y, float z);
    // Three floats under key + "r", "g", "b"; alpha is not kept.
    static void SaveColor(std::string_view key, float r, float g, float b, float a);
    // The string form of the date's 64-bit form (see engine::DateTime::ToBinary).
    static void SaveDateTime(std::string_view key, const engine::DateTime& value);

    // Both copies exist and agree.
    static bool HasKey(std::string_view key);

    static std::string LoadString(std::string_view key, std::string_view defaultValue);
    static int LoadInt(std::string_view key, int defaultValue);
    static float LoadFloat(std::string_view key, float defaultValue);
    static bool LoadBool(std::string_view key, bool defaultValue);
    // Each component falls back to its own default.
    static engine::Vec3 LoadVec3(std::string_view key, float defaultX, float defaultY, float defaultZ);
    // Alpha is always 1; defaultA is accepted for symmetry with SaveColor.
    static engine::Color LoadColor(std::string_view key, float defaultR, float defaultG, float defaultB,
                                   float defaultA);
    // A local date comes back in the current time zone. A date outside 1970 to 9999 (a day off
    // either end) loads as the default.
    static engine::DateTime LoadDateTime(std::string_view key, const engine::DateTime& defaultValue);

    // A loaded value was unusable (a copy missing or disagreeing, a text that does not parse, a
    // number outside its meaning) and the caller took its default: its group is due to be saved.
    static void NoteRepair();
    // Whether a repair was noted since the last call, and forgets it.
    static bool TakeRepairs();

    // Flushes the store to disk; false when that failed.
    static bool WriteToDisc();
    // Empties the whole store.
    static void DeleteAllKeys();
};
