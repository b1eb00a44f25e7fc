/*
 * Runs the real game scenes in a fixture engine, from the logo through the main and loading scenes
 * into the menu, and checks the order of scenes and what the logo and loading screens show on the
 * way. The fixture records scene names as scenes start, so a test can tell a double load from a
 * single one. Process-wide holders such as Globals carry state between scenes, and therefore
 * between tests, so they are reset before each flow test. The remaining tests cover the ride
 * scene's name and the choice of screenshot file names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/LogoManager.h"
#include "core/MainManager.h"
#include "core/MenuGlobals.h"
#include "core/PlayerStats.h"
#include "core/ProcessState.h"
#include "core/SceneLoader.h"
#include "core/TakeScreenshot.h"
#include "core/UtilityScenes.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/ScreenCapture.h"
#include "scenes/GameScenes.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
struct StartupFlowTest : ::testing::Test {
    testing_support::EngineFixture fx;
    std::vector<std::string> scenes;
    void SetUp() override {
        // The holders outlive the engine of a test, so agreed terms or a cleared label flag from
        // an earlier test would change the path taken here.
        ResetProcessState();
        RegisterGameScenes(fx.engine());
        // Hooked up before the first load, so that "logoScene" is recorded as well.
        fx.engine().onSceneStarted = [this](const std::string& name) { scenes.push_back(name); };
    }
    void StartGame() {
        fx.engine().LoadScene(kFirstScene);
        fx.Step();
    }
    // Steps until the named scene is active. The limit is counted in unscaled time, so a changed
    // time scale cannot stretch it, and a scene that never comes ends in a failure instead of an
    // endless loop. The ASSERT leaves this helper only; the calling test goes on.
    void RunUntilScene(const std::string& name, double maxSeconds = 10) {
        const double until = Time::unscaledTime + maxSeconds;
        while (fx.engine().activeScene().name() != name && Time::unscaledTime < until) fx.Step();
        ASSERT_EQ(fx.engine().activeScene().name(), name);
    }
};
}  // namespace

TEST_F(StartupFlowTest, FirstStartGoesThroughLogoMainAndLoadingIntoTheMenu) {
    StartGame();
    RunUntilScene("menuScene");
    EXPECT_EQ(scenes, (std::vector<std::string>{"logoScene", "mainScene", "loadingScene", "menuScene"}));
    EXPECT_NE(GameObject::Find("MainManager"), nullptr);  // survived the later loads
    EXPECT_EQ(Globals.gloveOwningList,
              (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}));
}

TEST_F(StartupFlowTest, LogoFadeIsFullyVisibleSoonAfterTheDelayAndGoneAtTheEnd) {
    StartGame();
    auto* manager = FindObjectOfType<LogoManager>();
    ASSERT_NE(manager, nullptr);
    Sprite* logo = manager->imgOmbrelux.Get();
    ASSERT_NE(logo, nullptr);
    // The waits add up: the checks fall at about 0.15, 0.45 and 1.95 seconds after the start,
    // which is in the delay, near the peak and at the end of the fade.
    fx.RunSeconds(0.15);
    EXPECT_FLOAT_EQ(logo->color.a, 0);  // still in the delay
    fx.RunSeconds(0.3);                 // about a quarter second after the delay
    EXPECT_GT(logo->color.a, 0.9f);
    fx.RunSeconds(1.5);
    EXPECT_LT(logo->color.a, 0.1f);
    // The values of the curve itself: -90 at the start, 0 (fully visible) in between.
    EXPECT_NEAR(LogoManager::AlphaForFadeValue(-90), 0, 1e-6);
    EXPECT_NEAR(LogoManager::AlphaForFadeValue(0), 1, 1e-6);
}

TEST_F(StartupFlowTest, TermsButtonAndFadeEndLoadTheMainSceneOnce) {
    StartGame();
    auto* manager = FindObjectOfType<LogoManager>();
    // Both ways out of the logo scene are taken before a Step, so two requests for the main scene
    // meet in one frame. A second load would show as another "mainScene" entry or as a second
    // MainManager, because that object survives loads.
    manager->OnStartButtonClicked();
    manager->FadeComplete();
    fx.Step();
    EXPECT_TRUE(PlayerStats.hasAgreedTerms);
    RunUntilScene("menuScene");
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "mainScene"), 1);
    EXPECT_EQ(FindObjectsOfType<MainManager>().size(), 1u);
}

TEST_F(StartupFlowTest, DriveSafelyLabelShowsOnTheFirstLoadingScreenOnly) {
    Globals.sceneToBeLoaded = "nowhere";  // the loading screen stays up
    // The first pass finds the flag set and clears it, so the second pass through the same scene
    // shows no label.
    for (bool expectShown : {true, false}) {
        fx.engine().LoadScene("loadingScene");
        fx.Step(2);
        ASSERT_EQ(fx.engine().activeScene().name(), "loadingScene");
        EXPECT_EQ(GameObject::Find("DriveSafely") != nullptr, expectShown);
        EXPECT_FALSE(Globals.showDriveSafelyLabel);
    }
}

TEST_F(StartupFlowTest, LoadingDotsCycleEveryFifthOfASecondAndSitAfterTheLabel) {
    Globals.sceneToBeLoaded = "nowhere";  // never finishes: the loader keeps showing progress
    fx.engine().LoadScene("loadingScene");
    fx.Step();
    auto* loader = FindObjectOfType<SceneLoader>();
    ASSERT_NE(loader, nullptr);
    Label* dots = loader->lblPoint.Get();
    Label* loading = loader->lblLoading.Get();
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        // One frame more than a fifth of a second, so rounding cannot leave a wait just short of
        // the change. Over five waits the surplus is about 0.083 seconds, under one interval, so
        // no state is skipped. The fifth sample shows the cycle of four starting again.
        fx.RunSeconds(0.2 + 1.0 / 60);
        seen.push_back(dots->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "...", "", "."}));
    // The label's position is its centre, so half the printed width leads to its right edge, and 5
    // is the gap. A label at x = 0 printed 100 wide puts the dots at 55.
    const float expectedX = loading->transform().localPosition.x + loading->printedSize().x / 2 + 5;
    EXPECT_FLOAT_EQ(dots->transform().localPosition.x, expectedX);
    EXPECT_FLOAT_EQ(dots->transform().localPosition.y, loading->transform().localPosition.y);
}

TEST(RideSceneName, EveryLocationAndTimeOfDay) {
    struct Case {
        Location location;
        TimeOfDay time;
        const char* scene;
    };
    // Noon and Evening both lead to a "Day" scene; each location is tried with one of them and
    // with Night.
    const Case cases[] = {
        // clang-format off
        {Location::Highway, TimeOfDay::Noon, "gameHighwayDay"},   {Location::Highway, TimeOfDay::Night, "gameHighwayNight"},
        {Location::Desert, TimeOfDay::Evening, "gameDesertDay"},  {Location::Desert, TimeOfDay::Night, "gameDesertNight"},
        {Location::City, TimeOfDay::Noon, "gameCityDay"},         {Location::City, TimeOfDay::Night, "gameCityNight"},
        {Location::Winter, TimeOfDay::Evening, "gameWinterDay"},  {Location::Winter, TimeOfDay::Night, "gameWinterNight"},
        // clang-format on
    };
    for (const auto& c : cases) {
        GameStateManager.location = c.location;
        GameStateManager.timeOfDay = c.time;
        EXPECT_EQ(Utility::RideSceneName(), c.scene);
    }
    // The holder is process-wide, so the last row's winter night would otherwise stay for later
    // tests.
    GameStateManager = {};
}

TEST(TakeScreenshotNames, NumbersFromOneAndSkipsFilesThatExist) {
    namespace fs = std::filesystem;
    TempDir scratch;  // its own folder: other checkouts may run this test at the same time
    const fs::path& dir = scratch.Path();
    const fs::path previous = fs::current_path();
    // File names are relative, so the test works in the scratch folder. The current folder belongs
    // to the whole process and has to be put back before scratch goes out of scope.
    fs::current_path(dir);
    testing_support::EngineFixture fx;
    auto* shooter = CreateObject("Screenshot")->AddComponent<TakeScreenshot>();
    EXPECT_EQ(shooter->NextFileName(), "screenshot1.png");
    // No file was written in between, so the counter moves on by itself and two shots in quick
    // succession get different names.
    EXPECT_EQ(shooter->NextFileName(), "screenshot2.png");
    auto* fresh = CreateObject("Screenshot2")->AddComponent<TakeScreenshot>();
    // The new component counts from 1 again and has to step over this file. The temporary stream
    // closes at the end of the statement, so the file exists before the name is asked for.
    std::ofstream("screenshot1.png") << "taken";
    EXPECT_EQ(fresh->NextFileName(), "screenshot2.png");
    fs::current_path(previous);
}

// A name whose presence cannot be checked (here a link that loops; in play an unreadable folder)
// skips the capture with a log line instead of ending the game.
TEST(TakeScreenshotNames, AnUncheckableNameSkipsTheShotAndLogs) {
    namespace fs = std::filesystem;
    TempDir scratch;  // its own folder: other checkouts may run this test at the same time
    const fs::path& dir = scratch.Path();
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    // Following a link to itself ends in an error, so the question whether the file exists gets
    // neither a yes nor a no.
    fs::create_symlink("screenshot1.png", "screenshot1.png");
    std::vector<std::string> lines;
    // The sink writes into the local lines, so the old one must be back before the test returns.
    // It stays in place until the inner block has torn the engine down, so the count of one line
    // covers the teardown too.
    Log::Sink old = Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    {
        testing_support::EngineFixture fx;
        auto* shooter = CreateObject("Screenshot")->AddComponent<TakeScreenshot>();
        // Takes out a capture left pending by an earlier test, so that HasPending below speaks of
        // this Update alone.
        ScreenCapture::Take();
        // The order matters: old keys are cleared, f9 goes down, and BeginFrame then makes it a
        // press of the frame that Update reads. The Reset at the end keeps the held key from
        // reaching later tests.
        Input::Reset();
        Input::FeedKey("f9", true);
        Input::BeginFrame();
        EXPECT_NO_THROW(shooter->Update());
        EXPECT_FALSE(ScreenCapture::HasPending());
        Input::Reset();
    }
    Log::SetSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("screenshot skipped: cannot check screenshot1.png"), std::string::npos)
        << lines[0];
    fs::current_path(previous);
}
