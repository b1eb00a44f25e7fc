/*
 * Finds or creates the player's bike and copies its state into a plain value. The ride takes a
 * handle from one of the first two functions once, then passes the mover to ReadBike whenever it
 * needs a fresh snapshot.
 */
#include "ride/BikeReading.h"

#include "core/MotorManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "ride/bike/InputController.h"
#include "ride/bike/MotorMover.h"

engine::Handle<MotorMover> FindRideBike() {
    engine::GameObject* object = engine::GameObject::FindWithTag("Motor");
    return engine::Handle<MotorMover>(object ? object->GetComponent<MotorMover>() : nullptr);
}

engine::Handle<MotorMover> SpawnRideBike(const engine::Vec3& position) {
    const MotorProperties* selected = MotorManager::GetSelectedMotor();
    if (!selected || selected->prefabName.empty()) return {};
    const std::string path = "_Bikes/Ingame/" + selected->prefabName;
    // Checked before loading, so a missing template gives an empty handle instead of a load
    // attempt.
    if (!engine::CurrentResources().Contains(path)) return {};
    engine::GameObject* bike =
        engine::Instantiate(engine::LoadTemplate(path), position, engine::Quat(1, 0, 0, 0));
    return engine::Handle<MotorMover>(bike ? bike->GetComponentInChildren<MotorMover>(true) : nullptr);
}

BikeReading ReadBike(const MotorMover* bike) {
    BikeReading r;
    // The defaults stand in for a missing bike: zero speed, at the origin, not crashed.
    if (!bike) return r;
    r.speedKmh = bike->GetSpeedKmh();
    r.posX = bike->GetPosX();
    r.posZ = bike->GetPosZ();
    r.maxSpeed = bike->GetMaxSpeed();
    r.halfWidth = bike->GetHalfWidth();
    r.laneId = bike->laneId;
    r.isOnOppositeLane = bike->isOnOppositeLane;
    r.isWheeling = bike->wheelieState == WheelieState::Wheeling;
    r.isHorning = bike->isHorning;
    r.isCrashed = bike->isCrashed;
    // The throttle is taken from the input controller, not from the bike.
    r.gasPressed = InputController::Instance()->gasPressed;
    return r;
}
