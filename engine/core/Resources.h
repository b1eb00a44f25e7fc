// Resources by path: object templates and shared assets (materials, engine-sound profiles, ...)
// that game code looks up by a path such as "_Bikes/Ingame/Sport" or "_Skybox/SkyboxMat_Rain".
// Each Engine owns one registry (Engine::resources()); the game registers its paths at start-up,
// as it registers its scenes, and a test registers the few it needs.
//
// What a caller may rely on:
// - A path names one resource of one type. Registering a path again replaces what it held.
// - Load<T>(path) returns the resource. One registered with a factory is made on its first load;
//   every load returns the same instance, so a change to it reaches every user (a per-object
//   change belongs on a copy).
// - An unknown path, or a path that holds another type, logs one line naming the path (once per
//   path) and returns nullptr: the caller falls back.
// - Templates are resources of type ObjectTemplate; Instantiate (below) makes objects of them.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/TypeName.h"

namespace engine {

class GameObject;

// How to make one object tree: the builder adds the root's components, children and data (the
// fields "set in the editor"). It runs on an inactive root, so no Awake sees a half-built object.
class ObjectTemplate {
  public:
    using Builder = std::function<void(GameObject& root)>;
    // name: the root object's name for each instance.
    ObjectTemplate(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    void Build(GameObject& root) const {
        if (build_) build_(root);
    }

  private:
    std::string name_;
    Builder build_;
};

class Resources {
  public:
    template <class T>
    void Register(std::string path, std::shared_ptr<T> value) {
        entries_.insert_or_assign(std::move(path),
                                  Entry{typeid(T), TypeNameOf<T>(), std::move(value), nullptr});
    }
    // make runs on the first Load of the path.
    template <class T>
    void Register(std::string path, std::function<std::shared_ptr<T>()> make) {
        entries_.insert_or_assign(std::move(path),
                                  Entry{typeid(T), TypeNameOf<T>(), nullptr,
                                        [make = std::move(make)] { return std::shared_ptr<void>(make()); }});
    }
    // An object template whose root is named after the path's last part.
    void RegisterTemplate(const std::string& path, ObjectTemplate::Builder build);

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Find(path, typeid(T), TypeNameOf<T>()));
    }
    std::shared_ptr<const ObjectTemplate> LoadTemplate(std::string_view path) {
        return Load<ObjectTemplate>(path);
    }

    // Registered, of any type (asks quietly: nothing is logged).
    bool Contains(std::string_view path) const { return entries_.find(path) != entries_.end(); }

  private:
    struct Entry {
        std::type_index type;
        std::string typeName;
        std::shared_ptr<void> value;
        std::function<std::shared_ptr<void>()> make;
    };
    std::shared_ptr<void> Find(std::string_view path, std::type_index type, const std::string& typeName);
    void ReportOnce(std::string_view path, const std::string& line);

    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> reported_;
};

// Called with the whole instance, still inactive, before it is switched on: the place to set the
// fields its Awake and OnEnable read.
using Configure = std::function<void(GameObject& instance)>;

// Makes an object from a template: the builder runs on an inactive root, the root is placed at
// the world position and rotation, configure runs, and then the instance is switched on under
// parent (or as a root of the active scene): Awake and OnEnable for its whole tree, Start before
// its first update. A template or configure step may leave the root inactive (SetActive(false)):
// it then stays asleep until activated. A null template makes nothing.
GameObject* Instantiate(const ObjectTemplate* objectTemplate, const Vec3& position, const Quat& rotation,
                        GameObject* parent = nullptr, const Configure& configure = {});
// The same, keeping the pose the template gave its root, relative to parent.
GameObject* Instantiate(const ObjectTemplate* objectTemplate, GameObject* parent = nullptr,
                        const Configure& configure = {});
inline GameObject* Instantiate(const std::shared_ptr<const ObjectTemplate>& t, const Vec3& position,
                               const Quat& rotation, GameObject* parent = nullptr,
                               const Configure& configure = {}) {
    return Instantiate(t.get(), position, rotation, parent, configure);
}
inline GameObject* Instantiate(const std::shared_ptr<const ObjectTemplate>& t, GameObject* parent = nullptr,
                               const Configure& configure = {}) {
    return Instantiate(t.get(), parent, configure);
}

// Short forms on the current Engine's registry.
Resources& CurrentResources();
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return CurrentResources().Load<T>(path);
}
inline std::shared_ptr<const ObjectTemplate> LoadTemplate(std::string_view path) {
    return CurrentResources().LoadTemplate(path);
}

}  // namespace engine
