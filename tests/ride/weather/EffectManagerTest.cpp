#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/FreshHolders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "ride/bike/MotorMover.h"
#include "ride/road/TerrainManager.h"
#include "ride/weather/EffectManager.h"

namespace {

using engine::ParticleSystem;

// Records the sounds and the HUD's flash with the game time they came at.
class RecordingEffects : public EffectManager {
  public:
    struct Call {
        std::string what;
        double at;
    };
    std::vector<Call> calls;
    // The times come out in the order of the calls, which lets a test subtract neighbours to get
    // the gaps.
    std::vector<double> Times(const std::string& what) const {
        std::vector<double> out;
        for (const Call& c : calls)
            if (c.what == what) out.push_back(c.at);
        return out;
    }

  protected:
    // The overrides below end here and do not call the base class, so the cues are logged instead
    // of being carried out.
    void Record(const char* what) { calls.push_back({what, engine::Time::time}); }
    void PlayRainSound() override { Record("rain on"); }
    void StopRainSound() override { Record("rain off"); }
    void LetGoOfRainSounds() override { Record("rain let go"); }
    void PlayThunderSound() override { Record("thunder"); }
    void AnimateThunderOnHud() override { Record("flash"); }
};

// The builder keeps the child's name as a bare pointer and reads it when the template is built, so
// the name has to outlive the template. The callers pass string literals.
std::shared_ptr<const engine::ObjectTemplate> Particles(const char* name, const char* child = nullptr) {
    return std::make_shared<engine::ObjectTemplate>(name, [child](engine::GameObject& root) {
        root.AddComponent<ParticleSystem>(16);
        if (child) root.AddChild(child)->AddComponent<ParticleSystem>(16);
    });
}

struct EffectManagerTest : FreshHolders {
    testing_support::EngineFixture fx{0.02};
    MotorMover* bike = nullptr;
    engine::GameObject* scrapePos = nullptr;
    // Null until Start has run.
    RecordingEffects* effects = nullptr;

    // Sets up the bike with its scrape point and the main camera before a manager exists, since
    // the manager attaches its sparks and its lens drops to them.
    void SetUp() override {
        FreshHolders::SetUp();
        engine::Random::Seed(11);
        auto* object = engine::CreateObject("Motor");
        object->tag = "Motor";
        bike = object->AddComponent<MotorMover>();  // no gearbox: it stays still, the test moves it
        scrapePos = object->AddChild("ScrapePos");
        scrapePos->transform().localPosition = {0.4f, 0.2f, 0.3f};
        engine::CreateObject("Main Camera")->AddComponent<engine::Camera>();
    }
    // The fields are filled while the object is inactive, so that waking up finds them set; the
    // step then runs the manager's first frame. Weather and quality have to be chosen before this
    // call.
    void Start() {
        auto* object = engine::CreateObject("EffectManager");
        object->SetActive(false);
        effects = object->AddComponent<RecordingEffects>();
        effects->rainPrefab = Particles("Rain", "Splash");
        effects->cameraRainLensPrefab = Particles("CameraRainLens", "Drops");
        effects->snowPrefab = Particles("Snow");
        effects->lightCastPrefab = std::make_shared<engine::ObjectTemplate>("LightCast", nullptr);
        effects->scrapeEffect = engine::CreateObject("ScrapeSparks");
        effects->scrapeEffect->AddComponent<ParticleSystem>(16);
        effects->speedEffect = engine::CreateObject("SpeedStreaks");
        effects->speedEffect->AddComponent<ParticleSystem>(16);
        object->SetActive(true);
        fx.Step();
    }
    // A speed unit is 2.5 km/h, so Kmh(30) sets curSpeed to 12.
    void Kmh(float kmh) { bike->curSpeed = kmh / 2.5f; }
    // Writes the flag straight to the shared TerrainManager, so no road has to be built or ridden
    // to get into a tunnel.
    void InTunnel(bool inside) { TerrainManager::Instance()->isMotorInTunnel = inside; }
};

TEST_F(EffectManagerTest, TheSparksFollowTheSideThatScrapes) {
    Start();
    ParticleSystem* sparks = effects->sparkSystem();
    ASSERT_TRUE(sparks);
    // The sparks hang under the scrape point, so moving that point to the other side carries them
    // along.
    EXPECT_EQ(effects->scrapeEffect->parent(), scrapePos);
    EXPECT_FALSE(sparks->isPlaying());
    struct Row {
        bool left, right;
        bool playing;
        float x, yaw;
    };
    // The rows build on each other: the side is kept from the row before when both sides scrape or
    // none does. A change of side flips the sign of x and mirrors the yaw about 180, from 160 to
    // 200.
    const Row rows[] = {
        // clang-format off
        {false, true, true, 0.4f, 160},   // right
        {true, false, true, -0.4f, 200},  // left: the effect moves over and turns back
        {true, true, true, -0.4f, 200},   // both: stays left
        {false, true, true, 0.4f, 160},   // right again
        {false, false, false, 0.4f, 160}, // none: stopped where it was
        {true, false, true, -0.4f, 200},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.left) + std::to_string(r.right));
        bike->isScrapingLeft = r.left;
        bike->isScrapingRight = r.right;
        fx.Step();
        EXPECT_EQ(sparks->isPlaying(), r.playing);
        EXPECT_FLOAT_EQ(scrapePos->transform().localPosition.x, r.x);
        EXPECT_NEAR(effects->scrapeEffect->transform().localEulerAngles().y, r.yaw, 1e-3f);
        EXPECT_EQ(effects->isParentOnRight, r.x > 0);
    }
}

TEST_F(EffectManagerTest, RainSplashesAndStreaksBySpeed) {
    GameStateManager.isRaining = true;
    Start();
    ASSERT_TRUE(effects->splashSystem() && effects->rainSystem() && effects->cameraDropSystem());
    EXPECT_FALSE(effects->speedEffect->activeSelf()) << "no streaks in the rain";
    struct Row {
        float kmh, splash, lifetime;
    };
    // The splash rate fits 1500 - 10 * km/h and reaches 0 at 150: 30 gives 1200 and 100 gives 500.
    // The speeds jump up and down, so a value that could only fall would fail at the third row.
    // Rain falls faster with speed, at 30 km/h with -1.98.
    for (const Row& r : {Row{30, 1200, 0.2f}, Row{150, 0, 0.1f}, Row{0, 1500, 0.3f}, Row{100, 500, 0.1f}}) {
        SCOPED_TRACE(r.kmh);
        Kmh(r.kmh);
        fx.Step();
        EXPECT_FLOAT_EQ(effects->splashSystem()->emissionRate, r.splash);
        EXPECT_FLOAT_EQ(effects->splashSystem()->startLifetime, r.lifetime);
        EXPECT_FLOAT_EQ(effects->rainSystem()->startSpeed, -0.066f * r.kmh);
    }
    EXPECT_EQ(effects->rainObject()->transform().localPosition,
              bike->transform().position() + EffectManager::kRainOffset);
    EXPECT_EQ(effects->cameraRainLens()->parent(), &engine::Camera::main()->gameObject())
        << "drops on the screen";
    // The rain sound starts once and is not started again by the four steps above.
    EXPECT_EQ(effects->Times("rain on").size(), 1u);
    EXPECT_TRUE(effects->Times("rain let go").empty()) << "a rainy ride keeps its rain and thunder";
}

TEST_F(EffectManagerTest, StreaksEmitAFifthOfTheSpeedWhileTheRideRuns) {
    Start();
    ASSERT_TRUE(effects->speedEffect->activeSelf());
    // A fifth of 237 is 47.4, and the rate is expected as the whole number 47.
    Kmh(237);
    fx.Step();
    EXPECT_FLOAT_EQ(effects->speedSystem()->emissionRate, 47);
    EXPECT_FLOAT_EQ(effects->speedEffect->transform().localPosition.z, bike->GetPosZ() + 50);
    // The speed is left as it was, so it is the end of the ride that stops the streaks.
    GameStateManager.gameState = GameState::Finished;
    fx.Step();
    EXPECT_FLOAT_EQ(effects->speedSystem()->emissionRate, 0);
}

TEST_F(EffectManagerTest, NoStreaksAtLowQualityAndALightPoolInTheDark) {
    Globals.graphicsQuality = GraphicsQuality::Low;
    // Night is what brings the pool of light; the low quality only takes the streaks away.
    GameStateManager.timeOfDay = TimeOfDay::Night;
    Start();
    EXPECT_FALSE(effects->speedEffect->activeSelf());
    ASSERT_TRUE(effects->lightCast());
    // The pool moves sideways by a tenth of the handlebar turn, so 20 gives 2. It lies 6 ahead of
    // the bike and 0.3 up.
    bike->handleRotateAmount = 20;
    bike->transform().localPosition = {1, 0, 100};
    fx.Step();
    EXPECT_EQ(effects->lightCast()->transform().localPosition, (engine::Vec3{1 + 2, 0.3f, 106}));
}

TEST_F(EffectManagerTest, TheTunnelStopsTheRainAndItsThunderClock) {
    GameStateManager.isRaining = true;
    Start();
    Kmh(30);
    InTunnel(true);
    fx.Step();
    EXPECT_EQ(effects->Times("rain off").size(), 1u);
    EXPECT_FLOAT_EQ(effects->rainSystem()->emissionRate, 0);
    EXPECT_FLOAT_EQ(effects->cameraDropSystem()->emissionRate, 0);
    EXPECT_FLOAT_EQ(effects->splashSystem()->emissionRate, 0);
    // At 30 km/h the splashes live 0.2 outside, so the tunnel shortens them as well as stopping
    // new ones.
    EXPECT_FLOAT_EQ(effects->splashSystem()->startLifetime, 0.1f);
    const float clock = effects->thunderTimer;
    // The longest wait between two flashes is 29 s, so a clock that kept running would have
    // flashed within these 30 s.
    fx.RunSeconds(30);
    EXPECT_FLOAT_EQ(effects->thunderTimer, clock) << "no thunder in the tunnel";
    EXPECT_TRUE(effects->Times("flash").empty());
    InTunnel(false);
    fx.Step();
    // One start came with the ride and the second on leaving the tunnel. The rates return to their
    // full values, and the splash rate again follows the speed, 1500 - 300.
    EXPECT_EQ(effects->Times("rain on").size(), 2u);
    EXPECT_FLOAT_EQ(effects->rainSystem()->emissionRate, 5000);
    EXPECT_FLOAT_EQ(effects->cameraDropSystem()->emissionRate, 10);
    EXPECT_FLOAT_EQ(effects->splashSystem()->emissionRate, 1200);
}

TEST_F(EffectManagerTest, SnowStopsInTheTunnel) {
    GameStateManager.isSnowing = true;
    Start();
    ASSERT_TRUE(effects->snowSystem());
    // With snow and no rain the rain object is not made, so the tunnel has only the snow to
    // switch.
    EXPECT_FALSE(effects->rainObject());
    InTunnel(true);
    fx.Step();
    EXPECT_FLOAT_EQ(effects->snowSystem()->emissionRate, 0);
    InTunnel(false);
    fx.Step();
    EXPECT_FLOAT_EQ(effects->snowSystem()->emissionRate, 200);
    EXPECT_TRUE(effects->Times("rain on").empty());
    EXPECT_EQ(effects->Times("rain let go").size(), 1u) << "a dry ride keeps no rain samples";
}

TEST_F(EffectManagerTest, ThunderFirstAfterFourToNineteenSecondsThenEveryTenToTwentyNine) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // Clears the state the previous seed left behind. It has to come before the rain is
        // switched on, or the reset could undo that.
        ResetAllHolders();
        engine::Random::Seed(seed);
        GameStateManager.isRaining = true;
        Start();
        const double start = engine::Time::time;
        fx.RunSeconds(120);
        const std::vector<double> flashes = effects->Times("flash");
        const std::vector<double> sounds = effects->Times("thunder");
        // In the slowest case flashes come at 19, 48, 77 and 106 s, so 120 s hold at least four.
        ASSERT_GE(flashes.size(), 4u);
        EXPECT_GE(flashes[0] - start, 4 - 1e-3);
        // The upper bounds carry 0.1 s to spare, because a flash comes on the first frame after
        // its time is up.
        EXPECT_LT(flashes[0] - start, 19.1);
        for (size_t i = 1; i < flashes.size(); ++i) {
            EXPECT_GE(flashes[i] - flashes[i - 1], 10 - 1e-3);
            EXPECT_LT(flashes[i] - flashes[i - 1], 29.1);
        }
        // Each flash is followed by its sound 0.8 to 2.2 s later.
        ASSERT_GE(sounds.size(), flashes.size() - 1);
        // The last flash may still be waiting for its sound when the run ends, so there can be one
        // sound fewer. Pairing by index works because flashes are at least 10 s apart and a sound
        // follows within 2.2 s, so no sound can fall behind the next flash.
        for (size_t i = 0; i < sounds.size(); ++i) {
            // The slack is one frame of 0.02 s and a little more, since both times are taken on
            // frames.
            EXPECT_GE(sounds[i] - flashes[i], 0.8 - 0.021);
            EXPECT_LE(sounds[i] - flashes[i], 2.2 + 0.021);
        }
        // The old manager is switched off, as the next seed makes its own and the engine keeps
        // running.
        effects->gameObject().SetActive(false);
    }
}

TEST_F(EffectManagerTest, AWaitingThunderSoundIsDroppedInTheTunnelOrAfterTheRide) {
    struct Case {
        const char* what;
        bool tunnel, finished;
        size_t sounds;
    };
    const Case cases[] = {
        {"outside", false, false, 1}, {"tunnel", true, false, 0}, {"ride ended", false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAllHolders();
        GameStateManager.isRaining = true;
        Start();
        // Shortens the first wait, which is otherwise 4 to 19 s. It has to follow Start, where the
        // manager is created.
        effects->thunderInterval = 0.5f;
        while (effects->Times("flash").empty()) fx.Step();
        // Between the flash and its sound: the bike enters the tunnel or the ride ends.
        InTunnel(c.tunnel);
        // The sound is at least 0.8 s away at this point, so the change comes in time to stop it.
        if (c.finished) GameStateManager.gameState = GameState::Finished;
        // 2.5 s covers the longest delay of 2.2 s but not the 10 s to another flash, so the case
        // outside gives exactly one sound.
        fx.RunSeconds(2.5);
        EXPECT_EQ(effects->Times("thunder").size(), c.sounds);
        // The flag is put back so that the next case does not start in the tunnel.
        InTunnel(false);
        effects->gameObject().SetActive(false);
    }
}

}  // namespace
