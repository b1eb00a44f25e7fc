// The barrier scrape loop: it sounds while the bike is pressed against a barrier and stops on a
// crash and whenever the bike's frame ends early, not only in frames that reach its step.
#include <gtest/gtest.h>

#include "BikeRig.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using namespace bike_rig;

namespace {
struct InstalledAudio {
    engine::AudioSystem system;
    InstalledAudio() { engine::SetAudio(&system); }
    ~InstalledAudio() { engine::SetAudio(nullptr); }
};

// The sound manager the bike reaches, with a scrape loop of a tenth of a second of silence.
AudioManager* GiveScrapeLoop(engine::AudioSystem& system) {
    AudioManager* manager = AudioManager::Instance();
    auto clip = std::make_shared<engine::AudioClip>("scrape", std::vector<float>(4410, 0.0f), 1, 44100);
    manager->metalScrapeLoopSource = std::make_unique<engine::AudioSource>(system, clip);
    manager->metalScrapeLoopSource->SetLoop(true);
    return manager;
}
}  // namespace

TEST(MotorMoverScrape, LoopStopsOnACrashAndWhenTheFrameEndsEarly) {
    enum class Ending { Crash, RideOverBehindNoResults, CrashedBikeWaiting };
    for (Ending ending : {Ending::Crash, Ending::RideOverBehindNoResults, Ending::CrashedBikeWaiting}) {
        SCOPED_TRACE(static_cast<int>(ending));
        InstalledAudio audio;
        BikeRig rig;
        AudioManager* sound = GiveScrapeLoop(audio.system);
        const engine::AudioSource& scrape = *sound->metalScrapeLoopSource;
        rig.bike->curSpeed = 60 * kKmh;
        rig.Ride(false, false, 1);
        rig.PlaceAt(GameStateManager.terrainRightBorder + 0.2f, 0);
        rig.Step();
        ASSERT_TRUE(rig.bike->isScrapingRight);
        ASSERT_TRUE(scrape.IsPlaying());
        switch (ending) {
            case Ending::Crash:  // still pressed against it, now too fast
                rig.bike->curSpeed = 150 * kKmh;
                rig.Step();
                EXPECT_TRUE(rig.bike->isCrashed);
                break;
            case Ending::RideOverBehindNoResults:
                GameStateManager.gameState = GameState::Finished;
                rig.Step();
                break;
            case Ending::CrashedBikeWaiting:
                rig.bike->isCrashed = true;
                GameStateManager.gameState = GameState::Finished;
                rig.hud->panelGameOverActive = true;
                rig.Step();
                break;
        }
        EXPECT_FALSE(scrape.IsPlaying());
    }
}
