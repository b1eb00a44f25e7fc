#include "app/GameSession.h"

#include <malloc.h>

#include "app/DesktopHost.h"
#include "app/SessionWallClock.h"
#include "app/StartTime.h"
#include "assets/sounds/SoundBank.h"
#include "assets/ui/UiSkin.h"
#include "core/ProcessState.h"
#include "core/SaveManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/FilePrefsStore.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/LocalSavedGamesService.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiLocalization.h"
#include "engine/ui/UiRoot.h"
#include "ride/bike/DebugStreamer.h"
#include "scenes/GameScenes.h"

GameSession::GameSession(const GameSessionOptions& options) : options_(options) {
    if (options.dataDir.empty())
        prefs_ = std::make_unique<engine::MemoryPrefsStore>();
    else {
        auto store = std::make_unique<engine::FilePrefsStore>(options.dataDir);
        // Two games on one profile would each overwrite the other's progress.
        if (store->InUseByAnotherGame()) throw engine::DataDirInUse(options.dataDir);
        prefs_ = std::move(store);
    }
    engine::SetPrefs(prefs_.get());
    audio_ = std::make_unique<engine::AudioSystem>();
    audio_->Init(options.steppedClock ? engine::AudioMode::Headless : engine::AudioMode::Device);
    engine::SetAudio(audio_.get());
    if (options.steppedClock) {
        auto stepped = std::make_unique<engine::SteppedFrameClock>();
        stepped_ = stepped.get();
        clock_ = std::move(stepped);
        if (options.startTime)
            wallClock_ = std::make_unique<SessionWallClock>(
                *stepped_, LocalTimeToUtcMicros(*options.startTime, engine::SystemClock()),
                &engine::SystemClock());
        else
            wallClock_ = std::make_unique<SessionWallClock>(*stepped_);
        engine::SetWallClock(wallClock_.get());
    } else {
        clock_ = std::make_unique<engine::SteadyFrameClock>();
        // Dates come from a clock that setting the machine's clock back cannot move back.
        wallClock_ = std::make_unique<engine::ResistantWallClock>(engine::SystemClock(),
                                                                  SaveManager::LoadLatestClockTime());
        engine::SetWallClock(wallClock_.get());
    }
    if (options.openLinksInBrowser)
        urlOpener_ = std::make_unique<engine::SdlUrlOpener>();
    else
        urlOpener_ = std::make_unique<engine::LoggingUrlOpener>();
    engine::UrlOpener::SetCurrent(urlOpener_.get());
    host_ = std::make_unique<DesktopHost>(options.host, *urlOpener_);
    engine::HostActivity::SetCurrent(host_.get());
    engine::NetworkReachability::SetCurrent(host_.get());
    engine::GameServices::SetCurrent(host_.get());
    // Snapshots live beside the profile; a run with no data folder has nowhere to keep them.
    if (options.host.cloud == DesktopHostSettings::Cloud::Local && !options.dataDir.empty()) {
        savedGames_ = std::make_unique<engine::LocalSavedGamesService>(
            std::filesystem::path(options.dataDir) / "snapshots");
        engine::SetSavedGames(savedGames_.get());
    }
    ResetProcessState();
    DebugStreamer::shown = options.host.debugReadout;
    // Labels measure with the real font, headless too, so layouts match what the window shows.
    measurer_ = std::make_unique<engine::FontTextMeasurer>();
    engine::SetTextMeasurer(measurer_.get());
    engine::UiLocalization::SetLookup([](std::string_view key) { return engine::Localization::Get(key); });
    UiSkin::Install();
    engine::UiRoot::SetScreenSize(
        {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)});
    engine::Input::Reset();
    engine::Application::quitRequested = false;
    engine_ = std::make_unique<engine::Engine>(clock_.get());
    physics_ = std::make_unique<engine::PhysicsWorld>(*engine_);  // installs the physics hook
    engine::Random::Seed(options.seed);
    RegisterGameScenes(*engine_);
    if (options.ride) rideStarter_.emplace(*options.ride);
    engine_->inputHook = [this] {
        if (rideStarter_) rideStarter_->OnFrame(sceneName());
        if (beforeInput) beforeInput();
        engine::Input::BeginFrame();
    };
    engine_->renderHook = [this] {
        audio_->Update(engine::Time::unscaledDeltaTime);
        engine::ImmediateGui::Clear();
        engine_->RunOnGUI();
        if (draw)
            draw();
        else  // nothing is drawn in this run, so a key's capture cannot be served: say so
            for (const std::string& path : engine::ScreenCapture::Take())
                engine::Log::Write("screenshot skipped: nothing is drawn in this run: " + path);
    };
    engine_->LoadScene(kFirstScene);
}

GameSession::~GameSession() {
    if (soundBankWarmUp_.joinable()) soundBankWarmUp_.join();
    physics_.reset();
    engine_.reset();
    // The store keeps its writes in memory between the game's own flushes; like a phone's
    // preferences, it is written out when the game closes, so nothing set this run is lost.
    SaveManager::SaveLatestClockTime();
    prefs_->Flush();
    engine::SetTextMeasurer(nullptr);
    engine::SetAudio(nullptr);
    engine::HostActivity::SetCurrent(nullptr);
    if (savedGames_) engine::SetSavedGames(nullptr);
    engine::NetworkReachability::SetCurrent(nullptr);
    engine::GameServices::SetCurrent(nullptr);
    engine::UrlOpener::SetCurrent(nullptr);
    engine::SetPrefs(nullptr);
    if (wallClock_) engine::SetWallClock(nullptr);
}

void GameSession::WarmUpSoundBank() {
    if (soundBankWarmUp_.joinable()) return;
    // The bank is a pure function of its recipes, made once per process (a thread-safe static):
    // the main scene's call waits for this one if it is not done. Should it throw, that call makes
    // it again and the error comes there.
    soundBankWarmUp_ = std::thread([] {
        try {
            SoundBank::Shared();
        } catch (...) {
        }
        // The synthesis's working buffers were freed in this thread's own heap, which keeps
        // them resident (about 4 MB) for the rest of the run unless given back.
        malloc_trim(0);
    });
}

void GameSession::StepFrame() {
    if (stepped_) stepped_->Advance(options_.frameSeconds);
    engine_->Frame();
}
