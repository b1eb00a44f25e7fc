// Measures printed text. Labels ask it for their printed size; the font system installs the
// exact FreeType measurer, and until then an estimate keeps layouts working.
#pragma once
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Width and height in canvas units of utf8 printed at fontSize.
    virtual Vec2 Measure(std::string_view utf8, int fontSize) const = 0;
};

// Half an em for each narrow character, a full em for each wide (CJK) one.
class EstimatingTextMeasurer : public TextMeasurer {
  public:
    Vec2 Measure(std::string_view utf8, int fontSize) const override;
};

const TextMeasurer& CurrentTextMeasurer();
// nullptr restores the estimate; the caller keeps the measurer alive.
void SetTextMeasurer(const TextMeasurer* measurer);
// Changes whenever the measurer is replaced, so labels measure again.
long TextMeasurerSerial();
// True while no real measurer is installed (tests of exact sizes check it).
bool IsEstimatingText();

}  // namespace engine
