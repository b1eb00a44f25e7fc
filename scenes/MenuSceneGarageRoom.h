// The menu scene's 3D: the garage room with the wall clock, one bike stand per roster bike at the
// world origin (only the selected bike's shown, and only a shown stand's bike model built: see
// GarageStandModel), the light that shows the paint, and the camera rig (a pivot at the stand with
// the menu camera under it, RTSCam and CameraTweener on the camera). It also fills the hub's
// camera hooks. The garage shop takes the stands and the clock hands from what this returns.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "garage/MotorStands.h"

class MenuManager;
class RTSCam;
class CameraTweener;

struct GarageRoomParts {
    motor_stands::StandList motorStands;  // roster order; each has its MenuMotorPainter
    engine::GameObject* clockAkrep = nullptr;
    engine::GameObject* clockYelkovan = nullptr;
    engine::GameObject* clockSaniye = nullptr;
    engine::GameObject* cameraPivot = nullptr;
    RTSCam* orbit = nullptr;
    CameraTweener* dolly = nullptr;
};

GarageRoomParts BuildMenuGarageRoom(engine::Scene& scene, MenuManager& hub);
