// One font face: FreeType loads and rasterises it, HarfBuzz shapes text in it (kerning,
// ligatures and whatever else the font's layout tables ask for, one script run at a time, so
// mixed Chinese and Latin lines get each script's own rules). Positions come from unhinted font
// units scaled to the pixel size and rounded per glyph, so a measurement is the same on every
// machine and for every caller. Thread-safe.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Raised when a font file is missing or cannot be read; the message names the file.
class FontLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Vertical metrics of one line at a pixel size, in pixels (descender is negative).
struct LineMetrics {
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;  // baseline-to-baseline distance
};

// An 8-bit coverage bitmap of one glyph; left/top place it relative to the pen on the baseline
// (top is the distance from the baseline up to the first row).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> pixels;  // width * height, first row at the top
};

// One glyph of a shaped line. Positions are in 1/64 pixel at the size asked for; y is up.
struct ShapedGlyph {
    uint32_t glyph = 0;    // glyph index in the face (0: the face's missing-glyph box)
    uint32_t cluster = 0;  // byte offset, in the shaped text, of the first character it draws
    int32_t xAdvance64 = 0;
    int32_t xOffset64 = 0;
    int32_t yOffset64 = 0;
};

class Font {
  public:
    // Opens face faceIndex of the file; throws FontLoadError.
    static std::unique_ptr<Font> Load(const std::string& path, int faceIndex = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const;
    const std::string& FamilyName() const;
    // Distinct for every font loaded in this process (keys the glyph atlas).
    uint32_t Serial() const;

    // 0 when the face has no glyph for c (it then draws the face's missing-glyph box).
    uint32_t GlyphIndex(char32_t c) const;
    // Shapes one line of UTF-8 (no line breaks) left to right at the pixel size into out
    // (cleared first; its capacity is kept, so a caller's reused vector stops allocating).
    void Shape(std::string_view utf8Line, int pixelSize, std::vector<ShapedGlyph>& out) const;
    LineMetrics Line(int pixelSize) const;
    // Rasterises a glyph (by index, as Shape gives it) at the pixel size (antialiased, light hinting).
    GlyphBitmap Rasterize(uint32_t glyph, int pixelSize) const;

  private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
