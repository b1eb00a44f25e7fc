/*
 * Turns the tab-separated text into checked rows and copies a row onto a bike. kColumns drives the
 * work: it fixes the header, the cell count and the setter for each cell, so the parsing loop has
 * no code for single columns. ReadBikeTable loads the whole file and hands it to ParseBikeTable,
 * which stops at the first fault and returns an error with no rows, so ok() tells whether the rows
 * can be used.
 */
#include "core/BikeTable.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "core/AssetDir.h"
#include "core/MotorManager.h"

namespace {

using Row = BikeTableRow;
// Each setter reads one cell into the row and returns what is wrong with it, or nothing.
using Setter = std::string (*)(std::string_view cell, Row& row);

std::string Quoted(std::string_view cell) { return "'" + std::string(cell) + "'"; }

// from_chars stops at the first character it cannot use, so the end check is what rejects "12a" or
// "3.5". A leading space or plus sign fails too.
bool ReadInt(std::string_view cell, int& out) {
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), out);
    return ec == std::errc() && end == cell.data() + cell.size() && !cell.empty();
}

// from_chars also accepts "inf" and "nan". A NaN would pass a later "below 0" test, because
// comparisons with it are false, so isfinite rejects it here.
bool ReadFloat(std::string_view cell, float& out) {
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), out);
    return ec == std::errc() && end == cell.data() + cell.size() && !cell.empty() && std::isfinite(out);
}

// Field and Minimum are template arguments so that each use is a plain function fitting the Setter
// pointer. The value is stored before the range check; that does no harm because the parser drops
// the row on any problem.
template <int Row::*Field, int Minimum>
std::string SetInt(std::string_view cell, Row& row) {
    if (!ReadInt(cell, row.*Field)) return Quoted(cell) + " is not a whole number";
    if (row.*Field < Minimum) return Quoted(cell) + " is below " + std::to_string(Minimum);
    return {};
}

template <float Row::*Field>
std::string SetStat(std::string_view cell, Row& row) {
    if (!ReadFloat(cell, row.*Field)) return Quoted(cell) + " is not a number";
    if (row.*Field < 0) return Quoted(cell) + " is below 0";
    return {};
}

// Negative values are accepted, unlike in SetStat, since these are coordinates.
template <int Axis>
std::string SetPaint(std::string_view cell, Row& row) {
    if (!ReadFloat(cell, row.defaultColorThumbPosition[Axis])) return Quoted(cell) + " is not a number";
    return {};
}

template <std::string Row::*Field>
std::string SetText(std::string_view cell, Row& row) {
    if (cell.empty()) return "is empty";
    row.*Field = std::string(cell);
    return {};
}

template <bool Row::*Field>
std::string SetYesNo(std::string_view cell, Row& row) {
    if (cell != "yes" && cell != "no") return Quoted(cell) + " is neither yes nor no";
    row.*Field = cell == "yes";
    return {};
}

std::string SetCurrency(std::string_view cell, Row& row) {
    if (cell != "cash" && cell != "gold") return Quoted(cell) + " is neither cash nor gold";
    row.isGold = cell == "gold";
    return {};
}

// The order in kColumns is the order of the cells in the file. A new bike value needs an entry
// there, a matching header and cells in the table, and a line in ApplyBikeTableRow.
struct Column {
    std::string_view name;
    Setter set;
};

// clang-format off
const Column kColumns[] = {
    {"id",            SetInt<&Row::uniqueId, 1>},
    {"name",          SetText<&Row::nickName>},
    {"prefab",        SetText<&Row::prefabName>},
    {"sound",         SetText<&Row::soundEventName>},
    {"thumbnail",     SetText<&Row::thumbnailName>},
    {"icon",          SetText<&Row::iconName>},
    {"level",         SetInt<&Row::requiredLevel, 0>},
    {"price",         SetInt<&Row::price, 0>},
    {"currency",      SetCurrency},
    {"iap",           SetYesNo<&Row::isIAP>},
    {"owned",         SetYesNo<&Row::isOwned>},
    {"lives",         SetInt<&Row::lifeCount, 1>},
    {"upgradePrice",  SetInt<&Row::baseUpgradePrice, 0>},
    {"power",         SetStat<&Row::powerBase>},
    {"powerSteps",    SetInt<&Row::powerUpgradeMax, 0>},
    {"handling",      SetStat<&Row::handlingBase>},
    {"handlingSteps", SetInt<&Row::handlingUpgradeMax, 0>},
    {"braking",       SetStat<&Row::brakingBase>},
    {"brakingSteps",  SetInt<&Row::brakingUpgradeMax, 0>},
    {"paintX",        SetPaint<0>},
    {"paintY",        SetPaint<1>},
    {"paintZ",        SetPaint<2>},
    {"paintPrice",    SetInt<&Row::paintPrice, 0>},
    {"decalPrice",    SetInt<&Row::decalPrice, 0>},
};
// clang-format on
constexpr size_t kColumnCount = std::size(kColumns);

// Empty cells are kept, so positions still match the columns: two tabs in a row give an empty cell
// between them, and a trailing tab gives an empty last one. The views point into the caller's text
// and copy nothing.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    while (true) {
        const size_t tab = line.find('\t');
        std::string_view cell = line.substr(0, tab);
        while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
        while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
        cells.push_back(cell);
        if (tab == std::string_view::npos) return cells;
        line.remove_prefix(tab + 1);
    }
}

// A line holding just tabs and spaces counts as blank, not as a row of empty cells.
bool IsBlankOrComment(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

std::string HeaderText() {
    std::string text;
    for (const Column& column : kColumns) text += (text.empty() ? "" : " ") + std::string(column.name);
    return text;
}

}  // namespace

// Built once on first use. The views refer to string literals, so they stay valid for the whole
// run.
const std::vector<std::string_view>& BikeTableColumns() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const Column& column : kColumns) all.push_back(column.name);
        return all;
    }();
    return names;
}

BikeTable ParseBikeTable(std::string_view text, const std::string& sourceName) {
    BikeTable table;
    const auto fail = [&](int line, const std::string& what) {
        table.rows.clear();
        table.error = sourceName + (line > 0 ? ":" + std::to_string(line) : "") + ": " + what;
        return table;
    };

    bool headerSeen = false;
    std::map<int, int> lineOfId;
    int lineNumber = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so the number matches what a text
        // editor shows.
        ++lineNumber;
        const size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        // With Windows line endings the last cell would otherwise read "100\r" and fail as a whole
        // number.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsBlankOrComment(line)) continue;

        const std::vector<std::string_view> cells = SplitCells(line);
        if (!headerSeen) {
            // Names and order must match exactly, because the setters are applied by position.
            if (cells != BikeTableColumns()) {
                return fail(lineNumber,
                            "the header must name the columns, separated by tabs: " + HeaderText());
            }
            headerSeen = true;
            continue;
        }
        // Must come before the setter loop, which indexes cells up to kColumnCount.
        if (cells.size() != kColumnCount) {
            return fail(lineNumber,
                        std::to_string(cells.size()) + " cells, expected " + std::to_string(kColumnCount));
        }
        Row row;
        for (size_t i = 0; i < kColumnCount; ++i) {
            if (std::string problem = kColumns[i].set(cells[i], row); !problem.empty()) {
                return fail(lineNumber, "column '" + std::string(kColumns[i].name) + "': " + problem);
            }
        }
        // emplace leaves an existing entry alone, so for a repeated id the iterator gives the line
        // that used it first.
        if (const auto [it, fresh] = lineOfId.emplace(row.uniqueId, lineNumber); !fresh) {
            return fail(lineNumber, "id " + std::to_string(row.uniqueId) + " is already used on line " +
                                        std::to_string(it->second));
        }
        if (row.uniqueId == MotorManager::kStartingBikeId && !row.isOwned) {
            return fail(lineNumber,
                        "the starting bike (id " + std::to_string(row.uniqueId) + ") must be owned");
        }
        table.rows.push_back(std::move(row));
    }

    if (!headerSeen) return fail(0, "no header and no bikes");
    if (table.rows.empty()) return fail(0, "no bikes");
    // Checked after the loop because the rows may list the ids in any order.
    for (const int id : {MotorManager::kStartingBikeId, MotorManager::kNinja300Id, MotorManager::kYamahaR1Id,
                         MotorManager::kMultistradaId}) {
        if (!lineOfId.count(id)) {
            return fail(
                0, "no bike with id " + std::to_string(id) +
                       "; the game needs the starting bike (id 1) and the landmark bikes (ids 8, 18, 22)");
        }
    }
    return table;
}

BikeTable ReadBikeTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        BikeTable table;
        table.error = file.string() + ": cannot be read";
        return table;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The text can be a temporary: each row holds its own strings, not views into it.
    return ParseBikeTable(text.str(), file.string());
}

std::filesystem::path BikeTablePath() { return assets::AssetDir() / "data" / "bikes.tsv"; }

void ApplyBikeTableRow(const BikeTableRow& row, MotorProperties& bike) {
    bike.nickName = row.nickName;
    bike.uniqueId = row.uniqueId;
    bike.prefabName = row.prefabName;
    bike.soundEventName = row.soundEventName;
    bike.thumbnailName = row.thumbnailName;
    bike.iconName = row.iconName;
    bike.requiredLevel = row.requiredLevel;
    bike.isIAP = row.isIAP;
    bike.isGold = row.isGold;
    bike.price = row.price;
    bike.isOwned = row.isOwned;
    bike.lifeCount = row.lifeCount;
    bike.baseUpgradePrice = row.baseUpgradePrice;
    bike.powerBase = row.powerBase;
    bike.powerUpgradeMax = row.powerUpgradeMax;
    bike.handlingBase = row.handlingBase;
    bike.handlingUpgradeMax = row.handlingUpgradeMax;
    bike.brakingBase = row.brakingBase;
    bike.brakingUpgradeMax = row.brakingUpgradeMax;
    bike.defaultColorThumbPosition = row.defaultColorThumbPosition;
    // The selected paint position starts at the default one.
    bike.selectedColorThumbPosition = row.defaultColorThumbPosition;
    bike.paintPrice = row.paintPrice;
    bike.decalPrice = row.decalPrice;
}
