// The garage's thumbnail strip: one thumbnail per bike, its scroll limits fitted to the strip's
// width (again when the window changes size), the spring to the selected bike, glows and locks.
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "core/FreshHolders.h"
#include "core/GameStateManager.h"
#include "core/MotorManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "garage/MenuThumbnail.h"
#include "garage/MenuThumbnailManager.h"

namespace {
using Strip = MenuThumbnailManager;

// These are plain calculations on the class's static functions, so they need no scene.
TEST(ThumbnailStripLimits, TargetsSitInsideTheLimitsInTheStripsOrder) {
    const int min26 = Strip::BaseMinScroll(26), min3 = Strip::BaseMinScroll(3);
    EXPECT_EQ(Strip::BaseMaxScroll(), 100);
    EXPECT_EQ(min26, -4076);
    // The targets fit 611 - 200 * index, held to the limits. Index 3 gives 11 and index 10 gives
    // -1389. Index 24 would give -4189 and is raised to -4076, while index 0 would give 611 and is
    // lowered to 100. With three bikes min is 524 and max 100, so the order of the tests matters:
    // index 1 gives 411, which is both under min and over max, and min wins.
    const struct {
        const char* name;
        int index, min, max, target;
    } cases[] = {
        {"26 bikes, the first", 0, min26, 100, 100},
        {"26 bikes, index 3", 3, min26, 100, 11},
        {"26 bikes, index 10", 10, min26, 100, -1389},
        {"26 bikes, index 24", 24, min26, 100, -4076},
        {"26 bikes, the last", 25, min26, 100, -4076},
        // Three bikes: the limits cross (524 over 100).
        {"3 bikes, the first", 0, min3, 100, 100},
        {"3 bikes, index 1", 1, min3, 100, 524},
        {"3 bikes, the last", 2, min3, 100, 524},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Strip::ScrollTarget(c.index, c.min, c.max), c.target);
    }
}

// Tests that loop over several strips call TearDown and SetUp themselves between builds, so both
// must work more than once within a test.
class ThumbnailStrip : public FreshHolders {
  protected:
    void SetUp() override {
        FreshHolders::SetUp();
        fx_ = std::make_unique<testing_support::EngineFixture>();
    }
    void TearDown() override {
        // The strip belongs to the scene, so the pointer is dropped before the fixture goes.
        strip_ = nullptr;
        fx_.reset();
        // The screen size is static and would otherwise carry over into the next test.
        engine::UiRoot::SetScreenSize({1152, 648});
        FreshHolders::TearDown();
    }
    // A roster of n bikes (the even ones owned) and the strip in a UI root, as the scene builds it.
    void Build(int bikes, float screenWidth = 1152) {
        // Set before anything is built, so the strip sees this width from its first frame.
        engine::UiRoot::SetScreenSize({screenWidth, 648});
        auto* roster = engine::CreateObject("MotorManager")->AddComponent<MotorManager>();
        for (int i = 0; i < bikes; ++i) {
            auto* bike = roster->gameObject().AddChild("bike")->AddComponent<MotorProperties>();
            // Ids, nicknames and picture names count from 1, while the strip's indexes count from
            // 0.
            bike->uniqueId = i + 1;
            bike->isOwned = i % 2 == 0;
            bike->nickName = "Bike " + std::to_string(i + 1);
            bike->thumbnailName = "thumb" + std::to_string(i + 1);
            roster->motorProperties.emplace_back(bike);
        }
        auto* root = engine::CreateObject("UI Root");
        root->AddComponent<engine::UiRoot>();
        auto* object = engine::CreateObject("MenuThumbnailManager");
        object->SetActive(false);  // wired first, then woken, as a scene's objects are
        strip_ = object->AddComponent<Strip>();
        auto* helper = root->AddChild("scrollViewSizeHelper")->AddComponent<engine::Sprite>();
        helper->StretchTo({0, 300, 0, 300});
        strip_->scrollViewSizeHelperObj = &helper->gameObject();
        strip_->scrollViewSizeHelper = helper;
        auto* view = root->AddChild("scrollViewAnchor")->AddChild("scrollView");
        auto* panel = view->AddComponent<engine::Panel>();
        panel->clipping = true;
        // The third number is the clip's width, the one the fitting changes and the tests read
        // back.
        panel->clipRegion = {512, 0, 1052, 116};
        view->AddComponent<engine::ScrollView>();
        strip_->scrollView = view;
        // The strip calls this for each thumbnail it makes. Glow, lock and picture have to be
        // filled in here, because the checks below reach straight through these pointers.
        strip_->thumbnailTemplate = [](engine::GameObject& parent) {
            auto* o = parent.AddChild("thumbnail");
            auto* t = o->AddComponent<MenuThumbnail>();
            t->imgGlow = o->AddChild("glow");
            t->imgLock = o->AddChild("lock");
            t->imgBike = o->AddChild("bike")->AddComponent<engine::Sprite>();
            return t;
        };
        strip_->separatorTemplate = [](engine::GameObject& parent) { return parent.AddChild("separator"); };
        object->SetActive(true);
        fx_->Step();
    }
    int Count(const char* name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& child : strip_->scrollView->children()) n += child->name == name;
        return n;
    }
    bool Glowing(int i) const { return strip_->thumbnails[static_cast<size_t>(i)]->imgGlow->activeSelf(); }
    bool Locked(int i) const { return strip_->thumbnails[static_cast<size_t>(i)]->imgLock->activeSelf(); }
    float Offset() const { return strip_->scrollView->transform().localPosition.x; }

    std::unique_ptr<testing_support::EngineFixture> fx_;  // a fresh scene per case
    Strip* strip_ = nullptr;
};

TEST_F(ThumbnailStrip, EveryBikeGetsAThumbnailAndNeighboursASeparator) {
    for (int bikes : {26, 3, 1}) {
        SCOPED_TRACE(bikes);
        // The framework has already run SetUp once, so each pass first clears the scene before it.
        // Otherwise two rosters would stand side by side.
        TearDown();
        SetUp();
        Build(bikes);
        ASSERT_EQ(static_cast<int>(strip_->thumbnails.size()), bikes);
        EXPECT_EQ(Count("thumbnail"), bikes);
        // Separators stand only between neighbours, so a single bike has none.
        EXPECT_EQ(Count("separator"), bikes - 1);
        for (int i = 0; i < bikes; ++i) {
            const MenuThumbnail& t = *strip_->thumbnails[static_cast<size_t>(i)];
            EXPECT_EQ(t.transform().localPosition.x, 200.0f * i);
            EXPECT_EQ(t.GetIndex(), i);
            EXPECT_EQ(t.imgBike->spriteName, "thumb" + std::to_string(i + 1));
            EXPECT_EQ(Locked(i), i % 2 != 0);
        }
        EXPECT_EQ(strip_->maxScroll, 100);
        // 26 bikes give -4076 and 3 give 524. A single bike gives 924, so min is above max for
        // short strips and that is expected.
        EXPECT_EQ(strip_->minScroll, 1124 - 200 * bikes);
    }
}

TEST_F(ThumbnailStrip, TheFirstOpeningFitsTheLimitsToTheStripsWidthOnce) {
    // Against the 1152 window, each extra pixel of width widens the clip by one and moves both
    // limits inward by half a pixel. At 1512 there are 360 more, so the clip grows from 1052 to
    // 1412, max drops by 180 to -80 and min rises by 180 to -3896.
    const struct {
        float screen;  // a 648-pixel-high window of this width
        int max, min, clip;
    } cases[] = {{1152, 100, -4076, 1052}, {1352, 0, -3976, 1252}, {1512, -80, -3896, 1412}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        TearDown();
        SetUp();
        Build(26, c.screen);
        strip_->InitializeScrollView();
        EXPECT_EQ(strip_->maxScroll, c.max);
        EXPECT_EQ(strip_->minScroll, c.min);
        EXPECT_EQ(static_cast<int>(strip_->scrollView->GetComponent<engine::Panel>()->clipRegion.z), c.clip);
        EXPECT_FALSE(strip_->scrollViewSizeHelperObj->activeSelf());
        strip_->InitializeScrollView();  // later openings change nothing
        EXPECT_EQ(strip_->maxScroll, c.max);
    }
}

TEST_F(ThumbnailStrip, AResizedWindowFitsTheStripAgainFromTheBaseLimits) {
    Build(26, 1152);
    strip_->InitializeScrollView();
    // InitializeScrollView is not called again after this: the strip has to notice the new size by
    // itself within the two frames.
    engine::UiRoot::SetScreenSize({1512, 648});
    fx_->Step(2);
    EXPECT_EQ(strip_->maxScroll, -80);
    EXPECT_EQ(strip_->minScroll, -3896);
    // Going back must give exactly the first limits. Fitting on top of the last result would let
    // the shifts add up.
    engine::UiRoot::SetScreenSize({1152, 648});
    fx_->Step(2);
    EXPECT_EQ(strip_->maxScroll, 100);
    EXPECT_EQ(strip_->minScroll, -4076);
}

TEST_F(ThumbnailStrip, TheStripSpringsToTheSelectedBikeAndMovesItsGlow) {
    Build(26);
    strip_->InitializeScrollView();
    const struct {
        int selected;
        float offset;
    } steps[] = {{0, 100}, {10, -1389}, {25, -4076}, {3, 11}};
    // No thumbnail has been selected by this loop yet, so the first step has no old glow to check.
    int previous = -1;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.selected);
        GameStateManager.selectedMotorIndex = s.selected;
        strip_->ScrollThumbnailsToSelectedMotor();
        // Three seconds let the spring come to rest even over the longest way, from -4076 back to
        // 11.
        fx_->RunSeconds(3);
        EXPECT_NEAR(Offset(), s.offset, 0.5f);
        EXPECT_TRUE(Glowing(s.selected));
        if (previous >= 0) {
            EXPECT_FALSE(Glowing(previous));
        }
        EXPECT_EQ(strip_->selectedThumbnailIndex, s.selected);
        previous = s.selected;
    }
    // An index the strip has no thumbnail for leaves it as it is.
    for (int stray : {-1, 26, 400}) {
        GameStateManager.selectedMotorIndex = stray;
        strip_->ScrollThumbnailsToSelectedMotor();
        EXPECT_EQ(strip_->selectedThumbnailIndex, 3);
        EXPECT_TRUE(Glowing(3));
    }
}

TEST_F(ThumbnailStrip, LocksFollowOwnershipOnAPurchaseAndARestore) {
    // Even indexes are owned, so 1 and 3 start out locked.
    Build(4);
    strip_->UnlockThumbnail(1);
    EXPECT_FALSE(Locked(1));
    EXPECT_TRUE(Locked(3));
    // Both are just outside 0 to 3 and must simply do nothing, with no thumbnail to reach.
    strip_->UnlockThumbnail(-1);
    strip_->UnlockThumbnail(4);
    // A restore that takes bike 1 and 2 away and gives bike 4.
    MotorManager::GetMotorBySelectionIndex(0)->isOwned = false;
    MotorManager::GetMotorBySelectionIndex(1)->isOwned = false;
    MotorManager::GetMotorBySelectionIndex(3)->isOwned = true;
    // The lines above change only the roster. This call brings all the locks in line with it, in
    // both directions: index 1, unlocked a moment ago, gets its lock back, and index 3 loses its
    // own.
    strip_->RefreshAllThumbnails();
    EXPECT_TRUE(Locked(0));
    EXPECT_TRUE(Locked(1));
    EXPECT_FALSE(Locked(2));
    EXPECT_FALSE(Locked(3));
}
}  // namespace
