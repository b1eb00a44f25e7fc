// One input for the snapshot reader, as the fuzz target (tools/fuzz) and the seed replay test run
// it: the bytes as a binary stream and as snapshot text. The reader must never crash or leak; a
// table it accepts must survive being written and read again unchanged. False when it does not.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cloud/Base64.h"
#include "core/cloud/HashtableStream.h"

namespace snapshot_fuzz {

inline bool ReadsBackWhatItAccepts(std::string_view stream) {
    cloud::StringPairs table;
    std::string error;
    if (!cloud::ReadStringHashtable(stream, table, error)) return !error.empty();
    cloud::StringPairs again;
    const std::string written = cloud::WriteStringHashtable(table, 1, 3);
    return cloud::ReadStringHashtable(written, again, error) && again == table;
}

inline bool CheckOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!ReadsBackWhatItAccepts(bytes)) return false;
    std::string decoded;
    if (!cloud::DecodeBase64(bytes, decoded)) return true;
    if (cloud::EncodeBase64(decoded) != bytes) return false;  // one text per byte string
    return ReadsBackWhatItAccepts(decoded);
}

}  // namespace snapshot_fuzz
