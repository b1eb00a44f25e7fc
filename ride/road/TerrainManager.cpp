/*
 * Keeps an endless road under the bike by moving a fixed set of parts from the rear to the front,
 * and runs one tunnel and one train along it. Awake settles which groups can be laid and hides
 * their parts, Start lays the first four, and each FixedUpdate tracks the tunnel and then lays at
 * most one part. TakeNextPart is the state machine that picks that part; a group's starting part
 * is also the moment to place a tunnel or try for a train. Progress is measured along z, and
 * passing targetZ triggers the next part.
 */
#include "ride/road/TerrainManager.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/Globals.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ride/bike/MotorMover.h"
#include "ride/road/RoadFallback.h"
#include "ride/road/RoadValidation.h"

namespace {

void Hide(const engine::Handle<engine::GameObject>& object) {
    if (object) object->SetActive(false);
}

}  // namespace

void TerrainManager::Awake() {
    Hide(trainObject);
    isTrainActive = hasTrainActivatedThisRun = false;
    isMotorInTunnel = isMotorInTunnelShadow = isTunnelActive = false;
    targetZ = roadLength / 2;
    // Must come before the parts are hidden: when nothing can be laid they have to stay visible.
    CheckRoadData();
    Hide(tunnelObject);
    if (!canLayRoad_) return;  // the road stays as the scene built it
    for (const RoadGroup& g : roadGroups) {
        Hide(g.startingRoadPart);
        for (const auto& part : g.innerRoadParts) Hide(part);
        Hide(g.endingRoadPart);
    }
}

void TerrainManager::CheckRoadData() {
    // Written as a negation so that a NaN length is caught too.
    if (!(roadLength > 0)) {
        engine::Log::Write("TerrainManager: road length must be above 0; using 90");
        roadLength = 90;
        targetZ = roadLength / 2;
    }
    // The exit stretch is measured back from the tunnel's end, so it must fit inside the tunnel.
    const bool anyTunnel =
        std::any_of(roadGroups.begin(), roadGroups.end(), [](const RoadGroup& g) { return g.hasTunnel; });
    bool tunnelUsable = bool(tunnelObject);
    if (anyTunnel && tunnelObject && !(tunnelHalfLength > 0)) {
        engine::Log::Write("TerrainManager: the tunnel has no length; no tunnel is placed");
        // PlanRoad then clears hasTunnel in the groups, so TakeNextPart does not ask for a tunnel.
        tunnelUsable = false;
    } else if (anyTunnel && tunnelObject &&
               !(tunnelShadowLength > 0 && tunnelShadowLength < 2 * tunnelHalfLength)) {
        engine::Log::Write(
            "TerrainManager: tunnel shadow length must lie between 0 and the tunnel's length; using half "
            "the tunnel's half length");
        tunnelShadowLength = tunnelHalfLength / 2;
    }
    road::RoadPlan plan =
        road::PlanRoad(roadGroups, Globals.graphicsQuality, tunnelUsable, bool(trainObject));
    for (const std::string& line : plan.problems) engine::Log::Write("TerrainManager: road data: " + line);
    if (plan.usesFallback)
        engine::Log::Write(plan.groups.empty()
                               ? "TerrainManager: the road is not recycled"
                               : "TerrainManager: laying every distinct part in one loop instead");
    canLayRoad_ = !plan.groups.empty();
    if (canLayRoad_) roadGroups = std::move(plan.groups);
}

void TerrainManager::Start() {
    Bike();
    SetTunnelReverb(false);
    if (canLayRoad_) LayFirstGroup();
}

void TerrainManager::LayFirstGroup() {
    const int n = int(roadGroups.size());
    int first = road::FirstRoadGroup(roadGroups, Globals.graphicsQuality, engine::Random::Range(0, n));
    if (first < 0) first = 0;  // the one-loop replacement, whose group needs no five inner parts
    curRoadGroupIndex = first;
    const RoadGroup& g = roadGroups[size_t(first)];
    activeTerrains.clear();
    activeTerrains.push_back(g.startingRoadPart);
    // Inner parts 0 to 2 exist in either case: FirstRoadGroup accepts only groups with five or
    // more, and the one-loop replacement is built from at least five distinct parts, two of which
    // are its ends.
    for (int i = 0; i < 3; ++i) activeTerrains.push_back(g.innerRoadParts[size_t(i)]);
    for (size_t i = 0; i < activeTerrains.size(); ++i) {
        engine::GameObject* part = activeTerrains[i].Get();
        part->transform().localPosition = {0, terrainOffsetY, roadLength * float(i)};
        part->SetActive(true);
    }
    curInnerRoadPartIndex = 3;
    curRoadPutState = RoadPutState::Inner;
    curLoopCount = 1;
    // Comes last because it reads the group index and does nothing while activeTerrains is empty.
    MaybeStartTrain(0);
}

void TerrainManager::FixedUpdate() {
    MotorMover* bike = Bike();
    if (!bike) return;
    const float b = bike->GetPosZ();
    TrackTunnel(b);
    if (canLayRoad_ && b > targetZ) LayNextPart();
}

// Makes one transition per call. With the tunnel at 1000, a half length of 100 and a shadow length
// of 50, the shade comes on past 850, the bike is inside past 900, the shade goes off past 1050
// and the tunnel is done with past 1100. A step that jumps from before 900 to beyond 1100 enters
// now and leaves on the next call.
void TerrainManager::TrackTunnel(float b) {
    if (!isTunnelActive) return;
    const float start = tunnelPosZ - tunnelHalfLength, end = tunnelPosZ + tunnelHalfLength;
    if (isMotorInTunnel) {
        if (b > end) {
            StartSequence(DeactivateTunnel(tunnelPlacement_));
            // Also the shade: a step past the whole exit stretch must not leave the ride dark.
            isMotorInTunnel = isMotorInTunnelShadow = isTunnelActive = false;
            SetTunnelReverb(false);
        } else if (b > end - tunnelShadowLength) {
            isMotorInTunnelShadow = false;
        }
    } else if (b > start) {
        isMotorInTunnel = true;
        // Inside before the exit stretch counts as shaded, also when a step jumped the approach.
        if (b <= end - tunnelShadowLength) isMotorInTunnelShadow = true;
        SetTunnelReverb(true);
        StopTrain();
    } else if (b > start - tunnelShadowLength) {
        isMotorInTunnelShadow = true;
    }
}

// Moves the trigger, the tunnel's centre and the objects in use by one amount, so their distances
// to each other hold. The bike's z has to drop by the same amount, or the comparisons in
// FixedUpdate go wrong. Parts off the road need no shift, as LayNextPart sets their position
// outright.
void TerrainManager::ShiftBack(float metres) {
    targetZ -= metres;
    tunnelPosZ -= metres;
    for (auto& handle : activeTerrains)
        if (engine::GameObject* part = handle.Get()) part->transform().localPosition.z -= metres;
    engine::GameObject* tunnel = tunnelObject.Get();
    if (tunnel && isTunnelActive) tunnel->transform().localPosition.z -= metres;
    engine::GameObject* train = trainObject.Get();
    if (train && isTrainActive) train->transform().localPosition.z -= metres;
}

void TerrainManager::LayNextPart() {
    // One length beyond the farthest part. With a length of 90 the first four lie at 0, 90, 180
    // and 270; passing 45 puts the next at 45 + 315 = 360, and the trigger moves on to 135.
    const float partZ = targetZ + 3.5f * roadLength;
    if (engine::GameObject* part = TakeNextPart(partZ)) {
        activeTerrains.emplace_back(part);
        part->transform().localPosition = {0, terrainOffsetY, partZ};
        part->SetActive(true);
    }
    // The rear part goes only after the new one is showing, which is why five parts count as being
    // on the road.
    if (!activeTerrains.empty()) {
        if (engine::GameObject* rear = activeTerrains.front().Get()) {
            rear->transform().localPosition = awayVec;
            rear->SetActive(false);
        }
        activeTerrains.erase(activeTerrains.begin());
    }
    targetZ += roadLength;
}

engine::GameObject* TerrainManager::TakeNextPart(float partZ) {
    const int n = int(roadGroups.size());
    curRoadGroupIndex = std::clamp(curRoadGroupIndex, 0, n - 1);
    const RoadGroup& g = roadGroups[size_t(curRoadGroupIndex)];
    const int inner = int(g.innerRoadParts.size());
    switch (curRoadPutState) {
        case RoadPutState::Starting:
            curInnerRoadPartIndex = 0;
            curRoadPutState = RoadPutState::Inner;
            // There is a single tunnel object, so one still in use is not moved. A group with both
            // features tries for its train only in that case.
            if (g.hasTunnel && !isTunnelActive)
                PlaceTunnel(partZ);
            else if (g.hasTrain)
                MaybeStartTrain(partZ);
            return g.startingRoadPart.Get();
        case RoadPutState::Inner: {
            const int index = std::clamp(curInnerRoadPartIndex, 0, std::max(0, inner - 1));
            engine::GameObject* part = inner > 0 ? g.innerRoadParts[size_t(index)].Get() : nullptr;
            curInnerRoadPartIndex = index;
            // Uses the same step function as the validation, so the ride follows the order that
            // was checked.
            if (road::StepInnerPart(curInnerRoadPartIndex, curLoopCount, inner, g.loopCount))
                curRoadPutState = RoadPutState::Ending;
            return part;
        }
        case RoadPutState::Ending: {
            engine::GameObject* part = g.endingRoadPart.Get();
            curRoadGroupIndex = road::NextRoadGroup(roadGroups, Globals.graphicsQuality, curRoadGroupIndex);
            curLoopCount = 1;
            curInnerRoadPartIndex = 0;
            curRoadPutState = RoadPutState::Starting;
            return part;
        }
    }
    return nullptr;
}

void TerrainManager::PlaceTunnel(float partZ) {
    if (!tunnelObject) return;
    tunnelPosZ = partZ + tunnelDistanceToStartingRoad;
    tunnelObject->transform().localPosition = {tunnelPosX, terrainOffsetY + tunnelPosY, tunnelPosZ};
    tunnelObject->SetActive(true);
    isTunnelActive = true;
    isMotorInTunnel = false;
    // Each placement gets its own number, which DeactivateTunnel receives by value and compares
    // after its wait. Testing isTunnelActive alone would not do: if the tunnel were placed and
    // passed again during the wait, the older sequence would hide it before the newer one's delay
    // was over.
    ++tunnelPlacement_;
}

// The train runs at most once per run, and only on a draw of 0. A failed draw leaves
// hasTrainActivatedThisRun unset, so a later group with a train draws again.
void TerrainManager::MaybeStartTrain(float partZ) {
    if (activeTerrains.empty() || !trainObject || hasTrainActivatedThisRun) return;
    const RoadGroup& g = roadGroups[size_t(curRoadGroupIndex)];
    if (!g.hasTrain || engine::Random::Range(0, 4) != 0) return;
    trainObject->transform().localPosition = {kTrainX, kTrainY, partZ + kTrainAhead};
    trainObject->SetActive(true);
    isTrainActive = hasTrainActivatedThisRun = true;
}

void TerrainManager::StopTrain() {
    if (!isTrainActive) return;
    // hasTrainActivatedThisRun stays set, so a train stopped by the tunnel does not come back in
    // this run.
    isTrainActive = false;
    Hide(trainObject);
}

void TerrainManager::Update() {
    if (!isTrainActive || !trainObject) return;
    MotorMover* bike = Bike();
    if (!bike) return;
    trainObject->transform().localPosition.z +=
        kTrainSpeedShare * bike->GetMaxSpeed() * engine::Time::deltaTime;
}

void TerrainManager::SetTunnelReverb(bool on) {
    // The sound manager lives in the main scene; a ride built alone (a test) has none.
    if (auto* audio = engine::FindObjectOfType<AudioManager>(); audio && audio->reverbZone)
        audio->reverbZone->SetActive(on);
}

// Searches by tag only while the handle is empty, then keeps the result. It can return null, so
// callers test it; a failed search is repeated at the next call.
MotorMover* TerrainManager::Bike() {
    if (MotorMover* known = bike_.Get()) return known;
    if (engine::GameObject* found = engine::GameObject::FindWithTag("Motor"))
        if (auto* mover = found->GetComponent<MotorMover>()) bike_ = engine::Handle<MotorMover>(mover);
    return bike_.Get();
}

engine::Sequence TerrainManager::DeactivateTunnel(int placement) {
    co_await engine::WaitSeconds(kTunnelHideDelay);
    // Placed again ahead meanwhile: that tunnel stays.
    if (placement == tunnelPlacement_ && !isTunnelActive) Hide(tunnelObject);
}
