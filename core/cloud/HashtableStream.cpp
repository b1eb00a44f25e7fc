/*
 * Writes a list of string pairs as a binary serialized .NET Hashtable and reads such a stream
 * back, accepting only the shape of one string table. The writer emits a header, the table record,
 * then the key and value arrays with their strings in line. The reader works in two stages: Reader
 * walks the records through Cursor and files arrays and strings by object id, then Resolve follows
 * the ids and pairs keys with values by position. A mismatch is thrown as a Fault, which
 * ReadStringHashtable turns into a false result and a message with a byte offset.
 */
#include "core/cloud/HashtableStream.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "core/cloud/Utf8.h"

namespace cloud {
namespace {

// Record kinds of the format that this shape uses.
enum Record : uint8_t {
    // These numbers are bytes in the stream, so they are fixed by the format. Read and ReadArray
    // each accept only some of them and fault on the rest.
    kHeader = 0,
    kSystemClassWithMembersAndTypes = 4,
    kBinaryObjectString = 6,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySingleObject = 16,
};
// Member types and primitive types of the hash table's members.
enum : uint8_t { kBinaryPrimitive = 0, kBinarySystemClass = 3, kBinaryObjectArray = 5 };
enum : uint8_t { kPrimitiveInt32 = 8, kPrimitiveSingle = 11 };

constexpr std::string_view kClassName = "System.Collections.Hashtable";
constexpr std::string_view kComparerClass = "System.Collections.IComparer";
constexpr std::string_view kHashCodeProviderClass = "System.Collections.IHashCodeProvider";
// Order matters: entry i here belongs to entry i of kMemberTypes, and the member values in the
// table record come in the same order. The reader compares names one by one, so reordered members
// are refused.
constexpr std::array<std::string_view, 7> kMemberNames = {
    "LoadFactor", "Version", "Comparer", "HashCodeProvider", "HashSize", "Keys", "Values"};
constexpr std::array<uint8_t, 7> kMemberTypes = {kBinaryPrimitive,   kBinaryPrimitive, kBinarySystemClass,
                                                 kBinarySystemClass, kBinaryPrimitive, kBinaryObjectArray,
                                                 kBinaryObjectArray};
// Both written as the LoadFactor member and used by HashtableHashSizeFor, which keeps the stored
// hash size in step with it.
constexpr float kLoadFactor = 0.72f;

// ---- writing

void PutByte(std::string& out, uint8_t b) { out += static_cast<char>(b); }
// Writes the low byte first whatever the host's byte order. The unsigned copy keeps the bits of
// negative values: -1 becomes four FF bytes, while 3 becomes 03 00 00 00.
void PutInt32(std::string& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) PutByte(out, static_cast<uint8_t>(u >> (8 * i)));
}
void PutString(std::string& out, std::string_view s) {
    // Lengths in 7-bit groups, low group first, the top bit saying another group follows.
    auto length = static_cast<uint32_t>(s.size());
    // A length of 300 takes two bytes: its low seven bits with the top bit set give AC, and the
    // remaining 2 gives 02. Lengths up to 127 skip the loop and take one byte.
    while (length >= 0x80) {
        PutByte(out, static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    PutByte(out, static_cast<uint8_t>(length));
    out += s;
}

// ---- reading

struct Fault {
    // Position in the decoded bytes, not in the Base64 text they came from.
    size_t offset;
    std::string what;
};

// Reads forward over bytes it does not own, so the buffer must outlive it. Reads call Need before
// touching data, which keeps pos_ at or below the size and left() from wrapping around.
class Cursor {
  public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
    size_t offset() const { return pos_; }
    size_t left() const { return bytes_.size() - pos_; }

    uint8_t Byte() {
        Need(1, "a record");
        return static_cast<uint8_t>(bytes_[pos_++]);
    }
    int32_t Int32(const char* what) {
        Need(4, what);
        uint32_t u = 0;
        // Each byte goes through unsigned char first; where char is signed, a byte of 0x80 or
        // above would otherwise widen to a negative number and set all the higher bits.
        for (int i = 0; i < 4; ++i)
            u |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return static_cast<int32_t>(u);
    }
    float Single() {
        Need(4, "LoadFactor");
        float f;
        // Copied with memcpy because the position need not be aligned for a float.
        std::memcpy(&f, bytes_.data() + pos_, 4);
        pos_ += 4;
        return f;
    }
    int32_t Id(const char* what) {
        const size_t at = pos_;
        const int32_t id = Int32(what);
        if (id <= 0) throw Fault{at, std::string(what) + " " + std::to_string(id) + " is not positive"};
        return id;
    }
    std::string String(size_t maxBytes) {
        const size_t at = pos_;
        uint32_t length = 0;
        for (int group = 0;; ++group) {
            const uint8_t b = Byte();
            // The fifth byte may add only bits 28 to 30, so the length stays below 2^31. The test
            // also rejects a fifth byte with its top bit set, which ends the loop after five bytes
            // at most.
            if (group == 4 && b > 0x07) throw Fault{at, "string length is out of range"};
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * group);
            if ((b & 0x80) == 0) break;
        }
        // The limit is tested before anything is copied, so a huge declared length allocates no
        // string.
        if (length > maxBytes)
            throw Fault{at, "string of " + std::to_string(length) + " bytes is over the limit"};
        Need(length, "a string");
        std::string s(bytes_.substr(pos_, length));
        if (!IsValidUtf8(s)) throw Fault{at, "string is not valid UTF-8"};
        pos_ += length;
        return s;
    }
    void Expect(std::string_view want, size_t maxBytes, const char* what) {
        const size_t at = pos_;
        if (String(maxBytes) != want) throw Fault{at, std::string(what) + " is not " + std::string(want)};
    }

  private:
    void Need(size_t n, const char* what) const {
        // Comparing n with what is left, instead of adding n to pos_, leaves no sum that could
        // overflow.
        if (left() < n) throw Fault{pos_, std::string("stream ends inside ") + what};
    }
    std::string_view bytes_;
    size_t pos_ = 0;
};

// An array slot: the id of the record it holds, or null.
using Slot = std::optional<int32_t>;
using Object = std::variant<std::string, std::vector<Slot>>;

// Good for one Read call: the members are filled as the stream is walked and never reset. The
// bytes and the limits are referred to, not copied, so they must outlive the reader.
class Reader {
  public:
    Reader(std::string_view bytes, const HashtableStreamLimits& limits) : in_(bytes), limits_(limits) {}

    StringPairs Read() {
        if (in_.Byte() != kHeader) throw Fault{0, "stream does not start with a header record"};
        const int32_t rootId = in_.Int32("the header");
        in_.Int32("the header");  // header id: unused by readers
        const size_t versionAt = in_.offset();
        const int32_t major = in_.Int32("the header");
        const int32_t minor = in_.Int32("the header");
        if (major != 1 || minor != 0) throw Fault{versionAt, "format version is not 1.0"};
        // Records may come in any order here, because ids are looked up only after the end marker.
        // That is needed: the table names its arrays before they have been read.
        for (;;) {
            const size_t at = in_.offset();
            const uint8_t kind = in_.Byte();
            if (kind == kMessageEnd) break;
            switch (kind) {
                case kSystemClassWithMembersAndTypes:
                    ReadTable(at);
                    break;
                case kArraySingleObject:
                    ReadArray();
                    break;
                case kBinaryObjectString:
                    ReadString();
                    break;
                default:
                    throw Fault{at, "record kind " + std::to_string(kind) + " has no place in a snapshot"};
            }
        }
        if (in_.left() != 0) throw Fault{in_.offset(), "bytes follow the end of the stream"};
        // Must come before Resolve, since only a table record sets keysId_ and valuesId_.
        if (!tableId_) throw Fault{in_.offset(), "stream holds no hash table"};
        if (rootId != *tableId_) throw Fault{0, "the header's root is not the hash table"};
        return Resolve();
    }

  private:
    void Register(int32_t id, Object object, size_t at) {
        // emplace leaves an existing entry alone and reports it, so a repeated id is a fault and
        // never replaces the earlier object.
        if (!objects_.emplace(id, std::move(object)).second)
            throw Fault{at, "object id " + std::to_string(id) + " is used twice"};
    }

    void ReadString() {
        const size_t at = in_.offset();
        const int32_t id = in_.Id("object id");
        Register(id, in_.String(limits_.maxStringBytes), at);
    }

    int32_t ReadArray() {
        const size_t at = in_.offset();
        const int32_t id = in_.Id("object id");
        const size_t lengthAt = in_.offset();
        const int32_t length = in_.Int32("an array length");
        // maxElements is a budget shared by all arrays in the stream. elements_ never exceeds it,
        // so the subtraction cannot wrap: with a budget of 1000 and 600 used, a length of 401 is
        // refused. The test stands before the reserve so that the declared length cannot ask for
        // more slots than the budget has left.
        if (length < 0 || static_cast<size_t>(length) > limits_.maxElements - elements_)
            throw Fault{lengthAt, "array length " + std::to_string(length) + " is out of range"};
        elements_ += static_cast<size_t>(length);
        std::vector<Slot> slots;
        slots.reserve(static_cast<size_t>(length));
        // Counts slots, not records, since one null run can fill several: an array of 5 may be one
        // string and a run of 4 nulls.
        while (slots.size() < static_cast<size_t>(length)) {
            const size_t slotAt = in_.offset();
            const uint8_t kind = in_.Byte();
            size_t nulls = 0;
            switch (kind) {
                case kBinaryObjectString: {
                    const size_t stringAt = in_.offset();
                    const int32_t stringId = in_.Id("object id");
                    Register(stringId, in_.String(limits_.maxStringBytes), stringAt);
                    slots.emplace_back(stringId);
                    break;
                }
                // Only the id is kept, as the string may be defined later in the stream; StringOf
                // checks it at the end.
                case kMemberReference:
                    slots.emplace_back(in_.Id("reference"));
                    break;
                case kObjectNull:
                    nulls = 1;
                    break;
                case kObjectNullMultiple256:
                    nulls = in_.Byte();
                    break;
                case kObjectNullMultiple: {
                    const int32_t count = in_.Int32("a null run");
                    // A zero or negative count becomes 0, which the test below refuses. Converting
                    // a negative count directly would give an enormous size.
                    nulls = count > 0 ? static_cast<size_t>(count) : 0;
                    break;
                }
                default:
                    throw Fault{slotAt, "record kind " + std::to_string(kind) +
                                            " has no place in an array of strings"};
            }
            if (kind == kObjectNull || kind == kObjectNullMultiple256 || kind == kObjectNullMultiple) {
                // The loop condition guarantees at least one open slot here, so the subtraction is
                // positive. A run of 3 with 2 slots left is a fault.
                if (nulls == 0 || nulls > static_cast<size_t>(length) - slots.size())
                    throw Fault{slotAt, "null run does not fit the array"};
                slots.resize(slots.size() + nulls);
            }
        }
        // Registered after its strings, so a string that reuses the array's id is reported here,
        // at the array's position.
        Register(id, std::move(slots), at);
        return id;
    }

    void ReadTable(size_t at) {
        if (tableId_) throw Fault{at, "stream holds a second object record"};
        tableId_ = in_.Id("object id");
        in_.Expect(kClassName, limits_.maxStringBytes, "class name");
        const size_t countAt = in_.offset();
        if (in_.Int32("the member count") != static_cast<int32_t>(kMemberNames.size()))
            throw Fault{countAt, "hash table does not have 7 members"};
        for (std::string_view name : kMemberNames) in_.Expect(name, limits_.maxStringBytes, "member name");
        for (uint8_t type : kMemberTypes) {
            const size_t typeAt = in_.offset();
            if (in_.Byte() != type) throw Fault{typeAt, "member type is not that of a hash table"};
        }
        // The extra type details follow in member order, for the primitive and system class
        // members only; Keys and Values, being object arrays, have none.
        ExpectByte(kPrimitiveSingle, "LoadFactor is not a single");
        ExpectByte(kPrimitiveInt32, "Version is not an int");
        in_.Expect(kComparerClass, limits_.maxStringBytes, "Comparer's class");
        in_.Expect(kHashCodeProviderClass, limits_.maxStringBytes, "HashCodeProvider's class");
        ExpectByte(kPrimitiveInt32, "HashSize is not an int");
        // LoadFactor, Version and HashSize are read only to move past them. The pairs are rebuilt
        // from the two arrays, so these values have no effect on the result.
        in_.Single();
        in_.Int32("Version");
        ExpectByte(kObjectNull, "Comparer is not null");
        ExpectByte(kObjectNull, "HashCodeProvider is not null");
        in_.Int32("HashSize");
        keysId_ = ReadArrayMember("Keys");
        valuesId_ = ReadArrayMember("Values");
    }

    // Accepts a reference to an array, which is what WriteStringHashtable emits, or an array in
    // line at this spot. Both yield an id, so Resolve needs only one path.
    int32_t ReadArrayMember(const char* name) {
        const size_t at = in_.offset();
        const uint8_t kind = in_.Byte();
        if (kind == kMemberReference) return in_.Id("reference");
        if (kind == kArraySingleObject) return ReadArray();
        throw Fault{at, std::string(name) + " is not an array of objects"};
    }

    void ExpectByte(uint8_t want, const char* fault) {
        const size_t at = in_.offset();
        if (in_.Byte() != want) throw Fault{at, fault};
    }

    // Called once the whole stream has been consumed, so the offset in its faults is the end of
    // the stream; the name in the message is what identifies the problem.
    const std::vector<Slot>& ArrayOf(int32_t id, const char* name) const {
        const auto it = objects_.find(id);
        if (it == objects_.end()) throw Fault{in_.offset(), std::string(name) + " refers to no record"};
        const auto* slots = std::get_if<std::vector<Slot>>(&it->second);
        if (!slots) throw Fault{in_.offset(), std::string(name) + " is not an array"};
        return *slots;
    }

    const std::string& StringOf(int32_t id, const char* name, size_t index) const {
        const auto it = objects_.find(id);
        const std::string where = std::string(name) + " entry " + std::to_string(index);
        if (it == objects_.end()) throw Fault{in_.offset(), where + " refers to no record"};
        const auto* s = std::get_if<std::string>(&it->second);
        if (!s) throw Fault{in_.offset(), where + " is not a string"};
        return *s;
    }

    StringPairs Resolve() const {
        const std::vector<Slot>& keys = ArrayOf(keysId_, "Keys");
        const std::vector<Slot>& values = ArrayOf(valuesId_, "Values");
        if (keys.size() != values.size())
            throw Fault{in_.offset(), std::to_string(keys.size()) + " keys but " +
                                          std::to_string(values.size()) + " values"};
        StringPairs table;
        // The views point into strings held by objects_, which does not change during this const
        // method, so they stay valid.
        std::unordered_set<std::string_view> seen;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!keys[i]) throw Fault{in_.offset(), "Keys entry " + std::to_string(i) + " is null"};
            const std::string& key = StringOf(*keys[i], "Keys", i);
            // Compares text, not ids, so two separate string records with equal text also count as
            // a repeated key.
            if (!seen.insert(key).second) throw Fault{in_.offset(), "key \"" + key + "\" is there twice"};
            // A null value drops the pair, yet its key still counts as seen. Several value slots
            // may refer to one string record; each pair gets its own copy.
            if (values[i]) table.emplace_back(key, StringOf(*values[i], "Values", i));
        }
        return table;
    }

    Cursor in_;
    const HashtableStreamLimits& limits_;
    std::unordered_map<int32_t, Object> objects_;
    size_t elements_ = 0;
    std::optional<int32_t> tableId_;
    int32_t keysId_ = 0;
    int32_t valuesId_ = 0;
};

}  // namespace

std::string WriteStringHashtable(const StringPairs& table, int32_t version, int32_t hashSize) {
    std::string out;
    PutByte(out, kHeader);
    PutInt32(out, 1);   // root: the table
    PutInt32(out, -1);  // header id
    PutInt32(out, 1);   // format version 1.0
    PutInt32(out, 0);

    PutByte(out, kSystemClassWithMembersAndTypes);
    PutInt32(out, 1);
    PutString(out, kClassName);
    PutInt32(out, static_cast<int32_t>(kMemberNames.size()));
    for (std::string_view name : kMemberNames) PutString(out, name);
    for (uint8_t type : kMemberTypes) PutByte(out, type);
    PutByte(out, kPrimitiveSingle);
    PutByte(out, kPrimitiveInt32);
    PutString(out, kComparerClass);
    PutString(out, kHashCodeProviderClass);
    PutByte(out, kPrimitiveInt32);
    uint32_t loadFactorBits;
    std::memcpy(&loadFactorBits, &kLoadFactor, 4);
    PutInt32(out, static_cast<int32_t>(loadFactorBits));
    PutInt32(out, version);
    PutByte(out, kObjectNull);
    PutByte(out, kObjectNull);
    PutInt32(out, hashSize);
    // The table refers to both arrays by id before they are written, so these ids must match the
    // ones given to the arrays below.
    constexpr int32_t kKeysId = 2, kValuesId = 3;
    PutByte(out, kMemberReference);
    PutInt32(out, kKeysId);
    PutByte(out, kMemberReference);
    PutInt32(out, kValuesId);

    // The arrays follow the table; their strings take the ids after them, keys first.
    const auto count = static_cast<int32_t>(table.size());
    // With two pairs the keys get ids 4 and 5 and the values 6 and 7. Equal strings are not
    // shared; each gets its own record and id.
    int32_t nextId = kValuesId + 1;
    // Walking the same table twice keeps entry i of Keys matched with entry i of Values, which is
    // how Resolve joins them.
    for (const bool keys : {true, false}) {
        PutByte(out, kArraySingleObject);
        PutInt32(out, keys ? kKeysId : kValuesId);
        PutInt32(out, count);
        for (const auto& [key, value] : table) {
            PutByte(out, kBinaryObjectString);
            PutInt32(out, nextId++);
            PutString(out, keys ? key : value);
        }
    }
    PutByte(out, kMessageEnd);
    return out;
}

int32_t HashtableVersionFor(size_t count) { return static_cast<int32_t>(std::min<size_t>(count, INT32_MAX)); }

// For 10 pairs, 10 / 0.72 is about 13.9, so the search starts at 14, passes over 14, 15 and 16 and
// returns 17. Zero pairs give 3.
int32_t HashtableHashSizeFor(size_t count) {
    // The smallest prime of at least 3 with room for count entries at the load factor.
    const auto wanted = static_cast<size_t>(static_cast<double>(count) / kLoadFactor) + 1;
    for (size_t n = std::max<size_t>(wanted, 3);; ++n) {
        bool prime = n % 2 != 0 || n == 2;
        // Trial division by odd numbers up to the square root; an even n has already cleared prime
        // and skips the loop.
        for (size_t d = 3; prime && d * d <= n; d += 2) prime = n % d != 0;
        if (prime) return static_cast<int32_t>(std::min<size_t>(n, INT32_MAX));
    }
}

// The table reaches out only after Read has returned it whole, so a failure never leaves part of
// it there. error is written only on failure. Only Fault is caught; another exception, such as a
// failed allocation, passes on to the caller.
bool ReadStringHashtable(std::string_view bytes, StringPairs& out, std::string& error,
                         const HashtableStreamLimits& limits) {
    out.clear();
    try {
        Reader reader(bytes, limits);
        out = reader.Read();
        return true;
    } catch (const Fault& fault) {
        error = "at byte " + std::to_string(fault.offset) + ": " + fault.what;
        out.clear();
        return false;
    }
}

}  // namespace cloud
