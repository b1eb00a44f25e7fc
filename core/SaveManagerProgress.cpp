// The bike-stats group: a walk over the roster, each bike loaded and saved by its own operation.
#include "core/MotorManager.h"
#include "core/SaveManager.h"

void SaveManager::LoadMotorStats() {
    for (auto& handle : MotorManager::Instance()->motorProperties) {
        if (MotorProperties* bike = handle.Get()) LoadMotorProperties(*bike);
    }
}

void SaveManager::SaveMotorStats() {
    if (const MotorProperties* bike = MotorManager::GetSelectedMotor()) SaveMotorProperties(*bike);
}
