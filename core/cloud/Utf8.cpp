/*
 * Walks the bytes once from the front: each lead byte fixes the length and the range of the second
 * byte, and the first broken rule ends the walk with false. Empty input is valid.
 */
#include "core/cloud/Utf8.h"

namespace cloud {

bool IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // overlong
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // overlong
            if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
        } else {
            // Leads 80..C1 and F5..FF end here: stray continuation bytes, two-byte overlong leads
            // and leads above U+10FFFF.
            return false;
        }
        // Must precede the reads below, which would otherwise run past the end.
        if (bytes.size() - i < static_cast<size_t>(length)) return false;
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if (second < low || second > high) return false;
        for (int k = 2; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        }
        i += static_cast<size_t>(length);
    }
    return true;
}

}  // namespace cloud
