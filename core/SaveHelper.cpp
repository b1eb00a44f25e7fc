/*
 * Turns typed values into text and back, and keeps that text in the preferences store as two
 * differently scrambled copies. Every save ends in SaveString, which writes both copies, and every
 * load begins in AgreedText, which compares them before the text is parsed. Loads can also write:
 * a pair that does not agree is deleted. The one piece of shared state is a flag that loads set
 * when they had to reject a value, and that the caller collects with TakeRepairs after loading.
 */
#include "core/SaveHelper.h"

#include <optional>
#include <utility>

#include "core/StringEncryptor.h"
#include "core/ValueText.h"
#include "engine/platform/PrefsStore.h"

namespace {

// One flag for the whole store: it tells that something was rejected, not which key.
bool repairsPending = false;

// The text both copies agree on, or nothing. A value with one copy missing or the two disagreeing
// can never load again: both copies go (a damaged file's copy aside keeps them), so later saves
// do not carry them on, and the value's group is due to be written back with its default.
std::optional<std::string> AgreedText(std::string_view key) {
    engine::PrefsStore& prefs = engine::Prefs();
    const std::string mainName = StringEncryptor::EncryptStr(key);
    const std::string controlName = StringEncryptor::EncryptStrControl(key);
    const bool hasMain = prefs.HasKey(mainName), hasControl = prefs.HasKey(controlName);
    // Neither copy present is the normal state of a value never saved, so no repair is noted.
    if (!hasMain && !hasControl) return std::nullopt;
    std::optional<std::string> text;
    if (hasMain && hasControl) {
        text = StringEncryptor::DecryptStr(prefs.GetString(mainName, {}));
        // The copies are compared after unscrambling, because their stored forms come from
        // different keys.
        if (*text != StringEncryptor::DecryptStrControl(prefs.GetString(controlName, {}))) text.reset();
    }
    if (!text) {
        prefs.DeleteKey(mainName);
        prefs.DeleteKey(controlName);
        SaveHelper::NoteRepair();
    }
    return text;
}

template <typename T, typename Parse>
T LoadParsed(std::string_view key, T defaultValue, Parse parse) {
    const std::optional<std::string> text = AgreedText(key);
    if (!text) return defaultValue;
    const std::optional<T> value = parse(*text);
    // Here both copies agree but the text is not a T, such as "abc" read as an int. The pair stays
    // in the store until the next save of this key overwrites it.
    if (!value) SaveHelper::NoteRepair();
    return value.value_or(defaultValue);
}

std::string Suffixed(std::string_view key, char suffix) {
    std::string out(key);
    out += suffix;
    return out;
}

}  // namespace

// Both copies have to be written together; a key with just one of them is deleted by its next
// load.
void SaveHelper::SaveString(std::string_view key, std::string_view value) {
    engine::PrefsStore& prefs = engine::Prefs();
    prefs.SetString(StringEncryptor::EncryptStr(key), StringEncryptor::EncryptStr(value));
    prefs.SetString(StringEncryptor::EncryptStrControl(key), StringEncryptor::EncryptStrControl(value));
}

void SaveHelper::SaveInt(std::string_view key, int value) { SaveString(key, ValueText::FormatInt(value)); }

void SaveHelper::SaveFloat(std::string_view key, float value) {
    SaveString(key, ValueText::FormatFloat(value));
}

void SaveHelper::SaveBool(std::string_view key, bool value) { SaveString(key, ValueText::FormatBool(value)); }

// Each component is a value of its own with its own pair of copies, so damage to y leaves x and z
// intact.
void SaveHelper::SaveVec3(std::string_view key, float x, float y, float z) {
    SaveFloat(Suffixed(key, '0'), x);
    SaveFloat(Suffixed(key, '1'), y);
    SaveFloat(Suffixed(key, '2'), z);
}

void SaveHelper::SaveColor(std::string_view key, float r, float g, float b, float /*a*/) {
    SaveFloat(Suffixed(key, 'r'), r);
    SaveFloat(Suffixed(key, 'g'), g);
    SaveFloat(Suffixed(key, 'b'), b);
}

void SaveHelper::SaveDateTime(std::string_view key, const engine::DateTime& value) {
    SaveString(key, ValueText::FormatInt64(value.ToBinary()));
}

// Not a pure query: on a damaged pair it deletes both copies and notes a repair, as a load would.
bool SaveHelper::HasKey(std::string_view key) { return AgreedText(key).has_value(); }

std::string SaveHelper::LoadString(std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> text = AgreedText(key);
    return text ? std::move(*text) : std::string(defaultValue);
}

int SaveHelper::LoadInt(std::string_view key, int defaultValue) {
    return LoadParsed(key, defaultValue, ValueText::ParseInt);
}

float SaveHelper::LoadFloat(std::string_view key, float defaultValue) {
    return LoadParsed(key, defaultValue, ValueText::ParseFloat);
}

bool SaveHelper::LoadBool(std::string_view key, bool defaultValue) {
    return LoadParsed(key, defaultValue, ValueText::ParseBool);
}

engine::Vec3 SaveHelper::LoadVec3(std::string_view key, float defaultX, float defaultY, float defaultZ) {
    return {LoadFloat(Suffixed(key, '0'), defaultX), LoadFloat(Suffixed(key, '1'), defaultY),
            LoadFloat(Suffixed(key, '2'), defaultZ)};
}

engine::Color SaveHelper::LoadColor(std::string_view key, float defaultR, float defaultG, float defaultB,
                                    float /*defaultA*/) {
    return {LoadFloat(Suffixed(key, 'r'), defaultR), LoadFloat(Suffixed(key, 'g'), defaultG),
            LoadFloat(Suffixed(key, 'b'), defaultB), 1.0f};
}

engine::DateTime SaveHelper::LoadDateTime(std::string_view key, const engine::DateTime& defaultValue) {
    const std::optional<std::string> text = AgreedText(key);
    const std::optional<int64_t> binary = text ? ValueText::ParseInt64(*text) : std::nullopt;
    engine::DateTime value;
    // A date never saved returns before the repair checks, so a fresh profile does not count as
    // damaged.
    if (!text) return defaultValue;
    if (!binary || !engine::DateTime::FromBinary(*binary, value)) {
        NoteRepair();
        return defaultValue;
    }
    // Every date the game saves comes from a clock: one before 1970 or at the calendar's very end
    // (a zero or extreme number) means nothing, and date sums on it would leave the calendar.
    using engine::DateTime;
    // The spare day leaves room for time zones: 19:00 on 31 December 1969, which is the epoch on a
    // clock five hours behind UTC, is still accepted.
    const int64_t earliest = DateTime::kUnixEpochTicks - DateTime::kTicksPerDay;
    const int64_t latest = DateTime::kMaxTicks - DateTime::kTicksPerDay;
    if (value.Ticks() < earliest || value.Ticks() > latest) {
        NoteRepair();
        return defaultValue;
    }
    return value;
}

void SaveHelper::NoteRepair() { repairsPending = true; }

// Reading and clearing are one step, so a second call returns false until another load notes a
// repair.
bool SaveHelper::TakeRepairs() { return std::exchange(repairsPending, false); }

bool SaveHelper::WriteToDisc() { return engine::Prefs().Flush(); }

void SaveHelper::DeleteAllKeys() { engine::Prefs().DeleteAll(); }
