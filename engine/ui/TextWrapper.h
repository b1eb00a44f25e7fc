// Breaks text into lines no wider than a limit, as the measurer measures them. Lines break at
// spaces and between CJK characters (written without spaces); a word wider than the limit keeps
// a line of its own. Existing line breaks stay.
#pragma once
#include <string>
#include <string_view>

namespace engine {

class TextMeasurer;

class TextWrapper {
  public:
    // Writes the wrapped text (lines joined by '\n') into out; maxWidth <= 0 copies the text.
    static void Wrap(std::string_view text, int fontSize, float maxWidth, const TextMeasurer& measurer,
                     std::string& out);
};

}  // namespace engine
