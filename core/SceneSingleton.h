// Base of the scene managers: Find() answers the one manager of type T, the first active T of
// the loaded scenes, or nullptr; Instance() answers the same but, when there is none, makes a new
// object named after the type with a T on it. The cached instance is a weak handle, so a manager
// whose scene unloaded is never handed out again. Managers that must outlive their scene keep
// themselves alive.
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
    // The manager, made when there is none: for the places that mean to bring one into being
    // (a scene's set-up, a manager the game keeps from its start). Refused during a teardown.
    static T* Instance() {
        if (T* found = Find()) return found;
        T* made = engine::CreateObject(engine::TypeNameOf<T>())->template AddComponent<T>();
        _instance = engine::Handle<T>(made);
        return made;
    }

    // The manager, or nullptr when none is in the loaded scenes; it never makes one. For every
    // caller that only reads from a manager or calls on one that may be missing.
    static T* Find() {
        if (T* cached = _instance.Get(); cached && !cached->gameObject().isDestroyRequested()) return cached;
        if (!engine::Engine::HasCurrent()) return nullptr;
        T* found = engine::FindObjectOfType<T>();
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
