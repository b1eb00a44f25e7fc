// Fixtures of the widget tests. AnimatorFixture: a headless UI (root on the design-size screen)
// with a running main manager, so the pause-proof frame time is the real one, and helpers to
// pause and to make a card widget. BenchFixture: the developer widget scene (menu or ride box)
// with the sound manager's real sources on a null sound system, so a click can be heard.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "core/AudioManager.h"
#include "core/FreshHolders.h"
#include "core/MainManager.h"
#include "core/UtilityScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "scenes/SoundSources.h"
#include "widgets/MenuMessageManager.h"
#include "widgets/WidgetTestBench.h"

namespace testing_support {

// A main manager that keeps the pause-proof frame time (its scene change finds no scene).
inline MainManager* StartBareMainManager(EngineFixture& fx) {
    auto* object = engine::CreateObject("MainManager");
    object->SetActive(false);
    auto* main = object->AddComponent<MainManager>();
    object->SetActive(true);
    main->lastRealTime = engine::Time::realtimeSinceStartup;
    fx.Step();
    return main;
}

class AnimatorFixture : public ::testing::Test {
  protected:
    EngineFixture fx;  // 60 frames a second
    engine::GameObject* root = nullptr;

    void SetUp() override {
        ResetAllHolders();
        Utility::hasFadeOutMusic = false;
        engine::Random::Seed(5);
        engine::UiRoot::SetScreenSize({1152, 648});
        StartBareMainManager(fx);
        root = engine::CreateObject("UI Root");
        root->AddComponent<engine::UiRoot>();
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        ResetAllHolders();
    }

    // A card widget at a canvas position.
    engine::GameObject* Card(const std::string& name, engine::Vec2 position = {0, 0}) {
        engine::GameObject* o = root->AddChild(name);
        o->transform().localPosition = {position.x, position.y, 0};
        o->AddComponent<engine::Sprite>()->size = {200, 100};
        return o;
    }
    static float AlphaOf(engine::GameObject& o) { return o.GetComponent<engine::Widget>()->alpha(); }
    void Pause() { Utility::PauseGame(false); }
    void Resume() { Utility::ResumeGame(); }
};

// The sound system the sources play on, current while it lives.
struct InstalledNullAudio {
    engine::AudioSystem system;
    InstalledNullAudio() { engine::SetAudio(&system); }
    ~InstalledNullAudio() { engine::SetAudio(nullptr); }
};

class BenchFixture : public ::testing::Test {
  protected:
    InstalledNullAudio audio;  // outlives the engine and the sources
    EngineFixture fx;
    AudioManager* sound = nullptr;
    WidgetTestBench* bench = nullptr;
    MenuMessageManager* box = nullptr;

    void SetUp() override {
        ResetAllHolders();
        Utility::hasFadeOutMusic = false;
        engine::Random::Seed(5);
        engine::Input::Reset();
        engine::UiInput::Reset();
        engine::UiRoot::SetScreenSize({1152, 648});
        fx.engine().inputHook = [] { engine::Input::BeginFrame(); };
        auto* object = engine::CreateObject("AudioManager");
        object->SetActive(false);
        sound = object->AddComponent<AudioManager>();
        SetUpSoundSources(*sound);
        object->SetActive(true);
        StartBareMainManager(fx);
        RegisterWidgetTestScenes(fx.engine());
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        engine::Input::Reset();
        ResetAllHolders();
    }

    void LoadBench(bool isMenu) {
        fx.engine().LoadScene(isMenu ? kWidgetTestScene : kWidgetTestRideScene);
        fx.Step(2);  // the switch, then the scene's first frame
        bench = engine::FindObjectOfType<WidgetTestBench>();
        ASSERT_NE(bench, nullptr);
        box = bench->box.Get();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(MenuMessageManager::Instance(), box);
    }
    bool ClickHeard() const { return sound->buttonClickSource->IsPlaying(); }
    void Silence() { sound->buttonClickSource->Stop(); }

    // Taps a widget's object where it stands on the canvas now, as a player would.
    void Tap(engine::GameObject& target) {
        auto* root = engine::UiRoot::Above(target);
        root->Layout();
        const engine::Vec4 b = target.GetComponent<engine::Widget>()->CanvasBounds();
        const engine::Vec2 at{(b.x + b.z) / 2, (b.y + b.w) / 2};
        engine::Input::FeedTouch(0, root->CanvasToScreen(at), engine::TouchPhase::Began);
        fx.Step();
        engine::Input::FeedTouch(0, root->CanvasToScreen(at), engine::TouchPhase::Ended);
        fx.Step();
    }
};

}  // namespace testing_support
