// A pop-in bubble (tutorial bubbles, hints): Show grows it from a speck and fades it in, Close
// shrinks and fades it out and may switch it off shortly after. The switch-off wait counts the
// pause-proof frame time.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/sequence/Sequence.h"

class MenuItemShower : public engine::Component {
  public:
    bool startDeactive = false;
    float inAlpha = 1;
    float outAlpha = 0.1f;
    engine::Vec3 inScale{1, 1, 1};
    engine::Vec3 outScale{0.01f, 0.01f, 1};

    // Switched off this long after a Close that asked for it has faded out.
    static constexpr float kDeactivateAfter = 0.1f;

    void Start() override;

    // Optionally activates and closes the input gate; grows from outScale to inScale and fades
    // to inAlpha. A pending switch-off from an earlier Close is dropped.
    void Show(float delay, bool activateFirst, bool blockButtons);
    // Shrinks to outScale and fades to outAlpha; deactivates kDeactivateAfter later if asked.
    void Close(float delay, bool deactivateLater);
    // Places the object in the world (bubbles are placed before Show).
    void SetPosition(const engine::Vec3& world);

  private:
    engine::Sequence DeactivateSoon();
    void Initialise();

    bool initialised_ = false;
    bool deactivateLater_ = false;
};
