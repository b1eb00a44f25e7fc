// An engine sound as a scene component, so an engine-sound template can be made a child of the
// camera and driven by name: the object carries the profile, and Sound() gives the EngineSound
// on the current sound system (made on first use). The sound stops when the component is
// switched off and goes with it when it is destroyed.
#pragma once
#include <memory>

#include "engine/audio/EngineSound.h"
#include "engine/audio/EngineSoundProfile.h"
#include "engine/core/Component.h"

namespace engine {

class EngineSoundEmitter : public Component {
public:
    // Read when the sound is first made; a later change needs a new component.
    EngineSoundProfile profile;

    EngineSound& Sound();
    bool HasSound() const { return sound_ != nullptr; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<EngineSound> sound_;
};

}  // namespace engine
