// One font face loaded through FreeType: glyph lookup, advances, kerning, line metrics and
// glyph rasterisation. Metrics come from unhinted font units scaled to the pixel size, so a
// measurement is the same on every machine and for every caller. Thread-safe.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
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
    // Pen advance of c at the pixel size, in 1/64 pixel.
    int32_t Advance64(char32_t c, int pixelSize) const;
    // Kerning between two characters at the pixel size, in 1/64 pixel (usually negative or 0).
    int32_t Kerning64(char32_t left, char32_t right, int pixelSize) const;
    LineMetrics Line(int pixelSize) const;
    // Rasterises c at the pixel size (antialiased, light hinting).
    GlyphBitmap Rasterize(char32_t c, int pixelSize) const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
