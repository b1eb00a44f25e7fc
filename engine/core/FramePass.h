// The per-frame passes a component can take part in (FixedUpdate, Update, LateUpdate, OnGUI), as
// bits: the engine walks each pass over the components whose type has a hook of its own in it.
#pragma once
#include <cstdint>

namespace engine {

enum FramePass : uint8_t {
    kFixedUpdatePass = 1,
    kUpdatePass = 2,
    kLateUpdatePass = 4,
    kOnGUIPass = 8,
    kAllFramePasses = 15,
};
inline constexpr int kFramePassCount = 4;

}  // namespace engine
