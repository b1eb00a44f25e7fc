/*
 * Turns the pair kerning of a font's GPOS table into sorted arrays once, then answers glyph pair
 * queries by binary search. FromGpos runs a GposReader, which follows the kern features to their
 * lookups and copies each usable pair subtable. Adjustment then walks the lookups and lets Apply
 * try their subtables in order. The queries rely on the reader having sorted coverage, classes and
 * pairs, and do not touch the font bytes again.
 */
#include "engine/render/KerningTable.h"

#include <algorithm>
#include <bit>
#include <set>

namespace engine {

// Bounds-checked big-endian reads over the GPOS bytes; out-of-range reads give 0 and mark the
// reader bad, so a damaged table yields less kerning instead of a stray read.
class GposReader {
public:
    explicit GposReader(std::span<const uint8_t> data) : data_(data) {}

    // The bad mark is never cleared, so callers may read several values and test it once
    // afterwards; the loops test it to stop early on a false count.
    uint16_t U16(size_t at) {
        if (at + 2 > data_.size()) {
            bad_ = true;
            return 0;
        }
        return static_cast<uint16_t>(data_[at] << 8 | data_[at + 1]);
    }
    int16_t S16(size_t at) { return static_cast<int16_t>(U16(at)); }
    bool Bad() const { return bad_; }

    // One out-of-range read while following the lookups drops the whole table, not just the lookup
    // it occurred in.
    KerningTable Read() {
        KerningTable table;
        if (U16(0) != 1) return table;  // major version
        const size_t featureList = U16(6);
        const size_t lookupList = U16(8);
        for (uint16_t index : KernLookupIndices(featureList)) {
            // Lookup offsets follow a two-byte count and are relative to the list: index 3 is read
            // at lookupList + 8.
            KerningTable::Lookup lookup = ReadLookup(lookupList + U16(lookupList + 2 + 2 * index));
            if (bad_) return KerningTable{};
            if (!lookup.empty()) table.lookups_.push_back(std::move(lookup));
        }
        return table;
    }

private:
    // Gathers lookups from every kern feature, whatever script or language refers to it. The set
    // removes lookups shared between features and yields them in ascending order, which is the
    // order GPOS lookups are applied in.
    std::set<uint16_t> KernLookupIndices(size_t featureList) {
        std::set<uint16_t> indices;
        const uint16_t count = U16(featureList);
        for (uint16_t i = 0; i < count && !bad_; ++i) {
            // A feature record is a four-byte tag and a two-byte offset, hence the stride of 6
            // after the count.
            const size_t record = featureList + 2 + 6 * i;
            const bool isKern = data_.size() > record + 4 && data_[record] == 'k' &&
                                data_[record + 1] == 'e' && data_[record + 2] == 'r' &&
                                data_[record + 3] == 'n';
            if (!isKern) continue;
            const size_t feature = featureList + U16(record + 4);
            const uint16_t lookupCount = U16(feature + 2);
            for (uint16_t j = 0; j < lookupCount && !bad_; ++j) indices.insert(U16(feature + 4 + 2 * j));
        }
        return indices;
    }

    // Keeps the subtables in file order, because Adjustment stops at the first that applies. Types
    // other than pair adjustment are skipped, so the result can be empty.
    KerningTable::Lookup ReadLookup(size_t lookup) {
        KerningTable::Lookup subtables;
        const uint16_t type = U16(lookup);
        const uint16_t count = U16(lookup + 4);
        for (uint16_t i = 0; i < count && !bad_; ++i) {
            size_t sub = lookup + U16(lookup + 6 + 2 * i);
            uint16_t subType = type;
            if (type == 9) {  // extension: a 32-bit offset to the real subtable
                subType = U16(sub + 2);
                // The offset counts from the start of the extension subtable, so it is added to
                // sub.
                sub += (static_cast<size_t>(U16(sub + 4)) << 16) | U16(sub + 6);
            }
            if (subType != 2) continue;
            KerningTable::Subtable s;
            if (ReadPairPos(sub, s)) subtables.push_back(std::move(s));
        }
        return subtables;
    }

    // Size in bytes of a value record with the given format bits, and the offset of XAdvance in it.
    static size_t ValueSize(uint16_t format) { return 2 * std::popcount(format); }
    // Each format bit stands for one two-byte field, and the two placement fields come before the
    // advance. Format 0x5 therefore has a size of 4 and its advance at offset 2.
    static size_t XAdvanceOffset(uint16_t format) { return 2 * std::popcount(uint16_t(format & 0x3)); }

    // Fills s from either layout, listed pairs or a class matrix, and returns false when the
    // subtable is to be left out. Offsets inside it are relative to sub.
    bool ReadPairPos(size_t sub, KerningTable::Subtable& s) {
        const uint16_t format = U16(sub);
        s.coverage = ReadCoverage(sub + U16(sub + 2));
        const uint16_t vf1 = U16(sub + 4), vf2 = U16(sub + 6);
        if (!(vf1 & 0x4)) return false;  // no advance adjustment on the first glyph
        // Both value records must count towards the stride even though only the first glyph's
        // advance is used.
        const size_t recordSize = ValueSize(vf1) + ValueSize(vf2);
        const size_t xAdvance = XAdvanceOffset(vf1);
        if (format == 1) {
            const uint16_t setCount = U16(sub + 8);
            // Pair sets follow coverage order; map coverage index back to the glyph.
            std::vector<uint16_t> glyphByIndex(setCount, 0);
            // A range starting at glyph 40 with firstIndex 5 puts glyph 42 at index 7. Indices
            // beyond the number of sets are ignored.
            for (const auto& r : s.coverage)
                for (uint32_t g = r.start; g <= r.end; ++g)
                    if (r.firstIndex + (g - r.start) < setCount)
                        glyphByIndex[r.firstIndex + (g - r.start)] = g;
            for (uint16_t i = 0; i < setCount && !bad_; ++i) {
                const size_t set = sub + U16(sub + 10 + 2 * i);
                const uint16_t pairCount = U16(set);
                for (uint16_t j = 0; j < pairCount && !bad_; ++j) {
                    // Each record is the second glyph followed by both values: with a recordSize
                    // of 2, pair 3 starts at set + 2 + 3 * 4 = set + 14.
                    const size_t rec = set + 2 + j * (2 + recordSize);
                    // Left glyph in the high half and right glyph in the low half; Apply builds
                    // the same key for its search.
                    const uint32_t key = uint32_t(glyphByIndex[i]) << 16 | U16(rec);
                    s.pairs.push_back({key, S16(rec + 2 + xAdvance)});
                }
            }
            // Keep the first record of a duplicated pair, as a shaper would.
            std::stable_sort(s.pairs.begin(), s.pairs.end(),
                             [](const auto& a, const auto& b) { return a.key < b.key; });
            // unique compares neighbours only and keeps the first, so it needs the stable sort
            // before it.
            s.pairs.erase(std::unique(s.pairs.begin(), s.pairs.end(),
                                      [](const auto& a, const auto& b) { return a.key == b.key; }),
                          s.pairs.end());
            return !bad_;
        }
        if (format == 2) {
            s.byClass = true;
            s.classDef1 = ReadClassDef(sub + U16(sub + 8));
            s.classDef2 = ReadClassDef(sub + U16(sub + 10));
            const uint16_t class1Count = U16(sub + 12);
            s.class2Count = U16(sub + 14);
            // The matrix is stored row by row, one row per first-glyph class and class2Count cells
            // in each.
            s.classValues.resize(size_t(class1Count) * s.class2Count);
            for (size_t c = 0; c < s.classValues.size() && !bad_; ++c)
                s.classValues[c] = S16(sub + 16 + c * recordSize + xAdvance);
            return !bad_;
        }
        return false;
    }

    // Brings both coverage formats to one form: format 1 lists single glyphs, each becoming a
    // range of one, and format 2 lists ranges with their first coverage index. Sorting by start is
    // what Covers needs.
    std::vector<KerningTable::CoverageRange> ReadCoverage(size_t at) {
        std::vector<KerningTable::CoverageRange> ranges;
        const uint16_t format = U16(at);
        const uint16_t count = U16(at + 2);
        for (uint16_t i = 0; i < count && !bad_; ++i) {
            if (format == 1) {
                const uint16_t g = U16(at + 4 + 2 * i);
                ranges.push_back({g, g, i});
            } else if (format == 2) {
                const size_t r = at + 4 + 6 * i;
                const uint16_t start = U16(r), end = U16(r + 2);
                if (end >= start) ranges.push_back({start, end, U16(r + 4)});
            }
        }
        std::sort(ranges.begin(), ranges.end(),
                  [](const auto& a, const auto& b) { return a.start < b.start; });
        return ranges;
    }

    // Format 1 gives a class for each consecutive glyph from start, format 2 gives ranges.
    std::vector<KerningTable::ClassRange> ReadClassDef(size_t at) {
        std::vector<KerningTable::ClassRange> ranges;
        const uint16_t format = U16(at);
        if (format == 1) {
            const uint16_t start = U16(at + 2);
            const uint16_t count = U16(at + 4);
            for (uint16_t i = 0; i < count && !bad_; ++i) {
                const uint16_t value = U16(at + 6 + 2 * i);
                // Class 0 needs no entry because ClassOf returns 0 for a glyph in no range.
                if (value != 0) ranges.push_back({uint16_t(start + i), uint16_t(start + i), value});
            }
        } else if (format == 2) {
            const uint16_t count = U16(at + 2);
            for (uint16_t i = 0; i < count && !bad_; ++i) {
                const size_t r = at + 4 + 6 * i;
                const uint16_t start = U16(r), end = U16(r + 2);
                if (end >= start) ranges.push_back({start, end, U16(r + 4)});
            }
        }
        std::sort(ranges.begin(), ranges.end(),
                  [](const auto& a, const auto& b) { return a.start < b.start; });
        return ranges;
    }

    std::span<const uint8_t> data_;
    bool bad_ = false;
};

KerningTable KerningTable::FromGpos(std::span<const uint8_t> gpos) { return GposReader(gpos).Read(); }

// The last range starting at or before the glyph is the only candidate, provided ranges do not
// overlap. With 10-20 and 30-40, glyph 25 finds 10-20 and fails on its end.
bool KerningTable::Covers(const Subtable& s, uint16_t glyph) {
    auto it = std::upper_bound(s.coverage.begin(), s.coverage.end(), glyph,
                               [](uint16_t g, const CoverageRange& r) { return g < r.start; });
    return it != s.coverage.begin() && glyph <= std::prev(it)->end;
}

uint16_t KerningTable::ClassOf(const std::vector<ClassRange>& def, uint16_t glyph) {
    auto it = std::upper_bound(def.begin(), def.end(), glyph,
                               [](uint16_t g, const ClassRange& r) { return g < r.start; });
    if (it == def.begin() || glyph > std::prev(it)->end) return 0;
    return std::prev(it)->value;
}

// Returns whether the subtable settles the pair, which is not the same as a nonzero value. A pair
// missing from a pair list gives false, so the next subtable gets a turn, while a class cell
// holding 0 gives true and ends the lookup. Listed exceptions placed before a class matrix
// therefore win.
bool KerningTable::Apply(const Subtable& s, uint16_t left, uint16_t right, int& value) {
    if (!Covers(s, left)) return false;
    if (!s.byClass) {
        const uint32_t key = uint32_t(left) << 16 | right;
        auto it = std::lower_bound(s.pairs.begin(), s.pairs.end(), key,
                                   [](const Pair& p, uint32_t k) { return p.key < k; });
        if (it == s.pairs.end() || it->key != key) return false;
        value = it->value;
        return true;
    }
    // With four second classes, left class 2 and right class 3 use cell 2 * 4 + 3 = 11.
    const size_t cell = size_t(ClassOf(s.classDef1, left)) * s.class2Count + ClassOf(s.classDef2, right);
    if (cell >= s.classValues.size()) return false;
    value = s.classValues[cell];
    return true;
}

// Lookups add up while subtables within one exclude each other: -50 from one lookup and 10 from
// another give -40. The sum is in the table's own units, not scaled to a pixel size, and is 0 when
// nothing applies.
int KerningTable::Adjustment(uint16_t left, uint16_t right) const {
    int total = 0;
    for (const Lookup& lookup : lookups_) {
        for (const Subtable& s : lookup) {
            int value = 0;
            if (Apply(s, left, right, value)) {
                total += value;
                break;  // the first subtable that applies ends this lookup
            }
        }
    }
    return total;
}

}  // namespace engine
