// Pair kerning read from a font's OpenType GPOS table ('kern' feature, pair adjustment
// lookups). FreeType only reads the old 'kern' table, which CJK fonts such as WenQuanYi Micro
// Hei do not carry; their Latin kerning lives in GPOS. Only the horizontal advance adjustment of
// the first glyph is used, which is what left-to-right kerning amounts to.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class KerningTable {
public:
    KerningTable() = default;
    // Parses the raw GPOS table. Malformed or unsupported parts are skipped, never read past.
    static KerningTable FromGpos(std::span<const uint8_t> gpos);

    // Advance adjustment in font units between two glyph indices (0 when the pair is not kerned).
    int Adjustment(uint16_t left, uint16_t right) const;
    bool Empty() const { return lookups_.empty(); }

private:
    struct CoverageRange {
        uint16_t start, end, firstIndex;
    };
    struct ClassRange {
        uint16_t start, end, value;
    };
    struct Pair {
        uint32_t key;  // left << 16 | right
        int16_t value;
    };
    struct Subtable {
        std::vector<CoverageRange> coverage;
        // Format 1: explicit pairs, sorted by key.
        std::vector<Pair> pairs;
        // Format 2: class-based matrix.
        bool byClass = false;
        std::vector<ClassRange> classDef1, classDef2;
        uint16_t class2Count = 0;
        std::vector<int16_t> classValues;  // class1 * class2Count + class2
    };
    using Lookup = std::vector<Subtable>;

    static bool Covers(const Subtable& s, uint16_t glyph);
    static uint16_t ClassOf(const std::vector<ClassRange>& def, uint16_t glyph);
    static bool Apply(const Subtable& s, uint16_t left, uint16_t right, int& value);

    friend class GposReader;
    std::vector<Lookup> lookups_;
};

}  // namespace engine
