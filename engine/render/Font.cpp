#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <atomic>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "engine/render/KerningTable.h"

namespace engine {

namespace {

std::atomic<uint32_t> nextSerial{1};

// Scales font units to 1/64 pixel, rounding half away from zero.
int32_t UnitsTo64(int64_t units, int pixelSize, int unitsPerEm) {
    return static_cast<int32_t>(std::llround(double(units) * pixelSize * 64.0 / unitsPerEm));
}

}  // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string path;
    std::string family;
    uint32_t serial = 0;
    KerningTable gposKerning;
    mutable std::mutex mutex;
    // Per character: glyph index and advance in font units.
    struct CharInfo {
        uint32_t glyph;
        int32_t advanceUnits;
    };
    mutable std::unordered_map<char32_t, CharInfo> chars;
    mutable int currentPixelSize = 0;

    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // Caller holds the mutex.
    const CharInfo& Char(char32_t c) const {
        auto it = chars.find(c);
        if (it != chars.end()) return it->second;
        CharInfo info{FT_Get_Char_Index(face, c), 0};
        FT_Fixed advance = 0;
        if (FT_Get_Advance(face, info.glyph, FT_LOAD_NO_SCALE, &advance) == 0)
            info.advanceUnits = static_cast<int32_t>(advance);
        return chars.emplace(c, info).first->second;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path, int faceIndex) {
    if (!std::filesystem::exists(path)) throw FontLoadError("font file not found: " + path);
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    if (FT_Init_FreeType(&impl->library) != 0) throw FontLoadError("FreeType failed to start for " + path);
    if (FT_New_Face(impl->library, path.c_str(), faceIndex, &impl->face) != 0)
        throw FontLoadError("cannot read font face " + std::to_string(faceIndex) + " of " + path);
    if (!FT_IS_SCALABLE(impl->face)) throw FontLoadError("font is not scalable: " + path);
    impl->family = impl->face->family_name ? impl->face->family_name : "";
    impl->serial = nextSerial++;

    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(impl->face, FT_MAKE_TAG('G', 'P', 'O', 'S'), 0, nullptr, &length) == 0 &&
        length > 0) {
        std::vector<uint8_t> gpos(length);
        if (FT_Load_Sfnt_Table(impl->face, FT_MAKE_TAG('G', 'P', 'O', 'S'), 0, gpos.data(), &length) == 0)
            impl->gposKerning = KerningTable::FromGpos(gpos);
    }
    return std::unique_ptr<Font>(new Font(std::move(impl)));
}

const std::string& Font::Path() const { return impl_->path; }
const std::string& Font::FamilyName() const { return impl_->family; }
uint32_t Font::Serial() const { return impl_->serial; }

uint32_t Font::GlyphIndex(char32_t c) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->Char(c).glyph;
}

int32_t Font::Advance64(char32_t c, int pixelSize) const {
    std::lock_guard lock(impl_->mutex);
    return UnitsTo64(impl_->Char(c).advanceUnits, pixelSize, impl_->face->units_per_EM);
}

int32_t Font::Kerning64(char32_t left, char32_t right, int pixelSize) const {
    std::lock_guard lock(impl_->mutex);
    const uint32_t a = impl_->Char(left).glyph, b = impl_->Char(right).glyph;
    if (a == 0 || b == 0) return 0;
    int64_t units = 0;
    if (!impl_->gposKerning.Empty()) {
        if (a <= 0xFFFF && b <= 0xFFFF) units = impl_->gposKerning.Adjustment(uint16_t(a), uint16_t(b));
    } else if (FT_HAS_KERNING(impl_->face)) {
        FT_Vector k{};
        if (FT_Get_Kerning(impl_->face, a, b, FT_KERNING_UNSCALED, &k) == 0) units = k.x;
    }
    return UnitsTo64(units, pixelSize, impl_->face->units_per_EM);
}

LineMetrics Font::Line(int pixelSize) const {
    const FT_Face f = impl_->face;
    const float scale = float(pixelSize) / float(f->units_per_EM);
    return {f->ascender * scale, f->descender * scale, f->height * scale};
}

GlyphBitmap Font::Rasterize(char32_t c, int pixelSize) const {
    std::lock_guard lock(impl_->mutex);
    GlyphBitmap out;
    if (pixelSize <= 0) return out;
    const FT_Face f = impl_->face;
    if (impl_->currentPixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(f, 0, FT_UInt(pixelSize)) != 0) return out;
        impl_->currentPixelSize = pixelSize;
    }
    if (FT_Load_Glyph(f, impl_->Char(c).glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return out;
    const FT_Bitmap& bm = f->glyph->bitmap;
    out.width = int(bm.width);
    out.height = int(bm.rows);
    out.left = f->glyph->bitmap_left;
    out.top = f->glyph->bitmap_top;
    out.pixels.resize(size_t(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
        for (int x = 0; x < out.width; ++x) out.pixels[size_t(y) * out.width + x] = row[x];
    }
    return out;
}

}  // namespace engine
