// Every bike of the garage, fully upgraded, reaches its top speed on the throttle alone under
// automatic gears, and under manual gears when the rider shifts up near the limiter.
#include <gtest/gtest.h>

#include "BikeRig.h"
#include "core/BikeTable.h"

using namespace bike_rig;

TEST(RosterTopSpeed, EveryBikeFullyUpgradedReachesItsTopSpeed) {
    const BikeTable table = ReadBikeTable(BikeTablePath());
    ASSERT_TRUE(table.ok()) << table.error;
    ASSERT_FALSE(table.rows.empty());
    for (const BikeTableRow& row : table.rows) {
        for (GearType gears : {GearType::Auto, GearType::Manual}) {
            SCOPED_TRACE(row.nickName + (gears == GearType::Auto ? ", automatic" : ", manual"));
            RigOptions o;
            o.power = row.powerBase;
            o.powerSteps = row.powerUpgradeMax;
            o.gears = gears;
            BikeRig rig(o);
            rig.fx.SetFrameSeconds(1.0 / 30);  // a long run: coarser frames keep it quick
            const float top = rig.bike->GetMaxSpeed();
            const int topGear = static_cast<int>(rig.bike->GearRatio.size()) - 1;
            rig.Ride(true);
            float seconds = 0;
            // The throttle takes the bike to the top speed, then the frame's drag takes 3 km/h
            // per second off it: the top is reached when only that is missing.
            const float dragOfAFrame = 3 * kKmh / 30;
            while (rig.bike->curSpeed < top - dragOfAFrame - 1e-4f && seconds < 150) {
                if (gears == GearType::Manual && rig.bike->curRpm > rig.bike->MaxEngineRPM - 300 &&
                    rig.bike->curGear < topGear)
                    rig.bike->GearUp();
                rig.Step();
                seconds += 1.0f / 30;
            }
            EXPECT_LT(seconds, 150);
            EXPECT_NEAR(rig.bike->curSpeed, top - dragOfAFrame, 1e-3f) << "after " << seconds << " s";
            EXPECT_EQ(rig.bike->curGear, topGear);
            EXPECT_LE(rig.bike->curRpm, rig.bike->MaxEngineRPM);
        }
    }
}
