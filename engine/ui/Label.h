// A line (or lines) of text. The label sizes itself to its printed text every layout, so its
// size and pivot place the text block; `alignment` lines the lines up inside the block. With
// maxWidth set, lines longer than that wrap. The colour of the glyphs runs from colour x
// gradientTop at their top to colour x gradientBottom at their bottom (white: no gradient).
// An effect draws the text again behind itself in effectColor, moved by effectDistance: once
// down and to the right (a shadow) or in eight directions round it (an outline), so the text
// reads over any background; the effect fades with the label.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class LabelEffect { None, Shadow, Outline };

class Label : public Widget {
  public:
    std::string text;
    int fontSize = 24;
    TextAlignment alignment = TextAlignment::Left;
    float maxWidth = 0;  // 0: never wrap
    // When set, a text wider than this prints in a smaller font, just small enough to fit (the
    // caption of a button keeps inside its face); 0: always at fontSize.
    float shrinkToWidth = 0;
    Color gradientTop = Color::White();
    Color gradientBottom = Color::White();
    LabelEffect effect = LabelEffect::None;
    Color effectColor{0, 0, 0, 1};
    Vec2 effectDistance{1, 1};  // canvas units

    // Size of the text as printed, in canvas units; exact and synchronous (the current measurer).
    Vec2 printedSize() const;
    // The text as printed: wrapped lines joined by '\n'.
    const std::string& printedText() const;
    int lineCount() const;
    // The font size the text prints at: fontSize, or smaller when shrunk to fit.
    int printedFontSize() const;

    void PrepareLayout() override;
    void AppendDrawCommands(const WidgetDrawContext& ctx, WidgetDrawList& out) const override;

  private:
    struct Line {
        size_t start, length;
        float width;
    };
    // Measures again when the text, size, wrap width or measurer changed since last time.
    void Refresh() const;

    mutable std::string measuredText_;
    mutable int measuredFontSize_ = -1;
    mutable float measuredMaxWidth_ = -1;
    mutable float measuredShrinkWidth_ = -1;
    mutable int printedFontSize_ = 0;
    mutable long measuredSerial_ = -1;
    mutable std::string printed_;
    mutable std::vector<Line> lines_;
    mutable Vec2 printedSize_{0, 0};
};

}  // namespace engine
