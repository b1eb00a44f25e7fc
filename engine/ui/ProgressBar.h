// A horizontal bar filled to value (0..1).
#pragma once
#include <algorithm>

#include "engine/ui/Widget.h"

namespace engine {

class ProgressBar : public Widget {
public:
    float value() const { return value_; }
    void SetValue(float v) { value_ = std::clamp(v, 0.0f, 1.0f); }

private:
    float value_ = 0;
};

}  // namespace engine
