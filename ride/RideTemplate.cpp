/*
 * Runs a template's builder on a new root object and hands back the finished object.
 */
#include "ride/RideTemplate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

engine::GameObject* SpawnRideTemplate(const RideTemplate& objectTemplate, const std::string& name,
                                      const engine::Vec3& position) {
    if (!objectTemplate) return nullptr;
    engine::GameObject* root = engine::Engine::Current().CreateObject(name);
    root->SetActive(false);
    objectTemplate(*root);
    // Set after the builder has run, so a position the builder gave the root is overwritten.
    root->transform().localPosition = position;
    root->SetActive(true);
    return root;
}
