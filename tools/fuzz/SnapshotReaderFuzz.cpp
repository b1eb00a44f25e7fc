// libFuzzer target for the cloud snapshot reader (Base64, the hash table stream, UTF-8), built
// and run by tools/fuzz/run-snapshot-fuzz with clang, AddressSanitizer and UndefinedBehaviorSanitizer.
#include "fuzz/SnapshotReaderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!snapshot_fuzz::CheckOneInput(data, size)) __builtin_trap();
    return 0;
}
