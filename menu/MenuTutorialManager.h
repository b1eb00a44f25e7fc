// The menu's nine tutorials: a dark mask with a hole flies in and shrinks onto the widget in
// question while a bubble explains it; the bubble's close or the back key dismisses it, and the
// bubbles' shared apply button does what the tutorial points at (opens the profile, the
// settings or the career help, or buys one power step). Each is shown at most once (its shown
// flag is saved as it shows; the impossible-mission one lasts for the run). The triggers are
// touch-to-start, the career map's opening and the map's upgrade button; a tutorial waits a
// moment after its trigger and appears only if its screen is still up and nothing else covers
// it by then.
#pragma once
#include <array>
#include <functional>
#include <optional>

#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/sequence/Sequence.h"
#include "menu/MenuTutorialRules.h"

namespace engine {
class GameObject;
}
class MenuItemShower;

class MenuTutorialManager : public SceneSingleton<MenuTutorialManager>, public ProbedComponent {
  public:
    template <class T>
    using H = engine::Handle<T>;

    H<engine::GameObject> panelTutorialMask, imgTutorialMaskObj;
    // By MenuTutorial: each tutorial's bubble ("panelTutorial<Name>Shower") and the widget its
    // spotlight falls on ("<name>Target").
    std::array<H<MenuItemShower>, kMenuTutorialCount> bubbles;
    std::array<H<engine::GameObject>, kMenuTutorialCount> targets;
    // Where the mask waits, off the right of the screen, in canvas units of the mask's panel (as
    // a world position it would lie so far out that its flight could not be seen).
    engine::Vec3 tutorialMaskStartPos{3000, 0, 0};
    engine::Vec3 tutorialMaskStartScale{10, 10, 10};
    H<engine::GameObject> imgTutorialMaskTrans;  // found when the scene starts

    void Start() override;

    // The spotlight onto a world position with a scale; and away again.
    void OpenTutorialMask(const engine::Vec3& worldPosition, const engine::Vec3& scale);
    void CloseTutorialMask();
    void ShowTutorial(MenuTutorial tutorial);
    // Dismisses the tutorial (its bubble's close; the back key).
    void CloseTutorial(MenuTutorial tutorial);
    // The apply of an offer tutorial: dismissed, and the gate reopened a little later.
    void InspectTutorial(MenuTutorial tutorial);
    // The bubbles' shared apply button: acts on the first open tutorial.
    void ApplyTutorialClicked();

    // --- triggers
    void RunStartScreenTrigger();
    // True when a tutorial was started (the missions-completed note then waits).
    bool RunCareerScreenTrigger();
    void RunPowerUpgradeTrigger();

    std::optional<MenuTutorial> OpenTutorialNow() const;
    void ProbeFields(ProbeFieldSink& sink) const override;

  private:
    struct TriggerTiming {
        bool blockFirst;
        float firstWait;
        float secondWait;  // after an offer's timer is read, or 0 for none
    };
    void StartTrigger(MenuTutorial tutorial, TutorialScreen screen, TriggerTiming timing);
    engine::Sequence TriggerSequence(MenuTutorial tutorial, TutorialScreen screen, TriggerTiming timing);
    engine::Sequence CloseTutorialMaskInner();
    // Dismisses the tutorial, then after a moment reopens the gate and runs the action.
    void DismissThen(MenuTutorial tutorial, std::function<void()> action);
    engine::Vec3 MaskLocal(const engine::Vec3& world) const;
    static void PlaceCardTowardCentre(MenuItemShower& bubble, const engine::Vec3& targetOnCanvas);

    engine::SequenceHandle maskClosing_{};
};
