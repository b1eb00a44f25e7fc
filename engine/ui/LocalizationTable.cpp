/*
 * Parses tab-separated text into languages and rows, and answers look-ups by key and column. Parse
 * goes line by line: the first line with content fixes the languages, and each later one must fit
 * that header. It fills a local table and returns it only after the last line has passed, so a
 * caller never gets a half-read one. Every row ends up with exactly one text per language, which
 * is why Find checks the column against the language list alone.
 */
#include "engine/ui/LocalizationTable.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

constexpr std::string_view kKeyColumn = "Key";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The pieces are views into the line, so they live only as long as the text behind it. Empty
// columns are kept: "a", tab, tab, "b" gives three pieces, and an empty line gives one.
std::vector<std::string_view> SplitColumns(std::string_view line) {
    std::vector<std::string_view> columns;
    for (;;) {
        const size_t tab = line.find('\t');
        columns.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return columns;
        line.remove_prefix(tab + 1);
    }
}

// Turns \n, \t and \\ into the characters they stand for; any other backslash is an error.
bool Unescape(std::string_view text, std::string& out, std::string& problem) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Checked before the ++i below, which would otherwise step past the end.
        if (i + 1 == text.size()) {
            problem = "a backslash ends the text (write \\\\ for a backslash)";
            return false;
        }
        switch (text[++i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                problem = std::string("unknown escape \\") + text[i] + " (known: \\n, \\t, \\\\)";
                return false;
        }
    }
    return true;
}

}  // namespace

std::optional<LocalizationTable> LocalizationTable::Parse(std::string_view text, std::string_view sourceName,
                                                          std::string& error) {
    LocalizationTable table;
    std::map<std::string, int, std::less<>> lineOfKey;
    bool haveHeader = false;
    int lineNumber = 0;
    // Parse's failures all go through here, so each message carries the current line number;
    // nullopt becomes the empty result.
    auto fail = [&](const std::string& problem) {
        error = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + problem;
        return std::nullopt;
    };

    // Left in place, the mark would stick to the first line, and "Key" or '#' would not match
    // there.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        // Counts blank and comment lines too, so the numbers match those in a text editor.
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line break uses up the rest; after a final line break nothing is
        // left, so no extra line is counted.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // A key therefore cannot start with '#'.
        if (line.empty() || line.front() == '#') continue;

        const std::vector<std::string_view> columns = SplitColumns(line);
        if (!haveHeader) {
            if (columns.front() != kKeyColumn)
                return fail("the header must start with \"Key\", then one column per language");
            if (columns.size() < 2) return fail("the header names no language");
            for (size_t c = 1; c < columns.size(); ++c) {
                if (columns[c].empty()) return fail("language column " + std::to_string(c) + " has no name");
                if (table.LanguageIndex(columns[c]) >= 0)
                    return fail("language \"" + std::string(columns[c]) + "\" appears twice in the header");
                table.languages_.emplace_back(columns[c]);
            }
            haveHeader = true;
            continue;
        }

        // Two languages make 3 columns; the key is column 0, so the text of column c is stored at
        // c - 1.
        const size_t expected = table.languages_.size() + 1;
        if (columns.size() != expected)
            return fail("expected " + std::to_string(expected) + " tab-separated columns (key and " +
                        std::to_string(expected - 1) + " languages), found " +
                        std::to_string(columns.size()));
        const std::string_view key = columns.front();
        if (key.empty()) return fail("the key is empty");
        if (const auto seen = lineOfKey.find(key); seen != lineOfKey.end())
            return fail("key \"" + std::string(key) + "\" is already on line " +
                        std::to_string(seen->second));

        std::vector<std::string> texts(table.languages_.size());
        std::string problem;
        for (size_t c = 1; c < columns.size(); ++c) {
            if (!Unescape(columns[c], texts[c - 1], problem))
                return fail(table.languages_[c - 1] + " text of \"" + std::string(key) + "\": " + problem);
        }
        lineOfKey.emplace(key, lineNumber);
        table.rows_.emplace(key, std::move(texts));
    }
    if (!haveHeader) {
        lineNumber = std::max(lineNumber, 1);
        return fail("no header line (\"Key\", then one column per language)");
    }
    error.clear();
    return table;
}

int LocalizationTable::LanguageIndex(std::string_view name) const {
    for (size_t i = 0; i < languages_.size(); ++i) {
        if (languages_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string* LocalizationTable::Find(std::string_view key, int languageIndex) const {
    // A column of -1, meaning no language, ends here as not found.
    if (languageIndex < 0 || languageIndex >= static_cast<int>(languages_.size())) return nullptr;
    const auto row = rows_.find(key);
    return row == rows_.end() ? nullptr : &row->second[static_cast<size_t>(languageIndex)];
}

std::vector<std::string> LocalizationTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(rows_.size());
    for (const auto& [key, texts] : rows_) keys.push_back(key);
    return keys;
}

}  // namespace engine
