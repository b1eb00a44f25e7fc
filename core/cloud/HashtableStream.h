// The binary object stream of a cloud snapshot: one "System.Collections.Hashtable" whose keys
// and values are strings, in the public binary serialisation format ([MS-NRBF]). The record is
// written with its seven members in order (LoadFactor, Version, Comparer, HashCodeProvider,
// HashSize, Keys, Values), Keys and Values as object arrays of strings.
//
// The reader takes any stream of that shape a conforming writer makes (any Version and HashSize,
// strings written once and referenced again, references to records further on, runs of nulls in
// the arrays) and nothing else: the stream may come from an edited file, so every length, count,
// id and reference is checked, and only the record kinds this shape needs are read.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cloud {

// Keys and values in their order in the stream.
using StringPairs = std::vector<std::pair<std::string, std::string>>;

struct HashtableStreamLimits {
    size_t maxStringBytes = 4096;  // any one string
    size_t maxElements = 65536;    // array slots of all arrays together
};

// The stream of the table; keys are expected unique. Version and hashSize are the table's own
// bookkeeping, which readers ignore.
std::string WriteStringHashtable(const StringPairs& table, int32_t version, int32_t hashSize);
// Version and HashSize that a hash table holding `count` entries would write.
int32_t HashtableVersionFor(size_t count);
int32_t HashtableHashSizeFor(size_t count);

// The table's entries in stream order. A value written as null leaves its key out (a snapshot
// has no use for it). False with a message naming the fault and where it is; out is then empty.
bool ReadStringHashtable(std::string_view bytes, StringPairs& out, std::string& error,
                         const HashtableStreamLimits& limits = {});

}  // namespace cloud
