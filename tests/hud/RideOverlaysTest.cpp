// The HUD's pop-up texts and crash overlays on the ride HUD as the scene builds it.
#include <cmath>

#include "HudFixture.h"
#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "ride/weather/RideAmbient.h"

using testing_support::HudFixture;

namespace {

class RideOverlays : public HudFixture {
  protected:
    static engine::Vec3 Local(const TransformRef& t) { return t->transform().localPosition; }
    const engine::Color orange{1, 0.702f, 0, 1};
};

// The first step of a rise runs when the pop-up starts, so a slot stands a frame's rise above
// its start: at most 0.4 world units/s x 1/60 s, about 2.2 local units.
constexpr float kFirstStep = 2.5f;

TEST_F(RideOverlays, PopupsTakeSlotsInTurnAtTheirSideAndHeight) {
    LoadRideAndGo();
    struct Case {
        CloseCallLocation where;
        bool bottom, seconds;
        int slot;
        float x, y;
    };
    const Case cases[] = {
        {CloseCallLocation::Left, false, false, 1, -215, 0},
        {CloseCallLocation::Right, true, true, 2, 215, -280},
        {CloseCallLocation::Center, false, true, 3, 0, 0},
        {CloseCallLocation::Center, true, false, 4, 0, -280},
        {CloseCallLocation::Left, true, true, 0, -215, -280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        hud->AnimateCloseCall(orange, "+25", c.where, c.bottom, c.seconds);
        EXPECT_EQ(hud->curCloseCallTextNo, c.slot);
        const auto& label = hud->closeCallTexts[c.slot];
        EXPECT_EQ(label->text, "+25");
        EXPECT_EQ(label->gradientTop, orange);
        const engine::Vec3 at = Local(hud->closeCallTransforms[c.slot]);
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_GT(at.y, c.y);
        EXPECT_LT(at.y, c.y + kFirstStep);
        const engine::Vec3 unit = Local(hud->lblSecondsTransforms[c.slot]);
        if (c.seconds) {
            EXPECT_FLOAT_EQ(unit.x, c.x + label->printedSize().x / 2 + 3);
            EXPECT_GT(unit.y, c.y - 8);
            EXPECT_LT(unit.y, c.y - 8 + kFirstStep);
            EXPECT_EQ(hud->lblSecondsTexts[c.slot]->gradientTop, orange);
        } else {
            EXPECT_FLOAT_EQ(unit.y, 5000);  // no unit: it stays parked
        }
    }
}

TEST_F(RideOverlays, APopupRises140UnitsFadingToNothingThenIsParked) {
    LoadRideAndGo();
    hud->AnimateCloseCall(orange, "+0.1", CloseCallLocation::Right, true, false);
    const auto& t = hud->closeCallTransforms[1];
    const auto& label = hud->closeCallTexts[1];
    const float start = -280;
    float highest = start, previousStep = 100;
    int frames = 0;
    while (Local(t).y < 4000 && frames < 600) {
        const float y = Local(t).y;
        highest = y;
        // alpha is 0.994 at the start and falls with the distance still to go
        EXPECT_NEAR(label->color.a, (140 - (y - start)) * 0.0071f, 1e-4f) << "at y " << y;
        fx.Step();
        ++frames;
        const float step = Local(t).y - y;
        if (Local(t).y < 4000 && y - start > 62) {
            EXPECT_LE(step, previousStep + 1e-4f) << "it slows over its last 80 units";
            previousStep = step;
        }
    }
    EXPECT_FLOAT_EQ(Local(t).y, 5000);
    EXPECT_GT(highest - start, 139);
    EXPECT_LE(highest - start, 140);
    EXPECT_LT(label->color.a, 0.0071f + 1e-4f);
    // Fast at first (0.4 world units/s is about 130 local units/s here), slowest at 0.1.
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 150);
}

TEST_F(RideOverlays, APopupFreezesWhileTheGameIsPaused) {
    LoadRideAndGo();
    hud->AnimateCloseCall(orange, "+1", CloseCallLocation::Center, false, false);
    RunRealSeconds(0.2);
    const float y = Local(hud->closeCallTransforms[1]).y;
    Utility::PauseGame(false);
    RunRealSeconds(1);
    EXPECT_NEAR(Local(hud->closeCallTransforms[1]).y, y, 0.01f);
}

// A sixth pop-up reuses the first slot while it still rises: it must rise once, at one speed,
// the whole 140 units from where it now starts.
TEST_F(RideOverlays, AReusedSlotRisesOnceFromItsNewStart) {
    LoadRideAndGo();
    hud->AnimateCloseCall(orange, "+1", CloseCallLocation::Left, true, true);  // slot 1, low
    RunRealSeconds(0.3);
    for (int i = 0; i < 4; ++i) hud->AnimateCloseCall(orange, "+2", CloseCallLocation::Right, false, false);
    hud->AnimateCloseCall(orange, "+3", CloseCallLocation::Center, false, false);  // slot 1 again
    ASSERT_EQ(hud->curCloseCallTextNo, 1);
    const auto& t = hud->closeCallTransforms[1];
    float before = Local(t).y, highest = before;
    fx.Step();
    const float firstStep = Local(t).y - before;
    EXPECT_GT(firstStep, 0.5f);
    EXPECT_LT(firstStep, kFirstStep) << "two rises would move it twice as fast";
    for (int i = 0; i < 600 && Local(t).y < 4000; ++i) {
        highest = Local(t).y;
        fx.Step();
    }
    EXPECT_GT(highest, 139) << "the old rise, aiming lower, would park it early";
    // Its old seconds unit does not float on beside a text that no longer has one.
    EXPECT_FLOAT_EQ(Local(hud->lblSecondsTransforms[1]).y, 5000);
}

TEST_F(RideOverlays, SceneStartEmptiesAndParksEverySlot) {
    LoadRide();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hud->closeCallTexts[i]->text, "");
        EXPECT_EQ(hud->lblSecondsTexts[i]->text, LanguageHelper::GetFirstLetterOfSecondText());
        EXPECT_FLOAT_EQ(Local(hud->closeCallTransforms[i]).y, 5000);
        EXPECT_FLOAT_EQ(Local(hud->lblSecondsTransforms[i]).y, 5000);
    }
    EXPECT_TRUE(hud->isCrashEffectsInitialized);
    for (const auto* list : {&hud->bloodSplatters, &hud->glassBreakers}) {
        ASSERT_FALSE(list->empty());
        for (const auto& overlay : *list) EXPECT_FALSE(overlay->gameObject().activeSelf());
    }
}

// --- crash overlays

int ActiveCount(const std::vector<engine::Handle<engine::Widget>>& list) {
    int n = 0;
    for (const auto& overlay : list) n += overlay->gameObject().activeSelf() ? 1 : 0;
    return n;
}

TEST_F(RideOverlays, CrashOverlaysFadeOverTheirTimesAndBloodOnlyWhenAllowed) {
    for (const bool blood : {true, false}) {
        SCOPED_TRACE(blood);
        Globals.showBloodEffects = blood;
        LoadRideAndGo();
        hud->StartCrashEffect();
        EXPECT_FALSE(MenuGlobals.isButtonsReady);
        ASSERT_GE(hud->activeGlassBreakerIndex, 0);
        const auto& glass = hud->glassBreakers[hud->activeGlassBreakerIndex];
        EXPECT_EQ(ActiveCount(hud->glassBreakers), 1);
        EXPECT_FLOAT_EQ(glass->alpha(), 0.8f);
        EXPECT_EQ(ActiveCount(hud->bloodSplatters), blood ? 1 : 0);
        EXPECT_EQ(hud->activeBloodSplatterIndex >= 0, blood);

        // Straight through the physics steps, 0.02 s each.
        auto steps = [&](int n) {
            for (int i = 0; i < n; ++i) hud->HandleCrashEffects();
        };
        steps(75);  // 1.5 s
        if (blood) {
            EXPECT_NEAR(hud->bloodSplatters[hud->activeBloodSplatterIndex]->alpha(), 0.4f, 1e-4f);
        }
        steps(50);  // 2.5 s
        EXPECT_NEAR(glass->alpha(), 0.4f, 1e-4f);
        steps(200);  // long after both have faded
        EXPECT_FLOAT_EQ(glass->alpha(), 0);
        EXPECT_TRUE(glass->gameObject().activeSelf()) << "a faded overlay stays on at alpha 0";
        if (blood) {
            EXPECT_FLOAT_EQ(hud->bloodSplatters[hud->activeBloodSplatterIndex]->alpha(), 0);
        }
    }
}

TEST_F(RideOverlays, ANewCrashHidesThePreviousCrashsPictures) {
    Globals.showBloodEffects = true;
    LoadRideAndGo();
    for (int crash = 0; crash < 8; ++crash) {
        hud->StartCrashEffect();
        for (int i = 0; i < 40; ++i) hud->HandleCrashEffects();  // half faded
        EXPECT_EQ(ActiveCount(hud->bloodSplatters), 1);
        EXPECT_EQ(ActiveCount(hud->glassBreakers), 1);
        // Pictures are painted when first shown: whichever is on has its own.
        for (const auto* list : {&hud->bloodSplatters, &hud->glassBreakers})
            for (const auto& overlay : *list) {
                if (!overlay->gameObject().activeSelf()) continue;
                const auto* shown = dynamic_cast<const engine::TextureWidget*>(&*overlay);
                ASSERT_NE(shown, nullptr);
                ASSERT_NE(shown->image, nullptr) << overlay->gameObject().name;
                EXPECT_EQ(shown->image->width(), 640);
            }
    }
}

TEST_F(RideOverlays, NoOverlayPicturesNoCrash) {
    Globals.showBloodEffects = true;
    LoadRideAndGo();
    hud->bloodSplatters.clear();
    hud->glassBreakers.clear();
    hud->StartCrashEffect();
    hud->HandleCrashEffects();
    EXPECT_EQ(hud->activeBloodSplatterIndex, -1);
    EXPECT_EQ(hud->activeGlassBreakerIndex, -1);
}

// --- lightning

// One flash played out frame by frame: the overlay's alpha each frame, and the ambient light.
struct FlashTrace {
    std::vector<float> alphas;
    float brightest = 0;
};

TEST_F(RideOverlays, LightningFlashesOnceOrTwiceAndGivesTheLightBack) {
    LoadRideAndGo();
    RideAmbient* ambient = RideAmbient::Instance();
    ambient->SetBase({0.2f, 0.22f, 0.3f, 1});
    int singles = 0, doubles = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        hud->AnimateThunder();
        FlashTrace trace;
        const auto& overlay = hud->imgWhiteThunder;
        for (int i = 0; i < 600 && overlay->gameObject().activeSelf(); ++i) {
            trace.alphas.push_back(overlay->color.a);
            trace.brightest = std::max(trace.brightest, ambient->Current().r);
            fx.Step();
        }
        ASSERT_FALSE(overlay->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(ambient->flashLift(), 0);
        EXPECT_FLOAT_EQ(ambient->Current().r, 0.2f);
        EXPECT_GT(trace.brightest, 0.5f);
        // Frames are even (1/60 s), so each fall step is the same: the fall that ended a
        // flash took its last frame's alpha one more step down, past its end alpha.
        const auto& a = trace.alphas;
        ASSERT_GT(a.size(), 3u);
        auto fallEndsBelow = [&](size_t last, float end) {
            const float step = a[last - 1] - a[last];
            EXPECT_GE(a[last], end);
            EXPECT_LT(a[last] - step, end);
        };
        size_t secondRise = 0;
        for (size_t i = 2; i < a.size(); ++i)
            if (a[i] > a[i - 1] && a[i - 1] < a[i - 2]) secondRise = i;
        fallEndsBelow(a.size() - 1, 0.01f);
        if (secondRise) {
            ++doubles;
            fallEndsBelow(secondRise - 1, 0.05f);  // and the second flash starts in that frame
        } else {
            ++singles;
        }
    }
    EXPECT_GT(singles, 0);
    EXPECT_GT(doubles, 0);
}

}  // namespace
