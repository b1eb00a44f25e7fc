/*
 * Encode and Decode run the same steps in opposite directions. Both pick the key character by the
 * position in the plain text and advance the phase with every scrambled character, so one lost or
 * added character garbles what follows it. A table built at compile time turns alphabet characters
 * back into positions.
 */
#include "core/XOREncryptionDecryption.h"

#include <array>
#include <charconv>

namespace {

constexpr std::array<int, 256> BuildPositions() {
    std::array<int, 256> positions{};
    // Any character the loop below does not reach keeps -1, the mark for "not in the alphabet".
    positions.fill(-1);
    for (size_t i = 0; i < XOREncryptionDecryption::_b64.size(); ++i) {
        positions[static_cast<unsigned char>(XOREncryptionDecryption::_b64[i])] = static_cast<int>(i);
    }
    return positions;
}
constexpr std::array<int, 256> kPositions = BuildPositions();

constexpr bool IsUtf8Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// One '?' per non-ASCII character: a UTF-8 sequence's continuation bytes join its lead byte.
std::string ReplaceNonAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inNonAscii = false;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
            inNonAscii = false;
        } else {
            // A two-byte character gives one '?', and two such characters in a row give two,
            // because the second lead byte is not a continuation byte.
            if (!(inNonAscii && IsUtf8Continuation(c))) out += '?';
            inNonAscii = true;
        }
    }
    return out;
}

unsigned KeyCode(std::string_view key, size_t i) {
    // The key repeats when the text is longer than it.
    return key.empty() ? 0u : static_cast<unsigned char>(key[i % key.size()]);
}

}  // namespace

std::string XOREncryptionDecryption::Encode(std::string_view text, std::string_view key) {
    const std::string ascii = ReplaceNonAscii(text);
    const unsigned keyLength = static_cast<unsigned>(key.size());
    std::string out;
    out.reserve(ascii.size() * 2);
    size_t phase = 0;
    for (size_t i = 0; i < ascii.size(); ++i) {
        // ASCII XOR ASCII is below 128, so adding the key length still fits eight bits.
        const unsigned v = ((static_cast<unsigned char>(ascii[i]) ^ KeyCode(key, i)) + keyLength) & 0xFF;
        // High nibble first, as Decode expects. With 'A' (65) and the key "k" (107), the XOR gives
        // 42 and the length makes it 43, or 0x2B: nibbles 2 and 11 at phases 0 and 1 pick
        // positions 8 and 45.
        for (const unsigned nibble : {v >> 4, v & 0xF}) {
            // The highest index is 4 * 15 + 3 = 63, so the alphabet's last character is never
            // written.
            out += _b64[4 * nibble + phase];
            phase = (phase + 1) % 4;
        }
    }
    return out;
}

std::string XOREncryptionDecryption::Decode(std::string_view text, std::string_view key) {
    const int keyLength = static_cast<int>(key.size());
    std::string out;
    out.reserve(text.size() / 2);
    unsigned pending = 0;
    int pendingNibbles = 0;
    int phase = 0;
    for (const char ch : text) {
        // With truncating division a character outside the alphabet (position -1) gives 0 or -1 and
        // the alphabet's 65th character at phase 0 gives 16; a group outside 0..15 counts as 0000.
        const int n = (GetNFromB64(ch) - phase) / 4;
        const unsigned nibble = (n >= 0 && n <= 15) ? static_cast<unsigned>(n) : 0u;
        phase = (phase + 1) % 4;
        pending = (pending << 4) | nibble;
        if (++pendingNibbles < 2) continue;
        const int v = static_cast<int>(pending);
        // Every pair adds exactly one character, so out.size() is the plain-text position Encode
        // used. If v is below the key length the difference wraps to a large code, which becomes
        // '?'.
        const unsigned code = (KeyCode(key, out.size()) ^ static_cast<unsigned>(v - keyLength)) & 0xFFFF;
        out += code < 0x80 ? static_cast<char>(code) : '?';
        pending = 0;
        pendingNibbles = 0;
    }
    return out;
}

std::string XOREncryptionDecryption::DecToBinary(int value, int width) {
    const size_t padded = width > 0 ? static_cast<size_t>(width) : 0;
    if (value < 1) return std::string(padded, '0');
    std::string digits;
    // Digits are collected lowest first and reversed at the end: 6 gives "011", padding to width 5
    // makes "01100", and the result is "00110".
    for (unsigned v = static_cast<unsigned>(value); v != 0; v >>= 1) {
        digits += static_cast<char>('0' + (v & 1));
    }
    if (digits.size() < padded) digits.append(padded - digits.size(), '0');
    return {digits.rbegin(), digits.rend()};
}

int XOREncryptionDecryption::BinToDec(std::string_view bits) {
    int value = 0;
    const auto [end, error] = std::from_chars(bits.data(), bits.data() + bits.size(), value, 2);
    // from_chars accepts a leading '-', so negative values need their own test. Empty text and a
    // stray digit, as in "12", also end here.
    if (error != std::errc() || end != bits.data() + bits.size() || value < 0) return 0;
    return value;
}

std::string XOREncryptionDecryption::GetB64FromN(int n) {
    if (n < 0 || n >= static_cast<int>(_b64.size())) return "=";
    return std::string(1, _b64[static_cast<size_t>(n)]);
}

// The cast keeps bytes above 127 from becoming negative indexes where char is signed.
int XOREncryptionDecryption::GetNFromB64(char c) { return kPositions[static_cast<unsigned char>(c)]; }
