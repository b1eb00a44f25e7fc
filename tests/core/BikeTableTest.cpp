/*
 * Checks how tab-separated bike tables are parsed, which faults are refused and how a faulty
 * roster ends the program. The helpers build a small good table as a list of lines; the fault
 * tests overwrite one line or one cell in a fresh copy, join it and compare the error text. A
 * line's position in that list fixes the line number in the message, so reordering the good lines
 * changes the expected errors. Two tests go through files instead: one reads the game's own
 * roster, the other builds the main scene from a temporary asset directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/AssetDir.h"
#include "core/BikeTable.h"
#include "core/CareerMissions.h"
#include "core/MissionManager.h"
#include "core/MotorProperties.h"
#include "engine/core/Scene.h"
#include "scenes/SceneBuilders.h"
#include "support/TempDir.h"

namespace {

// Takes the names from BikeTableColumns(), so the header follows the column list when it changes.
// The first name gets no tab because the text is still empty then.
std::string Header() {
    std::string text;
    for (std::string_view name : BikeTableColumns()) text += (text.empty() ? "" : "\t") + std::string(name);
    return text;
}

// Gives one row of 24 cells. The owned and price cells are plain text, so a test can put a faulty
// word in them, as Bike(8, "no", "lots") does.
std::string Bike(int id, const char* owned = "no", const char* price = "1000") {
    return std::to_string(id) + "\tBike " + std::to_string(id) + "\tPrefab\tengine\tthumb\ticon\t1\t" +
           price + "\tcash\tno\t" + owned + "\t1\t500\t50\t3\t50\t3\t50\t3\t0\t0\t0\t500\t100";
}

// A good table: header on line 2, bikes 1, 8, 18, 22 on lines 3 to 6.
std::vector<std::string> GoodLines() {
    return {"# garage", Header(), Bike(1, "yes", "0"), Bike(8), Bike(18), Bike(22)};
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(BikeTable, AGoodTableGivesItsRowsInOrder) {
    const BikeTable table = ParseBikeTable(Join(GoodLines()), "bikes.tsv");
    ASSERT_TRUE(table.ok()) << table.error;
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[0].uniqueId, 1);
    EXPECT_TRUE(table.rows[0].isOwned);
    EXPECT_EQ(table.rows[3].uniqueId, 22);
    EXPECT_EQ(table.rows[3].nickName, "Bike 22");
    EXPECT_EQ(table.rows[3].price, 1000);
    // Windows line ends, blank lines and comments anywhere are fine.
    EXPECT_TRUE(ParseBikeTable("\r\n" + Header() + "\r\n\r\n# note\r\n" + Bike(1, "yes") + "\r\n" + Bike(8) +
                                   "\r\n" + Bike(18) + "\n" + Bike(22),
                               "t")
                    .ok());
}

// Besides the message, an error must leave the rows empty, so a caller can't go on with the good
// part of a table.
TEST(BikeTable, EveryFaultNamesItsLineAndNothingOfTheTableIsUsed) {
    struct Case {
        const char* what;
        size_t line;  // index into GoodLines(); the replacement's line number is line + 1
        std::string replacement;
        std::string error;
    };
    // Cutting at the last tab below drops one cell and leaves 23; adding a tab and a 1 makes 25.
    const std::string cells = Bike(8);
    const Case cases[] = {
        {"header", 1, "id\tname", "bikes.tsv:2: the header must name the columns"},
        {"missing cell", 3, cells.substr(0, cells.rfind('\t')), "bikes.tsv:4: 23 cells, expected 24"},
        {"extra cell", 3, cells + "\t1", "bikes.tsv:4: 25 cells, expected 24"},
        {"word for a number", 3, Bike(8, "no", "lots"),
         "bikes.tsv:4: column 'price': 'lots' is not a whole number"},
        {"trailing junk", 3, Bike(8, "no", "100x"),
         "bikes.tsv:4: column 'price': '100x' is not a whole number"},
        {"negative price", 3, Bike(8, "no", "-5"), "bikes.tsv:4: column 'price': '-5' is below 0"},
        {"bad flag", 3, Bike(8, "maybe"), "bikes.tsv:4: column 'owned': 'maybe' is neither yes nor no"},
        {"duplicate id", 4, Bike(8), "bikes.tsv:5: id 8 is already used on line 4"},
        {"starting bike not owned", 2, Bike(1), "bikes.tsv:3: the starting bike (id 1) must be owned"},
        {"landmark missing", 5, Bike(23), "bikes.tsv: no bike with id 22"},
        {"id 0", 3, Bike(0), "bikes.tsv:4: column 'id': '0' is below 1"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = GoodLines();
        lines[c.line] = c.replacement;
        const BikeTable table = ParseBikeTable(Join(lines), "bikes.tsv");
        // Compares just the start of the message, so it may go on after the expected text, as the
        // header error can with its column names. A shorter or empty error still fails.
        EXPECT_EQ(table.error.substr(0, c.error.size()), c.error) << c.what << ": " << table.error;
        EXPECT_TRUE(table.rows.empty()) << c.what;
    }
    struct CellCase {
        const char* column;
        const char* cell;
        const char* problem;
    };
    // One faulty cell in each kind of column.
    for (const CellCase c : {CellCase{"name", "", "is empty"},
                             {"currency", "euro", "'euro' is neither cash nor gold"},
                             {"lives", "0", "'0' is below 1"},
                             {"power", "fast", "'fast' is not a number"},
                             {"power", "inf", "'inf' is not a number"},
                             {"paintY", "1,5", "'1,5' is not a number"}}) {
        std::vector<std::string> lines = GoodLines();
        std::vector<std::string> row;
        // The added tab closes the last cell as well, so the loop can cut at each tab and ends
        // with nothing left over.
        std::string rest = Bike(8) + "\t";
        for (size_t tab; (tab = rest.find('\t')) != std::string::npos; rest.erase(0, tab + 1))
            row.push_back(rest.substr(0, tab));
        const auto& names = BikeTableColumns();
        const size_t column =
            static_cast<size_t>(std::find(names.begin(), names.end(), c.column) - names.begin());
        // A column name that isn't in the header gives an index one past the end, and at() then
        // throws instead of writing outside the row.
        row.at(column) = c.cell;
        lines[3].clear();
        // The tab is left out only while the line is empty. That works because the first cell is
        // the id 8; the empty name comes second and still gives two tabs in a row.
        for (const auto& cell : row) lines[3] += (lines[3].empty() ? "" : "\t") + cell;
        const std::string want = "bikes.tsv:4: column '" + std::string(c.column) + "': " + c.problem;
        EXPECT_EQ(ParseBikeTable(Join(lines), "bikes.tsv").error, want);
    }
    // Faults of the whole text or file have no line to point at, so these messages carry the file
    // name alone.
    EXPECT_EQ(ParseBikeTable("", "bikes.tsv").error, "bikes.tsv: no header and no bikes");
    EXPECT_EQ(ParseBikeTable(Header() + "\n", "bikes.tsv").error, "bikes.tsv: no bikes");
    EXPECT_EQ(ReadBikeTable("/nonexistent/bikes.tsv").error, "/nonexistent/bikes.tsv: cannot be read");
}

TEST(BikeTable, TheGaragesRosterIsGoodAndRisesInPriceAndPower) {
    const BikeTable table = ReadBikeTable(BikeTablePath());
    ASSERT_TRUE(table.ok()) << table.error;
    EXPECT_GE(table.rows.size(), 24u);
    EXPECT_LE(table.rows.size(), 30u);
    EXPECT_EQ(table.rows.front().uniqueId, 1);  // the starting bike leads the garage
    std::set<std::string> names;
    // Starts below zero because a price must be greater than the one before, and a first bike that
    // costs 0 has to pass.
    int lastCashPrice = -1;
    float lastPower = 0;
    for (const BikeTableRow& row : table.rows) {
        SCOPED_TRACE(row.nickName);
        EXPECT_TRUE(names.insert(row.nickName).second) << "name used twice";
        EXPECT_EQ(row.isOwned, row.uniqueId == 1);  // a fresh profile owns the starting bike only
        // Equal power is allowed from one bike to the next, and gold bikes count here although the
        // price check passes over them.
        EXPECT_GE(row.powerBase, lastPower);
        lastPower = row.powerBase;
        if (!row.isGold) {
            EXPECT_GT(row.price, lastCashPrice);
            lastCashPrice = row.price;
        }
    }
    // The strongest bike fully upgraded rides the hardest mission as easy.
    const BikeTableRow& top = table.rows.back();
    const float hardest = BuildCareerMissions().back().back().missionDifficulty;
    // Full power is the base plus the step count times the gain per step. It must reach the
    // recommended power, the level from which a mission is graded easy.
    EXPECT_GE(top.powerBase + top.powerUpgradeMax * MotorProperties::perUpgradeIncrement,
              static_cast<float>(MissionManager::GetRecommendedPowerFromDifficulty(hardest)));
}

TEST(BikeTableDeathTest, AFaultyRosterStopsTheStartWithItsPlace) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "data");
    std::vector<std::string> lines = GoodLines();
    lines[4] = Bike(8);
    // The unnamed stream closes at the end of this statement, so the whole file is written before
    // the scene reads it.
    std::ofstream(dir.Path() / "data" / "bikes.tsv") << Join(lines);
    assets::SetAssetDirForTests(dir.Path());
    // The scene is built in a child process, so its exit doesn't end the test run. The pattern's
    // .* takes in the temporary directory's path, which differs between runs.
    EXPECT_EXIT(
        {
            engine::Scene scene("mainScene");
            BuildMainScene(scene);
        },
        testing::ExitedWithCode(1),
        "lanesplit: bad bike roster: .*bikes.tsv:5: id 8 is already used on line 4");
    assets::SetAssetDirForTests({});
}

}  // namespace
