/*
 * Creates a scene's root objects and passes their ownership on. CreateObject goes through Adopt,
 * and Release followed by Adopt moves a root between scenes.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string sceneName) : name_(std::move(sceneName)) {}
// Defined here, where GameObject is a complete type, as destroying the unique_ptrs in roots_
// requires.
Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string objectName) {
    if (tornDown_) return Engine::Current().HoldRefused(std::move(objectName));
    auto owned = std::make_unique<GameObject>(std::move(objectName));
    GameObject* raw = owned.get();
    Adopt(std::move(owned));
    return raw;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    owned->scene_ = nullptr;
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> root) {
    root->scene_ = this;
    root->parent_ = nullptr;
    // Object and transform each hold a parent link, so both are cleared together.
    root->transform_.parent_ = nullptr;
    roots_.push_back(std::move(root));
}

}  // namespace engine
