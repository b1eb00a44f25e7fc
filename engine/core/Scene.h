// A scene: a name and the root objects it owns. Scenes are registered by name with a builder
// (see Engine::RegisterScene); loading one runs its builder into a fresh Scene.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderSettings.h"

namespace engine {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string sceneName);
    ~Scene();

    const std::string& name() const { return name_; }
    // True once the scene is in play: its objects get Awake and their updates.
    bool isLoaded() const { return loaded_; }
    // Its objects are being destroyed (a scene switch, the engine's end): it takes no new ones.
    bool isTornDown() const { return tornDown_; }

    GameObject* CreateObject(std::string objectName);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // A heavy builder may split its work: each deferred step runs on its own frame of a
    // background load (all at once for an immediate load), so the progress bar moves.
    void DeferLoadStep(std::function<void(Scene&)> step) { steps_.push_back(std::move(step)); }

  private:
    friend class Engine;
    friend class GameObject;

    std::unique_ptr<GameObject> Release(GameObject* root);
    void Adopt(std::unique_ptr<GameObject> root);

    std::string name_;
    bool loaded_ = false;
    bool tornDown_ = false;
    bool holdsRefused_ = false;  // the engine's held scene: nothing moves in or out
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::function<void(Scene&)>> steps_;
    RenderSettingsValues renderSettings_;  // what the builder set, applied at the switch
};

using SceneBuilder = std::function<void(Scene&)>;

// Progress of a background scene load.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0;  // 0..1
    bool isDone = false;
};

}  // namespace engine
