/*
 * Looks up resources by path, making those with a factory on first use, and turns object templates
 * into objects in a scene. Load relies on Find to check the type before the untyped pointer is
 * cast back. The two free Instantiate functions hand over to Engine::Instantiate, which builds and
 * configures the root in the staging scene and then moves it under its parent, into the active
 * scene or into the held one.
 */
#include "engine/core/Resources.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Resources::RegisterTemplate(const std::string& path, ObjectTemplate::Builder build) {
    const size_t slash = path.find_last_of('/');
    // "_Bikes/Ingame/Sport" gives the name "Sport"; a path without a slash is used whole.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    Register<ObjectTemplate>(path, std::make_shared<ObjectTemplate>(std::move(name), std::move(build)));
}

std::shared_ptr<void> Resources::Find(std::string_view path, std::type_index type,
                                      const std::string& typeName) {
    auto it = entries_.find(path);
    if (it == entries_.end()) {
        ReportOnce(path, "Resources: nothing at '" + std::string(path) + "'");
        return nullptr;
    }
    Entry& e = it->second;
    // Load casts the void pointer statically, so this test alone keeps the cast valid. The match
    // is exact: asking for a base class of the registered type fails too.
    if (e.type != type) {
        ReportOnce(path, "Resources: '" + std::string(path) + "' holds a resource of type " + e.typeName +
                             ", not " + typeName);
        return nullptr;
    }
    if (!e.value && e.make) {
        e.value = e.make();
        // Dropped even when it returned null, so a failed make is not tried again until the path
        // is registered anew.
        e.make = nullptr;
        if (!e.value) ReportOnce(path, "Resources: '" + std::string(path) + "' could not be made");
    }
    return e.value;
}

void Resources::ReportOnce(std::string_view path, const std::string& line) {
    // One line per path whatever the cause: a path already logged as missing stays silent if it
    // later holds the wrong type.
    if (reported_.count(path)) return;
    reported_.emplace(path);
    Log::Write(line);
}

Resources& CurrentResources() { return Engine::Current().resources(); }

GameObject* Instantiate(const ObjectTemplate* objectTemplate, const Vec3& position, const Quat& rotation,
                        GameObject* parent, const Configure& configure) {
    if (!objectTemplate) return nullptr;
    return Engine::Current().Instantiate(*objectTemplate, &position, &rotation, parent, configure);
}

GameObject* Instantiate(const ObjectTemplate* objectTemplate, GameObject* parent,
                        const Configure& configure) {
    if (!objectTemplate) return nullptr;
    // Null pose pointers tell the engine to keep the pose the builder gave.
    return Engine::Current().Instantiate(*objectTemplate, nullptr, nullptr, parent, configure);
}

GameObject* Engine::Instantiate(const ObjectTemplate& objectTemplate, const Vec3* position,
                                const Quat* rotation, GameObject* parent,
                                const std::function<void(GameObject&)>& configure) {
    // The staging scene is never loaded, so nothing built here gets Awake or OnEnable yet.
    GameObject* root = staging_->CreateObject(objectTemplate.name());
    objectTemplate.Build(*root);
    const bool posed = position && rotation;
    if (posed) {
        // For a root without a parent the local pose is the world pose, which SetParent below is
        // then told to keep.
        root->transform_.localPosition = *position;
        root->transform_.localRotation = *rotation;
    }
    if (configure) configure(*root);
    // An instance for a tree being destroyed is refused: held asleep, then discarded.
    const bool refused = parent ? parent->isInTornDownTree() : active_->isTornDown();
    if (parent && !refused) {
        // Posed: the world pose stays; otherwise the template's pose is taken as local.
        root->SetParent(parent, posed);
    } else {
        // Null when the root is no longer among the staging roots; one that already sits in the
        // held scene is returned as it stands.
        auto owned = staging_->Release(root);
        if (owned) {
            (refused ? held_ : active_)->Adopt(std::move(owned));
            root->RefreshLiveState();
        } else if (root->scene() != held_.get()) {
            return nullptr;  // the builder moved it away itself
        }
    }
    return root;
}

}  // namespace engine
