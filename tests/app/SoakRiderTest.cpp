// The soak's rider, over its shortest course: a crash and Restart, then a ride that takes the
// continue offer, crashes again and ends the soak at the results. It keeps the hour-long soak
// (tools/soak, not run here) riding as the game changes: a renamed button or a new panel that
// stops it shows up here first.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "app/SoakProfile.h"
#include "app/SoakRider.h"
#include "support/TempDir.h"

namespace {
// A game on a soak profile in a folder of its own, played by a soak rider from its first frame;
// a test checks `prepared` before it rides.
struct SoakSession {
    explicit SoakSession(double soakSeconds) : rider(game, *options.ride, soakSeconds) {
        game.beforeInput = [this] { rider.OnFrame(); };
        game.engine().Frame();
    }
    SoakSession(const SoakSession&) = delete;
    SoakSession& operator=(const SoakSession&) = delete;

    static GameSessionOptions Options(const TempDir& dir) {
        GameSessionOptions options;
        options.dataDir = dir.Path().string();
        options.ride = DevRide{};
        return options;
    }

    TempDir dir;
    std::string error;
    bool prepared = PrepareSoakProfile(dir.Path().string(), error);
    GameSessionOptions options = Options(dir);
    GameSession game{options};
    SoakRider rider;  // destroyed before the game, which calls it every frame
};
}  // namespace

TEST(SoakRider, RestartsAfterACrashThenContinuesOnceAndEndsAtTheResults) {
    SoakSession session(1);  // the time is up from the start
    ASSERT_TRUE(session.prepared) << session.error;
    GameSession& game = session.game;
    SoakRider& rider = session.rider;
    while (!rider.finished() && engine::Time::unscaledTime < 400) game.StepFrame();

    ASSERT_EQ(rider.failure(), "");
    ASSERT_TRUE(rider.finished());
    const auto& rides = rider.rides();
    ASSERT_EQ(rides.size(), 2u);
    EXPECT_EQ(rides[0].ending, "restart");
    EXPECT_EQ(rides[0].crashes, 1);
    EXPECT_EQ(rides[0].continues, 0);
    EXPECT_EQ(rides[1].ending, "end of soak");
    EXPECT_EQ(rides[1].crashes, 2);
    EXPECT_EQ(rides[1].continues, 1);
    ASSERT_TRUE(rides[0].sample && rides[1].sample);
    // A restarted ride is built again whole: the same objects as the first time.
    EXPECT_EQ(rides[1].sample->census.gameObjects, rides[0].sample->census.gameObjects);
    EXPECT_EQ(rides[1].sample->census.components, rides[0].sample->census.components);
    EXPECT_GT(rides[0].sample->trafficPool, 0);
}

// Home from the third ride's results: on the way back out the rider visits the garage (an upgrade
// step and a paint bought with the soak profile's cash), the settings and the daily bonus, takes
// the menu's figures once the last panel has gone, and then rides the rotation's next set-up.
TEST(SoakRider, ComingHomeItBuysAnUpgradeAndAPaintAndOpensTheSettingsAndTheDailyBonus) {
    SoakSession session(3600);
    ASSERT_TRUE(session.prepared) << session.error;
    GameSession& game = session.game;
    SoakRider& rider = session.rider;
    while (!rider.finished() && rider.rides().size() < 4 && engine::Time::unscaledTime < 400)
        game.StepFrame();

    ASSERT_EQ(rider.failure(), "");
    ASSERT_EQ(rider.rides().size(), 4u);
    EXPECT_EQ(rider.rides()[2].ending, "home");
    ASSERT_EQ(rider.visits().size(), 1u);
    const SoakVisit& visit = rider.visits()[0];
    EXPECT_EQ(visit.afterRide, 3);
    EXPECT_EQ(visit.upgrade, "Handling");
    EXPECT_GT(visit.upgradePrice, 0);
    EXPECT_GT(visit.paintPrice, 0);
    EXPECT_GT(visit.endedAt, visit.startedAt);
    EXPECT_LT(visit.endedAt, rider.rides()[3].startedAt);
    EXPECT_GT(visit.sample.meshes, 0);
    EXPECT_GT(visit.sample.pictures, 0);
    EXPECT_EQ(rider.rides()[3].setup.location, SoakRider::Rotation(*session.options.ride, 1).location);
}
