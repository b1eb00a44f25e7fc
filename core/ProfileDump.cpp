/*
 * Turns raw stored entries into readable name and value pairs. Each entry name is decoded the main
 * way and, if NameOf does not recognise the result, the control way; whichever fits tells which
 * copy the value is. The two copies meet under their display name, and only pairs that agree are
 * reported.
 */
#include "core/ProfileDump.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "core/SaveConstants.h"
#include "core/StringEncryptor.h"

namespace {
bool AllDigits(std::string_view s) {
    // An empty text is refused, so a per-bike key without its id gets no name. The unsigned char
    // parameter keeps isdigit defined for bytes above 127.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The display name of a logical key text, or nothing when no key of the game has that form.
std::optional<std::string> NameOf(std::string_view logical) {
    // Without this check substr(10) would throw on texts shorter than ten characters.
    if (logical.size() < 10) return std::nullopt;
    const std::string_view base = logical.substr(0, 10);
    const std::string_view suffix = logical.substr(10);
    for (const SaveKey& key : SaveConstants::kAllKeys) {
        if (key.text != base) continue;
        const std::string field(key.field);
        // A break leaves only the switch, so after a suffix that doesn't fit the search goes on
        // with the next key.
        switch (key.scope) {
            case SaveKeyScope::Single:
                if (suffix.empty()) return field;
                break;
            case SaveKeyScope::PerBike:
            case SaveKeyScope::PerGlove:
            case SaveKeyScope::PerWorld:
                if (AllDigits(suffix)) return field + "#" + std::string(suffix);
                break;
            case SaveKeyScope::PerBikeVector: {
                // The axis digit is always the last one.
                if (suffix.size() < 2 || !AllDigits(suffix)) break;
                // Suffix "120" is bike 12 with axis 0 and ends in "#12.x".
                const char axis = suffix.back();
                if (axis < '0' || axis > '2') break;
                return field + "#" + std::string(suffix.substr(0, suffix.size() - 1)) + "." +
                       "xyz"[axis - '0'];
            }
            case SaveKeyScope::PerMission: {
                // The search skips the leading underscore: in "_1_7" it finds position 2, giving
                // world "1" and mission "7".
                const size_t second = suffix.find('_', 1);
                if (suffix.size() < 4 || suffix[0] != '_' || second == std::string_view::npos) break;
                if (!AllDigits(suffix.substr(1, second - 1)) || !AllDigits(suffix.substr(second + 1))) break;
                return field + "#" + std::string(suffix.substr(1));
            }
        }
    }
    return std::nullopt;
}
}  // namespace

ProfileDump DumpProfile(const engine::PrefsEntries& entries) {
    struct Copies {
        std::optional<std::string> main, control;
    };
    // The ordered map is what sorts the dumped values by name.
    std::map<std::string, Copies> byName;
    int unknown = 0;
    for (const auto& [storedName, storedValue] : entries) {
        if (auto name = NameOf(StringEncryptor::DecryptStr(storedName))) {
            byName[*name].main = StringEncryptor::DecryptStr(storedValue);
        } else if (auto controlName = NameOf(StringEncryptor::DecryptStrControl(storedName))) {
            byName[*controlName].control = StringEncryptor::DecryptStrControl(storedValue);
        } else {
            ++unknown;
        }
    }
    ProfileDump dump;
    dump.damaged = unknown;
    for (auto& [name, copies] : byName) {
        // A name with a missing or differing copy adds one to the count, not one per entry, while
        // unknown entries count singly.
        if (copies.main && copies.control && *copies.main == *copies.control)
            dump.values.emplace_back(name, *copies.main);
        else
            ++dump.damaged;
    }
    return dump;
}
