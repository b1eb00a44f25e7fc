#include "core/GameStateManager.h"
#include "core/MotorManager.h"

int SelectedMotorLifeCount() {
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    return bike ? bike->lifeCount : 1;  // no roster: the one life of a bike's default
}
