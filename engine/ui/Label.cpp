#include "engine/ui/Label.h"

#include "engine/ui/TextMeasurer.h"

namespace engine {

Vec2 Label::printedSize() const { return CurrentTextMeasurer().Measure(text, fontSize); }

}  // namespace engine
