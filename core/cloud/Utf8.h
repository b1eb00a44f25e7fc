// Whether bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong forms,
// no UTF-16 surrogates, nothing above U+10FFFF.
#pragma once
#include <string_view>

namespace cloud {

bool IsValidUtf8(std::string_view bytes);

}  // namespace cloud
