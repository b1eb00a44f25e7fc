// Standard Base64 (the "A-Z a-z 0-9 + /" alphabet with "=" padding, no line breaks), the text form
// of a cloud snapshot. Decoding is strict, since the text may come from an edited file: only the
// alphabet, a length that is a multiple of four, padding only at the end and unused bits zero.
#pragma once
#include <string>
#include <string_view>

namespace cloud {

std::string EncodeBase64(std::string_view bytes);
// False (out unspecified) for any text that EncodeBase64 could not have made.
bool DecodeBase64(std::string_view text, std::string& out);

}  // namespace cloud
