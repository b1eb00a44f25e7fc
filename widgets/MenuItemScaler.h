// A scale pop: ScaleToBig and ScaleToSmall tween the object's uniform scale (with an optional
// fade) and can close the input gate and bring the object back from, or send it to, a parking
// place out of view. The tweens run in real time when started while the game is paused, but the
// gate and parking waits count game time, so a pop started in a pause parks only after it.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/sequence/Sequence.h"
#include "widgets/WidgetEnums.h"

class MenuItemScaler : public engine::Component {
  public:
    // Parked at outPos when the scene starts; each pop brings it back to where it stood.
    bool startOutside = false;
    float scaleBig = 3;
    float scaleSmall = 1;
    bool startBig = false;
    engine::Vec3 outPos{5000, 5000, 0};

    // The local position when the scene starts.
    engine::Vec3 orjPos{0, 0, 0};

    void Start() override;

    // Scale tween to scaleBig or scaleSmall after delay; blockButtons closes the gate once the
    // delay is over (at once for a delay of 0.1 s or less); goOutWhenFinished parks the object
    // one animation length after the delay; att adds a fade to 0 or 1.
    void ScaleToBig(float delay, bool blockButtons, bool goOutWhenFinished, AlphaTweenType att);
    void ScaleToSmall(float delay, bool blockButtons, bool goOutWhenFinished, AlphaTweenType att);

  private:
    void ScaleTo(float scale, float delay, bool blockButtons, bool goOutWhenFinished, AlphaTweenType att);
    // Both read the arguments of the last call when they resume.
    engine::Sequence GateAndUnpark();
    engine::Sequence ParkWhenFinished();
    void Initialise();

    bool initialised_ = false;
    float lastDelay_ = 0;
    bool lastBlockButtons_ = false;
    bool lastGoOutWhenFinished_ = false;
    AlphaTweenType lastAlphaTweenType_ = AlphaTweenType::None;
};
