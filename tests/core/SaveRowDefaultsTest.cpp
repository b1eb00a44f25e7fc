// A saved field's load default is the value a fresh holder has, so a missing value and a fresh
// process agree; the one row the profile sets apart is the game mode (Career when loaded, Endless
// in a fresh holder). Every row of every group is checked, including rows added later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveRows.h"

namespace {

using namespace save_rows;

// Appends the key of every row whose load default differs from a fresh holder's value.
template <class Holder, class... T>
void CollectDiffering(const std::tuple<SaveField<Holder, T>...>& rows, std::vector<std::string>& differing) {
    const Holder fresh{};
    auto check = [&](const auto& row) {
        if (!(fresh.*row.member == row.defaultValue)) differing.emplace_back(row.key);
    };
    std::apply([&](const auto&... row) { (check(row), ...); }, rows);
}

TEST(SaveRowDefaults, EveryLoadDefaultIsTheHoldersOwnExceptTheGameMode) {
    std::vector<std::string> differing;
    CollectDiffering(kSelectionFields, differing);
    CollectDiffering(kControllerFields, differing);
    CollectDiffering(kSettingsFlagFields, differing);
    CollectDiffering(kAdStatsFields, differing);
    CollectDiffering(kAdStatsCounterFields, differing);
    CollectDiffering(kPlayerStatsFields, differing);
    CollectDiffering(kTermsFields, differing);
    CollectDiffering(kPlayerActionFlagFields, differing);
    CollectDiffering(kDailyBonusDayFields, differing);
    CollectDiffering(kTutorialFields, differing);
    CollectDiffering(kNotificationFields, differing);
    CollectDiffering(kStarterKitFields, differing);
    CollectDiffering(kCashPromFields, differing);
    CollectDiffering(kGoldPromFields, differing);
    CollectDiffering(kBikePromFields, differing);
    CollectDiffering(kLockInfoFields, differing);
    EXPECT_EQ(differing, std::vector<std::string>{std::string(SaveConstants::lastSelectedGameMode)});
}

}  // namespace
