/*
 * Exercises the bike roster: lookups between id and position, the landmark positions, the
 * ownership flags and the selected bike. MotorManager keeps the roster's results in statics, so
 * each test builds its own roster with MakeRoster and the fixture clears the statics around it.
 * Out-of-range input is part of the contract and is tested along with normal input.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "FreshHolders.h"
#include "TestRoster.h"
#include "core/MotorManager.h"

using testing_support::MakeRoster;
using testing_support::TestBike;

namespace {

// The roster statics outlive a single test, so they are reset on both sides of it. The base class
// is set up first and torn down last, which keeps the global holders in place while the roster is
// cleared.
struct MotorManagerTest : FreshHolders {
    testing_support::EngineFixture fx;
    void SetUp() override {
        FreshHolders::SetUp();
        testing_support::ResetRosterStatics();
    }
    void TearDown() override {
        testing_support::ResetRosterStatics();
        FreshHolders::TearDown();
    }
};

TEST_F(MotorManagerTest, LookupsAtAndBeyondBothEndsOfTheRoster) {
    MakeRoster({{.id = 5}, {.id = 7}, {.id = 7}, {.id = 9}});
    EXPECT_EQ(MotorManager::GetMotorCount(), 4);

    // Index 0 is the answer for id 5 and for the unknown id 42 alike, so a caller cannot tell a
    // missing bike from the first one by the index.
    struct IdCase {
        int id, index;
    };
    // A duplicated id finds its first bike; an id no bike has maps to index 0.
    for (const IdCase c : {IdCase{5, 0}, {7, 1}, {9, 3}, {42, 0}}) {
        EXPECT_EQ(MotorManager::GetSelectionIndexByMotorId(c.id), c.index) << "id " << c.id;
    }
    struct IndexCase {
        int index, id;
    };
    // An index outside the roster is clamped to its first or last bike.
    for (const IndexCase c : {IndexCase{-1, 5}, {0, 5}, {2, 7}, {3, 9}, {4, 9}, {1000, 9}}) {
        EXPECT_EQ(MotorManager::GetMotorIdBySelectionIndex(c.index), c.id) << "index " << c.index;
        EXPECT_EQ(MotorManager::GetMotorBySelectionIndex(c.index)->uniqueId, c.id) << "index " << c.index;
    }
}

// With no bikes there is nothing to clamp to, so the lookups fall back to index 0, id 0 and a null
// bike. The life count still answers 1, and the ownership update must cope with a roster that has
// no landmark bikes.
TEST_F(MotorManagerTest, AnEmptyRosterAnswersNoBikeInsteadOfReadingPastTheEnd) {
    MakeRoster({});
    EXPECT_EQ(MotorManager::GetMotorCount(), 0);
    EXPECT_EQ(MotorManager::GetSelectionIndexByMotorId(1), 0);
    EXPECT_EQ(MotorManager::GetMotorIdBySelectionIndex(0), 0);
    EXPECT_EQ(MotorManager::GetMotorBySelectionIndex(0), nullptr);
    EXPECT_EQ(SelectedMotorLifeCount(), 1);
    MotorManager::UpdateMotorOwningStates();
    EXPECT_FALSE(MotorManager::hasAnyBikeBetterThanNinja300);
}

TEST_F(MotorManagerTest, StartFindsTheLandmarkIndexesAndWhetherABikeAtOrAfterEachIsOwned) {
    // Garage order: 1, 8 (Ninja300), 3, 22 (Multistrada), 18 (YamahaR1), 30.
    MotorManager* manager =
        MakeRoster({{.id = 1, .owned = true}, {.id = 8}, {.id = 3}, {.id = 22}, {.id = 18}, {.id = 30}});
    // The landmark indexes are looked up in Start, which runs during this step, so they can be
    // checked only after it.
    fx.Step();  // Start
    EXPECT_EQ(MotorManager::indexNinja300, 1);
    EXPECT_EQ(MotorManager::indexMultistrada, 3);
    EXPECT_EQ(MotorManager::indexYamahaR1, 4);
    // Only the first bike owned: nothing better than any landmark.
    EXPECT_FALSE(MotorManager::hasAnyBikeBetterThanNinja300);
    EXPECT_FALSE(MotorManager::hasAnyBikeBetterThanMultistrada);
    EXPECT_FALSE(MotorManager::hasAnyBikeBetterThanYamahaR1);

    // Position in the roster decides what is better, not the id. Owned index 2 is the bike with id
    // 3, and it counts as better than Ninja300, id 8, because it stands later in the garage.
    struct Case {
        int ownedIndex;
        bool ninja, multistrada, yamaha;
    };
    // A landmark bike itself counts, and so does any bike after it.
    for (const Case c : {Case{1, true, false, false},
                         {2, true, false, false},
                         {3, true, true, false},
                         {4, true, true, true},
                         {5, true, true, true}}) {
        // Ownership is cleared first so that each row depends on a single bike.
        for (auto& bike : manager->motorProperties) bike->isOwned = false;
        manager->motorProperties[c.ownedIndex]->isOwned = true;
        // The flags are stored results. Changing isOwned does not move them until this call works
        // them out again.
        MotorManager::UpdateMotorOwningStates();
        EXPECT_EQ(MotorManager::hasAnyBikeBetterThanNinja300, c.ninja) << "owned index " << c.ownedIndex;
        EXPECT_EQ(MotorManager::hasAnyBikeBetterThanMultistrada, c.multistrada)
            << "owned index " << c.ownedIndex;
        EXPECT_EQ(MotorManager::hasAnyBikeBetterThanYamahaR1, c.yamaha) << "owned index " << c.ownedIndex;
    }
}

TEST_F(MotorManagerTest, SelectedBikeFollowsTheSelectionIndexClamped) {
    MakeRoster({{.id = 1, .lives = 1}, {.id = 2, .lives = 2}, {.id = 3, .lives = 3}});
    for (const auto& [index, lives] : {std::pair{0, 1}, {2, 3}, {-4, 1}, {9, 3}}) {
        // The raw selection may lie outside the roster of three: -4 gives the first bike with 1
        // life, and 9 gives the last with 3.
        GameStateManager.selectedMotorIndex = index;
        EXPECT_EQ(SelectedMotorLifeCount(), lives) << "selected index " << index;
    }
}

}  // namespace
