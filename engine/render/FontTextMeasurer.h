// The exact text measurer: the game's font through FreeType, with no GPU (also headless).
#pragma once
#include "engine/ui/TextMeasurer.h"

namespace engine {

class FontTextMeasurer : public TextMeasurer {
  public:
    Vec2 Measure(std::string_view utf8, int fontSize) const override;
};

}  // namespace engine
