// The garage room the menu shows behind its screens: a workshop-showroom with a polished floor, a
// turntable at the world origin for the bike stand, walls with a roller door, a tool wall, a
// workbench and tool chest, tyre racks, shelves, ceiling light panels, banners, and the wall clock
// with its three hands (each turns about its own z axis: 0 points at twelve, positive turns
// clockwise as seen from the room). World scale: 1 unit a metre, floor at y = 0. Depends on
// engine/render (mesh kit).
#pragma once
#include "engine/core/GameObject.h"

inline constexpr float kTurntableHeight = 0.07f;

struct GarageClockHands {
    engine::GameObject* hour = nullptr;    // clockAkrep
    engine::GameObject* minute = nullptr;  // clockYelkovan
    engine::GameObject* second = nullptr;  // clockSaniye
};

// Builds the room's objects under parent ("GarageRoom" children) and returns the clock's hands.
GarageClockHands BuildGarageRoomModels(engine::GameObject& parent);
