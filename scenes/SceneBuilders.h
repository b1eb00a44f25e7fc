// One builder per scene: each makes the scene's objects, wires the references between them
// and lays out its UI. No game rules live here.
#pragma once
#include "engine/core/Scene.h"

void BuildLogoScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);
void BuildMenuScene(engine::Scene& scene);
void BuildRideScene(engine::Scene& scene);
