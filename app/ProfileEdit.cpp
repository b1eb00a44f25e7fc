/*
 * Plans edits of a stored profile without writing them: PlanProfileEdit turns NAME=VALUE texts
 * into pairs of key text and saved value, and returns them to the caller. A printed name is
 * matched back to its key, then the kind of value is settled: from the text the profile holds now,
 * else from the holder field of that name, else from the new value itself. The value is parsed as
 * that kind and formatted again. The first assignment to fail a step ends the plan with an error,
 * so a partly good list yields no writes.
 */
#include "app/ProfileEdit.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <type_traits>

#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/LockInfo.h"
#include "core/MenuGlobals.h"
#include "core/PlayerStats.h"
#include "core/SaveConstants.h"
#include "core/ValueText.h"

namespace {
// An empty text does not count as digits, so "motorIsOwned#" is refused. The unsigned char
// parameter keeps isdigit defined for bytes above 127.
bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

struct NamedKey {
    std::string logical;
    SaveKeyScope scope;
};

// The logical key behind a printed name (the reverse of the dump's naming), or nothing.
std::optional<NamedKey> LogicalKeyOf(std::string_view name) {
    // Without a '#', hash is npos: the field is then the whole name and the suffix is empty.
    const size_t hash = name.find('#');
    const std::string_view field = name.substr(0, hash);
    const std::string_view suffix =
        hash == std::string_view::npos ? std::string_view() : name.substr(hash + 1);
    // A break below leaves only the switch, so a suffix of the wrong shape moves on to the next
    // key and ends as "no such name" if none fits.
    for (const SaveKey& key : SaveConstants::kAllKeys) {
        if (key.field != field) continue;
        const std::string text(key.text);
        switch (key.scope) {
            case SaveKeyScope::Single:
                // Tests for the '#' itself, not for an empty suffix, so "level#" is refused as
                // well as "level#3".
                if (hash == std::string_view::npos) return NamedKey{text, key.scope};
                break;
            case SaveKeyScope::PerBike:
            case SaveKeyScope::PerGlove:
            case SaveKeyScope::PerWorld:
                if (AllDigits(suffix)) return NamedKey{text + std::string(suffix), key.scope};
                break;
            case SaveKeyScope::PerBikeVector: {
                // The suffix is a number, a dot and one axis letter: in "3.x" the dot is at 1 and
                // 1 + 2 is the length, 3. A longer tail such as "3.xy" fails the length test.
                const size_t dot = suffix.find('.');
                if (dot == std::string_view::npos || dot + 2 != suffix.size() ||
                    !AllDigits(suffix.substr(0, dot)))
                    break;
                const size_t axis = std::string_view("xyz").find(suffix.back());
                if (axis == std::string_view::npos) break;
                // The axis letter becomes a digit: "#3.x" ends the key in "30", "#3.y" in "31" and
                // "#3.z" in "32".
                return NamedKey{text + std::string(suffix.substr(0, dot)) + static_cast<char>('0' + axis),
                                key.scope};
            }
            case SaveKeyScope::PerMission: {
                // Both halves around the first underscore must be digits; "1_7" is appended as
                // "_1_7", and "1_7_2" is refused.
                const size_t underscore = suffix.find('_');
                if (underscore == std::string_view::npos || !AllDigits(suffix.substr(0, underscore)) ||
                    !AllDigits(suffix.substr(underscore + 1)))
                    break;
                return NamedKey{text + "_" + std::string(suffix), key.scope};
            }
        }
    }
    return std::nullopt;
}

enum class Kind { Flag, WholeNumber, LongWholeNumber, Number, Text };  // long: dates as ticks

// The order of the tests decides: "5" would also parse as the wider number kinds, so the narrowest
// is tried first and text is what remains. Flags are matched in their saved spelling alone.
Kind KindOf(const std::string& savedText) {
    if (savedText == "True" || savedText == "False") return Kind::Flag;
    if (ValueText::ParseInt(savedText)) return Kind::WholeNumber;
    if (ValueText::ParseInt64(savedText)) return Kind::LongWholeNumber;
    if (ValueText::ParseFloat(savedText)) return Kind::Number;
    return Kind::Text;
}

// The value in its saved form, or nothing when it does not fit the kind.
std::optional<std::string> SavedForm(Kind kind, const std::string& value) {
    // Parsing and formatting again brings other accepted spellings to the saved one, so "true" is
    // not stored as typed. Text passes unchanged, even when empty.
    switch (kind) {
        case Kind::Flag:
            if (auto b = ValueText::ParseBool(value)) return ValueText::FormatBool(*b);
            return std::nullopt;
        case Kind::WholeNumber:
            if (auto n = ValueText::ParseInt(value)) return ValueText::FormatInt(*n);
            return std::nullopt;
        case Kind::LongWholeNumber:
            if (auto n = ValueText::ParseInt64(value)) return ValueText::FormatInt64(*n);
            return std::nullopt;
        case Kind::Number:
            if (auto f = ValueText::ParseFloat(value)) return ValueText::FormatFloat(*f);
            return std::nullopt;
        case Kind::Text:
            return value;
    }
    return std::nullopt;
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Flag:
            return "true or false";
        case Kind::WholeNumber:
            return "a whole number";
        case Kind::LongWholeNumber:
            // Worded like WholeNumber because the two differ in range, not in what the user types.
            return "a whole number";
        case Kind::Number:
            return "a number";
        case Kind::Text:
            return "a text";
    }
    return "";
}

// The kinds of the saved values that live in a holder field of the same name, from the field's
// type: these are known even when the profile does not hold the value yet.
std::map<std::string, Kind, std::less<>> HolderKinds() {
    std::map<std::string, Kind, std::less<>> kinds;
    auto add = [&](const auto& holder) {
        // Visits the fields for their names and types; the values they hold at that moment do not
        // matter. A field of a type not listed here adds no entry, so its kind comes from the new
        // value.
        holder.ForEachField([&](const char* field, const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>)
                kinds.emplace(field, Kind::Flag);
            else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>)  // enums are saved as numbers
                kinds.emplace(field, Kind::WholeNumber);
            else if constexpr (std::is_same_v<T, float>)
                kinds.emplace(field, Kind::Number);
            else if constexpr (std::is_same_v<T, std::string>)
                kinds.emplace(field, Kind::Text);
            else if constexpr (std::is_same_v<T, engine::DateTime>)  // saved as ticks
                kinds.emplace(field, Kind::LongWholeNumber);
        });
    };
    // emplace keeps the first entry, so if two holders share a field name, the one added earlier
    // decides the kind.
    add(PlayerStats);
    add(Globals);
    add(GameStateManager);
    add(ControllerStates);
    add(MenuGlobals);
    add(LockInfo);
    return kinds;
}

// The kind of a value the profile does not hold yet: its holder field's, else the one its value
// shows (true/false in any case is a flag). Per-bike, glove, world and mission values are flags
// and numbers only, so a text there is a mistake.
std::optional<Kind> KindOfNewValue(const std::string& name, const NamedKey& key, const std::string& value) {
    // Built once, on the first call; it stays valid because it depends on field types, not on the
    // loaded profile.
    static const auto holderKinds = HolderKinds();
    if (auto it = holderKinds.find(name); it != holderKinds.end()) return it->second;
    // ParseBool goes first because KindOf knows just the saved spelling and would not see "true"
    // as a flag.
    const Kind shown = ValueText::ParseBool(value) ? Kind::Flag : KindOf(value);
    if (shown == Kind::Text && key.scope != SaveKeyScope::Single) return std::nullopt;
    return shown;
}
}  // namespace

std::optional<std::vector<ProfileWrite>> PlanProfileEdit(const ProfileDump& current,
                                                         const std::vector<std::string>& assignments,
                                                         std::string& error) {
    // A copy for lookup by name. It is not updated as assignments are planned, so a name given
    // twice is judged against the stored value both times and yields two writes, in the order
    // given.
    std::map<std::string, std::string> values(current.values.begin(), current.values.end());
    std::vector<ProfileWrite> writes;
    if (assignments.empty()) {
        error = "set needs at least one NAME=VALUE";
        return std::nullopt;
    }
    for (const std::string& assignment : assignments) {
        // Splits at the first '=', so the value may contain more of them: "a=b=c" names "a" with
        // the value "b=c". "level=" passes here with an empty value, while "=5" has no name and is
        // refused.
        const size_t eq = assignment.find('=');
        if (eq == std::string::npos || eq == 0) {
            error = "not NAME=VALUE: '" + assignment + "'";
            return std::nullopt;
        }
        const std::string name = assignment.substr(0, eq);
        const std::string value = assignment.substr(eq + 1);
        auto key = LogicalKeyOf(name);
        if (!key) {
            error = "no saved value is named '" + name +
                    "' (names as the dump prints them, e.g. level, motorIsOwned#3)";
            return std::nullopt;
        }
        auto now = values.find(name);
        // What the profile holds now outranks the holder field's type. The kind can be missing
        // only on the KindOfNewValue side, which is why the error below quotes no current value.
        const std::optional<Kind> kind =
            now != values.end() ? KindOf(now->second) : KindOfNewValue(name, *key, value);
        if (!kind) {
            error = name + " holds true, false or a number, not '" + value + "'";
            return std::nullopt;
        }
        auto saved = SavedForm(*kind, value);
        if (!saved) {
            error = name + " holds " + KindName(*kind) +
                    (now != values.end() ? " (now " + now->second + ")" : "") + ", not '" + value + "'";
            return std::nullopt;
        }
        writes.push_back({key->logical, *saved});
    }
    return writes;
}
