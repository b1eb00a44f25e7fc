// CRC-32 as zip and PNG use it (reflected polynomial 0xEDB88320): every single-bit and every
// burst error up to 32 bits changes it. The saved files end in it.
#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

uint32_t Crc32(std::string_view data);

}  // namespace engine
