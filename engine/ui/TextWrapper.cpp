#include "engine/ui/TextWrapper.h"

#include "engine/ui/TextMeasurer.h"

namespace engine {
namespace {

size_t CodepointLength(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

// Ideographs, kana, hangul and CJK punctuation: a line may break before and after each one.
bool IsWide(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0xE0) return false;
    unsigned cp = 0;
    const size_t len = CodepointLength(c);
    if (i + len > s.size()) return false;
    if (len == 3)
        cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
             (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
    else
        cp = 0x20000;  // four-byte forms here are CJK extensions or symbols
    return cp >= 0x2E80;
}

void TrimTrailingSpaces(std::string& s, size_t from) {
    while (s.size() > from && s.back() == ' ') s.pop_back();
}

// Wraps one paragraph (no '\n') onto the end of out.
void WrapParagraph(std::string_view p, int fontSize, float maxWidth, const TextMeasurer& m,
                   std::string& out) {
    size_t lineStart = out.size();
    bool lineHasWord = false;
    size_t i = 0;
    while (i < p.size()) {
        // Next token: a wide character, a run of spaces, or a run of other characters.
        size_t end = i;
        if (IsWide(p, i)) {
            end = i + CodepointLength(static_cast<unsigned char>(p[i]));
        } else if (p[i] == ' ') {
            while (end < p.size() && p[end] == ' ') ++end;
        } else {
            while (end < p.size() && p[end] != ' ' && !IsWide(p, end))
                end += CodepointLength(static_cast<unsigned char>(p[end]));
        }
        if (end > p.size()) end = p.size();
        const std::string_view token = p.substr(i, end - i);
        i = end;
        if (token.front() == ' ') {
            out.append(token);  // trailing spaces go if the line breaks after them
            continue;
        }
        const size_t before = out.size();
        out.append(token);
        if (lineHasWord && m.Measure(std::string_view(out).substr(lineStart), fontSize).x > maxWidth) {
            out.resize(before);
            TrimTrailingSpaces(out, lineStart);
            out.push_back('\n');
            lineStart = out.size();
            out.append(token);
        }
        lineHasWord = true;
    }
}

}  // namespace

void TextWrapper::Wrap(std::string_view text, int fontSize, float maxWidth, const TextMeasurer& measurer,
                       std::string& out) {
    out.clear();
    if (maxWidth <= 0) {
        out.assign(text);
        return;
    }
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        WrapParagraph(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start),
                      fontSize, maxWidth, measurer, out);
        if (nl == std::string_view::npos) break;
        out.push_back('\n');
        start = nl + 1;
    }
}

}  // namespace engine
