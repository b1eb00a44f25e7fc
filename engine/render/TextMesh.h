// Text standing in the world at its object's transform (readable from the side its local +z
// points away from).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TextMesh : public Component {
  public:
    std::string text;
    int pixelSize = 32;           // raster size of the glyphs
    float characterSize = 0.01f;  // world size of one glyph pixel
    Vec2 anchor{0.5f, 0.5f};      // point of the text box at the origin: 0,0 left-bottom
    Color color = Color::White();
};

}  // namespace engine
