// A fader for a panel or widget: Show fades its alpha in, Hide fades it out and then switches
// the object off. Tweens last one animation length after the caller's delay and run in real
// time when started while the game is paused.
#pragma once
#include "engine/core/Component.h"

class MenuItemAlpha : public engine::Component {
  public:
    // Fade out at once when the scene starts and switch off.
    bool startInvisible = false;

    void Start() override;

    // Activates; closes the input gate if asked; fades alpha to 1.
    void Show(float delay, bool blockButtons);
    // Fades alpha to 0, then deactivates the object.
    void Hide(float delay);
    // Activates; alpha to 1 in 0.01 s.
    void ShowImmediately();

  private:
    // The scene-start work, done by Start or by the first call that comes before it.
    void Initialise();
    bool initialised_ = false;
};
