/*
 * Runs the menu's tutorials from trigger to dismissal. Each trigger asks the shared rules for a
 * due tutorial and starts TriggerSequence, which waits, checks the screen again and only then
 * calls ShowTutorial. An open flag in MenuGlobals tells the apply button which tutorial is up, and
 * a saved shown flag in PlayerStats keeps it from coming due again. CloseTutorial clears the open
 * flag and sends the mask away in a sequence held in maskClosing_, so that a new spotlight can
 * cancel it. Closing and applying do nothing while the MenuGlobals button gate is shut.
 */
#include "menu/MenuTutorialManager.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/Globals.h"
#include "core/MenuGlobals.h"
#include "core/MissionManager.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "menu/MenuCareerManager.h"
#include "menu/MenuManager.h"
#include "widgets/MenuItemShower.h"
#include "widgets/WidgetTweenOptions.h"

namespace {
using T = MenuTutorial;

constexpr float kMaskAlpha = 0.9f;
// An apply's action waits for the spotlight to leave.
constexpr float kApplyDelay = 0.4f;

// The enum value is the slot in both bubbles and targets, so the order of MenuTutorial and the
// order of those arrays must change together.
int Index(T t) { return static_cast<int>(t); }

// The order in which the apply button looks for the open tutorial.
constexpr T kApplyOrder[] = {
    T::PowerUpgradeOnMission, T::Profile, T::StarterKit, T::CashProm, T::GoldProm, T::BikeProm,
    T::ImpossibleMission,     T::Career,  T::Cloud};

MenuManager* Hub() { return engine::FindObjectOfType<MenuManager>(); }
}  // namespace

void MenuTutorialManager::Start() {
    if (imgTutorialMaskObj) imgTutorialMaskTrans = imgTutorialMaskObj;
    if (panelTutorialMask) panelTutorialMask->SetActive(false);
}

// The mask is tweened by localPosition, so a world position has to be brought into its parent's
// space first. With no mask or no parent the position passes through unchanged.
engine::Vec3 MenuTutorialManager::MaskLocal(const engine::Vec3& world) const {
    const engine::GameObject* parent = imgTutorialMaskTrans ? imgTutorialMaskTrans->parent() : nullptr;
    return parent ? parent->transform().InverseTransformPoint(world) : world;
}

void MenuTutorialManager::OpenTutorialMask(const engine::Vec3& worldPosition, const engine::Vec3& scale) {
    MenuGlobals.BlockButtons();
    // A spotlight leaving would switch the panel off under the one coming in.
    if (maskClosing_) StopSequence(maskClosing_);
    // Forgets the stopped sequence, so the next opening does not try to stop it again.
    maskClosing_ = {};
    if (panelTutorialMask) panelTutorialMask->SetActive(true);
    engine::GameObject* mask = imgTutorialMaskTrans.Get();
    if (!mask) return;
    // The mask is put back at its start before each flight, because a cancelled close can leave it
    // anywhere between the target and the edge.
    mask->transform().localPosition = tutorialMaskStartPos;
    mask->transform().localScale = tutorialMaskStartScale;
    const auto options = WidgetTweenOptions(0, engine::Ease::InOutQuad);
    engine::Tween::LocalPosition(*mask, MaskLocal(worldPosition), options);
    engine::Tween::Scale(*mask, scale, options);
    engine::Tween::Alpha(*mask, kMaskAlpha, options);
}

void MenuTutorialManager::CloseTutorialMask() { maskClosing_ = StartSequence(CloseTutorialMaskInner()); }

engine::Sequence MenuTutorialManager::CloseTutorialMaskInner() {
    MenuGlobals.BlockButtons();
    if (engine::GameObject* mask = imgTutorialMaskTrans.Get()) {
        const auto options = WidgetTweenOptions(0.2f, engine::Ease::InOutQuad);
        engine::Tween::LocalPosition(*mask, tutorialMaskStartPos, options);
        engine::Tween::Scale(*mask, tutorialMaskStartScale, options);
        // The alpha goes to the same 0.9 as on the way in: the mask leaves by moving and growing,
        // not by fading.
        engine::Tween::Alpha(*mask, kMaskAlpha, options);
    }
    co_await engine::WaitSeconds(MenuGlobals.animationDuration);
    MenuGlobals.BlockButtons();
    // The 0.2 matches the figure given to the tweens above. The panel is the mask's stage, so it
    // goes off only after both waits; hiding it earlier would cut the flight short.
    co_await engine::WaitSeconds(0.2f + MenuGlobals.animationDelay);
    if (panelTutorialMask) panelTutorialMask->SetActive(false);
    // The sequence clears its own handle as its last step, so a later OpenTutorialMask finds
    // nothing to stop.
    maskClosing_ = {};
}

// Aims the mask and the bubble at the same world point. A target that is not wired falls back to
// the world origin, and a missing bubble still leaves the mask and the open flag set, so the
// tutorial can be applied. The shown flag is left to the caller.
void MenuTutorialManager::ShowTutorial(MenuTutorial t) {
    engine::GameObject* target = targets[Index(t)].Get();
    const engine::Vec3 at = target ? target->transform().position() : engine::Vec3{0, 0, 0};
    const engine::Vec2 scale = TutorialMaskScale(t);
    OpenTutorialMask(at, {scale.x, scale.y, 1});
    TutorialOpenFlag(MenuGlobals, t) = true;
    if (MenuItemShower* bubble = bubbles[Index(t)].Get()) {
        bubble->SetPosition(at);
        PlaceCardTowardCentre(*bubble, MaskLocal(at));
        bubble->Show(0.2f, true, true);
    }
}

// The bubble's card (its first child) sits beside the target on the side of the screen's centre,
// so a target near any edge keeps its explanation on screen.
void MenuTutorialManager::PlaceCardTowardCentre(MenuItemShower& bubble, const engine::Vec3& targetOnCanvas) {
    const auto& children = bubble.gameObject().children();
    if (children.empty()) return;
    engine::Vec3& offset = children.front()->transform().localPosition;
    // Only the sign is chosen here and the distance is kept: for a target at x = 500, an offset of
    // 200 becomes -200. Taking fabs first makes repeated showings give the same result instead of
    // flipping the card each time. A target exactly at 0 gets the positive side.
    offset.x = targetOnCanvas.x > 0 ? -std::fabs(offset.x) : std::fabs(offset.x);
    offset.y = targetOnCanvas.y > 0 ? -std::fabs(offset.y) : std::fabs(offset.y);
}

// The gate is tested before anything changes, so a second press during the closing flight does
// nothing. CloseTutorialMask shuts the gate again as its sequence runs.
void MenuTutorialManager::CloseTutorial(MenuTutorial t) {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    CloseTutorialMask();
    TutorialOpenFlag(MenuGlobals, t) = false;
    if (MenuItemShower* bubble = bubbles[Index(t)].Get()) bubble->Close(0, true);
}

void MenuTutorialManager::InspectTutorial(MenuTutorial t) {
    if (!MenuGlobals.IsButtonsReady()) return;
    // An offer has no further action: the empty function leaves only the delayed reopening of the
    // gate.
    DismissThen(t, [] {});
}

// Call this only with the gate open, as both callers check. With it shut, CloseTutorial would
// return early while the action below still ran over an open tutorial.
void MenuTutorialManager::DismissThen(MenuTutorial t, std::function<void()> action) {
    CloseTutorial(t);
    // The action is handed over as a parameter, not captured: a coroutine keeps its parameters in
    // its own frame, while the captures of this temporary lambda would be gone by the time the
    // wait ends.
    StartSequence([](std::function<void()> then) -> engine::Sequence {
        co_await engine::WaitSeconds(kApplyDelay);
        // The gate is reopened before the action, since the close has shut it and a button handler
        // that tests the gate would otherwise refuse the call.
        MenuGlobals.UnblockButtons();
        then();
    }(std::move(action)));
}

void MenuTutorialManager::ApplyTutorialClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    // If several flags were set, kApplyOrder decides which tutorial is acted on, one for each
    // press.
    const std::optional<T> open = OpenTutorialNow();
    if (!open) return;
    switch (*open) {
        case T::PowerUpgradeOnMission: {
            CloseTutorial(*open);
            // The step is bought only where the upgrade button itself would take the press.
            MenuManager* hub = Hub();
            // No delay is used here: the purchase happens in the same call, while the mask is
            // still leaving.
            if (hub && hub->hooks.canBuyPowerStep()) hub->hooks.buyOnePowerStep();
            break;
        }
        case T::Profile:
            DismissThen(*open, [] {
                if (MenuManager* hub = Hub()) hub->OnProfileButtonClicked();
            });
            break;
        case T::StarterKit:
        case T::CashProm:
        case T::GoldProm:
        case T::BikeProm:
            InspectTutorial(*open);
            break;
        case T::ImpossibleMission:
            CloseTutorial(*open);
            break;
        case T::Career:
            DismissThen(*open, [] {
                if (auto* career = engine::FindObjectOfType<MenuCareerManager>())
                    career->OnCareerHelpButtonClicked();
            });
            break;
        case T::Cloud:
            DismissThen(*open, [] {
                if (MenuManager* hub = Hub()) hub->OnMainSettingsButtonClicked();
            });
            break;
    }
}

std::optional<MenuTutorial> MenuTutorialManager::OpenTutorialNow() const {
    for (T t : kApplyOrder)
        if (TutorialOpenFlag(MenuGlobals, t)) return t;
    return std::nullopt;
}

// --- triggers

void MenuTutorialManager::StartTrigger(MenuTutorial t, TutorialScreen screen, TriggerTiming timing) {
    StartSequence(TriggerSequence(t, screen, timing));
}

// Waits, then decides. The due check was made at the trigger, but the offer's timer and the screen
// are read here, after the waits, because both can change meanwhile. The shown flag is written
// only if the tutorial appears or its offer has run out; a tutorial turned away by the screen
// check stays due.
engine::Sequence MenuTutorialManager::TriggerSequence(MenuTutorial t, TutorialScreen screen,
                                                      TriggerTiming timing) {
    if (timing.blockFirst) MenuGlobals.BlockButtons();
    co_await engine::WaitSeconds(timing.firstWait);
    // Tutorials without a timer give no value and skip this block; an offer with time left goes on
    // to the second wait.
    if (const std::optional<float> offerTime = TutorialOfferTime(PlayerStats, t)) {
        // An offer that ran out is marked seen without showing, and nothing shows in its place.
        if (*offerTime <= 0) {
            TutorialShownFlag(PlayerStats, t) = true;
            SaveManager::SaveTutorials();
            co_return;
        }
    }
    if (timing.secondWait > 0) {
        MenuGlobals.BlockButtons();
        co_await engine::WaitSeconds(timing.secondWait);
    }
    // The gate opened before the wait ended: the player may have moved on. The tutorial then
    // waits for its next trigger.
    if (!MayShowTutorial(ReadTutorialShowState(screen, MenuGlobals))) co_return;
    // Two overlapping triggers cannot stack tutorials: the one that finishes later finds the first
    // one's open flag in the check above and ends.
    ShowTutorial(t);
    TutorialShownFlag(PlayerStats, t) = true;
    SaveManager::SaveTutorials();
}

void MenuTutorialManager::RunStartScreenTrigger() {
    const std::optional<T> due =
        StartScreenTutorial(ReadTutorialInputs(PlayerStats, Globals, MissionManager::Find()));
    if (!due) return;
    // The wait follows the menu's animation length. With an animationDuration of 0.3 the tutorial
    // would come 0.1 + 0.4 = 0.5 s after the trigger.
    const float wait = MenuGlobals.animationDuration + 0.1f;
    StartTrigger(*due, TutorialScreen::Home, {true, 0.1f, wait});
}

// True means that a sequence was started, not that the tutorial will appear: the check at its end
// can still turn it away. Offers leave the gate alone until their timer has been read, so one that
// has run out does not shut it from here; the others shut it at once and wait a single 0.5 s.
bool MenuTutorialManager::RunCareerScreenTrigger() {
    const std::optional<T> due =
        CareerScreenTutorial(ReadTutorialInputs(PlayerStats, Globals, MissionManager::Find()));
    if (!due) return false;
    if (IsOfferTutorial(*due))
        StartTrigger(*due, TutorialScreen::Career, {false, 0.1f, MenuGlobals.animationDuration + 0.1f});
    else
        StartTrigger(*due, TutorialScreen::Career, {true, 0.5f, 0});
    return true;
}

// Asks for this one tutorial directly, as it is in neither of the screen orders. Whether the
// selected bike can still be upgraded is tested at the end of the wait, through the GarageUpgrade
// screen.
void MenuTutorialManager::RunPowerUpgradeTrigger() {
    const TutorialInputs in = ReadTutorialInputs(PlayerStats, Globals, MissionManager::Find());
    if (!IsTutorialDue(T::PowerUpgradeOnMission, in)) return;
    const float wait = MenuGlobals.animationDuration + MenuGlobals.animationDelay + 0.1f;
    StartTrigger(T::PowerUpgradeOnMission, TutorialScreen::GarageUpgrade, {true, wait, 0});
}

void MenuTutorialManager::ProbeFields(ProbeFieldSink& sink) const {
    const std::optional<T> open = OpenTutorialNow();
    sink("openTutorial", open ? std::string(MenuTutorialName(*open)) : std::string("None"));
    sink("isMaskActive", panelTutorialMask && panelTutorialMask->activeSelf());
}
