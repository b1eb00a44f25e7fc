/*
 * Clamps progress to 0..1, then shapes it with the chosen curve.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Evaluate(Ease ease, float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return p;
        case Ease::InQuad:
            return p * p;
        case Ease::OutQuad:
            return p * (2 - p);
        case Ease::InOutQuad:
            // Both halves meet at p = 0.5: 2 * 0.25 and -1 + 3 * 0.5 each give 0.5.
            return p < 0.5f ? 2 * p * p : -1 + (4 - 2 * p) * p;
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * p);
    }
    return p;
}

}  // namespace engine
