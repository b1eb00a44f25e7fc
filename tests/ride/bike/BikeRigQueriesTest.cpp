// A ride's questions of other managers (is the bike in a tunnel, which traffic layout and
// mission, how loud, where the sun is) find what the scene has and never make what it lacks: a
// made mission table or traffic data would start empty, a made sound manager would build its
// sounds in the middle of a ride.
#include <gtest/gtest.h>

#include "BikeRig.h"
#include "core/AudioManager.h"
#include "core/MissionManager.h"
#include "core/SceneObjectHolder.h"
#include "engine/core/GameObject.h"
#include "ride/road/TerrainManager.h"
#include "ride/traffic/MainTrafficManager.h"
#include "ride/weather/WeatherManager.h"

using bike_rig::BikeRig;

TEST(BikeRigQueries, ARideOnABareRoadMakesNoManagerItLacks) {
    BikeRig rig;
    rig.AddVehicle(0, 40, 30);
    rig.Ride(true, false, 0.4f);
    rig.RunSeconds(2);
    rig.Ride(false, true);
    rig.RunSeconds(1);
    rig.bike->Crash();
    rig.RunSeconds(1);
    EXPECT_GT(rig.bike->GetPosZ(), 1);  // it rode

    const struct {
        const char* name;
        bool found;
    } managers[] = {
        {"AudioManager", AudioManager::Find() != nullptr},
        {"MissionManager", MissionManager::Find() != nullptr},
        {"MainTrafficManager", MainTrafficManager::Find() != nullptr},
        {"TerrainManager", TerrainManager::Find() != nullptr},
        {"WeatherManager", WeatherManager::Find() != nullptr},
        {"SceneObjectHolder", SceneObjectHolder::Find() != nullptr},
    };
    for (const auto& m : managers) {
        SCOPED_TRACE(m.name);
        EXPECT_FALSE(m.found);
        EXPECT_EQ(engine::GameObject::Find(m.name), nullptr);
    }
}
