/*
 * Keeps the one localisation table and its current language in a static State, and answers
 * look-ups from it. Language, SetLanguage, Has and Get go through Loaded, which tries to load the
 * table on first use; Load, LoadFile and Install replace it explicitly. A look-up that finds no
 * text returns the key itself, so callers always get something to show.
 */
#include "engine/ui/Localization.h"

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SourceDir.h"

namespace engine {
namespace {

struct State {
    std::optional<LocalizationTable> table;
    // language and languageIndex describe the same column and must change together; -1 and an
    // empty name mean there is none.
    std::string language;
    int languageIndex = -1;
    bool loadTried = false;  // a failed first-use load is not retried on every look-up
    std::filesystem::path pathOverride;
    std::set<std::string, std::less<>> reportedMissing;
};

State& Current() {
    static State state;
    return state;
}

// Loads the table on first use when nobody loaded it, and says once why that failed.
State& Loaded() {
    State& s = Current();
    if (!s.table && !s.loadTried) {
        // Marked before the attempt, because a failed Load never reaches Install, which would
        // otherwise set it.
        s.loadTried = true;
        std::string error;
        if (!Localization::Load(error)) Log::Write("Localization: " + error);
    }
    return s;
}

}  // namespace

std::filesystem::path Localization::TablePath() {
    const State& s = Current();
    if (!s.pathOverride.empty()) return s.pathOverride;
    return engine::SourceDir() / "assets" / "text" / "strings.tsv";
}

void Localization::SetTablePath(std::filesystem::path path) { Current().pathOverride = std::move(path); }

bool Localization::Load(std::string& error) { return LoadFile(TablePath(), error); }

bool Localization::LoadFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot open the localisation table";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = path.string() + ": cannot read the localisation table";
        return false;
    }
    std::optional<LocalizationTable> table = LocalizationTable::Parse(text.str(), path.string(), error);
    // The installed table is replaced only after a successful parse; a failed load leaves the old
    // table and language in place.
    if (!table) return false;
    Install(std::move(*table));
    return true;
}

void Localization::Install(LocalizationTable table) {
    State& s = Current();
    s.table = std::move(table);
    s.loadTried = true;
    s.reportedMissing.clear();
    // A new table starts in its first language, so a caller that wants another must call
    // SetLanguage again after each load.
    s.languageIndex = s.table->Languages().empty() ? -1 : 0;
    s.language = s.languageIndex < 0 ? std::string() : s.table->Languages().front();
}

void Localization::Unload() {
    State& s = Current();
    s.table.reset();
    // Lets the next look-up load the table again. The path override is kept.
    s.loadTried = false;
    s.reportedMissing.clear();
    s.languageIndex = -1;
    s.language.clear();
}

// Does not trigger the first-use load, unlike Has and Get.
bool Localization::IsLoaded() { return Current().table.has_value(); }

const std::string& Localization::Language() { return Loaded().language; }

void Localization::SetLanguage(std::string_view name) {
    State& s = Loaded();
    if (!s.table) return;
    int index = s.table->LanguageIndex(name);
    if (index < 0) {
        Log::Write("Localization: no language \"" + std::string(name) + "\" in the table; using \"" +
                   s.table->Languages().front() + "\"");
        index = 0;
    }
    s.languageIndex = index;
    s.language = s.table->Languages()[static_cast<size_t>(index)];
}

bool Localization::Has(std::string_view key) {
    const State& s = Loaded();
    return s.table && s.table->Contains(key);
}

std::string Localization::Get(std::string_view key) {
    State& s = Loaded();
    if (s.table) {
        if (const std::string* text = s.table->Find(key, s.languageIndex)) return *text;
    }
    // emplace reports an insertion only the first time, so a key looked up every frame is logged
    // once until Install or Unload clears the set.
    if (s.reportedMissing.emplace(key).second)
        Log::Write("Localization: no text for key \"" + std::string(key) + "\"");
    return std::string(key);
}

}  // namespace engine
