// Paint and decals as the player meets them in the garage: the picker's colour under its thumb,
// a colour tried on the stand and bought once through the ApplyPaint box or put back by every
// other way out, the four decal slots cycling, buying and removing, and the presses that must do
// nothing (no preview, a bike not owned, too little cash, a damaged saved index or price).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "assets/ui/PaintPictures.h"
#include "core/PlayerStats.h"
#include "core/UtilityFormats.h"
#include "engine/render/Material.h"
#include "engine/ui/TextureWidget.h"
#include "garage/GarageFixture.h"
#include "garage/MenuMotorPainter.h"
#include "garage/MyColorPicker.h"

using engine::Color;
using engine::Vec3;
using garage_test::Bike;
using Groups = std::set<std::string>;

// Covers plain blending, coordinates outside 0 to 1, coordinates that are not numbers, and an
// empty picture.
TEST(ColorPicker, TheSampleBlendsTheFourNearestPixelsAndKeepsToTheEdges) {
    // Bottom row red, green; top row blue, white (rows are stored from the top).
    engine::UiImage picture(2, 2);
    // v grows upwards while y grows downwards, so v = 0 is row y = 1. Swapping the rows would turn
    // the expected bottom left corner from red to blue.
    picture.SetPixel(0, 1, {1, 0, 0, 1});
    picture.SetPixel(1, 1, {0, 1, 0, 1});
    picture.SetPixel(0, 0, {0, 0, 1, 1});
    picture.SetPixel(1, 0, {1, 1, 1, 1});
    struct Case {
        const char* where;
        float u, v;
        Color want;
    };
    // At the centre each pixel weighs a quarter: red is (1 + 0 + 0 + 1) / 4 = 0.5, and green and
    // blue come out the same. With u = -3 held to 0, the left column alone mixes, red below and
    // blue above, giving 0.5, 0, 0.5. With v = 7 held to 1, blue and white mix to 0.5, 0.5, 1.
    const Case cases[] = {{"the centre blends all four", 0.5f, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
                          {"the bottom left corner", 0, 0, {1, 0, 0, 1}},
                          {"the top right corner", 1, 1, {1, 1, 1, 1}},
                          {"left of the picture: its left edge", -3, 0.5f, {0.5f, 0, 0.5f, 1}},
                          {"above it: its top edge", 0.5f, 7, {0.5f, 0.5f, 1, 1}},
                          {"no number: the centre", std::nanf(""), std::nanf(""), {0.5f, 0.5f, 0.5f, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const Color got = MyColorPicker::SampleBilinear(picture, c.u, c.v);
        EXPECT_NEAR(got.r, c.want.r, 0.01f);
        EXPECT_NEAR(got.g, c.want.g, 0.01f);
        EXPECT_NEAR(got.b, c.want.b, 0.01f);
    }
    // An empty picture has no pixel to read; the sampler answers with alpha 0 instead.
    EXPECT_EQ(MyColorPicker::SampleBilinear(engine::UiImage(), 0.5f, 0.5f).a, 0);
}

TEST(DecalCycling, FiveDecalsWrapBothWaysAndADamagedIndexMeansNone) {
    struct Case {
        int index, step, count, want;
    };
    // The step is added and the sum wrapped into 0 to count - 1: 0 - 1 = -1 becomes 4, and 4 + 1 =
    // 5 becomes 0. A far negative index wraps as well rather than resetting: -7 + 1 = -6, plus two
    // rounds of 5, is 4. A count of 0 must give 0 without dividing by it.
    const Case cycles[] = {{0, -1, 5, 4}, {4, 1, 5, 0},  {2, 1, 5, 3},
                           {0, 1, 1, 0},  {3, -1, 0, 0}, {-7, 1, 5, 4}};
    for (const Case& c : cycles) {
        SCOPED_TRACE(std::to_string(c.index) + " by " + std::to_string(c.step));
        EXPECT_EQ(MenuGarageManager::CycleDecal(c.index, c.step, c.count), c.want);
    }
    // Unlike cycling, bounding does not wrap: whatever lies outside 0 to count - 1 becomes 0, the
    // "no decal" entry. With five pictures, 5 is the first index past the end and 4 the last one
    // kept.
    EXPECT_EQ(MenuGarageManager::BoundedDecal(7, 5), 0);
    EXPECT_EQ(MenuGarageManager::BoundedDecal(5, 5), 0);
    EXPECT_EQ(MenuGarageManager::BoundedDecal(-1, 5), 0);
    EXPECT_EQ(MenuGarageManager::BoundedDecal(4, 5), 4);
}

namespace {
// The garage with the game's spectrum under a picker, a painter on every stand (a paint
// material and one object per decal slot) and five decal pictures.
class GaragePaint : public garage_test::GarageTest {
  protected:
    // Order matters here. The picker exists before Build runs the garage's Start; painters need
    // the stands that Build makes; prices and thumb positions need its bikes. The garage is loaded
    // again at the end, once all of that is in place.
    void BuildPainted(std::initializer_list<Bike> bikes) {
        engine::GameObject* spectrum = engine::CreateObject("colorSpectrum");
        auto* widget = spectrum->AddComponent<engine::TextureWidget>();
        widget->image = ColorSpectrumPicture();
        // Thumb positions are measured from the middle of this size, so x runs from -120 to 120
        // and y from -60 to 60.
        widget->size = {240, 120};
        picker = spectrum->AddComponent<MyColorPicker>();
        picker->thumb = spectrum->AddChild("thumb");
        picker->uiWidget = widget;
        picker->texture = ColorSpectrumPicture();
        // garage_ is looked up when the listener fires, not now; it is still null until Build
        // below.
        picker->onChange.push_back([this] { garage_->OnGaragePaintCustomColorSelected(); });
        Build(bikes);
        for (size_t i = 0; i < garage_->motorStands.size(); ++i) {
            engine::GameObject* stand = garage_->motorStands[i].Get();
            auto* painter = stand->AddComponent<MenuMotorPainter>();
            // Every stand gets a paint material of its own, so a colour tried on one stand cannot
            // show on another.
            painter->materialsToBeColored = {std::make_shared<engine::Material>("paint" + std::to_string(i))};
            for (int slot = 1; slot <= 4; ++slot)
                painter->DecalObjects(slot).emplace_back(stand->AddChild("decal" + std::to_string(slot)));
        }
        // Picture 0 is fully transparent and stands for "no decal"; pictures 1 to 4 are opaque.
        for (int i = 0; i < 5; ++i)
            garage_->decals.push_back(engine::Texture::Solid({1, 1, 1, i ? 1.0f : 0.0f}));
        for (auto& slot : garage_->decalSlots) {
            slot.material = std::make_shared<engine::Material>("decal", engine::ShaderKind::Transparent);
            slot.btnDecalApply = engine::CreateObject("btnDecalApply");
            slot.panelDecalPrice = engine::CreateObject("panelDecalPrice");
            slot.lblDecalPrice = engine::CreateObject("lblDecalPrice")->AddComponent<engine::Label>();
        }
        // All bikes get the same thumb position and therefore the same saved colour. Tests that
        // switch bikes rely on this when they compare the new stand with saved.
        for (int i = 0; i < static_cast<int>(bikes.size()); ++i) {
            BikeAt(i).paintPrice = 500;
            BikeAt(i).decalPrice = 100;
            BikeAt(i).selectedColorThumbPosition = {-100, -20, 0};
        }
        // The load inside Build ran before the painters and pictures existed. This one paints the
        // stand, so the colour read next is the bike's own, and the writes of both loads are then
        // dropped.
        garage_->LoadSelectedMotor();
        saved = Painted();
        prefs_.Clear();
    }
    // Follows the selected bike: after a switch it reads the new stand, not the one a colour was
    // tried on.
    Color Painted() const { return garage_->activeMotorPainter->GetColor(); }
    // A colour tried with the paint tab open.
    void Try(Vec3 at) {
        // Moving the thumb fires the listener at once, so the tab must count as open beforehand.
        // The position has to give a new colour, since an equal one fires nothing.
        MenuGlobals.isPaintActive = true;
        picker->SetThumbPosition(at);
    }
    // Call GroupKeys into groups first; with groups empty this returns an empty set whatever was
    // written.
    Groups Saved() { return GroupsWritten(groups); }

    MyColorPicker* picker = nullptr;
    Color saved;
    std::map<std::string, Groups> groups;
};
}  // namespace

TEST_F(GaragePaint, ThePickersColourIsTheSpectrumUnderItsThumb) {
    BuildPainted({{.id = 1, .owned = true}});
    const engine::UiImage& spectrum = *ColorSpectrumPicture();
    // The picture has at least one pixel per unit of the 240 by 120 widget.
    EXPECT_GE(spectrum.width(), 240);
    EXPECT_GE(spectrum.height(), 120);
    struct Case {
        const char* where;
        Vec3 thumb;
        float u, v;
    };
    // u is (x + 120) / 240 and v is (y + 60) / 120. The thumb at 103, 55 gives 223 / 240 and 115 /
    // 120, while -500, 900 falls outside and is held to u = 0, v = 1.
    const Case cases[] = {{"the centre", {0, 0, 0}, 0.5f, 0.5f},
                          {"the bottom left corner", {-120, -60, 0}, 0, 0},
                          {"a factory position", {103, 55, 0}, 223.0f / 240, 115.0f / 120},
                          {"saved outside the picture: its edge", {-500, 900, 0}, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        picker->SetThumbPosition(c.thumb);
        const Color want = MyColorPicker::SampleBilinear(spectrum, c.u, c.v);
        EXPECT_TRUE(Utility::CompareColorEquality(picker->Value(), want));
    }
}

TEST_F(GaragePaint, AChangeOfColourRunsTheListenersInOrderAndTheSameColourRunsNone) {
    BuildPainted({{.id = 1, .owned = true}});
    std::vector<int> heard;
    // Replaces the whole list, the garage's own listener included, so the picker is tested alone.
    picker->onChange = {[&] { heard.push_back(1); }, [&] { heard.push_back(2); }};
    picker->SetThumbPosition({10, 10, 0});
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    picker->SetThumbPosition({10, 10, 0});
    EXPECT_EQ(heard.size(), 2u);
    picker->gameObject().SetActive(false);
    // A new position, so that the silence comes from the picker being inactive and not from an
    // unmoved thumb.
    picker->SetThumbPosition({-40, 10, 0});
    EXPECT_EQ(heard.size(), 2u);  // an inactive picker tells no one
}

TEST_F(GaragePaint, ATriedColourIsBoughtOnceWithTheSavesOfAPurchase) {
    BuildPainted({{.id = 1, .owned = true}});
    // Taken before the colour is tried, because the savers also need the selected bike and switch
    // its ownership for a moment.
    groups = GroupKeys();
    PlayerStats.totalCash = 1000;
    Try({50, 20, 0});
    EXPECT_TRUE(MenuGlobals.isPaintPreviewActive);
    const Color tried = Painted();
    EXPECT_FALSE(Utility::CompareColorEquality(tried, saved));
    EXPECT_TRUE(Saved().empty());  // a preview saves nothing
    garage_->OnGaragePaintConfirmClicked();
    EXPECT_EQ(PlayerStats.totalCash, 500);
    EXPECT_FALSE(MenuGlobals.isPaintPreviewActive);
    // The bike keeps the thumb's position rather than a colour; the paint is worked out from the
    // spectrum again on loading.
    EXPECT_EQ(BikeAt(0).selectedColorThumbPosition, Vec3(50, 20, 0));
    EXPECT_TRUE(Utility::CompareColorEquality(Painted(), tried));
    EXPECT_EQ(Saved(), (Groups{"bike stats", "player stats"}));
    // Bike and cash go out under a single flush.
    EXPECT_EQ(prefs_.flushes, 1);
    // A second confirm with nothing tried pays nothing.
    prefs_.Clear();
    // The remaining 500 would cover the price again, so it is the ended preview that stops a
    // second payment.
    garage_->OnGaragePaintConfirmClicked();
    EXPECT_EQ(PlayerStats.totalCash, 500);
    EXPECT_TRUE(Saved().empty());
}

TEST_F(GaragePaint, EveryOtherWayOutPutsTheSavedColourBackForFree) {
    struct Case {
        const char* way;
        std::function<void(MenuGarageManager&)> leave;
    };
    const Case cases[] = {
        {"the box's cancel", [](MenuGarageManager& g) { g.OnGaragePaintCancelClicked(); }},
        {"another tab", [](MenuGarageManager& g) { g.OnGarageUpgradeClicked(); }},
        {"the paint tab closed", [](MenuGarageManager& g) { g.OnGaragePaintClicked(); }},
        {"the back key, leaving the garage, the share screen",
         [](MenuGarageManager& g) { g.ExitPaintPreview(); }},
        {"another bike", [](MenuGarageManager& g) { g.CheckAndLoadMotor(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // The test runner has already called SetUp, and it calls TearDown after the body, so this
        // order keeps the calls paired.
        TearDown();  // each case on a fresh garage
        SetUp();
        BuildPainted({{.id = 1, .owned = true}, {.id = 2, .owned = true}});
        groups = GroupKeys();
        PlayerStats.totalCash = 1000;
        Try({60, -30, 0});
        // Trying the colour and collecting the groups are over; from here the record shows what
        // leaving writes.
        prefs_.Clear();
        c.leave(*garage_);
        EXPECT_FALSE(MenuGlobals.isPaintPreviewActive);
        EXPECT_EQ(PlayerStats.totalCash, 1000);
        EXPECT_EQ(BikeAt(0).selectedColorThumbPosition, Vec3(-100, -20, 0));
        // Also holds after switching to the second bike, whose saved thumb position is the same.
        EXPECT_TRUE(Utility::CompareColorEquality(garage_->activeMotorPainter->GetColor(), saved));
        // The stand the colour was tried on wears its own colour again, shown or not.
        const auto* tried = garage_->motorStands[0]->GetComponent<MenuMotorPainter>();
        EXPECT_TRUE(Utility::CompareColorEquality(tried->GetColor(), saved));
        // Just the cash group is ruled out, since a way out such as switching bikes may have other
        // things to save.
        EXPECT_EQ(Saved().count("player stats"), 0u);
    }
}

TEST_F(GaragePaint, ConfirmPaysOnlyForATriedColourOnAnOwnedBikeWithTheCash) {
    struct Case {
        const char* what;
        bool owned;
        int cash, price;
        bool bought;
        int cashAfter;
    };
    // Cash equal to the price is enough: 500 - 500 = 0, while 499 is refused. A price of -500 is
    // charged as 0, so the colour is bought and the 200 stays 200 instead of growing to 700.
    const Case cases[] = {{"exactly the price leaves nothing", true, 500, 500, true, 0},
                          {"one short: the preview stays", true, 499, 500, false, 499},
                          {"a bike not owned", false, 5000, 500, false, 5000},
                          {"a damaged negative price pays the player nothing", true, 200, -500, true, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        BuildPainted({{.id = 1, .owned = c.owned}});
        // Set after BuildPainted, which gives every bike a price of 500.
        BikeAt(0).paintPrice = c.price;
        PlayerStats.totalCash = c.cash;
        Try({30, 30, 0});
        garage_->OnGaragePaintConfirmClicked();
        EXPECT_EQ(PlayerStats.totalCash, c.cashAfter);
        EXPECT_EQ(BikeAt(0).selectedColorThumbPosition == Vec3(30, 30, 0), c.bought);
        // A refused confirm keeps the preview running, on a bike not owned as well, so the tried
        // colour is still on show.
        EXPECT_EQ(MenuGlobals.isPaintPreviewActive, !c.bought);
    }
}

TEST_F(GaragePaint, ADecalIsBoughtRemovedForFreeAndShownOnlyWhileSomethingIsBought) {
    BuildPainted({{.id = 1, .owned = true}});
    groups = GroupKeys();
    PlayerStats.totalCash = 250;
    // The click methods number the slots from 1 and decalSlots counts from 0, so slot 1 in the
    // calls below is entry 0.
    MenuGarageManager::DecalSlot& slot = garage_->decalSlots[0];
    MenuMotorPainter& painter = *garage_->activeMotorPainter;
    EXPECT_FALSE(slot.btnDecalApply->activeSelf());  // shown: the saved "no decal"
    garage_->OnDecalLeftClicked(1);
    // Left from 0 wraps round to the last of the five pictures. The choice lives in the slot's
    // temporary index until it is applied; the bike is not changed yet.
    EXPECT_EQ(slot.tmpSelectedIndex, 4);
    EXPECT_TRUE(slot.btnDecalApply->activeSelf());
    EXPECT_TRUE(slot.panelDecalPrice->activeSelf());
    EXPECT_EQ(slot.lblDecalPrice->text, "100");
    EXPECT_TRUE(painter.decal1Objects[0]->activeSelf());  // tried on the stand
    EXPECT_EQ(slot.material->GetTexture("_TransparencyLM"), garage_->decals[4]);
    garage_->OnDecalRightClicked(1);  // back to the saved one: nothing to buy
    EXPECT_EQ(slot.tmpSelectedIndex, 0);
    EXPECT_FALSE(slot.btnDecalApply->activeSelf());
    EXPECT_FALSE(slot.panelDecalPrice->activeSelf());
    EXPECT_FALSE(painter.decal1Objects[0]->activeSelf());
    // Tries picture 1, and the clear after it leaves the record to the purchase: 250 - 100 = 150.
    garage_->OnDecalRightClicked(1);
    prefs_.Clear();
    garage_->OnDecalApplyClicked(1);
    EXPECT_EQ(BikeAt(0).decal1Index, 1);
    EXPECT_EQ(PlayerStats.totalCash, 150);
    EXPECT_EQ(Saved(), (Groups{"bike stats", "player stats"}));
    EXPECT_EQ(prefs_.flushes, 1);
    // The tried index now equals the saved one, so there is nothing left to buy and the button
    // goes.
    EXPECT_FALSE(slot.btnDecalApply->activeSelf());
    // Taking it off costs nothing and saves the bike alone.
    garage_->OnDecalLeftClicked(1);
    prefs_.Clear();
    garage_->OnDecalApplyClicked(1);
    EXPECT_EQ(BikeAt(0).decal1Index, 0);
    EXPECT_EQ(PlayerStats.totalCash, 150);
    // No cash moved, so player stats must stay out of the save.
    EXPECT_EQ(Saved(), (Groups{"bike stats"}));
    EXPECT_EQ(prefs_.flushes, 1);
    EXPECT_FALSE(painter.decal1Objects[0]->activeSelf());
}

TEST_F(GaragePaint, DecalPressesThatMustDoNothing) {
    BuildPainted({{.id = 1, .owned = false}, {.id = 2, .owned = true}});
    PlayerStats.totalCash = 1000;
    // The arrow press gives the apply something to buy, and 1000 covers the 100, so missing
    // ownership is the reason for the refusal.
    garage_->OnDecalRightClicked(2);
    garage_->OnDecalApplyClicked(2);  // not the player's bike
    EXPECT_EQ(BikeAt(0).decal2Index, 0);
    EXPECT_EQ(PlayerStats.totalCash, 1000);
    // A saved index past the pictures (or below 0) loads as no decal and never reads past the list.
    BikeAt(1).decal3Index = 9;
    BikeAt(1).decal4Index = -3;
    garage_->CheckAndLoadMotor(1);
    // The load corrects the index in the bike itself, not just in the slot, so a later save stores
    // the corrected value.
    EXPECT_EQ(BikeAt(1).decal3Index, 0);
    EXPECT_EQ(BikeAt(1).decal4Index, 0);
    EXPECT_EQ(garage_->decalSlots[2].material->GetTexture("_TransparencyLM"), garage_->decals[0]);
    // Too little cash: the slot keeps showing its price.
    PlayerStats.totalCash = 99;
    // Moves slot 3 from 0 to picture 1, which costs 100 against a cash of 99.
    garage_->OnDecalRightClicked(3);
    garage_->OnDecalApplyClicked(3);
    EXPECT_EQ(BikeAt(1).decal3Index, 0);
    EXPECT_EQ(PlayerStats.totalCash, 99);
    EXPECT_TRUE(garage_->decalSlots[2].panelDecalPrice->activeSelf());
    // With no pictures at all the arrows do nothing.
    garage_->decals.clear();
    // With a count of 0 the cycle has nothing to wrap into; the slot stays at 0.
    garage_->OnDecalLeftClicked(1);
    EXPECT_EQ(garage_->decalSlots[0].tmpSelectedIndex, 0);
}

TEST_F(GaragePaint, ACloudRestoreRepaintsTheStandAndItsDecalsFromTheRestoredBike) {
    BuildPainted({{.id = 1, .owned = true}});
    // What a restore writes into the bike: another colour and a decal index past the pictures.
    BikeAt(0).selectedColorThumbPosition = {80, 40, 0};
    BikeAt(0).decal2Index = 3;
    BikeAt(0).decal1Index = 12;
    // The fields above were changed behind the garage's back, so the stand still wears the old
    // paint until this call reads the bike again.
    garage_->RefreshAfterRestore();
    EXPECT_TRUE(Utility::CompareColorEquality(Painted(), picker->ColorAt({80, 40, 0})));
    // Makes sure the restored colour differs from the old one; otherwise the check above would
    // pass with no repaint at all.
    EXPECT_FALSE(Utility::CompareColorEquality(Painted(), saved));
    EXPECT_EQ(garage_->decalSlots[1].material->GetTexture("_TransparencyLM"), garage_->decals[3]);
    EXPECT_TRUE(garage_->activeMotorPainter->decal2Objects[0]->activeSelf());
    EXPECT_EQ(BikeAt(0).decal1Index, 0);
    EXPECT_FALSE(garage_->activeMotorPainter->decal1Objects[0]->activeSelf());
}
