// The test programs' main: GoogleTest with a listener that puts the process-wide state back after
// every test, so the tests pass in any order and all in one process (CI runs them one process
// each, side by side; a developer's `lanesplit_tests` runs them all in one).
#include <gtest/gtest.h>

#include "core/AssetDir.h"
#include "core/MotorManager.h"
#include "core/ProcessState.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLocalization.h"
#include "hud/InGameHUDManager.h"

namespace {

void ResetProcessWideState() {
    // The game's holders and the statics of its managers.
    ResetProcessState();
    MotorManager::indexNinja300 = MotorManager::indexYamahaR1 = MotorManager::indexMultistrada = 0;
    MotorManager::hasAnyBikeBetterThanNinja300 = MotorManager::hasAnyBikeBetterThanMultistrada =
        MotorManager::hasAnyBikeBetterThanYamahaR1 = false;
    InGameHUDManager::makeRideLink = nullptr;
    assets::SetAssetDirForTests({});
    // The engine's: time, input, render and application settings, the random source, the text
    // table and the platform services a test put in place.
    engine::Time::ResetAll();
    engine::Input::Reset();
    engine::UiInput::Reset();
    engine::RenderSettings::Reset();
    engine::ResetApplicationSettings();
    engine::Random::Seed(1);
    engine::Localization::SetTablePath({});
    engine::Localization::Unload();
    engine::UiLocalization::SetLookup(nullptr);
    engine::SetTextMeasurer(nullptr);
    engine::UiAtlas::SetCurrent(nullptr);
    engine::SetPrefs(nullptr);
    engine::Prefs().DeleteAll();  // the in-memory store a test without one of its own writes to
    engine::SetWallClock(nullptr);
    engine::GameServices::SetCurrent(nullptr);
    engine::HostActivity::SetCurrent(nullptr);
    engine::NetworkReachability::SetCurrent(nullptr);
    engine::UrlOpener::SetCurrent(nullptr);
    engine::Log::SetSink({});
}

class ProcessStateReset : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override { ResetProcessWideState(); }
    void OnTestEnd(const testing::TestInfo&) override { ResetProcessWideState(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    return RUN_ALL_TESTS();
}
