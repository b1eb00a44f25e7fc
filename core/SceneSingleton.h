// Base of the scene managers: Instance() answers the one manager of type T. It is the first
// active T of the loaded scenes, or, when there is none, a new object named after the type with
// a T on it. The cached instance is a weak handle, so a manager whose scene unloaded is never
// handed out again. Managers that must outlive their scene keep themselves alive.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* cached = _instance.Get(); cached && !cached->gameObject().isDestroyRequested()) return cached;
        T* found = engine::FindObjectOfType<T>();
        if (!found) found = engine::CreateObject(engine::TypeNameOf<T>())->template AddComponent<T>();
        _instance = engine::Handle<T>(found);
        return found;
    }

    static bool IsDestroyed() {
        T* cached = _instance.Get();
        return !cached || cached->gameObject().isDestroyRequested();
    }

private:
    static inline engine::Handle<T> _instance;
};
