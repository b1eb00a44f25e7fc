// Small helpers the scene builders share: a camera, a UI root and the common widgets.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace scenekit {

// A camera that clears to the colour; the scene's 3D view, or only the background of a 2D one.
engine::GameObject* AddCamera(engine::Scene& scene, engine::Color background);
// The UI root of the scene: children are laid out on the 1152 x 648 canvas, centre origin, y up.
engine::GameObject* AddUiRoot(engine::Scene& scene);
engine::Label* AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                        int fontSize, engine::Vec2 position,
                        engine::TextAlignment alignment = engine::TextAlignment::Center);
engine::Sprite* AddSprite(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 size, engine::Vec2 position,
                          engine::Color color = engine::Color::White());
// An empty widget that keeps to the top or the bottom edge of the canvas. What is built under it
// at its canvas positions stands where it would stand without it on the canvas's own height and
// in wider windows, and in a taller window keeps its distance from that edge instead of from the
// centre: the rows along the top and the bottom of a screen.
enum class Edge { Top, Bottom };
engine::GameObject* AddEdgeHolder(engine::GameObject& parent, const std::string& name, Edge edge);

}  // namespace scenekit
