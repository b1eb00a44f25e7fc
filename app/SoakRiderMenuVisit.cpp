// The soak rider's visit of the menu's screens between rides (see app/SoakRider.h): one step at
// a time, each done once the game's state shows it, its tap repeated until then; a step that is
// not done in a while fails the soak with the step's name.
#include <cmath>

#include "app/SoakFields.h"
#include "app/SoakRider.h"
#include "app/WidgetLocator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using soak::IsTrue;
using soak::Number;

namespace {
constexpr double kStepSeconds = 20;   // a step not done by then fails the soak
constexpr double kSettleSeconds = 2;  // the last panel slides away before the figures
constexpr float kColourReach = 45;    // canvas units from the spectrum's centre
constexpr double kAfterDragSeconds = 0.7;
constexpr int kTouchFinger = 0;
const char* const kStats[] = {"Power", "Handling", "Braking"};

const char* StepName(int step) {
    static const char* const names[] = {
        "open the garage",    "buy an upgrade step",  "open the paint panel",  "try a colour",
        "buy the colour",     "confirm the colour",   "leave the garage",      "open the settings",
        "close the settings", "open the daily bonus", "close the daily bonus", "settle"};
    return names[step];
}
}  // namespace

bool SoakRider::VisitMenu(const Fields& fields) {
    if (!visiting_) return false;
    const double now = engine::Time::unscaledTime;
    if (VisitStepReached(fields)) {
        const long spent = static_cast<long>(cashAtStep_ - Number(fields, "PlayerStats.totalCash"));
        if (visitStep_ == VisitStep::BuyUpgrade) visits_.back().upgradePrice = spent;
        if (visitStep_ == VisitStep::ConfirmColour) visits_.back().paintPrice = spent;
        visitStep_ = static_cast<VisitStep>(static_cast<int>(visitStep_) + 1);
        visitStepSince_ = now;
        cashAtStep_ = Number(fields, "PlayerStats.totalCash");
        colourTries_ = 0;
        lastProgressAt_ = now;
        if (visitStep_ == VisitStep::Done) {
            SoakVisit& visit = visits_.back();
            visit.endedAt = now;
            visit.sample = EngineSample();
            visiting_ = false;
            if (onVisitEnded) onVisitEnded(visit);
            return false;
        }
        return true;
    }
    if (now - visitStepSince_ > kStepSeconds) {
        Fail("menu visit " + std::to_string(visits_.back().number) + " could not " +
             StepName(static_cast<int>(visitStep_)));
        return true;
    }
    VisitStepAct(fields);
    return true;
}

bool SoakRider::VisitStepReached(const Fields& f) const {
    const bool spent = Number(f, "PlayerStats.totalCash") < cashAtStep_;
    switch (visitStep_) {
        case VisitStep::OpenGarage:
            return IsTrue(f, "MenuGlobals.isGarageActive");
        case VisitStep::BuyUpgrade:
            return spent || visits_.back().upgrade == "none left";
        case VisitStep::OpenPaint:
            return IsTrue(f, "MenuGlobals.isPaintActive");
        case VisitStep::TryColour:
            return IsTrue(f, "MenuGlobals.isPaintPreviewActive");
        case VisitStep::BuyColour:
            return IsTrue(f, "MenuGlobals.isModalBackgroundLevel3Active");
        case VisitStep::ConfirmColour:
            return spent && !IsTrue(f, "MenuGlobals.isPaintPreviewActive");
        case VisitStep::LeaveGarage:
            return !IsTrue(f, "MenuGlobals.isGarageActive");
        case VisitStep::OpenSettings:
            return IsTrue(f, "MenuGlobals.isSettingsActive");
        case VisitStep::CloseSettings:
            return !IsTrue(f, "MenuGlobals.isSettingsActive");
        case VisitStep::OpenDailyBonus:
            return IsTrue(f, "MenuGlobals.isDailyBonusActive");
        case VisitStep::CloseDailyBonus:
            return !IsTrue(f, "MenuGlobals.isDailyBonusActive");
        case VisitStep::Settle:
            return engine::Time::unscaledTime - visitStepSince_ >= kSettleSeconds;
        case VisitStep::Done:
            return false;
    }
    return false;
}

void SoakRider::VisitStepAct(const Fields& f) {
    switch (visitStep_) {
        case VisitStep::OpenGarage:
            Tap("btnMainGarage");
            break;
        case VisitStep::BuyUpgrade:
            // The garage opens on its upgrades; the tab's button would close them again.
            if (!IsTrue(f, "MenuGlobals.isUpgradeActive"))
                Tap("btnGarageUpgrade");
            else
                TryUpgrade();
            break;
        case VisitStep::OpenPaint:
            Tap("btnGaragePaint");
            break;
        case VisitStep::TryColour:
            if (IsTrue(f, "MenuGlobals.isPaintActive")) DragOnColourSpectrum();
            break;
        case VisitStep::BuyColour:
            // Next applies the colour being tried (without one it would leave for the ride).
            if (IsTrue(f, "MenuGlobals.isPaintPreviewActive")) Tap("btnPlay");
            break;
        case VisitStep::ConfirmColour:
            if (IsTrue(f, "MenuGlobals.isModalBackgroundLevel3Active")) Tap("ButtonOK");
            break;
        case VisitStep::LeaveGarage:
            Tap("btnBack");
            break;
        case VisitStep::OpenSettings:
            Tap("btnMainSettings");
            break;
        case VisitStep::CloseSettings:
            Tap("btnSettingsClose");
            break;
        case VisitStep::OpenDailyBonus:
            Tap("btnDailyBonusButton");
            break;
        case VisitStep::CloseDailyBonus:
            Tap("btnDailyBonusClose");
            break;
        case VisitStep::Settle:
        case VisitStep::Done:
            break;
    }
}

void SoakRider::TryUpgrade() {
    // A different stat each visit; a full one shows its tick instead of its button.
    const int first = static_cast<int>(visits_.size());
    for (int k = 0; k < 3; ++k) {
        const char* stat = kStats[(first + k) % 3];
        if (Tap(std::string("btnUpgrade") + stat)) {
            visits_.back().upgrade = stat;
            return;
        }
    }
    visits_.back().upgrade = "none left";
}

void SoakRider::DragOnColourSpectrum() {
    engine::GameObject* spectrum = engine::GameObject::Find("colorSpectrum");
    auto centre = spectrum ? WidgetCenter(*spectrum) : std::nullopt;
    if (!centre) return;
    // A new direction each visit and try, so each visit buys a colour the bike does not wear yet.
    const double angle = 2.39996 * (static_cast<double>(visits_.size()) * 3 + colourTries_++);
    const engine::Vec2 canvasOffset{kColourReach * static_cast<float>(std::cos(angle)),
                                    kColourReach * 0.5f * static_cast<float>(std::sin(angle))};
    const engine::Vec2 offset = CanvasToScreen(canvasOffset) - CanvasToScreen({0, 0});
    const engine::Vec2 half = *centre + offset * 0.5f, end = *centre + offset;
    engine::Input::FeedTouch(kTouchFinger, *centre, engine::TouchPhase::Began);
    pendingTouches_.push_back({kTouchFinger, half, engine::TouchPhase::Moved});
    pendingTouches_.push_back({kTouchFinger, end, engine::TouchPhase::Moved});
    pendingTouches_.push_back({kTouchFinger, end, engine::TouchPhase::Ended});
    nextDecisionAt_ = engine::Time::unscaledTime + kAfterDragSeconds;
    lastProgressAt_ = engine::Time::unscaledTime;
}
