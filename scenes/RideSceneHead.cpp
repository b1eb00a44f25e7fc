// The rider's head: a ball-shaped body parked away from the road, still (kinematic) until a
// crash throws the camera with it. The road's ground plane catches it, so it lands and rolls.
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "ride/camera/CameraMover.h"
#include "scenes/RideSceneBike.h"

engine::GameObject* AddRiderHead(engine::Scene& scene) {
    auto* head = scene.CreateObject("Head");
    head->tag = "Head";
    head->transform().localPosition = CameraMover::kHeadParking;
    auto* ball = head->AddComponent<engine::SphereCollider>();
    ball->radius = 0.15f;
    auto* body = head->AddComponent<engine::Rigidbody>();
    body->mass = 60;
    body->drag = 0.3f;
    body->angularDrag = 1.5f;
    body->isKinematic = true;
    if (engine::PhysicsWorld::HasCurrent()) engine::PhysicsWorld::Current().ground.enabled = true;
    return head;
}
