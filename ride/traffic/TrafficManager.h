// The ride's traffic director: the pool of one vehicle per template, how many should be on the
// road, spawning a parked vehicle ahead of the bike in a free lane, and the two lane questions the
// vehicles ask every physics step. Driving one vehicle is TrafficMover.
//
// Starts after the bike (it sizes itself from the bike's top speed) and before the vehicles;
// every physics step it reads the bike once for itself and its vehicles. The pool is built when
// the scene starts and never grows: nothing is allocated while riding.
#pragma once
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"
#include "ride/BikeReading.h"
#include "ride/traffic/TrafficSegment.h"
#include "ride/traffic/TrafficVehicle.h"

class MotorMover;
class RideHud;

class TrafficManager : public SceneSingleton<TrafficManager>, public ProbedComponent {
  public:
    static constexpr int kExecutionOrder = -40;
    TrafficManager() { SetExecutionOrder(kExecutionOrder); }

    std::vector<TrafficVehicle> trafficVehicles;  // the pool; a vehicle's index is its trafficIndex
    TrafficSegment activeTrafficSegment;
    int activeTrafficVehicleCount = 0;  // vehicles on the road now
    int targetTrafficVehicleCount = 0;  // how many should be
    int minNumberOfTrafficVehicles = 5;
    int maxNumberOfTrafficVehicles = 15;
    float targetTrafficCountChangeTime = 20;
    float elapsedTargetTrafficCountChangeTime = 0;
    float trafficRespawnTime = 3;  // current interval between spawn attempts
    float elapsedRespawnTime = 0;
    bool forceRespawn = false;  // a spawn attempt every physics step
    float trafficRespawnDistance = 250;
    int randChangeLaneCount = 10;  // every this many same-direction spawns, one may change lanes
    int curChangeLaneNo = 0;
    engine::Handle<MotorMover> motorMover;
    BikeReading bike;  // the bike as this step's traffic sees it
    // The HUD the vehicles ask whether the results are up; the scene's when not set.
    RideHud* hud = nullptr;

    // Besides the counters: how many pool vehicles are on the road, and the layout's name.
    void ProbeFields(ProbeFieldSink& sink) const override;
    // Pool vehicles on the road now.
    int CountActiveVehicles() const;

    // The first usable layout named name becomes the active one. A missing name or a layout with
    // fewer than two lanes in a list it uses is logged and the first usable layout taken instead.
    void SetTrafficSegment(const std::string& name);
    const TrafficSegment& GetTrafficSegment() const { return activeTrafficSegment; }
    // No active vehicle of that direction in or moving into the lane within its frontLength + 30.
    bool IsLaneAvailableOnPoint(int laneId, bool isOppositeLane, float pointZ) const;
    // The nearest same-direction vehicle ahead of frontZ in the asker's lane (or target lane);
    // isInside with dist 0 when frontZ lies within one; 999999 when there is none.
    void GetFrontVehicleDistanceAndSpeed(int tIndex, int laneId, int occupyingLaneId, float frontZ,
                                         float& dist, float& spd, bool& isInside) const;
    // The lane list of one direction: oncoming vehicles use oppositeLanes and same-direction ones
    // lanes, the other way round when driving on the left on a two-way road.
    const std::vector<float>& LanesFor(bool isOppositeLane) const;

    void Start() override;
    void FixedUpdate() override;
    // One physics step of dt seconds (FixedUpdate reads the bike first).
    void Step(float dt);

    // --- start-up, in order (Start runs them)
    void SizeTraffic();
    void BuildPool();
    // A spawn attempt.
    void CheckForRespawn();
    // A parked pool index, from a random start over the whole pool; -1 when none.
    int GetRandomInactiveCar() const;

  private:
    engine::Sequence WarmUpTraffic();
};
