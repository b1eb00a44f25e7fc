/*
 * Measures a label's text and turns it into one set of text commands per line. Refresh does the
 * wrapping, shrinking and line splitting and caches the result in mutable members; every getter
 * and AppendDrawCommands call it first, so a changed field takes effect at the next read. Offsets
 * in lines_ refer to printed_, so the two are rebuilt together.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/TextMeasurer.h"
#include "engine/ui/TextWrapper.h"
#include "engine/ui/WidgetDrawList.h"

namespace engine {
namespace {
Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void Label::Refresh() const {
    const long serial = TextMeasurerSerial();
    // Every input that affects the measurement must be compared here and stored below, or a change
    // to it would leave the old layout in use. Colours, alignment and effects are read at draw
    // time and need no new measurement.
    if (serial == measuredSerial_ && fontSize == measuredFontSize_ && maxWidth == measuredMaxWidth_ &&
        shrinkToWidth == measuredShrinkWidth_ && text == measuredText_)
        return;
    // Assignments reuse the buffers: a label rewritten every frame does not allocate.
    measuredText_ = text;
    measuredFontSize_ = fontSize;
    measuredMaxWidth_ = maxWidth;
    measuredShrinkWidth_ = shrinkToWidth;
    measuredSerial_ = serial;
    const TextMeasurer& m = CurrentTextMeasurer();
    int size = fontSize;
    TextWrapper::Wrap(text, size, maxWidth, m, printed_);
    printedSize_ = printed_.empty() ? Vec2(0, 0) : m.Measure(printed_, size);
    // Smaller steps until the widest line fits; the width scales with the size, so few are needed.
    constexpr int kSmallestFont = 8;
    while (shrinkToWidth > 0 && printedSize_.x > shrinkToWidth && size > kSmallestFont) {
        const int guess = static_cast<int>(static_cast<float>(size) * shrinkToWidth / printedSize_.x);
        // At size 24, a width of 300 against a limit of 200 gives a guess of 16. The size - 1
        // bound makes every pass smaller, so the loop ends even if rounding returns the same size.
        // At 8 it stops, even if the text is still too wide.
        size = std::max(kSmallestFont, std::min(size - 1, guess));
        TextWrapper::Wrap(text, size, maxWidth, m, printed_);
        printedSize_ = printed_.empty() ? Vec2(0, 0) : m.Measure(printed_, size);
    }
    printedFontSize_ = size;
    lines_.clear();
    if (printed_.empty()) return;
    size_t start = 0;
    while (true) {
        const size_t nl = printed_.find('\n', start);
        const size_t len = (nl == std::string::npos ? printed_.size() : nl) - start;
        const float width = len ? m.Measure(std::string_view(printed_).substr(start, len), size).x : 0.0f;
        lines_.push_back({start, len, width});
        // Leaving only after the push keeps a trailing empty line: "A\n" gives the lines {0, 1}
        // and {2, 0}.
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
}

Vec2 Label::printedSize() const {
    Refresh();
    return printedSize_;
}

const std::string& Label::printedText() const {
    Refresh();
    return printed_;
}

int Label::printedFontSize() const {
    Refresh();
    return printedFontSize_;
}

int Label::lineCount() const {
    Refresh();
    return static_cast<int>(lines_.size());
}

// Overwrites size at each layout, so a size set by hand does not last.
void Label::PrepareLayout() { size = printedSize(); }

void Label::AppendDrawCommands(const WidgetDrawContext& ctx, WidgetDrawList& out) const {
    Refresh();
    if (lines_.empty()) return;
    const float lineHeight = printedSize_.y / static_cast<float>(lines_.size());
    // The block is placed round the pivot at the local origin: with pivot (0.5, 0.5) and a printed
    // size of 100 x 40, lo is (-50, -20) and top is 20. Two lines then start at y 20 and 0.
    const Vec2 lo = -pivot * printedSize_;
    const float top = lo.y + printedSize_.y;
    const Color bottomColor = WithAlpha(Multiply(color, gradientBottom), ctx);
    const Color topColor = WithAlpha(Multiply(color, gradientTop), ctx);
    Color behind = effectColor;
    behind.a *= color.a * ctx.inheritedAlpha;
    const Vec2 d = effectDistance;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        // An empty line draws nothing but still takes its height, since y comes from the index.
        if (line.length == 0) continue;
        float x = lo.x;
        if (alignment == TextAlignment::Center) x += (printedSize_.x - line.width) * 0.5f;
        if (alignment == TextAlignment::Right) x += printedSize_.x - line.width;
        const float y = top - lineHeight * static_cast<float>(i);
        auto emit = [&](Vec2 at, Color bottom, Color topC, bool outlined) {
            Affine2 place;
            place.tx = at.x;
            place.ty = at.y;
            UiDrawCommand& cmd = out.commands.emplace_back();
            cmd.kind = UiDrawKind::Text;
            cmd.color = bottom;
            cmd.colorTop = topC;
            cmd.clipped = ctx.clipped;
            cmd.clipRect = ctx.clipRect;
            cmd.depth = depth;
            cmd.text = std::string_view(printed_).substr(line.start, line.length);
            cmd.fontSize = printedFontSize_;
            cmd.lineSize = {line.width, lineHeight};
            cmd.transform = ctx.transform * place;
            cmd.outlined = outlined;
            if (outlined) cmd.outline = d;
        };
        // The renderer draws an outline's eight copies of the line itself.
        if (effect == LabelEffect::Shadow) emit({x + d.x, y - d.y}, behind, behind, false);
        if (effect == LabelEffect::Outline) emit({x, y}, behind, behind, true);
        emit({x, y}, bottomColor, topColor, false);
    }
}

}  // namespace engine
