// A traffic vehicle's behaviour every physics step: despawn, tunnel lamps, indicators, the close
// overtake, the noon head light flash, following and braking, the horn and lane changes, and its
// pool of light on the road.
#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ride/GameManager.h"
#include "ride/road/TerrainManager.h"
#include "ride/traffic/TrafficMover.h"

namespace {
// Speeds in this class are in units/s, so a km/h figure is multiplied by this before it is used: 3
// km/h is 1.2 units/s.
constexpr float kKmh = 0.4f;  // one km/h in units/s
constexpr float kFollowGap = 40;
// 30 km/h per second, which is 12 units/s².
constexpr float kHitDeceleration = 30 * kKmh;
constexpr float kHornReach = 50;
constexpr float kGroundLightReach = 60;
}  // namespace

void TrafficMover::FixedUpdate() { Behave(engine::Time::fixedDeltaTime); }

// d is positive while the vehicle is ahead of the bike. Parking comes first and returns at once,
// so none of the behaviour below runs for a vehicle that has just left the road.
void TrafficMover::Behave(float dt) {
    if (!isActive || GameStateManager.gameState == GameState::Finished) return;
    const BikeReading& bike = TrafficManager::Instance()->bike;
    const float z = GetPosZ();
    const float d = z - bike.posZ;
    if (z < bike.posZ - deactivationBackDistance || z > bike.posZ + deactivationForwardDistance) {
        Deactivate(true);
        return;
    }
    UpdateTunnelLights();
    if (!isOnOppositeLane) UpdateIndicators(dt);
    CheckCloseCall(bike, d);
    if (isOnOppositeLane) {
        // Only an oncoming vehicle facing the bike in its own lane gets here, which is why the
        // lane ids may be compared: both index the oncoming list. The flag is set before the draw,
        // so a draw that picks no pattern still uses up the chance.
        if (!hasDoneSelector && GameStateManager.timeOfDay == TimeOfDay::Noon && bike.isOnOppositeLane &&
            bike.laneId == laneId && d > 40 && d < 74) {
            hasDoneSelector = true;
            StartSelector();
        }
    } else {
        // The order matters: a horn heard in CheckHorn opens the lane change that TryChangingLane
        // may start in this same step.
        FollowTraffic(dt);
        CheckHorn(bike, d);
        TryChangingLane(bike);
    }
    UpdateGroundLight(d);
}

// Lamps are switched only when the vehicle crosses a tunnel mouth, not in each step. A missing
// terrain counts as outside. At other times of day than noon, head and back lights are left as
// they are.
void TrafficMover::UpdateTunnelLights() {
    const TerrainManager* terrain = TerrainManager::Find();
    const bool inside = terrain && terrain->IsInTunnel(GetPosZ());
    if (inside == oldIsInTunnel) return;
    if (Globals.graphicsQuality == GraphicsQuality::High && GameStateManager.isRaining)
        SetHighGfxLights(!inside);
    if (GameStateManager.timeOfDay == TimeOfDay::Noon) {
        if (isOnOppositeLane)
            SetHeadLights(inside);
        else
            SetBackLights(inside);
    }
    oldIsInTunnel = inside;
}

// The phase flips once more than signalBlinkTime has passed, whether or not a side is signalling.
// Both lamps are written at each flip, so a cleared flag also puts its lamp out, and with both
// flags set the two sides blink together.
void TrafficMover::UpdateIndicators(float dt) {
    signalBlinkTimer += dt;
    if (signalBlinkTimer <= signalBlinkTime) return;
    signalBlink = !signalBlink;
    signalLeft_.Show(isSignalingLeft && signalBlink);
    signalRight_.Show(isSignalingRight && signalBlink);
    signalBlinkTimer = 0;
}

void TrafficMover::CheckCloseCall(const BikeReading& bike, float d) {
    // The window is just after the bike has passed the vehicle's centre. With a frontLength of 5
    // it is open for d between -8.5 and -2.
    if (hasGivenOvertakeScore || d >= -2 || d + frontLength <= -3.5f) return;
    if (GameStateManager.gameState != GameState::Running || GameStateManager.motorState != MotorState::Going)
        return;
    if (GameStateManager.gameMode == GameMode::Relax) return;
    if (bike.speedKmh <= GameStateManager.minOvertakeSpeed) return;
    const float x = GetPosX();
    // The centres must be closer than both half widths plus one unit: 1.5 + 0.4 + 1 = 2.9 for a
    // motorHalfWidth of 0.4. The flag is set only after this test, so a vehicle that is too far
    // aside can still count later in the window.
    if (std::fabs(x - bike.posX) >= halfWidth + motorHalfWidth + 1) return;
    if (auto* audio = AudioManager::Find()) audio->PlayTrafficPass();
    hasGivenOvertakeScore = true;
    // The argument is true when the vehicle is on the bike's left, the side of lower x.
    if (auto* game = GameManager::Find()) game->CloseCall(x < bike.posX);
}

// Sets brake, throttle and speed from the vehicle ahead, measured from this one's front. During a
// lane change occupyingLaneId carries the target lane too; otherwise it is -1.
void TrafficMover::FollowTraffic(float dt) {
    float gap = 0, ahead = 0;
    bool inside = false;
    TrafficManager::Instance()->GetFrontVehicleDistanceAndSpeed(trafficIndex, laneId, occupyingLaneId,
                                                                GetPosZ() + frontLength, gap, ahead, inside);
    brakeVal = 0;
    throttleVal = 0;
    // A hit vehicle shows both indicators and loses speed before the gap is looked at. The
    // branches below still run: on a clear road with a 0.02 s step it loses 0.24 and regains 0.064
    // units/s.
    if (hasBeenHit) {
        isSignalingLeft = isSignalingRight = true;
        brakeVal = 1;
        curSpeed = std::max(0.0f, curSpeed - kHitDeceleration * dt);
    }
    const float aheadSlower = ahead - 3 * kKmh;
    if (inside) {
        curSpeed = std::max(0.0f, aheadSlower);
    } else if (gap < kFollowGap) {
        // The brake rises from 0 at a gap of 40 to full at about 9.2. A gap of 20 gives 1.3 - 0.65
        // = 0.65, or 39 units/s² at a brakePower of 60. Braking stops at 3 km/h below the speed of
        // the vehicle ahead.
        brakeVal = std::clamp(1.3f - 0.0325f * gap, 0.0f, 1.0f);
        curSpeed = std::max(0.0f, std::max(aheadSlower, curSpeed - brakeVal * brakePower * dt));
    } else {
        // dt counts twice here: a 0.02 s step gives a throttle of 0.2 and a gain of 0.2 * 16 *
        // 0.02 = 0.064 units/s. The cap also brings a vehicle faster than targetSpeed down to it
        // at once.
        throttleVal = std::min(1.0f, throttleDamping * dt);
        curSpeed = std::min(targetSpeed, curSpeed + throttleVal * throttlePower * dt);
    }
    SetStopLights(brakeVal >= 0.01f);
}

void TrafficMover::CheckHorn(const BikeReading& bike, float d) {
    // Only a bike riding this direction's lanes makes a car give way.
    if (!bike.isHorning || bike.isOnOppositeLane || hornType == HornType::Truck) return;
    if (trafficState != TrafficState::GoingForward || std::fabs(d) >= kHornReach || bike.laneId != laneId)
        return;
    // The wider range replaces the spawn's, so a car right in front of the bike may move over. A
    // car behind the bike also gets the permission, but can use it only once it is ahead.
    laneChangeMinDistance = 0;
    laneChangeMaxDistance = 150;
    canChangeLane = true;
}

void TrafficMover::TryChangingLane(const BikeReading& bike) {
    const float z = GetPosZ();
    if (!canChangeLane || z <= bike.posZ + laneChangeMinDistance || z >= bike.posZ + laneChangeMaxDistance)
        return;
    bool oppositeSideList = false;
    const std::vector<float>& list = LaneList(oppositeSideList);
    const int n = static_cast<int>(list.size());
    // Without a neighbouring lane there is no target: a list of one would give -1 below. The outer
    // lanes have one neighbour, and a middle lane draws between its two.
    if (n < 2 || laneId < 0 || laneId >= n) return;
    int target = 0;
    if (laneId == n - 1)
        target = laneId - 1;
    else if (laneId == 0)
        target = 1;
    else
        target = engine::Random::Range(0, 2) == 0 ? laneId + 1 : laneId - 1;
    // A blocked target changes nothing, so the next step tries again, and a middle lane may then
    // draw the other side.
    if (!TrafficManager::Instance()->IsLaneAvailableOnPoint(target, false, z)) return;
    StartChangingLane(target, list[static_cast<size_t>(target)]);
    // Higher ids lie further right in one list and further left in the other, so the comparison
    // flips the side. Going from lane 1 to 2 signals right in the riding direction's list and left
    // in the oncoming one. Move clears both signals when the change ends.
    const bool toRight = (target > laneId) != oppositeSideList;
    isSignalingRight = toRight;
    isSignalingLeft = !toRight;
}

void TrafficMover::UpdateGroundLight(float d) {
    if (!isLightGroundActive || !lightMat) return;
    engine::Color c = lightColor;
    // Full strength beside the bike, half at 30 units, nothing from 60 on. Only the alpha of the
    // copied colour changes.
    c.a = std::clamp((kGroundLightReach - std::fabs(d)) / kGroundLightReach, 0.0f, 1.0f);
    lightMat->SetColor("_Color", c);
}

namespace {
// Flash patterns 0..3 (one chance in three of 0..11): on, off, on, ... seconds; 0 ends it.
constexpr float kFlashPatterns[4][6] = {{0.65f, 0, 0, 0, 0, 0},
                                        {0.3f, 0.1f, 0.6f, 0, 0, 0},
                                        {0.3f, 0.1f, 0.3f, 0.1f, 0.6f, 0},
                                        {0.5f, 0.15f, 0.6f, 0, 0, 0}};
}  // namespace

// Draws 0 to 11; 4 and above leave selectorPattern_ at -1, so UpdateSelector stays idle. Otherwise
// the first on phase begins here.
void TrafficMover::StartSelector() {
    const int pattern = engine::Random::Range(0, 12);
    if (pattern > 3) return;
    selectorPattern_ = pattern;
    selectorStep_ = 0;
    selectorTimer_ = 0;
    SetHeadLights(true);
}

void TrafficMover::UpdateSelector(float dt) {
    if (selectorPattern_ < 0) return;
    selectorTimer_ += dt;
    const float* steps = kFlashPatterns[selectorPattern_];
    // Overrun is carried into the next phase, so a long frame may finish several. The index is
    // tested before the table is read.
    while (selectorStep_ < 6 && steps[selectorStep_] > 0 && selectorTimer_ >= steps[selectorStep_]) {
        selectorTimer_ -= steps[selectorStep_];
        ++selectorStep_;
        const bool ended = selectorStep_ >= 6 || steps[selectorStep_] <= 0;
        // Even steps are on, odd ones off, and the end is dark. Pattern 1 is on for 0.3 s, off for
        // 0.1 s, on for 0.6 s, and ends after 1 s.
        SetHeadLights(!ended && selectorStep_ % 2 == 0);
        if (ended) {
            selectorPattern_ = -1;
            return;
        }
    }
}
