// Keeps the rider's view clear of the traffic: a vehicle whose body holds the camera (the
// blinking bike after a crash rides through the cars it meets, and the thrown head may come to
// rest against one) is not drawn until the camera has left it, so the screen never fills with
// the inside of a car. On the main camera, after the rig has placed it and before the shaker.
//
// Reads the traffic pool (TrafficManager) and each vehicle's body box; switches only the
// vehicles' renderers' visible flags, which nothing else of the traffic uses.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class MeshRenderer;
struct ColliderShape;
}  // namespace engine
class TrafficManager;

class CameraClearance : public engine::Component {
  public:
    static constexpr int kExecutionOrder = 55;
    CameraClearance() { SetExecutionOrder(kExecutionOrder); }

    // How far outside a body the camera still counts as in it: a face nearer than this would
    // cut across the lens.
    float margin = 0.3f;

    // True when the point lies in the volume grown by margin on every side.
    static bool Holds(const engine::ColliderShape& body, engine::Vec3 point, float margin);
    // How many vehicles are hidden now.
    int hiddenCount() const;

    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Vehicle {
        std::vector<engine::Handle<engine::MeshRenderer>> renderers;
        bool hidden = false;
    };
    void Show(Vehicle& vehicle, bool visible);

    engine::Handle<TrafficManager> traffic_;
    std::vector<Vehicle> vehicles_;  // one per pool entry, filled once the pool is built
};
