// The text form of the preferences file. The first line names the format and its version
// ("lanesplit-prefs 2"); then one line per entry, "name<TAB>value", in name order; then the
// checksum line, "crc32 " and eight lower-case hex digits of the CRC-32 of every byte before it.
// Backslash, tab, newline and carriage return inside names and values are written as \\, \t, \n
// and \r, so any string (any bytes) comes back exactly. Every line ends with a newline, so a
// cut-off file is recognised as damaged rather than read as a shorter value.
//
// Version 1 files (the same without the checksum line) are still read; they can only be checked
// for their layout, so any fault in one makes the whole file unusable.
#pragma once
#include <string>
#include <string_view>

#include "engine/platform/PrefsStore.h"

namespace engine {

class PrefsFileFormat {
  public:
    static constexpr std::string_view kHeader = "lanesplit-prefs 2";
    static constexpr std::string_view kVersion1Header = "lanesplit-prefs 1";

    enum class Status {
        Valid,     // the whole file checks out
        Damaged,   // a checksummed file that fails its checksum or has broken lines: entries holds
                   // every entry line that still reads (the caller keeps the file aside)
        Unusable,  // not a preferences file, or a damaged version 1 file: entries is empty
    };

    static std::string Write(const PrefsEntries& entries);
    // Reads a whole file; error says what is wrong unless the status is Valid.
    static Status Load(std::string_view text, PrefsEntries& entries, std::string& error);
    // Only a valid file: on anything else returns false, leaves entries empty and says why.
    static bool Read(std::string_view text, PrefsEntries& entries, std::string& error);
};

}  // namespace engine
