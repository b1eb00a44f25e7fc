// The career map as laid out on screen: what a tap in the corner shared by the back button and
// the world tabs lands on, where the marks of an earned star stand beside their texts, and where
// the warning of a tough mission stands beside the ride's info column.
#include <gtest/gtest.h>

#include "MenuSessionFixture.h"
#include "core/Mission.h"
#include "core/MissionManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "menu/MenuCareerManager.h"

namespace {
bool Overlap(engine::Vec4 a, engine::Vec4 b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }
}  // namespace

namespace {
class CareerMapLayout : public MenuSession {
  protected:
    // Through the start screen and the mode screen into the career map, as a player taps; with
    // firstMissionDone the map opens on mission 2, which the first bike finds tough.
    void OpenCareerMap(bool firstMissionDone = false) {
        StartGame();
        if (firstMissionDone) {
            MissionManager::Instance()->GetMission(0, 0)->missionState = MissionState::Completed;
            MissionManager::Instance()->GetMission(0, 1)->missionState = MissionState::ReadyNormal;
        }
        Ready();
        hub_->OnTouchToStartButtonClicked();
        TapIntoTheCareerMap();
        StepSeconds(2);
        ASSERT_EQ(MenuGlobals.menuMode, MenuMode::Career);
    }
};
}  // namespace

// A tap anywhere on the back button or on a world tab lands on that button, not on its neighbour.
TEST_F(CareerMapLayout, TheBackButtonAndTheWorldTabsEachTakeTheirOwnTaps) {
    OpenCareerMap();
    for (const char* name : {"btnBack", "btnWorld0", "btnWorld1"}) {
        SCOPED_TRACE(name);
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr);
        auto* widget = object->GetComponent<engine::Widget>();
        ASSERT_TRUE(widget && widget->FindRoot());
        engine::UiRoot& root = *widget->FindRoot();
        root.Layout();
        const engine::Vec4 b = widget->CanvasBounds();
        // The centre and the four corners, a few units in.
        const engine::Vec2 points[] = {{(b.x + b.z) / 2, (b.y + b.w) / 2},
                                       {b.x + 6, b.y + 6},
                                       {b.z - 6, b.y + 6},
                                       {b.x + 6, b.w - 6},
                                       {b.z - 6, b.w - 6}};
        for (const engine::Vec2& p : points) {
            engine::Widget* hit = root.HitTest(p);
            EXPECT_EQ(hit ? hit->gameObject().name : "nothing", name) << "at " << p.x << ", " << p.y;
        }
    }
}

// A star already earned: the tick stands just right of the struck-through star condition, and
// the strike line covers that text.
TEST_F(CareerMapLayout, TheTickOfAnEarnedStarStandsBesideItsStruckText) {
    OpenCareerMap();
    MissionManager::Instance()->GetMission(0, 0)->missionState = MissionState::CompletedWithStar;
    MenuCareerManager* career = MenuCareerManager::Instance();
    // Away to mission 2 and back, as the player picks it again.
    for (const char* name : {"PinWorld0M_2", "PinWorld0M_1"}) {
        engine::GameObject* pin = engine::GameObject::Find(name);
        ASSERT_NE(pin, nullptr) << name;
        career->OnMissionPinClicked(*pin);
    }
    StepSeconds(0.5);
    engine::Label* text = career->lblCareerInfoGoldMission.Get();
    engine::Sprite* tick = career->imgTick.Get();
    engine::Sprite* line = career->imgLine1.Get();
    ASSERT_TRUE(text && tick && line);
    ASSERT_TRUE(tick->gameObject().activeInHierarchy());
    // The three stand in the rewards panel; the text is printed centred on its label.
    ASSERT_EQ(tick->gameObject().parent(), text->gameObject().parent());
    ASSERT_EQ(line->gameObject().parent(), text->gameObject().parent());
    auto x = [](const engine::Widget& w) { return w.transform().localPosition.x; };
    const float half = text->printedSize().x / 2;
    ASSERT_GT(half, 20);
    const float textLeft = x(*text) - half, textRight = x(*text) + half;
    const float tickLeft = x(*tick) - tick->size.x / 2;
    EXPECT_GT(tickLeft, textRight);
    EXPECT_LT(tickLeft, textRight + 40);
    EXPECT_LT(x(*line) - line->size.x / 2, textLeft);
    EXPECT_GT(x(*line) + line->size.x / 2, textRight);
}

// A tough mission puts its warning where the Play button stood: below the ride's info column and
// its closing line, clear of both, and inside the screen with its buttons inside the panel.
TEST_F(CareerMapLayout, TheToughMissionWarningStandsClearOfTheRideInfo) {
    OpenCareerMap(true);
    MenuCareerManager* career = MenuCareerManager::Instance();
    ASSERT_TRUE(career->panelMissionWarning && career->panelMissionWarning->activeInHierarchy());
    const engine::Vec4 warning = CanvasBoundsOf("panelMissionWarning");
    ASSERT_GT(warning.z - warning.x, 100);
    for (const char* name : {"imgRightInfoTopBg", "imgRightInfoRightBg", "imgRightInfoBottomLine"}) {
        SCOPED_TRACE(name);
        const engine::Vec4 info = CanvasBoundsOf(name);
        ASSERT_GT(info.z - info.x, 0);
        EXPECT_FALSE(Overlap(warning, info))
            << "warning y " << warning.y << ".." << warning.w << ", info y " << info.y << ".." << info.w;
    }
    engine::UiRoot& root =
        *engine::GameObject::Find("panelMissionWarning")->GetComponent<engine::Widget>()->FindRoot();
    const engine::Vec2 canvas = root.canvasSize();
    EXPECT_GE(warning.y, -canvas.y / 2);
    EXPECT_LE(warning.z, canvas.x / 2);
    for (const char* name : {"lblMissionWarningOrange", "lblMissionWarningDescription",
                             "btnMissionWarningUpgrade", "btnMissionWarningNext"}) {
        SCOPED_TRACE(name);
        const engine::Vec4 part = CanvasBoundsOf(name);
        EXPECT_GE(part.y, warning.y);
        EXPECT_LE(part.w, warning.w);
    }
}
