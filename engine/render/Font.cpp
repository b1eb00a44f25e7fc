#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fcntl.h>
#include <hb-ft.h>
#include <hb.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "engine/render/ShapedLineCache.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

std::atomic<uint32_t> nextSerial{1};

// Scales font units to 1/64 pixel, rounding half away from zero.
int32_t UnitsTo64(int64_t units, int pixelSize, int unitsPerEm) {
    return static_cast<int32_t>(std::llround(double(units) * pixelSize * 64.0 / unitsPerEm));
}

// Characters of every script (spaces, digits, punctuation) and combining marks belong to the run
// around them rather than starting one of their own.
bool SharedByScripts(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// The font file read piece by piece as FreeType asks, instead of mapped whole: glyphs are looked
// up all over a large CJK file, and each look into a mapping keeps the pages around it resident.
unsigned long ReadFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                           unsigned long count) {
    if (count == 0) return offset > stream->size ? 1 : 0;  // a seek: 0 when it is within the file
    unsigned long done = 0;
    while (done < count) {
        const ssize_t n = pread(stream->descriptor.value, buffer + done, count - done, off_t(offset + done));
        if (n <= 0) break;
        done += static_cast<unsigned long>(n);
    }
    return done;
}

void CloseFontFile(FT_Stream stream) {
    if (stream->descriptor.value >= 0) close(stream->descriptor.value);
    stream->descriptor.value = -1;
}

}  // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_StreamRec file{};  // read by the face until FT_Done_Face, which closes it
    FT_Face face = nullptr;
    std::string path;
    std::string family;
    uint32_t serial = 0;
    // HarfBuzz reads the face's tables through FreeType and positions in font units (its
    // default scale), so shaping never depends on hinting or on the size last rasterised.
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;  // reused by every Shape call, under the mutex
    hb_language_t chinese = nullptr, latin = nullptr;
    mutable std::mutex mutex;
    mutable int currentPixelSize = 0;
    ShapedLineCache shapedLines;  // under the mutex

    ~Impl() {
        if (buffer) hb_buffer_destroy(buffer);
        if (shaper) hb_font_destroy(shaper);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // Shapes text[start, start + length) as one run of script and appends its glyphs.
    // Caller holds the mutex.
    void ShapeRun(std::string_view text, size_t start, size_t length, hb_script_t script, int pixelSize,
                  std::vector<ShapedGlyph>& out) const {
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf8(buffer, text.data(), int(text.size()), unsigned(start), int(length));
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        // A run of digits and punctuation alone is shaped as Latin, the script of its neighbours
        // in the game's labels.
        hb_buffer_set_script(buffer, SharedByScripts(script) ? HB_SCRIPT_LATIN : script);
        // A fixed language, not the machine's locale, so every machine shapes alike.
        hb_buffer_set_language(buffer, script == HB_SCRIPT_HAN ? chinese : latin);
        hb_shape(shaper, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        const int upem = face->units_per_EM;
        for (unsigned i = 0; i < count; ++i)
            out.push_back({info[i].codepoint, info[i].cluster, UnitsTo64(pos[i].x_advance, pixelSize, upem),
                           UnitsTo64(pos[i].x_offset, pixelSize, upem),
                           UnitsTo64(pos[i].y_offset, pixelSize, upem)});
    }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path, int faceIndex) {
    if (!std::filesystem::exists(path)) throw FontLoadError("font file not found: " + path);
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    if (FT_Init_FreeType(&impl->library) != 0) throw FontLoadError("FreeType failed to start for " + path);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const off_t size = fd >= 0 ? lseek(fd, 0, SEEK_END) : -1;
    if (size <= 0) {
        if (fd >= 0) close(fd);
        throw FontLoadError("cannot read font file " + path);
    }
    impl->file.descriptor.value = fd;
    impl->file.size = static_cast<unsigned long>(size);
    impl->file.read = ReadFontFile;
    impl->file.close = CloseFontFile;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &impl->file;
    // From here the face owns the file: a failed open closes it too.
    if (FT_Open_Face(impl->library, &args, faceIndex, &impl->face) != 0)
        throw FontLoadError("cannot read font face " + std::to_string(faceIndex) + " of " + path);
    if (!FT_IS_SCALABLE(impl->face)) throw FontLoadError("font is not scalable: " + path);
    impl->family = impl->face->family_name ? impl->face->family_name : "";
    impl->serial = nextSerial++;

    hb_face_t* shapingFace = hb_ft_face_create_referenced(impl->face);
    impl->shaper = hb_font_create(shapingFace);
    hb_face_destroy(shapingFace);
    impl->buffer = hb_buffer_create();
    if (!hb_buffer_allocation_successful(impl->buffer))
        throw FontLoadError("HarfBuzz failed to start for " + path);
    impl->chinese = hb_language_from_string("zh-Hans", -1);
    impl->latin = hb_language_from_string("en", -1);
    return std::unique_ptr<Font>(new Font(std::move(impl)));
}

const std::string& Font::Path() const { return impl_->path; }
const std::string& Font::FamilyName() const { return impl_->family; }
uint32_t Font::Serial() const { return impl_->serial; }

uint32_t Font::GlyphIndex(char32_t c) const {
    std::lock_guard lock(impl_->mutex);
    return FT_Get_Char_Index(impl_->face, c);
}

void Font::Shape(std::string_view utf8Line, int pixelSize, std::vector<ShapedGlyph>& out) const {
    out.clear();
    if (utf8Line.empty() || pixelSize <= 0) return;
    std::lock_guard lock(impl_->mutex);
    if (impl_->shapedLines.Find(utf8Line, pixelSize, out)) return;
    // Split the line into script runs: a run ends where a character of another script begins.
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    hb_script_t runScript = HB_SCRIPT_COMMON;
    size_t runStart = 0, pos = 0;
    while (pos < utf8Line.size()) {
        const size_t at = pos;
        const hb_script_t script = hb_unicode_script(unicode, DecodeNextCodepoint(utf8Line, pos));
        if (SharedByScripts(script) || script == runScript) continue;
        if (!SharedByScripts(runScript)) {
            impl_->ShapeRun(utf8Line, runStart, at - runStart, runScript, pixelSize, out);
            runStart = at;
        }
        runScript = script;
    }
    impl_->ShapeRun(utf8Line, runStart, utf8Line.size() - runStart, runScript, pixelSize, out);
    impl_->shapedLines.Store(utf8Line, pixelSize, out);
}

LineMetrics Font::Line(int pixelSize) const {
    const FT_Face f = impl_->face;
    const float scale = float(pixelSize) / float(f->units_per_EM);
    return {f->ascender * scale, f->descender * scale, f->height * scale};
}

GlyphBitmap Font::Rasterize(uint32_t glyph, int pixelSize) const {
    std::lock_guard lock(impl_->mutex);
    GlyphBitmap out;
    if (pixelSize <= 0) return out;
    const FT_Face f = impl_->face;
    if (impl_->currentPixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(f, 0, FT_UInt(pixelSize)) != 0) return out;
        impl_->currentPixelSize = pixelSize;
    }
    if (FT_Load_Glyph(f, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return out;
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
