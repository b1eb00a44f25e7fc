// The ride HUD as the ride scene builds it, in a headless scene of its own with the rules
// singleton, the sound manager on a null sound system and a fake ride behind the HUD's link,
// stepped at 60 frames a second with the 0.02 s physics step.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/AudioManager.h"
#include "core/FreshHolders.h"
#include "core/GameStateManager.h"
#include "core/MainManager.h"
#include "core/MissionManager.h"
#include "core/PlayerStats.h"
#include "core/UtilityScenes.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "hud/InGameHUDManager.h"
#include "ride/GameManager.h"
#include "scenes/RideHudKit.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundSources.h"
#include "widgets/MenuItemMover.h"
#include "widgets/WidgetFixtures.h"

namespace testing_support {

// What the HUD sees of the bike, and what it asked of the ride.
struct FakeRide {
    // The test writes these readings directly, and the HUD gets them through the link the next
    // time it asks.
    float speedKmh = 0, posZ = 0, wheelieCharge = 0;
    bool onOppositeLane = false, hasRevLimiter = false;
    WheelieState wheelieState = WheelieState::Charging;
    // One entry for each request, in the order they came; tests compare the exact text.
    std::vector<std::string> calls;
    // Indexed by the TouchControl value, so the array must have room for each of its values. It
    // holds the latest state only, and presses are not added to the calls.
    bool touch[6] = {};
    bool brakeEverPressed = false;
};

class FakeRideLink : public HudRideLink {
  public:
    explicit FakeRideLink(std::shared_ptr<FakeRide> ride) : r(std::move(ride)) {}
    float GetSpeedKmh() const override { return r->speedKmh; }
    float GetPosZ() const override { return r->posZ; }
    bool IsOnOppositeLane() const override { return r->onOppositeLane; }
    WheelieState GetWheelieState() const override { return r->wheelieState; }
    float GetWheelieCharge() const override { return r->wheelieCharge; }
    bool HasRevLimiter() const override { return r->hasRevLimiter; }
    void StartWheelie() override { r->calls.push_back("StartWheelie"); }
    void EndWheelie() override { r->calls.push_back("EndWheelie"); }
    void HornPressed() override { r->calls.push_back("HornPressed"); }
    void HornReleased() override { r->calls.push_back("HornReleased"); }
    void GearUp() override { r->calls.push_back("GearUp"); }
    void GearDown() override { r->calls.push_back("GearDown"); }
    void BlinkMotor() override { r->calls.push_back("BlinkMotor"); }
    void ResetMotor(bool isResuming) override {
        // A reset after a continue gets an entry of its own, so tests can tell it from an ordinary
        // one.
        r->calls.push_back(isResuming ? "ResetMotor(resuming)" : "ResetMotor");
    }
    void LookLeft() override { r->calls.push_back("LookLeft"); }
    void LookRight() override { r->calls.push_back("LookRight"); }
    void LookForward() override { r->calls.push_back("LookForward"); }
    void SetTouchControl(TouchControl c, bool pressed) override { r->touch[static_cast<int>(c)] = pressed; }
    void MarkBrakePressed() override { r->brakeEverPressed = true; }

  private:
    std::shared_ptr<FakeRide> r;
};

inline constexpr const char* kHudTestScene = "hudTestRide";

class HudFixture : public ::testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse, so the null audio is there before
    // the engine starts and outlasts it.
    InstalledNullAudio audio;
    EngineFixture fx;
    std::shared_ptr<FakeRide> ride = std::make_shared<FakeRide>();
    AudioManager* sound = nullptr;
    InGameHUDManager* hud = nullptr;
    GameManager* rules = nullptr;

    void SetUp() override {
        ResetAllHolders();
        Utility::hasFadeOutMusic = false;
        engine::Input::Reset();
        engine::UiInput::Reset();
        engine::UiRoot::SetScreenSize({1152, 648});
        fx.engine().inputHook = [] { engine::Input::BeginFrame(); };
        auto* object = engine::CreateObject("AudioManager");
        object->SetActive(false);
        sound = object->AddComponent<AudioManager>();
        SetUpSoundSources(*sound);
        object->SetActive(true);
        // The mission table lives under the main manager, as the game keeps it from its start.
        StartBareMainManager(fx)->gameObject().AddChild("MissionManager")->AddComponent<MissionManager>();
        GameStateManager.gameMode = GameMode::Endless;  // the profile's load made it Career
        // A player who has seen the ride tutorials: none stops these rides (their own tests
        // clear the flags).
        for (bool* shown : {&PlayerStats.everShownTutorialThrottle, &PlayerStats.everShownTutorialBrake,
                            &PlayerStats.everShownTutorialTimeLeft, &PlayerStats.everShownTutorialHighSpeed,
                            &PlayerStats.everShownTutorialWheelie, &PlayerStats.everShownTutorialOvertake})
            *shown = true;
        auto shared = ride;
        InGameHUDManager::makeRideLink = [shared](InGameHUDManager&) {
            return std::make_unique<FakeRideLink>(shared);
        };
        fx.engine().RegisterScene(kHudTestScene, [](engine::Scene& scene) {
            scene.CreateObject("GameManager")->AddComponent<GameManager>();
            BuildRideHud(*scenekit::AddUiRoot(scene));
        });
    }
    void TearDown() override {
        InGameHUDManager::makeRideLink = nullptr;
        engine::Time::timeScale = 1;
        engine::Input::Reset();
        ResetAllHolders();
    }

    // Loads the ride HUD and runs the scene's first frame (the countdown shows "3").
    void LoadRide() {
        fx.engine().LoadScene(kHudTestScene);
        fx.Step(2);  // the switch, then the scene's first frame
        // Looked up again on each load, since a test may load more than one ride and the old
        // pointers belong to the scene before.
        hud = engine::FindObjectOfType<InGameHUDManager>();
        rules = engine::FindObjectOfType<GameManager>();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(rules, nullptr);
    }
    // Through the first countdown ("Go" at 1.5 s) and the readouts' slide in.
    void LoadRideAndGo() {
        LoadRide();
        RunRealSeconds(2.0);
    }
    void RunRealSeconds(double seconds) {
        // Turns the time into whole frames at 60 a second; adding 0.5 rounds to the nearest, so
        // 2.5 s is 150 frames. The time scale has no effect on the number of frames.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) fx.Step();
    }
    static engine::GameObject& Named(const std::string& name) {
        engine::GameObject* o = engine::GameObject::Find(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return *o;
    }
    // An empty handle counts as not inside.
    static bool Inside(const engine::Handle<MenuItemMover>& mover) { return mover && mover->isInside; }
    void Tap(const std::string& name) {
        engine::GameObject& target = Named(name);
        auto* root = engine::UiRoot::Above(target);
        // Brings the layout up to date first, because the bounds read below are where the finger
        // goes.
        root->Layout();
        const engine::Vec4 b = target.GetComponent<engine::Widget>()->CanvasBounds();
        const engine::Vec2 at{(b.x + b.z) / 2, (b.y + b.w) / 2};
        engine::Input::FeedTouch(0, root->CanvasToScreen(at), engine::TouchPhase::Began);
        // The press gets a frame of its own before the release, so a tap takes two frames.
        fx.Step();
        engine::Input::FeedTouch(0, root->CanvasToScreen(at), engine::TouchPhase::Ended);
        fx.Step();
    }
    void PressEscape() {
        engine::Input::FeedKey("escape", true);
        fx.Step();
        engine::Input::FeedKey("escape", false);
        fx.Step();
    }
};

}  // namespace testing_support
