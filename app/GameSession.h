// One running game: the engine on its clock, the profile store, the sound system, the scenes,
// and the per-frame hooks. The program and the whole-game tests both drive a GameSession, so a
// test plays exactly the game the player gets.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/DesktopHostSettings.h"
#include "app/DevRide.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/CalendarTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PrefsStore.h"

struct GameSessionOptions {
    std::string dataDir;  // empty: an in-memory profile (tests)
    uint64_t seed = 1;
    bool steppedClock = true;  // headless: a fixed frame time, as fast as the machine allows, a
                               // wall clock that starts on a fixed date and moves with it, and
                               // sound mixed on no sound card
    double frameSeconds = 1.0 / 60.0;
    DesktopHostSettings host;         // how the desktop host answers (videos, mail, links)
    bool openLinksInBrowser = false;  // false: links are only logged (headless, tests)
    std::optional<DevRide> ride;      // started once the menu is up (see app/DevRide.h)
    // With the stepped clock: the local date and time the calendar starts at, in the machine's
    // zone; unset, 2027-01-01 00:00 UTC.
    std::optional<engine::CalendarTime> startTime;
};

class DesktopHost;
namespace engine {
class SavedGamesService;
class PhysicsWorld;
class UrlOpener;
class TextMeasurer;
}  // namespace engine

class GameSession {
  public:
    explicit GameSession(const GameSessionOptions& options);
    ~GameSession();

    engine::Engine& engine() { return *engine_; }
    engine::AudioSystem& audio() { return *audio_; }
    const std::string& sceneName() { return engine_->activeScene().name(); }
    // Advances the clock one frame (when stepped) and runs the frame.
    void StepFrame();
    // Starts synthesising the sound bank on a thread of its own (once the first frame is up), so
    // that its first user, the main scene's build at the end of the logo's fade, finds it made
    // instead of holding that frame for a tenth of a second. Without it the bank is made there.
    void WarmUpSoundBank();
    // Called inside each frame's input step, before the input layer reads this frame's events.
    std::function<void()> beforeInput;
    // Called when the frame is drawn (the window installs its renderer here).
    std::function<void()> draw;

  private:
    std::thread soundBankWarmUp_;  // joined first thing at the end
    GameSessionOptions options_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    // Made before the engine and gone after it: the scenes' sources bind to it.
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<engine::FrameClock> clock_;
    std::unique_ptr<engine::WallClock> wallClock_;
    engine::SteppedFrameClock* stepped_ = nullptr;
    std::unique_ptr<engine::UrlOpener> urlOpener_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<engine::SavedGamesService> savedGames_;
    std::unique_ptr<engine::TextMeasurer> measurer_;
    std::unique_ptr<engine::Engine> engine_;
    // Made after the engine, gone before it: the engine's teardown sends no trigger exits.
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::optional<DevRideStarter> rideStarter_;
};
