// The soak's rider, over its shortest course: a crash and Restart, then a ride that takes the
// continue offer, crashes again and ends the soak at the results. It keeps the hour-long soak
// (tools/soak, not run here) riding as the game changes: a renamed button or a new panel that
// stops it shows up here first.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/SoakProfile.h"
#include "app/SoakRider.h"
#include "support/TempDir.h"

TEST(SoakRider, RestartsAfterACrashThenContinuesOnceAndEndsAtTheResults) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(PrepareSoakProfile(dir.Path().string(), error)) << error;
    GameSessionOptions options;
    options.dataDir = dir.Path().string();
    options.ride = DevRide{};
    GameSession game(options);
    SoakRider rider(game, *options.ride, 1);  // the time is up from the start
    game.beforeInput = [&] { rider.OnFrame(); };
    game.engine().Frame();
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
