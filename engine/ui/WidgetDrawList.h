// What the UI asks the renderer to draw this frame, back to front, in canvas coordinates: the
// canvas origin is the screen centre, x right, y up, one unit one design pixel (see UiRoot).
// Nothing here touches the GPU; the renderer turns the list into quads and glyph runs.
//
// A Quad command is four corners with their image coordinates, a colour at the bottom edge and
// one at the top edge (equal unless a gradient), and the image to sample (nullptr: solid colour).
// A Text command is one line of a label: the renderer lays the glyphs out in the line's own units
// (origin at the line's top-left corner, x right, y up, lineSize wide and high) at fontSize, and
// maps them onto the canvas through `transform`.
// Colours already carry the alpha inherited from panels and parent widgets. When `clipped` is
// set, nothing outside clipRect (canvas, axis-aligned) may show.
// Texts and names are views into the widgets; they stay valid until the widgets change, so a
// list is drawn in the frame it was built.
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"

namespace engine {

class UiImage;

enum class UiDrawKind { Quad, Text };

struct UiDrawCommand {
    UiDrawKind kind = UiDrawKind::Quad;
    Color color;     // bottom edge (quads) or bottom of the glyphs (text)
    Color colorTop;  // top edge
    bool clipped = false;
    Vec4 clipRect{0, 0, 0, 0};  // minX, minY, maxX, maxY
    int depth = 0;              // the widget's depth (the list is already in drawing order)

    // Quad: bottom-left, top-left, top-right, bottom-right of the widget's own rectangle.
    Vec2 corners[4];
    Vec2 uvs[4];  // image coordinates, (0, 0) the image's top-left, (1, 1) its bottom-right
    const UiImage* image = nullptr;
    std::string_view spriteName;

    // Text
    std::string_view text;  // one line, UTF-8
    int fontSize = 0;
    Vec2 lineSize{0, 0};
    Affine2 transform;
    // With outlined set, the line's outline instead of the line: the line drawn again moved
    // `outline` (line units, x right, y up) in each of eight directions round it, in `color`.
    bool outlined = false;
    Vec2 outline{0, 0};
};

struct WidgetDrawList {
    Vec2 canvasSize{0, 0};  // canvas units; the canvas spans -size/2 .. +size/2
    Vec2 screenSize{0, 0};  // pixels
    std::vector<UiDrawCommand> commands;

    void Clear() { commands.clear(); }
};

}  // namespace engine
