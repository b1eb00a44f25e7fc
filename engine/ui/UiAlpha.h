// The alpha of a UI object as animators see it: its Panel's alpha when it has a panel, otherwise
// its (first) Widget's colour alpha. An object with neither reads as 1 and ignores writes.
#pragma once

namespace engine {

class GameObject;

class UiAlpha {
  public:
    static float Get(const GameObject& object);
    static void Set(GameObject& object, float alpha);
};

}  // namespace engine
