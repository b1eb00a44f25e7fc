// The process-wide localisation table and its current language: what labels, pop-up lists and
// the game's text helpers look keys up in. The table ships as assets/text/strings.tsv (format in
// LocalizationTable.h). The application loads it at start-up and stops with the error when it is
// missing or malformed; anything that looks a key up before that (tools, tests) loads the same
// file on first use.
//
// A key the table lacks reads as the key itself, so a forgotten row shows up on screen and in the
// log (one line per key) instead of as an empty label. A language the table lacks falls back to
// the table's default language, its first column. Main thread only.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/ui/LocalizationTable.h"

namespace engine {

class Localization {
  public:
    // The file that Load reads: the one set by SetTablePath, else the shipped table.
    static std::filesystem::path TablePath();
    // Points Load at another file (tests); an empty path restores the shipped table.
    static void SetTablePath(std::filesystem::path path);

    // Reads TablePath() and makes it the current table, in its default language. On failure
    // returns false, says why in error ("path:line: reason") and keeps the previous table.
    static bool Load(std::string& error);
    static bool LoadFile(const std::filesystem::path& path, std::string& error);
    // Makes the given table current, in its default language.
    static void Install(LocalizationTable table);
    // Forgets the current table; the next look-up loads TablePath() again.
    static void Unload();
    static bool IsLoaded();

    // Name of the current language; empty while no table could be loaded.
    static const std::string& Language();
    // Makes the named language current; a name the table lacks selects the default language.
    static void SetLanguage(std::string_view name);

    static bool Has(std::string_view key);
    // The key's text in the current language, or the key itself when the table lacks it.
    static std::string Get(std::string_view key);
};

}  // namespace engine
