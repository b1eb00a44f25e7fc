// When the menu tutorials are due, which one each trigger picks, and where one may still appear
// when its wait is over.
#include <gtest/gtest.h>

#include "core/FreshHolders.h"
#include "menu/MenuTutorialRules.h"

namespace {
using T = MenuTutorial;

// The tests put the tutorial rules through tables of cases without starting a game. Inputs are
// filled in by hand and passed first to the rule for a single tutorial, then to the two screen
// triggers, where several due tutorials compete. The last test covers the later moment when the
// wait is over, setting up a menu holder of its own and asking whether the screen is still free.
class MenuTutorialRulesTest : public FreshHolders {};

// Fields other than the ride count keep their defaults, which the cases rely on to mean nothing
// opened, shown or offered.
TutorialInputs Rides(int count) {
    TutorialInputs in;
    in.lifetimePlayCount = count;
    return in;
}

// Turning an empty choice into "none" lets one string comparison cover both outcomes and puts
// readable names in a failure.
std::string NameOr(std::optional<T> t) { return t ? std::string(MenuTutorialName(*t)) : "none"; }

// Works on a copy, so the caller's inputs stay without offers. An offer is only half of the
// condition: the cash offer is still not due at 35 rides.
TutorialInputs WithOffers(TutorialInputs in) {
    for (T t : {T::StarterKit, T::CashProm, T::GoldProm, T::BikeProm})
        in.offerAvailable[static_cast<int>(t)] = true;
    return in;
}
}  // namespace

TEST_F(MenuTutorialRulesTest, EachTutorialIsDueOnItsOwnConditions) {
    struct Case {
        const char* what;
        T tutorial;
        TutorialInputs in;
        bool due;
    };
    // Each of these sits exactly on the ride count that makes its tutorial due, so the flag alone
    // explains the refusal.
    TutorialInputs profileOpened = Rides(5);
    profileOpened.everOpenedProfileMenu = true;
    TutorialInputs savedToCloud = Rides(13);
    savedToCloud.everSavedToCloud = true;
    TutorialInputs helpOpened = Rides(1);
    helpOpened.everOpenedCareerHelpMenu = true;
    TutorialInputs hard, normal, lockedNormal, hardNotNormal;
    hard.selectedMissionHard = true;
    normal.selectedMissionNormal = true;
    // Both flags are set at once to show that the lock overrules the Normal state.
    lockedNormal.selectedMissionNormal = lockedNormal.selectedMissionLocked = true;
    hardNotNormal.selectedMissionHard = true;
    TutorialInputs shownProfile = Rides(5);
    // The array is indexed by the tutorial's own enum value.
    shownProfile.everShown[static_cast<int>(T::Profile)] = true;
    // Copied from the Hard case that is due, so the shown flag is the one difference between them.
    TutorialInputs shownImpossible = hard;
    shownImpossible.everShown[static_cast<int>(T::ImpossibleMission)] = true;
    // Ride limits are tested from both sides: 4 and 5 for the profile, 12 and 13 for the cloud, 35
    // and 36 for the cash offer. The starter kit shows the other half, as even 100 rides don't
    // help without its offer.
    const Case cases[] = {
        {"profile after 4 rides", T::Profile, Rides(4), false},
        {"profile after 5 rides", T::Profile, Rides(5), true},
        {"profile once opened", T::Profile, profileOpened, false},
        {"profile once shown", T::Profile, shownProfile, false},
        {"cloud after 12 rides", T::Cloud, Rides(12), false},
        {"cloud after 13 rides", T::Cloud, Rides(13), true},
        {"cloud once saved", T::Cloud, savedToCloud, false},
        {"career help before any ride", T::Career, Rides(0), false},
        {"career help after a ride", T::Career, Rides(1), true},
        {"career help once opened", T::Career, helpOpened, false},
        {"impossible on a Hard mission", T::ImpossibleMission, hard, true},
        {"impossible on a Normal mission", T::ImpossibleMission, normal, false},
        {"impossible once this run", T::ImpossibleMission, shownImpossible, false},
        {"power on an unlocked Normal mission", T::PowerUpgradeOnMission, normal, true},
        {"power on a locked Normal mission", T::PowerUpgradeOnMission, lockedNormal, false},
        {"power on a Hard mission", T::PowerUpgradeOnMission, hardNotNormal, false},
        {"starter kit without the offer", T::StarterKit, Rides(100), false},
        {"starter kit offered after 5 rides", T::StarterKit, WithOffers(Rides(5)), true},
        {"cash offer after 35 rides", T::CashProm, WithOffers(Rides(35)), false},
        {"cash offer after 36 rides", T::CashProm, WithOffers(Rides(36)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsTutorialDue(c.tutorial, c.in), c.due);
    }
}

TEST_F(MenuTutorialRulesTest, EachTriggerTakesTheFirstDueInItsOrder) {
    struct Case {
        const char* what;
        TutorialInputs in;
        // The expected names, with "none" where the trigger finds nothing due.
        const char *startScreen, *careerScreen;
    };
    // 40 rides is past each limit tested above, so order alone decides: StarterKit goes before
    // Profile on the start screen, and Career before the rest on the career screen.
    TutorialInputs all = WithOffers(Rides(40));
    all.selectedMissionHard = true;
    // Opening the profile takes it out of the running, which lets Cloud come first at 13 rides.
    TutorialInputs noProfile = Rides(13);
    noProfile.everOpenedProfileMenu = true;
    // Having been shown removes Career, so the Hard mission's tutorial is next there; the start
    // screen still gives Profile, as each screen has its own list.
    TutorialInputs helpSeen = Rides(5);
    helpSeen.everShown[static_cast<int>(T::Career)] = true;
    helpSeen.selectedMissionHard = true;
    // With the help and the profile both opened, the starter kit is what remains first on either
    // screen at 5 rides.
    TutorialInputs offersOnly = WithOffers(Rides(5));
    offersOnly.everOpenedCareerHelpMenu = true;
    offersOnly.everOpenedProfileMenu = true;
    const Case cases[] = {
        {"no rides", Rides(0), "none", "none"},
        {"one ride", Rides(1), "none", "Career"},
        {"five rides", Rides(5), "Profile", "Career"},
        {"thirteen rides, profile opened", noProfile, "Cloud", "Career"},
        {"everything due", all, "StarterKit", "Career"},
        {"help seen, Hard mission", helpSeen, "Profile", "ImpossibleMission"},
        {"offers before the profile", offersOnly, "StarterKit", "StarterKit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NameOr(StartScreenTutorial(c.in)), c.startScreen);
        EXPECT_EQ(NameOr(CareerScreenTutorial(c.in)), c.careerScreen);
    }
}

TEST_F(MenuTutorialRulesTest, ATutorialAppearsOnlyWhileItsScreenIsUpAndUncovered) {
    struct Case {
        const char* what;
        TutorialScreen screen;
        // Changes a default holder into the state found when the wait ends; the home view needs no
        // change.
        std::function<void(MenuGlobalsHolder&)> set;
        bool may;
    };
    const Case cases[] = {
        // clang-format off
        {"home view", TutorialScreen::Home, [](MenuGlobalsHolder&) {}, true},
        {"home left for the garage", TutorialScreen::Home, [](MenuGlobalsHolder& m) { m.isGarageActive = true; }, false},
        {"home left for the modes", TutorialScreen::Home, [](MenuGlobalsHolder& m) { m.menuMode = MenuMode::GameMode; }, false},
        // clang-format on
        {"settings over the home view", TutorialScreen::Home,
         [](MenuGlobalsHolder& m) { m.isModalBackgroundLevel1Active = true; }, false},
        {"a message box over the home view", TutorialScreen::Home,
         [](MenuGlobalsHolder& m) { m.isModalBackgroundLevel3Active = true; }, false},
        {"another tutorial open", TutorialScreen::Home,
         [](MenuGlobalsHolder& m) { m.isTutorialCloudActive = true; }, false},
        {"career map", TutorialScreen::Career, [](MenuGlobalsHolder& m) { m.menuMode = MenuMode::Career; },
         true},
        {"career map left for the modes", TutorialScreen::Career,
         [](MenuGlobalsHolder& m) { m.menuMode = MenuMode::GameMode; }, false},
        {"career help over the map", TutorialScreen::Career,
         [](MenuGlobalsHolder& m) {
             // The mode is set along with the background, so the refusal comes from the cover and
             // not from being on the wrong screen.
             m.menuMode = MenuMode::Career;
             m.isModalBackgroundLevel1Active = true;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new local holder for each case keeps flags from carrying over and leaves the shared
        // MenuGlobals untouched.
        MenuGlobalsHolder menu;
        c.set(menu);
        EXPECT_EQ(MayShowTutorial(ReadTutorialShowState(c.screen, menu)), c.may);
    }
}
