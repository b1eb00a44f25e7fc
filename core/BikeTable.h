// The garage roster as data: a tab-separated table, one bike per row in garage order, with the
// values each bike's MotorProperties gets when "mainScene" is built. Reading checks the whole
// table: a header naming the columns, every cell readable and in range, unique ids, the ids the
// game looks up (the starting bike, owned, and the three landmark bikes). The first fault is
// reported as "file:line: what is wrong"; nothing of a faulty table is used.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct BikeTableRow {
    int uniqueId = 0;
    std::string nickName;
    std::string prefabName;
    std::string soundEventName;
    std::string thumbnailName;
    std::string iconName;
    int requiredLevel = 0;
    int price = 0;
    bool isGold = false;
    bool isIAP = false;
    bool isOwned = false;
    int lifeCount = 1;
    int baseUpgradePrice = 500;
    float powerBase = 50;
    int powerUpgradeMax = 3;
    float handlingBase = 50;
    int handlingUpgradeMax = 3;
    float brakingBase = 50;
    int brakingUpgradeMax = 3;
    engine::Vec3 defaultColorThumbPosition{0, 0, 0};
    int paintPrice = 500;
    int decalPrice = 100;
};

struct BikeTable {
    std::vector<BikeTableRow> rows;
    std::string error;  // empty when the table is good

    bool ok() const { return error.empty(); }
};

class MotorProperties;

// Gives a roster bike the row's scene values (its saved values load over them later).
void ApplyBikeTableRow(const BikeTableRow& row, MotorProperties& bike);

// The column names of the header, in order.
const std::vector<std::string_view>& BikeTableColumns();

// sourceName names the table in error texts.
BikeTable ParseBikeTable(std::string_view text, const std::string& sourceName);
BikeTable ReadBikeTable(const std::filesystem::path& file);
// assets/data/bikes.tsv
std::filesystem::path BikeTablePath();
