// A headless engine with a physics world installed, and objects carrying colliders whose
// trigger calls are written to a shared log as "Receiver.enter:Other" / "Receiver.exit:Other".
#pragma once
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace testing_support {

class TriggerLog : public engine::Component {
  public:
    explicit TriggerLog(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(engine::Collider& other) override { Write("enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Write("exit", other); }

  private:
    void Write(const char* what, engine::Collider& other) {
        log_.push_back(gameObject().name + "." + what + ":" + other.gameObject().name);
    }
    std::vector<std::string>& log_;
};

class PhysicsFixture {
  public:
    EngineFixture fx;
    // Made after the engine and gone before it, as in the game.
    engine::PhysicsWorld world{fx.engine()};
    std::vector<std::string> log;

    template <class Shape = engine::BoxCollider>
    Shape* Make(const std::string& name, engine::Vec3 position, bool trigger) {
        engine::GameObject* o = fx.engine().CreateObject(name);
        o->transform().SetPosition(position);
        auto* collider = o->AddComponent<Shape>();
        collider->isTrigger = trigger;
        o->AddComponent<TriggerLog>(log);
        return collider;
    }

    // Runs frames until exactly one more fixed step has run (frames are shorter than a step).
    void FixedStep(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            const double before = engine::Time::fixedTime;
            while (engine::Time::fixedTime == before) fx.Step();
        }
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

}  // namespace testing_support
