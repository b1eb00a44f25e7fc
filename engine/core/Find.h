// Finding components across the loaded scenes.
#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// First component of type T on an active object of a loaded scene (the active scene first).
template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    Engine::Current().ForEachLoadedScene([&](Scene& s) {
        if (found || !s.isLoaded()) return;
        for (auto& root : s.roots()) {
            if (root->isDestroyRequested()) continue;
            if ((found = root->template GetComponentInChildren<T>(false))) return;
        }
    });
    return found;
}

// Every component of type T on an active object of a loaded scene, handed to f in turn.
template <class T, class F>
void ForEachObjectOfType(F&& f) {
    Engine::Current().ForEachLoadedScene([&](Scene& s) {
        if (!s.isLoaded()) return;
        for (auto& root : s.roots())
            if (!root->isDestroyRequested()) root->template ForEachComponentInChildren<T>(f, false);
    });
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> all;
    ForEachObjectOfType<T>([&](T* t) { all.push_back(t); });
    return all;
}

}  // namespace engine
