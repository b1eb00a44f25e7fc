// UTF-8 decoding for text layout. Malformed input never stops decoding: each bad byte
// becomes U+FFFD so a broken string still measures and draws predictably.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point starting at text[pos] and moves pos past it. pos must be < text.size().
// Overlong forms, surrogates, values past U+10FFFF and cut-off sequences give U+FFFD and
// consume one byte.
char32_t DecodeNextCodepoint(std::string_view text, size_t& pos);

// Whole-string form of DecodeNextCodepoint.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
