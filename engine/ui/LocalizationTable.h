// A table of display texts by key and language, read from a tab-separated text file (UTF-8):
//
//     # a comment line
//     Key<TAB>Chinese<TAB>English
//     Ok<TAB>确定<TAB>OK
//
// The first line that is neither blank nor a comment is the header: "Key", then one column per
// language; the first language is the table's default. Every other line is one key with one text
// per language. Inside a text, \n stands for a line break, \t for a tab and \\ for a backslash.
// Keys are case-sensitive and unique. A line with the wrong number of columns, a duplicate key or
// language, an empty key or a bad escape makes the whole table invalid, with an error naming the
// line.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LocalizationTable {
  public:
    // Reads a whole file's text. sourceName starts each error ("strings.tsv:12: ..."). On failure
    // returns nothing and says why in error.
    static std::optional<LocalizationTable> Parse(std::string_view text, std::string_view sourceName,
                                                  std::string& error);

    // Language names in column order; the first is the default.
    const std::vector<std::string>& Languages() const { return languages_; }
    // Column of the named language (case-sensitive), or -1.
    int LanguageIndex(std::string_view name) const;
    // The key's text in the language of that column; nullptr when the key is not in the table.
    const std::string* Find(std::string_view key, int languageIndex) const;
    bool Contains(std::string_view key) const { return rows_.find(key) != rows_.end(); }
    // Every key, in key order.
    std::vector<std::string> Keys() const;

  private:
    std::vector<std::string> languages_;
    std::map<std::string, std::vector<std::string>, std::less<>> rows_;
};

}  // namespace engine
