/*
 * Passes the text straight to MeasureText and keeps no state itself.
 */
#include "engine/render/FontTextMeasurer.h"

#include "engine/render/TextLayout.h"

namespace engine {

Vec2 FontTextMeasurer::Measure(std::string_view utf8, int fontSize) const {
    return MeasureText(utf8, fontSize);
}

}  // namespace engine
