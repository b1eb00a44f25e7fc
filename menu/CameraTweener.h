// The menu camera's dolly between three preset local positions: close (the garage), normal (the
// home screen) and far (the share screen, and where the scene's first frame puts it). A move
// runs 0.3 s (the menu's animation time) with ease-in-out after its delay, in real time while
// the game is paused; a new move replaces a running one, from wherever the camera is. A move asked
// for before the first frame is remembered and runs on that frame, after the jump to far (close
// before normal before far when several were asked).
#pragma once
#include "core/StateProbeFields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CameraTweener : public engine::Component, public ProbedComponent {
  public:
    engine::Vec3 closePosition{0, 0, 0}, normalPosition{0, 0, 0}, farPosition{0, 0, 0};
    bool isInitialied = false;  // the first frame has placed the object
    bool toBeMovedToClose = false, toBeMovedToNormal = false, toBeMovedToFar = false;
    float _toBeDelay = 0;
    bool _toBeBlockButtons = false;
    PROBE_FIELDS(isInitialied)

    void MoveToClose(float delay, bool blockButtons);
    void MoveToNormal(float delay, bool blockButtons);
    void MoveToFar(float delay, bool blockButtons);

    void Update() override;

  private:
    void Move(engine::Vec3 to, bool& requestFlag, float delay, bool blockButtons);
};
