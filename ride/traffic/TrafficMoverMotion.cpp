// A traffic vehicle's motion every frame: along its lane, sideways during a lane change, and its
// wheels turning.
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "engine/core/Time.h"
#include "ride/RideHud.h"
#include "ride/traffic/TrafficMover.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
}

void TrafficMover::Update() {
    Move(engine::Time::deltaTime);
    if (isActive) UpdateSelector(engine::Time::deltaTime);  // game time, as a timed wait
}

void TrafficMover::Move(float dt) {
    if (!isActive) return;  // the warm-up shows parked vehicles: they stay where they are put
    const TrafficManager& manager = *TrafficManager::Instance();
    if (GameStateManager.gameState == GameState::Finished) {
        // Behind the results the road keeps moving; at a crash or a continue offer it stands.
        RideHud& hud = manager.hud ? *manager.hud : SceneRideHud();
        if (manager.bike.isCrashed || !hud.IsPanelGameOverActive()) return;
    }
    auto& t = transform();
    t.localPosition.z += (isOnOppositeLane ? -1.0f : 1.0f) * curSpeed * dt;

    if (trafficState == TrafficState::ChangingLane) {
        bool oppositeSideList = false;
        LaneList(oppositeSideList);
        const bool finish = [&] {
            if (occupyingLaneId == laneId) return true;
            // In the lanes list a higher id lies further right, in the oncoming-side list further left.
            const bool towardHigherId = occupyingLaneId > laneId;
            const float direction = towardHigherId != oppositeSideList ? 1.0f : -1.0f;
            t.localPosition.x += direction * laneChangeSpeed * dt;
            return direction > 0 ? t.localPosition.x >= occupyingLaneX : t.localPosition.x <= occupyingLaneX;
        }();
        if (finish) {
            if (occupyingLaneId != laneId) t.localPosition.x = occupyingLaneX;
            trafficState = TrafficState::GoingForward;
            laneId = occupyingLaneId;
            occupyingLaneId = -1;
            isSignalingLeft = isSignalingRight = false;
        }
    }

    if (Globals.graphicsQuality == GraphicsQuality::High && wheelRadiusForHighGfx > 0) {
        const float degrees = dt * curSpeed / wheelRadiusForHighGfx * kRadToDeg;
        // Every wheel turns by the same amount: the turn is worked out once.
        const engine::Quat turn = engine::EulerToQuat({degrees, 0, 0});
        for (const auto& wheel : wheelsForHighGfx)
            if (engine::GameObject* w = wheel.Get())
                w->transform().localRotation = w->transform().localRotation * turn;
    }
}
