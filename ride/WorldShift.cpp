/*
 * Works in two stages: FixedUpdate decides whether and how far to shift, and ShiftWorld applies
 * that one distance to the bike, road, active cars and particles. ShiftWorld itself checks neither
 * mode nor crash, so a direct caller must.
 */
#include "ride/WorldShift.h"

#include <cmath>

#include "core/GameStateManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "ride/GameManager.h"
#include "ride/bike/MotorMover.h"
#include "ride/road/TerrainManager.h"
#include "ride/traffic/TrafficMover.h"

void WorldShifter::FixedUpdate() {
    if (GameStateManager.gameMode != GameMode::Relax) return;
    MotorMover* bike = engine::FindObjectOfType<MotorMover>();
    if (!bike || bike->isCrashed) return;
    const float z = bike->GetPosZ();
    // Written as a negated test so that a NaN position also returns here.
    if (!(z > kShiftAfter)) return;
    const TerrainManager* road = TerrainManager::Find();
    // The 90 fallback keeps the divisor positive. With 90 m parts and z = 10050, floor gives 111
    // parts, a shift of 9990 that leaves the bike at 60.
    const float part = road && road->roadLength > 0 ? road->roadLength : 90;
    // Whole parts, so the road's pattern of parts (and their laying points) stays where it was.
    ShiftWorld(std::floor(z / part) * part);
}

void WorldShifter::ShiftWorld(float metres) {
    const engine::Vec3 back{0, 0, -metres};
    if (MotorMover* bike = engine::FindObjectOfType<MotorMover>()) bike->ShiftBack(metres);
    if (TerrainManager* road = TerrainManager::Find()) road->ShiftBack(metres);
    engine::ForEachObjectOfType<TrafficMover>([&](TrafficMover* car) {
        if (car->isActive) car->transform().localPosition += back;
    });
    engine::ForEachObjectOfType<engine::ParticleSystem>(
        [&](engine::ParticleSystem* p) { p->ShiftWorld(back); });
    // Adding what the bike lost keeps z plus worldShiftZ unchanged.
    if (GameManager* rules = GameManager::Find()) rules->worldShiftZ += metres;
}
