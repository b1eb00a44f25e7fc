/*
 * Runs a table of byte strings through the decoder and compares whole results, so both the
 * replacement characters and the good text around them are checked.
 */
#include <gtest/gtest.h>

#include "engine/render/Utf8.h"

namespace {

constexpr char32_t kBad = engine::kReplacementChar;

struct Case {
    const char* name;
    std::string input;
    std::u32string expected;
};

TEST(Utf8, DecodesWellFormedAndReplacesEachBadByte) {
    // A rejected sequence gives one replacement a byte, not one in total: the cut-off E8 AE gives
    // two. The literal after \x80 is split because b is a hex digit and would join the escape.
    const Case cases[] = {
        // clang-format off
        {"ascii", "Go!", U"Go!"},
        {"two-byte", "\xC3\xA9", U"\u00E9"},
        {"three-byte CJK", "\xE8\xAE\xBE\xE7\xBD\xAE", U"\u8BBE\u7F6E"},
        {"four-byte", "\xF0\x9F\x8F\x8D", U"\U0001F3CD"},
        {"overlong slash", "\xC0\xAF", {kBad, kBad}},
        {"overlong three-byte", "\xE0\x80\xAF", {kBad, kBad, kBad}},
        {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        {"stray continuation", "a\x80" "b", {U'a', kBad, U'b'}},
        {"cut off at end", "a\xE8\xAE", {U'a', kBad, kBad}},
        {"lead byte then ascii", "\xE8" "ab", {kBad, U'a', U'b'}},
        {"invalid lead", "\xFF", {kBad}},
        {"empty", "", U""},
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_EQ(engine::DecodeUtf8(c.input), c.expected) << c.name;
}

}  // namespace
