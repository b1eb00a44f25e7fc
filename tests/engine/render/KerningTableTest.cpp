#include "engine/render/KerningTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Writes big-endian tables and patches 16-bit offsets once their targets are placed.
class Bytes {
public:
    size_t Here() const { return data.size(); }
    size_t U16(uint16_t v) {
        data.push_back(uint8_t(v >> 8));
        data.push_back(uint8_t(v));
        return data.size() - 2;
    }
    void Tag(const char* t) { data.insert(data.end(), t, t + 4); }
    // Sets the offset field at `at` to (Here() - base).
    void Patch(size_t at, size_t base) {
        const auto v = uint16_t(Here() - base);
        data[at] = uint8_t(v >> 8);
        data[at + 1] = uint8_t(v);
    }
    std::vector<uint8_t> data;
};

// A GPOS table with one 'kern' feature of two pair-adjustment lookups: lookup 0 lists pairs
// of glyph 3 (3,5 -> -50 and 3,7 -> +20); lookup 1 is class based: glyphs 3 and 4 against
// glyphs 7..9 -> -30.
std::vector<uint8_t> SampleGpos() {
    Bytes b;
    b.U16(1), b.U16(0), b.U16(0);
    const size_t featureListField = b.U16(0), lookupListField = b.U16(0);

    const size_t featureList = b.Here();
    b.Patch(featureListField, 0);
    b.U16(1);
    b.Tag("kern");
    const size_t featureField = b.U16(0);
    b.Patch(featureField, featureList);
    b.U16(0), b.U16(2), b.U16(0), b.U16(1);

    const size_t lookupList = b.Here();
    b.Patch(lookupListField, 0);
    b.U16(2);
    const size_t lookup0Field = b.U16(0), lookup1Field = b.U16(0);

    const size_t lookup0 = b.Here();
    b.Patch(lookup0Field, lookupList);
    b.U16(2), b.U16(0), b.U16(1);
    const size_t sub0Field = b.U16(0);
    const size_t sub0 = b.Here();
    b.Patch(sub0Field, lookup0);
    b.U16(1);
    const size_t cov0Field = b.U16(0);
    b.U16(4), b.U16(0), b.U16(1);
    const size_t pairSetField = b.U16(0);
    b.Patch(pairSetField, sub0);
    b.U16(2), b.U16(5), b.U16(uint16_t(-50)), b.U16(7), b.U16(20);
    b.Patch(cov0Field, sub0);
    b.U16(1), b.U16(1), b.U16(3);

    const size_t lookup1 = b.Here();
    b.Patch(lookup1Field, lookupList);
    b.U16(2), b.U16(0), b.U16(1);
    const size_t sub1Field = b.U16(0);
    const size_t sub1 = b.Here();
    b.Patch(sub1Field, lookup1);
    b.U16(2);
    const size_t cov1Field = b.U16(0);
    b.U16(4), b.U16(0);
    const size_t class1Field = b.U16(0), class2Field = b.U16(0);
    b.U16(2), b.U16(2);
    b.U16(0), b.U16(0), b.U16(0), b.U16(uint16_t(-30));
    b.Patch(cov1Field, sub1);
    b.U16(2), b.U16(1), b.U16(3), b.U16(4), b.U16(0);
    b.Patch(class1Field, sub1);
    b.U16(1), b.U16(3), b.U16(2), b.U16(1), b.U16(1);
    b.Patch(class2Field, sub1);
    b.U16(2), b.U16(1), b.U16(7), b.U16(9), b.U16(1);
    return b.data;
}

TEST(KerningTable, PairAndClassLookupsAddUp) {
    const auto table = engine::KerningTable::FromGpos(SampleGpos());
    ASSERT_FALSE(table.Empty());
    struct Case {
        uint16_t left, right;
        int expected;
    };
    const Case cases[] = {
        {3, 5, -50},  // listed pair; class lookup gives class 0 (no adjustment)
        {3, 7, -10},  // listed pair +20 plus class pair -30
        {4, 8, -30},  // class pair only
        {3, 6, 0},    // covered first glyph, no pair
        {5, 7, 0},    // first glyph not covered
        {7, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.Adjustment(c.left, c.right), c.expected) << c.left << "," << c.right;
}

TEST(KerningTable, DamagedTablesNeverReadPastTheEnd) {
    const auto full = SampleGpos();
    for (size_t length = 0; length < full.size(); ++length) {
        const std::vector<uint8_t> cut(full.begin(), full.begin() + std::ptrdiff_t(length));
        // Every read is bounds-checked; the sanitizer build catches any that is not.
        const auto table = engine::KerningTable::FromGpos(cut);
        (void)table.Adjustment(3, 5);
        (void)table.Adjustment(4, 8);
    }
    std::vector<uint8_t> wrongVersion = full;
    wrongVersion[1] = 9;
    EXPECT_TRUE(engine::KerningTable::FromGpos(wrongVersion).Empty());
}

}  // namespace
