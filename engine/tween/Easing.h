// Easing curves: map linear progress p in 0..1 to eased progress.
#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutExpo };

float Evaluate(Ease ease, float p);

}  // namespace engine
