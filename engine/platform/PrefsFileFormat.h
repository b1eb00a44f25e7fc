// The text form of the preferences file. The first line names the format and its version
// ("lanesplit-prefs 1"); then one line per entry, "name<TAB>value", in name order. Backslash, tab,
// newline and carriage return inside names and values are written as \\, \t, \n and \r, so any
// string (any bytes) comes back exactly. Every line ends with a newline, so a cut-off file is
// recognised as damaged rather than read as a shorter value.
#pragma once
#include <string>
#include <string_view>

#include "engine/platform/PrefsStore.h"

namespace engine {

class PrefsFileFormat {
public:
    static constexpr std::string_view kHeader = "lanesplit-prefs 1";

    static std::string Write(const PrefsEntries& entries);
    // Parses a whole file. On failure returns false, leaves entries empty and says why in error.
    static bool Read(std::string_view text, PrefsEntries& entries, std::string& error);
};

}  // namespace engine
