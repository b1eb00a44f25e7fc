/*
 * Checks how one bike's ownership, upgrades, paint position and decals are saved and loaded under
 * keys that carry the bike's id. Each test starts with an empty store in memory. A bike is first
 * given its scene values and then loaded over them, so whatever the store lacks falls back to the
 * scene value, to the factory paint or to no decal.
 */
#include <gtest/gtest.h>

#include "core/MotorProperties.h"
#include "core/SaveConstants.h"
#include "core/SaveHelper.h"
#include "core/SaveManager.h"
#include "core/StringEncryptor.h"
#include "engine/platform/MemoryPrefsStore.h"

namespace {

class SaveManagerMotorTest : public testing::Test {
  protected:
    void SetUp() override { engine::SetPrefs(&store_); }
    void TearDown() override { engine::SetPrefs(nullptr); }

    // A bike as the roster builds it: scene values only.
    static void SetSceneValues(MotorProperties& bike, int id) {
        bike.uniqueId = id;
        bike.isOwned = id == 1;
        bike.powerUpgradeCur = 1;
        bike.handlingUpgradeCur = 0;
        bike.brakingUpgradeCur = 2;
        // The selected paint and the decals differ on purpose from what an empty store must give,
        // so a load that skipped them would be noticed. The default position is the factory paint
        // they are measured against.
        bike.defaultColorThumbPosition = {0.25f, -0.5f, 0};
        bike.selectedColorThumbPosition = {9, 9, 9};
        bike.decal1Index = bike.decal2Index = bike.decal3Index = bike.decal4Index = 7;
    }

    // Compares only what the store carries. The id and the factory paint position come from the
    // scene and are left out.
    static void ExpectSavedValues(const MotorProperties& actual, const MotorProperties& expected) {
        EXPECT_EQ(actual.isOwned, expected.isOwned);
        EXPECT_EQ(actual.powerUpgradeCur, expected.powerUpgradeCur);
        EXPECT_EQ(actual.handlingUpgradeCur, expected.handlingUpgradeCur);
        EXPECT_EQ(actual.brakingUpgradeCur, expected.brakingUpgradeCur);
        EXPECT_EQ(actual.selectedColorThumbPosition, expected.selectedColorThumbPosition);
        EXPECT_EQ(actual.decal1Index, expected.decal1Index);
        EXPECT_EQ(actual.decal2Index, expected.decal2Index);
        EXPECT_EQ(actual.decal3Index, expected.decal3Index);
        EXPECT_EQ(actual.decal4Index, expected.decal4Index);
    }

    engine::MemoryPrefsStore store_;
};

}  // namespace

TEST_F(SaveManagerMotorTest, ABikeNeverSavedKeepsItsSceneValuesWithFactoryPaintAndNoDecals) {
    MotorProperties bike;
    SetSceneValues(bike, 1);
    SaveManager::LoadMotorProperties(bike);
    EXPECT_TRUE(bike.isOwned);
    EXPECT_EQ(bike.powerUpgradeCur, 1);
    EXPECT_EQ(bike.handlingUpgradeCur, 0);
    EXPECT_EQ(bike.brakingUpgradeCur, 2);
    EXPECT_EQ(bike.selectedColorThumbPosition, engine::Vec3(0.25f, -0.5f, 0));
    // The decals start at 7 each, so a load that left them alone would give 28 here.
    EXPECT_EQ(bike.decal1Index + bike.decal2Index + bike.decal3Index + bike.decal4Index, 0);
}

TEST_F(SaveManagerMotorTest, EachBikesValuesRoundTripUnderItsOwnId) {
    // The ids 8 and 18 end in the same digit, so their keys differ only by the digit before it.
    // Mixed-up keys would show as one bike's values in the other.
    MotorProperties first, second;
    SetSceneValues(first, 8);
    SetSceneValues(second, 18);
    first.isOwned = true;
    first.powerUpgradeCur = 3;
    first.handlingUpgradeCur = 2;
    first.brakingUpgradeCur = 0;
    first.selectedColorThumbPosition = {0.125f, 0.75f, -1};
    first.decal1Index = 1;
    first.decal2Index = 2;
    first.decal3Index = 3;
    first.decal4Index = 4;
    // Zeros are saved for this bike, so its decals must come back as 0 even though the other bike
    // holds 1 to 4.
    second.decal1Index = second.decal2Index = second.decal3Index = second.decal4Index = 0;
    SaveManager::SaveMotorProperties(first);
    SaveManager::SaveMotorProperties(second);
    EXPECT_EQ(store_.FlushCount(), 0);

    // Fresh bikes with scene values stand in for a new start. The first one's upgrades begin at 1,
    // 0 and 2 and must become 3, 2 and 0.
    MotorProperties loadedFirst, loadedSecond;
    SetSceneValues(loadedFirst, 8);
    SetSceneValues(loadedSecond, 18);
    SaveManager::LoadMotorProperties(loadedFirst);
    SaveManager::LoadMotorProperties(loadedSecond);
    ExpectSavedValues(loadedFirst, first);
    ExpectSavedValues(loadedSecond, second);
}

TEST_F(SaveManagerMotorTest, APaintPositionWithOneComponentTakesTheFactoryForTheOthers) {
    // The suffix after the bike's id picks the axis: "0" is x, "1" is y and "2" is z. Only y is
    // stored here.
    SaveHelper::SaveFloat(SaveConstants::KeyForBike(SaveConstants::motorSelectedColorThumbPosition, 5) + "1",
                          0.5f);
    MotorProperties bike;
    SetSceneValues(bike, 5);
    SaveManager::LoadMotorProperties(bike);
    // The stored 0.5 replaces the factory y of -0.5, while x and z come from the factory position
    // and not from the 9s selected before the load.
    EXPECT_EQ(bike.selectedColorThumbPosition, engine::Vec3(0.25f, 0.5f, 0));
}
