// The snapshot's codec: the golden vector both ways, strict Base64 and UTF-8, and hand-made
// streams of every shape a conforming writer may produce, next to the faults a reader must refuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/cloud/Base64.h"
#include "core/cloud/HashtableStream.h"
#include "core/cloud/Utf8.h"

namespace {

using cloud::StringPairs;

// Adjacent literals join into one Base64 text, so the line breaks are not part of it. It stands
// for the table with the one pair "1" and "100", Version 1 and HashSize 3, the arguments the
// golden test hands the writer.
constexpr const char* kGolden =
    "AAEAAAD/////"
    "AQAAAAAAAAAEAQAAABxTeXN0ZW0uQ29sbGVjdGlvbnMuSGFzaHRhYmxlBwAAAApMb2FkRmFjdG9yB1ZlcnNpb24IQ29tcGFy"
    "ZXIQSGFzaENvZGVQcm92aWRlcghIYXNoU2l6ZQRLZXlzBlZhbHVlcwAAAwMABQULCBxTeXN0ZW0uQ29sbGVjdGlvbnMuSUNvbXBhcmVy"
    "JFN5"
    "c3RlbS5Db2xsZWN0aW9ucy5JSGFzaENvZGVQcm92aWRlcgjsUTg/"
    "AQAAAAoKAwAAAAkCAAAACQMAAAAQAgAAAAEAAAAGBAAAAAExEAMAAAAB"
    "AAAABgUAAAADMTAwCw==";

// EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand in a
// function that returns a string. If decoding fails, the test is marked failed but the caller
// still goes on with whatever bytes holds.
std::string GoldenBytes() {
    std::string bytes;
    EXPECT_TRUE(cloud::DecodeBase64(kGolden, bytes));
    return bytes;
}

// Pieces of a stream, put together by hand.
std::string Int32(int32_t v) {
    std::string s;
    // Low byte first, whatever the machine's own byte order. The cast to unsigned makes the shift
    // of a negative number bring in zeros, so -1 gives four FF bytes and 70000 (0x11170) gives 70
    // 11 01 00.
    for (int i = 0; i < 4; ++i) s += static_cast<char>(static_cast<uint32_t>(v) >> (8 * i) & 0xFF);
    return s;
}
// The count-and-character constructor keeps a zero byte as a string of length one, which a literal
// read up to its terminator would lose.
std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }
// The length counts bytes, not characters, and is written as one 7-bit group. It therefore holds
// for up to 127 bytes; from 128 on the top bit would announce another group.
std::string Lps(const std::string& s) { return Byte(static_cast<int>(s.size())) + s; }  // short strings only
std::string Str(int32_t id, const std::string& s) { return Byte(6) + Int32(id) + Lps(s); }
// The id may belong to a record that comes earlier or later in the stream; the cases below use
// both.
std::string Ref(int32_t id) { return Byte(9) + Int32(id); }
std::string Null() { return Byte(10); }
// One record that fills n array slots, with the count in a single byte; NullsMany does the same
// with a four-byte count.
std::string Nulls256(int n) { return Byte(13) + Byte(n); }
std::string NullsMany(int32_t n) { return Byte(14) + Int32(n); }
// The length is written as given and not counted from the slots. A run of nulls fills several
// slots with one record, and the fault cases need lengths that do not match what follows.
std::string Array(int32_t id, int32_t length, std::initializer_list<std::string> slots) {
    std::string s = Byte(16) + Int32(id) + Int32(length);
    for (const std::string& slot : slots) s += slot;
    return s;
}
// The fourth field, 1 here, is the one the "another format version" case sets to 2. The root id
// must be that of the table record, or the reader refuses the stream.
std::string Header(int32_t root = 1) { return Byte(0) + Int32(root) + Int32(-1) + Int32(1) + Int32(0); }
// The hash table record with the given Keys and Values member values.
std::string Table(int32_t id, const std::string& keys, const std::string& values, int32_t version = 1,
                  int32_t hashSize = 3) {
    std::string s = Byte(4) + Int32(id) + Lps("System.Collections.Hashtable") + Int32(7);
    for (const char* name :
         {"LoadFactor", "Version", "Comparer", "HashCodeProvider", "HashSize", "Keys", "Values"})
        s += Lps(name);
    // One type byte for each of the seven members, in the order of the names. The explicit length
    // is needed because the first byte is zero and would otherwise end the string at once.
    s += std::string("\x00\x00\x03\x03\x00\x05\x05", 7);
    // Further type details, again in member order: a member marked 0 above has one byte here, a
    // member marked 3 has a class name, and the two marked 5 (Keys and Values) have nothing.
    s += Byte(11) + Byte(8) + Lps("System.Collections.IComparer") +
         Lps("System.Collections.IHashCodeProvider") + Byte(8);
    // The values follow without names, so their order must be that of the name list. The two nulls
    // are Comparer and HashCodeProvider, and they stand side by side, which a fault case below
    // relies on to find them.
    s += std::string("\xEC\x51\x38\x3F", 4) + Int32(version) + Null() + Null() + Int32(hashSize);
    // Each of the two may be a reference or a whole array record written in place.
    return s + keys + values;
}
std::string End() { return Byte(11); }

// The usual layout: the table refers to arrays 2 and 3 that follow it.
std::string Stream(std::initializer_list<std::string> keySlots, int32_t keyCount,
                   std::initializer_list<std::string> valueSlots, int32_t valueCount,
                   const std::string& extra = "") {
    // Ids 1 to 3 are taken by the table and its arrays, so slot strings start at 4 unless a case
    // wants a clash. The extra records come after both arrays, which makes a reference to them a
    // forward one.
    return Header() + Table(1, Ref(2), Ref(3)) + Array(2, keyCount, keySlots) +
           Array(3, valueCount, valueSlots) + extra + End();
}

TEST(HashtableStream, GoldenVectorWrittenAndRead) {
    const std::string bytes = cloud::WriteStringHashtable({{"1", "100"}}, 1, 3);
    // Comparing the whole encoded text pins record order, ids and member values, not just the
    // pairs that a reader would get back.
    EXPECT_EQ(cloud::EncodeBase64(bytes), kGolden);

    StringPairs table;
    std::string error;
    ASSERT_TRUE(cloud::ReadStringHashtable(GoldenBytes(), table, error)) << error;
    EXPECT_EQ(table, (StringPairs{{"1", "100"}}));
}

TEST(HashtableStream, WrittenTablesReadBack) {
    // The 300-byte value needs the length prefix AC 02: the low seven bits are 44, with the top
    // bit set to continue, and then 2 times 128 makes up the rest.
    const StringPairs cases[] = {
        {},
        {{"0", "-8584729475854775808"}, {"28x1", "True"}, {"名字", "值"}},
        {{"long", std::string(300, 'v')}},  // a length of two 7-bit groups
    };
    for (const StringPairs& want : cases) {
        SCOPED_TRACE(want.size());
        StringPairs got;
        std::string error;
        const std::string bytes = cloud::WriteStringHashtable(want, cloud::HashtableVersionFor(want.size()),
                                                              cloud::HashtableHashSizeFor(want.size()));
        ASSERT_TRUE(cloud::ReadStringHashtable(bytes, got, error)) << error;
        EXPECT_EQ(got, want);
    }
}

TEST(HashtableStream, ReadsEveryShapeAConformingWriterMakes) {
    struct Case {
        const char* name;
        std::string stream;
        StringPairs want;
    };
    // Nulls take up slots but yield no pair. With keys a, b, c and the values Nulls256(2) then
    // "z", the run covers slots 0 and 1, so "z" lands in slot 2 and the table is just c to z.
    const Case cases[] = {
        {"any Version and HashSize",
         Header() + Table(1, Ref(2), Ref(3), -7, 1000003) + Array(2, 1, {Str(4, "a")}) +
             Array(3, 1, {Str(5, "b")}) + End(),
         {{"a", "b"}}},
        {"a repeated value refers back to its first record",
         Stream({Str(4, "a"), Str(5, "b")}, 2, {Str(6, "True"), Ref(6)}, 2),
         {{"a", "True"}, {"b", "True"}}},
        {"a key refers forward to a string written later",
         Stream({Ref(9), Str(5, "b")}, 2, {Str(6, "x"), Str(7, "y")}, 2, Str(9, "a")),
         {{"a", "x"}, {"b", "y"}}},
        {"the arrays written inside the table record",
         Header() + Table(1, Array(2, 1, {Str(4, "k")}), Array(3, 1, {Str(5, "v")})) + End(),
         {{"k", "v"}}},
        {"the arrays before the table, which the header names as root",
         Header(7) + Array(2, 1, {Str(4, "k")}) + Array(3, 1, {Str(5, "v")}) + Table(7, Ref(2), Ref(3)) +
             End(),
         {{"k", "v"}}},
        {"a null value leaves its key out",
         Stream({Str(4, "a"), Str(5, "b")}, 2, {Null(), Str(6, "y")}, 2),
         {{"b", "y"}}},
        {"a short run of nulls",
         Stream({Str(4, "a"), Str(5, "b"), Str(6, "c")}, 3, {Nulls256(2), Str(7, "z")}, 3),
         {{"c", "z"}}},
        {"a long run of nulls",
         Stream({Str(4, "a"), Str(5, "b"), Str(6, "c")}, 3, {Str(7, "x"), NullsMany(2)}, 3),
         {{"a", "x"}}},
        {"an empty table", Stream({}, 0, {}, 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StringPairs got;
        std::string error;
        ASSERT_TRUE(cloud::ReadStringHashtable(c.stream, got, error)) << error;
        EXPECT_EQ(got, c.want);
    }
}

TEST(HashtableStream, RefusesWhatNoSnapshotIs) {
    struct Case {
        const char* name;
        std::string stream;
        const char* fault;  // part of the message
    };
    // Array 2 holds string 4 and array 3 holds string 5. That is why Keys as Ref(4) hits a string,
    // while Ref(8) hits nothing.
    const std::string kv = Array(2, 1, {Str(4, "k")}) + Array(3, 1, {Str(5, "v")});
    // Each stream departs from a good one so that the named check is the one to fire. The array of
    // 70000 has no slots at all, yet must fail on its length and not on the data running out. Six
    // length groups are refused because five already carry 35 bits, more than a 32-bit length
    // needs.
    std::vector<Case> cases = {
        {"an object id used twice", Stream({Str(4, "a")}, 1, {Str(4, "b")}, 1), "used twice"},
        {"an array id used again by a string", Stream({Str(3, "a")}, 1, {Str(5, "b")}, 1), "used twice"},
        {"a zero id", Stream({Str(0, "a")}, 1, {Str(5, "b")}, 1), "not positive"},
        {"a negative reference", Stream({Ref(-4)}, 1, {Str(5, "b")}, 1), "not positive"},
        {"a dangling reference", Stream({Ref(40)}, 1, {Str(5, "b")}, 1), "refers to no record"},
        {"Keys naming no record", Header() + Table(1, Ref(8), Ref(3)) + kv + End(),
         "Keys refers to no record"},
        {"Keys naming a string", Header() + Table(1, Ref(4), Ref(3)) + kv + End(), "Keys is not an array"},
        {"a key naming an array", Stream({Ref(3)}, 1, {Str(5, "b")}, 1), "is not a string"},
        {"more keys than values", Stream({Str(4, "a"), Str(5, "b")}, 2, {Str(6, "x")}, 1),
         "2 keys but 1 values"},
        {"more values than keys", Stream({Str(4, "a")}, 1, {Str(6, "x"), Str(7, "y")}, 2),
         "1 keys but 2 values"},
        {"a null key", Stream({Null()}, 1, {Str(6, "x")}, 1), "is null"},
        {"a key twice", Stream({Str(4, "a"), Str(5, "a")}, 2, {Str(6, "x"), Str(7, "y")}, 2), "twice"},
        {"a null run longer than the array", Stream({Str(4, "a")}, 1, {Nulls256(2)}, 1), "null run"},
        {"an empty null run", Stream({Str(4, "a")}, 1, {NullsMany(0), Str(5, "x")}, 1), "null run"},
        {"a negative array length", Header() + Table(1, Ref(2), Ref(3)) + Array(2, -1, {}) + End(),
         "array length"},
        {"an array longer than the limit", Header() + Table(1, Ref(2), Ref(3)) + Array(2, 70000, {}) + End(),
         "array length"},
        {"a string that is not UTF-8", Stream({Str(4, "\xC3\x28")}, 1, {Str(5, "b")}, 1), "UTF-8"},
        {"a string longer than the stream", Stream({Byte(6) + Int32(4) + Byte(100) + "ab"}, 1, {}, 0),
         "ends inside"},
        {"a string length of six groups",
         Stream({Byte(6) + Int32(4) + std::string(5, '\xFF') + Byte(1)}, 1, {}, 0), "length is out of range"},
        {"bytes after the end", Stream({Str(4, "a")}, 1, {Str(5, "b")}, 1) + "x", "follow the end"},
        {"no end record", Header() + Table(1, Ref(2), Ref(3)) + kv, "ends inside"},
        {"no table", Header() + kv + End(), "no hash table"},
        {"a second table", Header() + Table(1, Ref(2), Ref(3)) + Table(6, Ref(2), Ref(3)) + kv + End(),
         "second object record"},
        {"a root that is not the table", Header(2) + Table(1, Ref(2), Ref(3)) + kv + End(), "root"},
        {"no header", Table(1, Ref(2), Ref(3)) + kv + End(), "header"},
        {"another format version", Byte(0) + Int32(1) + Int32(-1) + Int32(2) + Int32(0) + End(), "version"},
        {"another class",
         [] {
             std::string s = Header() + Table(1, Ref(2), Ref(3));
             // The first match lies in the class name. Overwriting one letter keeps the name's
             // length, so its length prefix stays right and the name itself is what fails.
             s[s.find("Hashtable")] = 'X';
             return s;
         }(),
         "class name"},
        {"a comparer that is not null",
         [&kv] {
             std::string s = Header() + Table(1, Ref(2), Ref(3)) + kv + End();
             // The first pair of 0A bytes is the two null members. Changing the first to 9, the
             // kind byte of a reference, makes Comparer something other than null.
             s[s.find("\x0A\x0A")] = 9;
             return s;
         }(),
         "Comparer is not null"},
    };
    // Every record kind of the format that a snapshot does not use, at the top and in an array.
    for (int kind : {1, 2, 3, 5, 7, 8, 12, 15, 17, 21, 22, 99}) {
        cases.push_back({"a record of another kind",
                         Header() + Table(1, Ref(2), Ref(3)) + Byte(kind) + kv + End(),
                         "has no place in a snapshot"});
        // The odd record sits in the first key slot. The array of values is empty, so the fault
        // has to be raised before the two counts are compared.
        cases.push_back({"a record of another kind in an array", Stream({Byte(kind) + Int32(4)}, 1, {}, 0),
                         "has no place in an array"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand, so that the check for an empty table below proves that a refused
        // stream clears the caller's old pairs.
        StringPairs got{{"left", "over"}};
        std::string error;
        EXPECT_FALSE(cloud::ReadStringHashtable(c.stream, got, error));
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        EXPECT_TRUE(got.empty());
    }
}

TEST(HashtableStream, EveryTruncationOfTheGoldenVectorIsRefused) {
    const std::string bytes = GoldenBytes();
    // Stops one byte short of the full stream, which the golden test reads successfully. Length 0
    // is included: empty input must be refused with a message too.
    for (size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        StringPairs got;
        std::string error;
        EXPECT_FALSE(cloud::ReadStringHashtable(bytes.substr(0, length), got, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(CloudBase64, StandardAlphabetWithPadding) {
    // The lengths run through two, one and no padding signs. FB FF splits into the six-bit values
    // 62, 63 and 60, which brings in both "+" and "/", the last two signs of the alphabet.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF", "+/8="}, {"foob", "Zm9vYg=="},
    };
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(cloud::EncodeBase64(bytes), text);
        std::string back;
        ASSERT_TRUE(cloud::DecodeBase64(text, back));
        EXPECT_EQ(back, bytes);
    }
}

TEST(CloudBase64, RefusesAnyOtherText) {
    // Strict means one text for each byte string. "Zh==" would give the same byte as "Zg==", but
    // its unused low bits are not zero; "Zm9=" fails likewise against "Zm8=". The rest have wrong
    // or misplaced padding, white space, "-" and "_", or a byte outside ASCII.
    for (const char* text : {"Zg", "Zg=", "Zg===", "Z===", "Zm9v\n", " Zm9v", "Zm-v", "Zm_v",
                             "Zh==", "Zm9=", "Zg==Zg==", "=Zg=", "Z=g=", "Zm9vYg=\x80"}) {
        SCOPED_TRACE(text);
        std::string out;
        EXPECT_FALSE(cloud::DecodeBase64(text, out));
    }
}

TEST(CloudUtf8, WellFormedOnly) {
    // The refused forms sit right at the limits: C0 AF and E0 80 AF both spell "/" (2F) in too
    // many bytes, ED A0 80 is U+D800, the first surrogate, and F4 90 80 80 is 110000, one past the
    // last code point.
    const std::pair<const char*, bool> cases[] = {
        {"plain", true},
        {"\xE4\xB8\xAD\xE6\x96\x87", true},  // 中文
        {"\xF0\x9F\x8F\x8D", true},          // U+1F3CD, four bytes
        {"\x80", false},
        {"\xC0\xAF", false},  // stray continuation, overlong '/'
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},  // overlong, surrogate
        {"\xF4\x90\x80\x80", false},
        {"\xF5\x80\x80\x80", false},  // above U+10FFFF
        {"\xE4\xB8", false},
        {"\xE4\x28\xAD", false},  // cut short, bad continuation
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(cloud::IsValidUtf8(text), valid);
    }
}

}  // namespace
