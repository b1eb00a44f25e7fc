// The HUD's link to the ride's bike (MotorMover) and its input controller.
#pragma once
#include <memory>

#include "hud/HudRideLink.h"

class MotorMover;

std::unique_ptr<HudRideLink> MakeBikeLink(MotorMover* bike);
