/*
 * Pins the stored form of scrambled text: Encode turns each character into two characters of a
 * 65-character alphabet, and Decode reverses it with the same key. The tests cover the alphabet
 * and keys themselves, round trips, the exact output positions, replacement of non-ASCII input,
 * and decoding of damaged text. The last two tests check the helpers for binary digits and
 * alphabet positions, and GetNFromB64 also serves the earlier tests to turn output back into
 * numbers.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "core/StringEncryptor.h"
#include "core/XOREncryptionDecryption.h"

using X = XOREncryptionDecryption;

namespace {

constexpr std::string_view kKey = StringEncryptor::kMainKey;
constexpr std::string_view kOtherKey = StringEncryptor::kControlKey;

// Built one character at a time because the text starts with a NUL, which would end a string
// literal.
std::string AllAscii() {
    std::string text;
    for (int c = 0; c < 128; ++c) text += static_cast<char>(c);
    return text;
}

// The alphabet position of each output character.
std::vector<int> Positions(const std::string& scrambled) {
    std::vector<int> positions;
    for (const char c : scrambled) positions.push_back(X::GetNFromB64(c));
    return positions;
}

}  // namespace

// Saved profiles are readable only with these exact characters; they also must never need escaping
// in the prefs file nor look like padding.
TEST(XOREncryptionDecryption, ConstantsAreUsableForever) {
    const std::string_view forbidden(" \t\n\r\\=");
    ASSERT_EQ(X::_b64.size(), 65u);
    // A set drops duplicates, so 65 entries mean that no character repeats; a repeated one would
    // make its position ambiguous when decoding.
    EXPECT_EQ(std::set<char>(X::_b64.begin(), X::_b64.end()).size(), 65u);
    for (const char c : X::_b64) {
        EXPECT_TRUE(c > ' ' && c < 0x7F) << c;
        EXPECT_EQ(forbidden.find(c), std::string_view::npos) << c;
    }
    for (const std::string_view key : {kKey, kOtherKey}) {
        ASSERT_EQ(key.size(), 9u);
        EXPECT_EQ(std::set<char>(key.begin(), key.end()).size(), 9u) << key;
        for (const char c : key) {
            EXPECT_TRUE(c > ' ' && c < 0x7F) << c;
            EXPECT_EQ(forbidden.find(c), std::string_view::npos) << c;
        }
    }
    EXPECT_NE(kKey, kOtherKey);
}

TEST(XOREncryptionDecryption, EveryAsciiTextRoundTripsWithItsKey) {
    const std::string texts[] = {
        "", "a", "ab", "abc", "True", "-1.234568E+08", "h5tr7ew6qg12", AllAscii(), std::string(1000, 'z')};
    for (const std::string& text : texts) {
        for (const std::string_view key : {kKey, kOtherKey, std::string_view()}) {
            const std::string scrambled = X::Encode(text, key);
            EXPECT_EQ(scrambled.size(), 2 * text.size());
            // Encoded text stays within the first 64 positions. A character outside the alphabet
            // would show up as -1 and fail as well.
            for (const int p : Positions(scrambled)) EXPECT_TRUE(p >= 0 && p < 64) << p;
            EXPECT_EQ(X::Decode(scrambled, key), text) << "key " << key;
        }
    }
}

TEST(XOREncryptionDecryption, EachCharacterBecomesTwoNibblesWithAPhaseRunningOverTheOutput) {
    const std::string text = "Lq7";
    const std::vector<int> positions = Positions(X::Encode(text, kKey));
    ASSERT_EQ(positions.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        // ASCII XOR ASCII is at most 127, so with 9 added v is at most 136 and splits into two
        // nibbles, high one first. Each nibble picks a group of four positions and the phase picks
        // the place within it. With v = 0x4B at i = 1, the phase is 2 and the positions are 4 * 4
        // + 2 = 18 and 4 * 11 + 3 = 47.
        const int v = (text[i] ^ kKey[i]) + 9;
        const int phase = (2 * i) % 4;
        EXPECT_EQ(positions[2 * i], 4 * (v >> 4) + phase) << i;
        EXPECT_EQ(positions[2 * i + 1], 4 * (v & 0xF) + phase + 1) << i;
    }
}

TEST(XOREncryptionDecryption, KeysGiveDifferentTextsThatOnlyTheirOwnKeyReads) {
    const std::string text = "bvbbfgt46c";
    const std::string main = X::Encode(text, kKey);
    const std::string control = X::Encode(text, kOtherKey);
    EXPECT_NE(main, control);
    EXPECT_NE(X::Decode(main, kOtherKey), text);
    EXPECT_NE(X::Decode(control, kKey), text);
}

// Eight bits per character hold ASCII only: anything else is written as '?', so a decoded text is
// always exactly what was scrambled.
TEST(XOREncryptionDecryption, NonAsciiCharactersAreScrambledAsQuestionMarks) {
    // The stray-byte row is split into two literals because a hex escape would otherwise take in
    // the following 'a' as another digit.
    const struct {
        std::string text;
        std::string stored;
    } cases[] = {
        {"na\xC3\xAFve", "na?ve"},           // one two-byte character
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},  // two three-byte characters
        {"\xF0\x9F\x8F\x8D!", "?!"},         // a four-byte character
        {"\x80"
         "a",
         "?a"},              // stray continuation byte
        {"a\xC3", "a?"},     // cut-off sequence
        {"\xFF\xFE", "??"},  // bytes that start nothing
    };
    for (const auto& c : cases) {
        const std::string scrambled = X::Encode(c.text, kKey);
        // Comparing the scrambled texts shows that the replacement happens in Encode: the original
        // bytes are already gone before Decode runs.
        EXPECT_EQ(scrambled, X::Encode(c.stored, kKey)) << c.stored;
        EXPECT_EQ(X::Decode(scrambled, kKey), c.stored);
    }
}

TEST(XOREncryptionDecryption, DamagedTextDecodesSafely) {
    const std::string good = X::Encode("xyz", kKey);

    // A trailing half character is dropped.
    EXPECT_EQ(X::Decode(good.substr(0, 5), kKey), "xy");

    // A character outside the alphabet counts as the nibble 0000, as does the alphabet's 65th
    // character at phase 0 (group value 16 does not fit four bits).
    std::string foreign = good;
    // Index 1 holds the low nibble of 'x', at phase 1.
    foreign[1] = '!';
    std::string zeroNibble = good;
    zeroNibble[1] = X::_b64[1];  // value 0 at phase 1
    EXPECT_EQ(X::Decode(foreign, kKey), X::Decode(zeroNibble, kKey));
    std::string last = good;
    last[0] = X::_b64[64];
    std::string zeroAtPhase0 = good;
    zeroAtPhase0[0] = X::_b64[0];
    EXPECT_EQ(X::Decode(last, kKey), X::Decode(zeroAtPhase0, kKey));

    // Any bytes at all: no crash, half as many characters out, all ASCII.
    std::mt19937 random(12345);
    // The fixed seed gives the same junk on each run. Lengths run from 0 to 39, so odd ones occur
    // and their last character is dropped by the halving below.
    for (int round = 0; round < 2000; ++round) {
        std::string junk(random() % 40, '\0');
        for (char& c : junk) c = static_cast<char>(random() & 0xFF);
        for (const std::string_view key : {kKey, kOtherKey, std::string_view()}) {
            const std::string decoded = X::Decode(junk, key);
            ASSERT_EQ(decoded.size(), junk.size() / 2);
            // Without the cast, a byte of 0x80 or more would be negative where char is signed and
            // would pass the check.
            for (const char c : decoded) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
        }
    }
}

TEST(XOREncryptionDecryption, BinaryDigitHelpers) {
    const struct {
        int value;
        int width;
        const char* digits;
    } toBinary[] = {
        {0, 4, "0000"},  {-5, 3, "000"},   {5, 8, "00000101"}, {255, 8, "11111111"},
        {15, 4, "1111"}, {16, 4, "10000"}, {1, 0, "1"},        {0, -2, ""},
    };
    // The width is a minimum, not a limit: 16 at width 4 still gives five digits. A negative value
    // gives only zeros, as many as the width.
    for (const auto& c : toBinary) EXPECT_EQ(X::DecToBinary(c.value, c.width), c.digits) << c.value;

    const struct {
        const char* bits;
        int value;
    } toValue[] = {
        {"00000101", 5},
        {"11111111", 255},
        {"0", 0},
        {"", 0},
        {"102", 0},
        {"-1", 0},
        {"1111111111111111111111111111111", 2147483647},
        {"10000000000000000000000000000000", 0},
    };
    // 31 ones are the largest int; the 32-digit row gives 0, as does a text with any character
    // other than 0 and 1.
    for (const auto& c : toValue) EXPECT_EQ(X::BinToDec(c.bits), c.value) << c.bits;
}

TEST(XOREncryptionDecryption, AlphabetLookups) {
    for (int n = 0; n < 65; ++n) {
        const std::string c = X::GetB64FromN(n);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(X::GetNFromB64(c[0]), n);
    }
    // A position outside 0 to 64 gives '=', which is not in the alphabet, so looking it up again
    // gives -1.
    for (const int n : {-1, 65, 66, 1000}) EXPECT_EQ(X::GetB64FromN(n), "=") << n;
    for (const char c : {'=', ' ', '\0', '\x80', '\xFF', '\\'}) EXPECT_EQ(X::GetNFromB64(c), -1) << int(c);
}
