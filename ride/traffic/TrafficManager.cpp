#include "ride/traffic/TrafficManager.h"

#include <cmath>

#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "ride/traffic/MainTrafficManager.h"
#include "ride/traffic/TrafficMover.h"

namespace {
constexpr float kLaneClearance = 30;  // beyond a vehicle's frontLength
// Stands for both distance and speed when nothing is ahead; it is large so that a real gap
// replaces it.
constexpr float kNoVehicle = 999999;

int RandomChangeLaneCount() { return engine::Random::Range(8, 15); }

// min and max on the road for n lanes and the bike's top speed.
void SizeFor(const TrafficSegment& s, float topSpeedKmh, int& minCount, int& maxCount) {
    int n = static_cast<int>(s.lanes.size());
    if (s.hasOppositeLanes) n += static_cast<int>(s.oppositeLanes.size());
    maxCount = 3 * n;
    minCount = n + (s.hasOppositeLanes ? 0 : 3);
    int bySpeed = 0;
    if (topSpeedKmh < 150)
        bySpeed = 3;
    else if (topSpeedKmh < 200)
        bySpeed = 2;
    else if (topSpeedKmh < 250)
        bySpeed = 1;
    else if (topSpeedKmh > 299)
        bySpeed = -1;
    minCount += bySpeed;
    maxCount += bySpeed;
}
}  // namespace

void TrafficManager::SetTrafficSegment(const std::string& name) {
    static const std::vector<TrafficSegment> kNoLayouts;
    const MainTrafficManager* data = MainTrafficManager::Find();
    const auto& layouts = data ? data->trafficSegmentTypes : kNoLayouts;
    const TrafficSegment* named = nullptr;
    const TrafficSegment* firstUsable = nullptr;
    for (const auto& s : layouts) {
        if (!named && s.segmentName == name) named = &s;
        if (!firstUsable && s.IsUsable()) firstUsable = &s;
    }
    if (named && named->IsUsable()) {
        activeTrafficSegment = *named;
        return;
    }
    std::string why = named ? "has a lane list of fewer than two lanes" : "is missing";
    if (firstUsable) {
        engine::Log::Write("TrafficManager: lane layout '" + name + "' " + why + "; riding on '" +
                           firstUsable->segmentName + "'");
        activeTrafficSegment = *firstUsable;
    } else {
        engine::Log::Write("TrafficManager: lane layout '" + name + "' " + why + " and no layout is usable");
    }
}

void TrafficManager::ProbeFields(ProbeFieldSink& sink) const {
    sink("activeTrafficVehicleCount", activeTrafficVehicleCount);
    sink("targetTrafficVehicleCount", targetTrafficVehicleCount);
    sink("minNumberOfTrafficVehicles", minNumberOfTrafficVehicles);
    sink("maxNumberOfTrafficVehicles", maxNumberOfTrafficVehicles);
    sink("forceRespawn", forceRespawn);
    sink("poolSize", static_cast<int>(trafficVehicles.size()));
    // Recounted from the movers, so it can be compared with the stored activeTrafficVehicleCount.
    sink("activeInPool", CountActiveVehicles());
    sink("segmentName", activeTrafficSegment.segmentName);
}

int TrafficManager::CountActiveVehicles() const {
    int n = 0;
    for (const auto& v : trafficVehicles)
        if (const TrafficMover* m = v.trafficMover.Get(); m && m->isActive) ++n;
    return n;
}

const std::vector<float>& TrafficManager::LanesFor(bool isOppositeLane) const {
    const TrafficSegment& s = activeTrafficSegment;
    const bool swapped = Globals.driveOnLeft && s.hasOppositeLanes;
    // The inequality works as an exclusive or: when driving on the left in a two-way layout, the
    // bike's own direction takes oppositeLanes and oncoming traffic takes lanes. A one-way layout
    // is not swapped.
    return isOppositeLane != swapped ? s.oppositeLanes : s.lanes;
}

bool TrafficManager::IsLaneAvailableOnPoint(int laneId, bool isOppositeLane, float pointZ) const {
    for (const auto& v : trafficVehicles) {
        const TrafficMover* m = v.trafficMover.Get();
        if (!m || !m->isActive || m->isOnOppositeLane != isOppositeLane) continue;
        // A vehicle with an occupyingLaneId blocks that lane as well as its own.
        if (m->laneId != laneId && m->occupyingLaneId != laneId) continue;
        // The distance counts both ways: a vehicle with frontLength 3 blocks points less than 33
        // units ahead of it or behind it.
        if (std::fabs(pointZ - m->GetPosZ()) < m->frontLength + kLaneClearance) return false;
    }
    return true;
}

void TrafficManager::GetFrontVehicleDistanceAndSpeed(int tIndex, int laneId, int occupyingLaneId,
                                                     float frontZ, float& dist, float& spd,
                                                     bool& isInside) const {
    dist = kNoVehicle;
    spd = kNoVehicle;
    isInside = false;
    auto inLane = [](const TrafficMover& m, int lane) {
        return m.laneId == lane || m.occupyingLaneId == lane;
    };
    for (const auto& v : trafficVehicles) {
        const TrafficMover* m = v.trafficMover.Get();
        if (!m || !m->isActive || m->isOnOppositeLane || m->trafficIndex == tIndex) continue;
        if (!inLane(*m, laneId) && !(occupyingLaneId >= 0 && inLane(*m, occupyingLaneId))) continue;
        const float rear = m->transform().position().z - m->frontLength;
        const float front = rear + 2 * m->frontLength;
        if (frontZ > rear && frontZ < front) {
            isInside = true;
            spd = m->curSpeed;
            dist = 0;
            return;
        }
        if (front < frontZ) continue;
        const float gap = rear - frontZ;
        if (gap < dist) {
            dist = gap;
            spd = m->curSpeed;
        }
    }
}

// The order matters: SizeTraffic needs the bike's top speed, and BuildPool hands the bike and its
// half width to each mover.
void TrafficManager::Start() {
    motorMover = FindRideBike();
    bike = ReadBike(motorMover.Get());
    SizeTraffic();
    BuildPool();
}

void TrafficManager::SizeTraffic() {
    randChangeLaneCount = RandomChangeLaneCount();
    SizeFor(activeTrafficSegment, bike.maxSpeed * GameStateManager.msToKmhFactor, minNumberOfTrafficVehicles,
            maxNumberOfTrafficVehicles);
    if (GameStateManager.gameMode == GameMode::Relax) {
        minNumberOfTrafficVehicles = maxNumberOfTrafficVehicles =
            GameStateManager.trafficDensityForRelaxMode / 6;
    }
    targetTrafficVehicleCount = minNumberOfTrafficVehicles;
}

void TrafficManager::BuildPool() {
    static const std::vector<std::shared_ptr<const engine::ObjectTemplate>> kNoTemplates;
    const MainTrafficManager* data = MainTrafficManager::Find();
    const auto& templates = !data                                              ? kNoTemplates
                            : Globals.graphicsQuality == GraphicsQuality::High ? data->trafficPrefabsHighGfx
                                                                               : data->trafficPrefabs;
    trafficVehicles.clear();
    trafficVehicles.reserve(templates.size());
    for (size_t i = 0; i < templates.size(); ++i) {
        engine::GameObject* obj = engine::Instantiate(templates[i], {0, 0, -5000}, engine::Quat(1, 0, 0, 0));
        TrafficMover* mover = obj ? obj->GetComponent<TrafficMover>() : nullptr;
        if (!mover) {
            engine::Log::Write("TrafficManager: traffic template " + std::to_string(i) +
                               " has no TrafficMover");
            if (obj) engine::Engine::Current().Destroy(obj);
            continue;
        }
        mover->isOnOppositeLane = false;
        mover->laneId = 0;
        mover->occupyingLaneId = -1;
        mover->trafficIndex = static_cast<int>(trafficVehicles.size());
        mover->motorMover = motorMover;
        mover->motorHalfWidth = bike.halfWidth;
        mover->Deactivate(false);
        trafficVehicles.push_back({engine::Handle<engine::GameObject>(obj),
                                   engine::Handle<engine::Collider>(obj->GetComponent<engine::Collider>()),
                                   engine::Handle<TrafficMover>(mover)});
    }
    elapsedRespawnTime = trafficRespawnTime;
    if (!GameStateManager.trafficWarmedUp) StartSequence(WarmUpTraffic());
}

// Shows the vehicles one after another for a moment and parks each again. Step does nothing until
// the flag is set at the end; a pool built while it is set skips this.
engine::Sequence TrafficManager::WarmUpTraffic() {
    for (size_t i = 0; i < trafficVehicles.size(); ++i) {
        TrafficMover* mover = trafficVehicles[i].trafficMover.Get();
        if (!mover) continue;
        mover->transform().localPosition = {0, 100, 100};
        mover->gameObject().SetActive(true);
        co_await engine::WaitSeconds(0.0005f);
        // The mover is fetched again because it may have been destroyed during the wait.
        if ((mover = trafficVehicles[i].trafficMover.Get())) mover->Deactivate(false);
    }
    GameStateManager.trafficWarmedUp = true;
}

void TrafficManager::FixedUpdate() {
    bike = ReadBike(motorMover.Get());
    Step(engine::Time::fixedDeltaTime);
}

void TrafficManager::Step(float dt) {
    if (GameStateManager.gameState == GameState::Finished || !GameStateManager.trafficWarmedUp) return;
    elapsedTargetTrafficCountChangeTime += dt;
    if (elapsedTargetTrafficCountChangeTime > targetTrafficCountChangeTime) {
        targetTrafficVehicleCount += 1;
        if (targetTrafficVehicleCount > maxNumberOfTrafficVehicles)
            targetTrafficVehicleCount = minNumberOfTrafficVehicles;
        elapsedTargetTrafficCountChangeTime = 0;
    }
    if (forceRespawn) {
        CheckForRespawn();
        return;
    }
    elapsedRespawnTime += dt;
    if (elapsedRespawnTime > trafficRespawnTime) {
        CheckForRespawn();
        elapsedRespawnTime = 0;
        trafficRespawnTime -= 0.2f;
        if (trafficRespawnTime <= 0) forceRespawn = true;
    }
}

int TrafficManager::GetRandomInactiveCar() const {
    const int n = static_cast<int>(trafficVehicles.size());
    if (n == 0) return -1;
    const int r = engine::Random::Range(0, n);
    // Walks the whole pool from a random slot: with 5 vehicles and r = 3 it looks at 3, 4, 0, 1,
    // 2. The result is -1 only if none is parked.
    for (int i = 0; i < n; ++i) {
        const int index = (r + i) % n;
        const TrafficMover* m = trafficVehicles[static_cast<size_t>(index)].trafficMover.Get();
        if (m && !m->isActive) return index;
    }
    return -1;
}

void TrafficManager::CheckForRespawn() {
    if (activeTrafficVehicleCount >= targetTrafficVehicleCount) return;
    const int index = GetRandomInactiveCar();
    if (index < 0) return;
    // Needs no null test, because GetRandomInactiveCar returns only slots whose mover exists.
    TrafficMover& mover = *trafficVehicles[static_cast<size_t>(index)].trafficMover.Get();

    bool oncoming = false;
    if (activeTrafficSegment.hasOppositeLanes) {
        int activeOncoming = 0;
        int activeSame = 0;
        for (const auto& v : trafficVehicles) {
            const TrafficMover* m = v.trafficMover.Get();
            if (!m || !m->isActive) continue;
            (m->isOnOppositeLane ? activeOncoming : activeSame) += 1;
        }
        // Oncoming is forced while it makes up less than a quarter of the active traffic: 1
        // against 4 forces it, 1 against 3 leaves it to the draw.
        oncoming = 3 * activeOncoming < activeSame || engine::Random::Range(0, 2) == 0;
    }

    const std::vector<float>& laneList = LanesFor(oncoming);
    const int count = static_cast<int>(laneList.size());
    if (count == 0) return;
    const float z = bike.posZ + trafficRespawnDistance;
    const int s = engine::Random::Range(0, count);
    int lane = -1;
    for (int i = 0; i < count && lane < 0; ++i) {
        const int candidate = (s + i) % count;
        if (IsLaneAvailableOnPoint(candidate, oncoming, z)) lane = candidate;
    }
    // With all lanes blocked, nothing has been changed yet, so a later call simply tries again.
    if (lane < 0) return;

    bool mayChangeLane = false;
    if (!oncoming) {
        // Counts only vehicles of the bike's direction that found a lane. If randChangeLaneCount
        // is 9, the ninth may change lanes; then the count restarts with a new random limit.
        curChangeLaneNo += 1;
        if (curChangeLaneNo >= randChangeLaneCount) {
            mayChangeLane = true;
            randChangeLaneCount = RandomChangeLaneCount();
            curChangeLaneNo = 0;
        }
    }
    mover.Activate(lane, oncoming, {laneList[static_cast<size_t>(lane)], 0, z}, mayChangeLane);
}
