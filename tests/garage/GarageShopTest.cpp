// Buying, unlocking and upgrading bikes and buying gloves in the garage, as a player's presses
// reach MenuGarageManager: what each costs, what each saves, and the presses that must do nothing.
#include <gtest/gtest.h>

#include "core/PlayerStats.h"
#include "garage/GarageFixture.h"
#include "support/LogCapture.h"

using garage_test::Bike;
using garage_test::GarageTest;
using Groups = std::set<std::string>;

namespace {
// Calls the garage manager's press handlers directly on a scene made by the shared fixture, then
// reads back ownership, money, widgets and saved keys. The usual path is Build for the roster,
// then the global player stats, then CheckAndLoadMotor to put a bike on the stand, then the press.
// Player stats and glove data are globals shared with the manager, so a test sets them up before
// pressing. Tests that run a table rebuild the scene for each row, so one row's purchases do not
// leak into the next. Where a tab has to react to a flag in MenuGlobals, frames are stepped first.
class GarageShop : public GarageTest {};
}  // namespace

TEST_F(GarageShop, BuyingOrUnlockingTakesExactlyThePriceInTheBikesCurrency) {
    struct Case {
        const char* name;
        Bike bike;
        int level, cash, gold, keys;
        bool unlock;
        bool bought;
        int cashAfter, goldAfter, keysAfter;
    };
    // The unlock rows give a level below the bike's: with level 1 against 2, cash 3625 and one
    // key, 3625 - 3000 leaves 625 and the key is spent. A refused unlock must keep the key as
    // well, as in the row with 2999 cash. The gold rows also hold some cash and the first cash row
    // some gold, which shows that the other currency is left alone.
    const Case cases[] = {
        {"cash at its level", {.id = 2, .price = 3000, .level = 2}, 2, 3000, 50, 0, false, true, 0, 50, 0},
        {"cash short by one", {.id = 2, .price = 3000, .level = 2}, 2, 2999, 0, 0, false, false, 2999, 0, 0},
        {"gold at its level", {.id = 2, .price = 1000, .gold = true}, 1, 70, 1000, 0, false, true, 70, 0, 0},
        {"unlock: one key and the price",
         {.id = 2, .price = 3000, .level = 2},
         1,
         3625,
         0,
         1,
         true,
         true,
         625,
         0,
         0},
        {"unlock without a key",
         {.id = 2, .price = 3000, .level = 2},
         1,
         9000,
         0,
         0,
         true,
         false,
         9000,
         0,
         0},
        {"unlock short of cash",
         {.id = 2, .price = 3000, .level = 2},
         1,
         2999,
         0,
         1,
         true,
         false,
         2999,
         0,
         1},
        {"gold unlock", {.id = 2, .price = 150, .gold = true, .level = 9}, 1, 5, 150, 2, true, true, 5, 0, 1},
        {"a store-only bike is not sold",
         {.id = 2, .price = 10, .iap = true},
         1,
         99,
         99,
         3,
         false,
         false,
         99,
         99,
         3},
        {"nor unlocked", {.id = 2, .price = 10, .iap = true}, 1, 99, 99, 3, true, false, 99, 99, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework calls SetUp once before the body and TearDown once after it. Tearing
        // down first and setting up second keeps the calls paired: the framework's scene is closed
        // here, and the last row's scene is closed by the framework.
        TearDown();  // a fresh scene for each case
        SetUp();
        // The bike for sale sits at index 1, behind an owned one at index 0. That gives a refused
        // purchase an owned bike to fall back to.
        Build({{.id = 1, .owned = true}, c.bike});
        PlayerStats.level = c.level;
        PlayerStats.totalCash = c.cash;
        PlayerStats.totalGold = c.gold;
        PlayerStats.totalKeys = c.keys;
        garage_->CheckAndLoadMotor(1);
        // Both handlers act on the bike on the stand, so the CheckAndLoadMotor call above decides
        // what is bought.
        c.unlock ? garage_->OnGarageUnlockBikeClicked() : garage_->OnGarageBuyBikeClicked();
        EXPECT_EQ(BikeAt(1).isOwned, c.bought);
        EXPECT_EQ(PlayerStats.totalCash, c.cashAfter);
        EXPECT_EQ(PlayerStats.totalGold, c.goldAfter);
        EXPECT_EQ(PlayerStats.totalKeys, c.keysAfter);
        // The lock panel has to follow ownership in both directions: gone after a purchase, still
        // up after a refusal.
        EXPECT_EQ(Active(garage_->panelGarageLock), !c.bought);
        // Browsing to a bike that is not owned leaves this index at 0. It moves to 1 only when the
        // purchase goes through, without another switch.
        EXPECT_EQ(garage_->lastSelectableMotorIndex, c.bought ? 1 : 0);
    }
}

// Guards against paying twice while the buy panel is still reachable. The 4000 left would cover
// the price of 1000 again and there are two keys, so the later presses can be refused only because
// the bike is owned.
TEST_F(GarageShop, ASecondPressOnABikeAlreadyBoughtPaysNothing) {
    Build({{.id = 1, .owned = true}, {.id = 2, .price = 1000}});
    PlayerStats.totalCash = 5000;
    PlayerStats.totalKeys = 2;
    garage_->CheckAndLoadMotor(1);
    garage_->OnGarageBuyBikeClicked();
    ASSERT_EQ(PlayerStats.totalCash, 4000);
    // The panel is still sliding away: both buttons are pressed again.
    garage_->OnGarageBuyBikeClicked();
    garage_->OnGarageUnlockBikeClicked();
    EXPECT_EQ(PlayerStats.totalCash, 4000);
    EXPECT_EQ(PlayerStats.totalKeys, 2);
}

TEST_F(GarageShop, EachPurchaseSavesItsGroupsAndFlushesAsTheTableSays) {
    struct Case {
        const char* name;
        // Takes the manager as an argument because the table is built before the scene that each
        // row runs on. A captured garage would belong to a scene already torn down.
        std::function<void(MenuGarageManager&)> act;
        Groups groups;
        bool flush;
        std::function<void(MenuGarageManager&)> before = {};  // not counted
    };
    // Turns a glove number counted from 1 into a press on the list counted from 0: glove(2)
    // presses gloveButtons[1]. The number is captured by value because the returned function
    // outlives this call.
    const auto glove = [](int number) {
        return [number](MenuGarageManager& g) { g.OnGloveClicked(*g.gloveButtons[number - 1]); };
    };
    // A purchase must reach storage at once, so the rows that spend something expect a flush,
    // while selecting and browsing only write. Leaving an owned bike saves its stats. Arriving at
    // an owned one saves the selection, and arriving at one not owned does not.
    const Case cases[] = {
        {"bike bought",
         [](MenuGarageManager& g) {
             g.CheckAndLoadMotor(2);
             g.OnGarageBuyBikeClicked();
         },
         {"bike stats", "player stats", "selected bike"},
         true},
        {"bike unlocked",
         [](MenuGarageManager& g) {
             g.CheckAndLoadMotor(3);
             g.OnGarageUnlockBikeClicked();
         },
         {"bike stats", "player stats", "selected bike"},
         true},
        {"upgrade step bought",
         [](MenuGarageManager& g) { g.OnGarageUpgradePowerClicked(); },
         {"bike stats", "player stats"},
         true},
        {"glove bought", glove(2), {"player stats", "gloves"}, true},
        {"owned glove selected", glove(1), {"gloves"}, false},
        {"switched from an owned bike to one not owned",
         [](MenuGarageManager& g) { g.CheckAndLoadMotor(2); },
         {"bike stats"},
         false},
        {"switched from a bike not owned to an owned one",
         [](MenuGarageManager& g) { g.CheckAndLoadMotor(1); },
         {"selected bike"},
         false,
         [](MenuGarageManager& g) { g.CheckAndLoadMotor(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // a fresh scene for each case
        SetUp();
        // The rows refer to bikes by position and not by id: index 1 is the second owned bike,
        // index 2 is for sale, and index 3 asks for level 9, so it is the one to unlock.
        Build({{.id = 1, .owned = true},
               {.id = 5, .owned = true},
               {.id = 2, .price = 100},
               {.id = 3, .price = 100, .level = 9}});
        PlayerStats.totalCash = 100000;
        PlayerStats.totalKeys = 1;
        if (c.before) c.before(*garage_);
        // Forgets what the build and the row's preparation wrote, so the groups and flushes
        // counted below come from the act alone. Moving this line above the preparation would add
        // the first switch's writes to the last row.
        prefs_.Clear();
        c.act(*garage_);
        const auto keys = GroupKeys();
        const Groups written = GroupsWritten(keys);
        // Compares whole sets, so a group saved needlessly fails the test just as a missing one
        // does.
        EXPECT_EQ(written, c.groups);
        EXPECT_EQ(prefs_.flushes > 0, c.flush);
    }
}

TEST_F(GarageShop, UpgradeStepsAreBoughtOneAtATimeForTheOwnedBikeOnly) {
    Build(
        {{.id = 1, .owned = true, .upgradePrice = 625, .power = 25, .powerMax = 2}, {.id = 2, .price = 100}});
    // The first step costs the base price of 625. The second costs one and a half times that,
    // 937.5, with the fraction dropped. The two together use up 1562 and leave exactly 5000.
    PlayerStats.totalCash = 625 + 937 + 5000;
    MenuGlobals.isUpgradeActive = true;
    garage_->OnGarageUpgradePowerClicked();
    garage_->OnGarageUpgradePowerClicked();
    EXPECT_EQ(BikeAt(0).powerUpgradeCur, 2);
    EXPECT_EQ(PlayerStats.totalCash, 5000);
    // The 5000 left is far more than the last step cost, so it is the limit of two steps that
    // stops this press and not the money.
    garage_->OnGarageUpgradePowerClicked();  // the last step is bought
    EXPECT_EQ(BikeAt(0).powerUpgradeCur, 2);
    EXPECT_EQ(PlayerStats.totalCash, 5000);

    // The tutorial presses the button whatever is on the stand: a bike not owned is never upgraded.
    garage_->CheckAndLoadMotor(1);
    garage_->OnGarageUpgradePowerClicked();
    EXPECT_EQ(BikeAt(1).powerUpgradeCur, 0);
    EXPECT_EQ(PlayerStats.totalCash, 5000);
}

// A step count read from a damaged profile must be brought into range before it is used for a
// price. Prices grow by half the base for each step bought, so an unchecked -6 would give 500 - 6
// * 250 = -1000, and buying would add cash.
TEST_F(GarageShop, ADamagedStepCountNeverPaysThePlayer) {
    struct Case {
        int steps;
        // The count is corrected as well as the price: -6 becomes 0 and the purchase makes it 1,
        // while 7 comes back as the maximum of 3 with the cash untouched.
        int cashAfter, stepsAfter;
    } cases[] = {
        {-6, 1000 - 500, 1},  // held at none bought: the first step's price
        {-1, 1000 - 500, 1},
        {7, 1000, 3},  // beyond the last: nothing for sale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        TearDown();  // a fresh scene for each case
        SetUp();
        Build({{.id = 1, .owned = true, .upgradePrice = 500, .powerSteps = c.steps, .powerMax = 3}});
        PlayerStats.totalCash = 1000;
        garage_->OnGarageUpgradePowerClicked();
        EXPECT_EQ(PlayerStats.totalCash, c.cashAfter);
        EXPECT_EQ(BikeAt(0).powerUpgradeCur, c.stepsAfter);
    }
}

TEST_F(GarageShop, TheUpgradeTabShowsBarsPricesAndTheTick) {
    struct Case {
        const char* name;
        Bike bike;
        bool tabOpen;
        int cur, next, max;  // bar widths; -1 hidden
        bool buy, tick;
        const char* value;
        const char* top;
        const char* price;
    };
    // Each step adds 5 to power 50, so two steps show 60, the next one would be 65 and the top of
    // four steps is 70. These are drawn 62, 68 and 73 wide. Once the last step is bought the
    // current bar stands at the top, and the other two are hidden.
    const Case cases[] = {
        {"two steps bought",
         {.owned = true, .upgradePrice = 500, .power = 50, .powerSteps = 2, .powerMax = 4},
         true,
         62,
         68,
         73,
         true,
         false,
         "60",
         "70",
         "1,000"},
        {"tab closed",
         {.owned = true, .power = 50, .powerSteps = 2, .powerMax = 4},
         false,
         62,
         -1,
         73,
         false,
         false,
         "60",
         "70",
         ""},
        {"the last step",
         {.owned = true, .power = 50, .powerSteps = 4, .powerMax = 4},
         true,
         73,
         -1,
         -1,
         false,
         true,
         "70",
         "70",
         ""},
        {"not owned",
         {.owned = false, .power = 50, .powerSteps = 0, .powerMax = 4},
         true,
         52,
         -1,
         73,
         false,
         false,
         "50",
         "70",
         ""},
        {"the top bike",
         {.owned = true, .power = 300, .powerSteps = 8, .powerMax = 8},
         true,
         346,
         -1,
         -1,
         false,
         true,
         "340",
         "340",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // a fresh scene for each case
        SetUp();
        Build({c.bike});
        MenuGlobals.isUpgradeActive = c.tabOpen;
        // The panels follow the tab flag on a step and not when it is set, so reading them at once
        // would show the state from before.
        fx_->Step(3);
        const auto width = [this](const engine::Handle<engine::Sprite>& bar) {
            // Hidden bars become -1 so that one number covers both visibility and width. The cast
            // drops the fraction, so the table holds whole units.
            return Active(bar) ? static_cast<int>(bar->size.x) : -1;
        };
        EXPECT_EQ(width(garage_->barPowerCur), c.cur);
        EXPECT_EQ(width(garage_->barPowerNext), c.next);
        EXPECT_EQ(width(garage_->barPowerMax), c.max);
        EXPECT_EQ(Active(garage_->panelUpgradePowerBuy), c.buy);
        EXPECT_EQ(garage_->btnUpgradePower->isEnabled(), c.buy);
        EXPECT_EQ(Active(garage_->imgUpgradePowerThick), c.tick);
        EXPECT_EQ(garage_->lblPowerValue->text, c.value);
        EXPECT_EQ(garage_->lblPowerMax->text, c.top);
        // The price is compared only while the buy panel is up. In the first row two steps are
        // bought, so the third costs 500 + 2 * 250 = 1000, shown with a thousands separator.
        if (c.buy) {
            EXPECT_EQ(garage_->lblUpgradePowerPrice->text, c.price);
        }
    }
}

// Lives that come with the bike and extra lives held by the player are added for display: 2 + 3
// gives "+5".
TEST_F(GarageShop, TheContinueCountIsTheBikesLivesAndTheExtraOnes) {
    Build({{.id = 1, .owned = true, .lives = 2}});
    PlayerStats.extraLifeCount = 3;
    garage_->HandleUpgradesUI();
    EXPECT_EQ(garage_->lblContinueCount->text, "+5");
}

TEST_F(GarageShop, GlovesCostTheirPriceOnceAndAnOwnedOneIsOnlySelected) {
    // Indexed like the glove list, from 0. The first entry is a placeholder for the glove owned
    // from the start, which is why the loop begins at 1.
    const int prices[] = {0, 1000, 1500, 2000, 2500, 3500, 5000, 5000, 5000, 5000};
    Build({{.id = 1, .owned = true}});
    for (int i = 1; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        engine::GameObject& button = *garage_->gloveButtons[static_cast<size_t>(i)];
        // One short of the price must change nothing; the exact price must then leave zero, which
        // catches both a wrong price and a wrong comparison.
        PlayerStats.totalCash = prices[i] - 1;
        garage_->OnGloveClicked(button);
        EXPECT_FALSE(Globals.gloveOwningList[static_cast<size_t>(i)]);
        // The rounds build on each other: the glove bought in the round before is still the
        // selected one, so the order of the loop matters.
        EXPECT_EQ(Globals.selectedGloveIndex, i - 1) << "a glove not bought is not selected";
        EXPECT_TRUE(Active(garage_->gloveBuyPanels[static_cast<size_t>(i)]));
        PlayerStats.totalCash = prices[i];
        garage_->OnGloveClicked(button);
        EXPECT_TRUE(Globals.gloveOwningList[static_cast<size_t>(i)]);
        EXPECT_EQ(PlayerStats.totalCash, 0);
        EXPECT_EQ(Globals.selectedGloveIndex, i);
        EXPECT_FALSE(Active(garage_->gloveBuyPanels[static_cast<size_t>(i)]));
    }
    // Back to the first glove, owned from the start: nothing is spent.
    PlayerStats.totalCash = 10;
    garage_->OnGloveClicked(*garage_->gloveButtons[0]);
    EXPECT_EQ(Globals.selectedGloveIndex, 0);
    EXPECT_EQ(PlayerStats.totalCash, 10);
}

TEST_F(GarageShop, APressTheGloveListCannotNameIsIgnored) {
    Build({{.id = 1, .owned = true}});
    PlayerStats.totalCash = 100000;
    garage_->ClickLastSelectedGlove();  // before any glove was pressed
    EXPECT_EQ(Globals.selectedGloveIndex, 0);
    // The number is taken from the button's name and must lie between 1 and 10. These names give
    // one below the range, one above it, no number at all, a name without the usual prefix, and a
    // negative number.
    for (const char* name : {"btnGlove0", "btnGlove11", "btnGloveX", "glove", "btnGlove-3"}) {
        SCOPED_TRACE(name);
        engine::GameObject* stray = garage_->gameObject().AddChild(name);
        garage_->OnGloveClicked(*stray);
        // Repeats the last glove press, so a stray button that had been remembered despite being
        // refused would show up here.
        garage_->ClickLastSelectedGlove();
        EXPECT_EQ(Globals.selectedGloveIndex, 0);
        EXPECT_EQ(PlayerStats.totalCash, 100000);
    }
    // A profile that lists fewer gloves than the garage shows.
    Globals.gloveOwningList.resize(3);
    // Index 5 is past the end of the shortened list of three. The press has to be checked against
    // the profile's list too, not just against the buttons in the scene.
    garage_->OnGloveClicked(*garage_->gloveButtons[5]);
    EXPECT_EQ(PlayerStats.totalCash, 100000);
}

TEST_F(GarageShop, APriceTagShowsExactlyWhileItsGloveIsNotOwned) {
    Build({{.id = 1, .owned = true}});
    Globals.gloveOwningList = {true, true, false, true, false, false, false, false, false, true};
    garage_->RefreshGloves();
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Active(garage_->gloveBuyPanels[i]), !Globals.gloveOwningList[i]);
    }
    // A restore that takes glove 2 away puts its price back.
    Globals.gloveOwningList[1] = false;
    // A refresh must be able to show a tag again and not merely hide it, because a restore can
    // take ownership away.
    garage_->RefreshGloves();
    EXPECT_TRUE(Active(garage_->gloveBuyPanels[1]));
}

TEST_F(GarageShop, TheGloveMarkerGlidesToTheSelectedGloveWhileTheTabIsOpen) {
    Build({{.id = 1, .owned = true}});
    Globals.selectedGloveIndex = 4;
    const float target = garage_->gloveButtons[4]->transform().localPosition.x;
    fx_->Step(30);
    // The marker stays at 0 for these 30 frames although another glove is selected, so opening the
    // tab is what starts the glide.
    EXPECT_FLOAT_EQ(garage_->imgGloveSelectionTrans->transform().localPosition.x, 0)
        << "tab closed: it stays";
    MenuGlobals.isGlovesActive = true;
    fx_->Step(60);
    // The marker eases towards the button, so it is checked within half a unit and not for an
    // exact landing.
    EXPECT_NEAR(garage_->imgGloveSelectionTrans->transform().localPosition.x, target, 0.5f);
}
