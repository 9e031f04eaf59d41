/*
 * Checks NrbfReader and NrbfWriter against a byte-exact example and a larger object graph, then
 * damages both to see that each fault is refused for the expected reason. Example() holds the
 * bytes written out by hand, and tests change single offsets in it. BoxStream builds the graph
 * with the writer and lets a test alter one part before the bytes are made. Both go through
 * ReadError, which turns the outcome into one string: "accepted" or the reader's error text.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace zorbel::nrbf {
namespace {

constexpr const char* LIB = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Game.Rec { int a; string s; bool b; } and a holder of one Rec, an array of them and a bool array.
NrbfSchema TestSchema() {
    NrbfSchema s;
    s.libraries = {LIB};
    s.classes = {
        {"Game.Rec",
         false,
         {{"a", BinaryType::Primitive, PrimitiveType::Int32, {}},
          {"s", BinaryType::String, PrimitiveType::None, {}},
          {"b", BinaryType::Primitive, PrimitiveType::Boolean, {}}}},
        {"Game.Box",
         false,
         {{"one", BinaryType::Class, PrimitiveType::None, "Game.Rec"},
          {"many", BinaryType::Class, PrimitiveType::None, "Game.Rec[]"},
          {"flags", BinaryType::PrimitiveArray, PrimitiveType::Boolean, {}}}},
    };
    s.rootClass = "Game.Rec";
    // Low enough that the broken-graph test can exceed it by one, with a length of 101.
    s.maxArrayLength = 100;
    return s;
}

// The writer's view of the same members as in TestSchema: names, types and order have to agree, or
// the reader refuses the stream. The last field is the library id, 2 for class types and 0 where
// no library applies.
const MemberInfo REC_MEMBERS[] = {{"a", BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
                                  {"s", BinaryType::String, PrimitiveType::None, {}, 0},
                                  {"b", BinaryType::Primitive, PrimitiveType::Boolean, {}, 0}};
const MemberInfo BOX_MEMBERS[] = {{"one", BinaryType::Class, PrimitiveType::None, "Game.Rec", 2},
                                  {"many", BinaryType::Class, PrimitiveType::None, "Game.Rec[]", 2},
                                  {"flags", BinaryType::PrimitiveArray, PrimitiveType::Boolean, {}, 0}};

// Turns pairs of hex digits into bytes, so "3B" becomes 59. Spaces may stand between pairs but not
// inside one, and a single digit left at the end is dropped.
std::vector<std::uint8_t> Hex(const std::string& hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(std::uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

std::vector<std::uint8_t> Ascii(const std::string& s) {
    return {s.begin(), s.end()};
}

// The worked example of the format: Game.Rec { a = 5, s = "hi", b = true }, exactly as the runtime writes it.
std::vector<std::uint8_t> Example() {
    // The last byte, 3B, is the length prefix of LIB, which has 59 characters. A longer or shorter
    // LIB needs a new prefix here and moves the offsets that the damage tests use.
    std::vector<std::uint8_t> bytes = Hex("00 01000000 FFFFFFFF 01000000 00000000 0C 02000000 3B");
    auto lib = Ascii(LIB);
    bytes.insert(bytes.end(), lib.begin(), lib.end());
    // Integers are little-endian. The class record with id 1 names three members, followed by
    // their types and library id 2, then the values: 5, a string record with id 3 and "hi", and
    // true. 0B ends the message.
    auto rest = Hex("05 01000000 08 47616D652E526563 03000000 0161 0173 0162 000100 0801 02000000 05000000"
                    " 06 03000000 02 6869 01 0B");
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// Returns "accepted" for a stream that was read, otherwise the error. A refusal with an empty
// error fails the test here, so no caller has to check for it.
std::string ReadError(const std::vector<std::uint8_t>& bytes, NrbfSchema schema = TestSchema()) {
    std::string error;
    auto doc = NrbfReader::Read(bytes, schema, &error);
    if (doc) return "accepted";
    EXPECT_FALSE(error.empty());
    return error;
}

TEST(NrbfWriter, WritesTheWorkedExampleByteForByte) {
    NrbfWriter w;
    // Root id 1 is the id given to the class record below, and library id 2 is the one that record
    // refers to.
    w.Header(1);
    w.Library(2, LIB);
    w.ClassWithMembersAndTypes(1, "Game.Rec", REC_MEMBERS, 2);
    w.Int32(5);
    w.String(3, "hi");
    w.Bool(true);
    w.MessageEnd();
    // The size is compared first because a wrong length is easier to understand than two differing
    // byte dumps.
    EXPECT_EQ(w.Bytes().size(), 129u);
    EXPECT_EQ(w.Bytes(), Example());
}

TEST(NrbfReader, ReadsTheWorkedExample) {
    std::string error;
    auto doc = NrbfReader::Read(Example(), TestSchema(), &error);
    ASSERT_TRUE(doc) << error;
    const NrbfObject& root = doc->Root();
    EXPECT_EQ(root.values[0].i, 5);
    // A string member holds the id of a string object, not the text, so the text is looked up in
    // the document. In the example that id is 3.
    EXPECT_EQ(doc->Find(std::int32_t(root.values[1].i))->text, "hi");
    EXPECT_TRUE(root.values[2].b);
}

TEST(NrbfReader, TrailingZerosAreToleratedAndAnythingElseIsNot) {
    auto bytes = Example();
    bytes.resize(bytes.size() + 300, 0);
    EXPECT_EQ(ReadError(bytes), "accepted");
    // The padding is checked to its end: one non-zero byte in the last of the 300 places is enough
    // for a refusal.
    bytes.back() = 1;
    EXPECT_EQ(ReadError(bytes), "non-zero bytes after the end record");
}

TEST(NrbfReader, EveryTruncationIsRefused) {
    // The prefixes run from 0 bytes, an empty input, to 128, where only the end record is absent.
    auto bytes = Example();
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_NE(ReadError({bytes.begin(), bytes.begin() + std::ptrdiff_t(n)}), "accepted") << n;
}

TEST(NrbfReader, DamagedFieldsOfTheExampleAreRefused) {
    // Offsets into the example: 17 library record, 23 library name, 82 class record, 88 class name,
    // 96 member count, 106 member types, 111 library id, 119 string record.
    struct Case {
        const char* what;
        // Each function changes a fresh copy of the example in place, so the cases do not affect
        // each other.
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* reason; // a part of the expected error
    };
    // Most cases alter one byte. Offset 9 is the low byte of the version, so 1 becomes 2. Offset
    // 107 is the type of the second member, "s". Offset 120 is the low byte of the string's id, so
    // 3 becomes 1 and collides with the class. Counted from the end, size - 2 is the boolean, size
    // - 5 the length of "hi" and size - 4 its first letter.
    const Case cases[] = {
        {"header record", [](auto& b) { b[0] = 1; }, "stream header"},
        {"header version", [](auto& b) { b[9] = 2; }, "version"},
        {"root id", [](auto& b) { b[1] = 0; }, "root id"},
        {"library name", [](auto& b) { b[23] = 'X'; }, "not allowed"},
        {"class name", [](auto& b) { b[92] = 'X'; }, "not allowed"},
        {"member count", [](auto& b) { b[96] = 0x7F; }, "members"},
        {"member name", [](auto& b) { b[101] = 'z'; }, "no member"},
        {"member type", [](auto& b) { b[107] = 4; }, "wrong type"},
        {"primitive type", [](auto& b) { b[109] = 0x09; }, "primitive"},
        {"library id", [](auto& b) { b[111] = 9; }, "not defined"},
        {"boolean value", [](auto& b) { b[b.size() - 2] = 2; }, "boolean"},
        {"string length", [](auto& b) { b[b.size() - 5] = 0x7F; }, "truncated"},
        {"string utf-8", [](auto& b) { b[b.size() - 4] = 0xC0; }, "UTF-8"},
        {"message end", [](auto& b) { b.back() = 0x0A; }, "not allowed"},
        {"remoting record", [](auto& b) { b.back() = 0x15; }, "not allowed"},
        {"untyped class record", [](auto& b) { b[82] = 0x03; }, "not allowed"},
        {"typed primitive", [](auto& b) { b[82] = 0x08; }, "not allowed"},
        {"string list record", [](auto& b) { b[82] = 0x11; }, "not allowed"},
        {"unknown record", [](auto& b) { b[82] = 0xFF; }, "not allowed"},
        {"duplicate id", [](auto& b) { b[120] = 1; }, "used twice"},
        {"library id equal to an object id", [](auto& b) { b[18] = 1, b[111] = 1; }, "used twice"},
    };
    for (const Case& c : cases) {
        auto bytes = Example();
        c.damage(bytes);
        // Comparing only a part of the text leaves the rest of the wording free, while still
        // proving that the intended check refused the bytes and not some other one.
        EXPECT_NE(ReadError(bytes).find(c.reason), std::string::npos) << c.what << ": " << ReadError(bytes);
    }
}

TEST(NrbfReader, LengthPrefixesMustBeShortAndCapped) {
    // Stops right after the library id, so the next bytes are read as the length prefix of the
    // library name.
    auto prefix = Hex("00 01000000 FFFFFFFF 01000000 00000000 0C 02000000");
    auto withLength = [&](const std::string& lengthHex) {
        auto b = prefix;
        auto l = Hex(lengthHex);
        b.insert(b.end(), l.begin(), l.end());
        // The padding gives the reader bytes to go on with, so an input that ends too early is not
        // what these cases test first.
        b.resize(b.size() + 64, 'a');
        return b;
    };
    // 80 00 spells zero in two bytes where one would do.
    EXPECT_NE(ReadError(withLength("8000")).find("shortest"), std::string::npos);
    // Five groups of seven set bits need 35 bits, more than a 32-bit length can hold.
    EXPECT_NE(ReadError(withLength("FFFFFFFF7F")).find("out of range"), std::string::npos);
    // This is 7 shifted left by 28, or 1879048192. It fits a signed 32-bit number, so it passes
    // the range check and must be stopped by a limit on length.
    EXPECT_NE(ReadError(withLength("8080808007")).find("longer than"), std::string::npos);
}

// A holder record built with the writer, with hooks to bend one part of it at a time.
struct BoxStream {
    // Ids in the stream: 1 is the box, 2 the library, 5 and 7 the two records, 6 the class array,
    // 8 the flags and 9 the shared string. A oneRef of 0 writes null in place of a reference.
    std::int32_t oneRef = 5, manyRef = 6, flagsRef = 8;
    std::int32_t arrayLength = 2;
    // Writes the items of the class array and has to fill arrayLength places for a valid stream.
    // The default fills two, with a reference and a null.
    std::function<void(NrbfWriter&)> items = [](NrbfWriter& w) {
        w.Reference(7);
        w.Null();
    };
    // Changes only the declared count. Build still writes three flags, so 90 claims more bytes
    // than remain.
    std::int32_t flagCount = 3;
    // 1 leaves the flags alone. Other values are patched into the finished bytes, because the
    // writer's Bool takes only true or false.
    std::uint8_t flagByte = 1;
    bool unreachable = false;

    std::vector<std::uint8_t> Build() const {
        NrbfWriter w;
        w.Header(1);
        w.Library(2, LIB);
        w.ClassWithMembersAndTypes(1, "Game.Box", BOX_MEMBERS, 2);
        oneRef ? w.Reference(oneRef) : w.Null();
        w.Reference(manyRef);
        w.Reference(flagsRef);
        w.ClassWithMembersAndTypes(5, "Game.Rec", REC_MEMBERS, 2);
        w.Int32(1), w.String(9, "x"), w.Bool(false);
        w.ClassArray(6, arrayLength, "Game.Rec", 2);
        items(w);
        // Takes its member layout from object 5, so that record has to come earlier in the stream.
        w.ClassWithId(7, 5);
        w.Int32(2), w.Reference(9), w.Bool(true); // the same string instance again
        w.ArraySinglePrimitive(8, flagCount, PrimitiveType::Boolean);
        for (int i = 0; i < 3; ++i)
            w.Bool(flagByte == 1 && i == 1);
        if (unreachable) w.ArraySinglePrimitive(10, 0, PrimitiveType::Boolean);
        w.MessageEnd();
        auto bytes = w.Take();
        // Counting back from the end record at size - 1, the flags are at size - 4 to size - 2,
        // and this is the middle one. The offset holds only while unreachable is false, as the
        // extra record would stand in between.
        if (flagByte != 1) bytes[bytes.size() - 3] = flagByte;
        return bytes;
    }
};

NrbfSchema BoxSchema() {
    NrbfSchema s = TestSchema();
    s.rootClass = "Game.Box";
    return s;
}

TEST(NrbfReader, AcceptsAGraphOfReferencesArraysAndSharedStrings) {
    std::string error;
    auto doc = NrbfReader::Read(BoxStream{}.Build(), BoxSchema(), &error);
    ASSERT_TRUE(doc) << error;
    const NrbfObject* many = doc->Find(6);
    ASSERT_TRUE(many);
    // A null item is stored as id 0.
    EXPECT_EQ(many->items, (std::vector<std::int32_t>{7, 0}));
    EXPECT_EQ(doc->Find(8)->raw, (std::vector<std::uint8_t>{0, 1, 0}));
}

TEST(NrbfReader, RefusesBrokenGraphs) {
    struct Case {
        const char* what;
        std::function<void(BoxStream&)> bend;
        const char* reason;
    };
    // Id 42 is never written, and id 8 exists but is the boolean array. Record 5 already belongs
    // to "one", so naming it again in the array shares an object, which is refused although
    // strings may be shared. With oneRef at 0 nothing points to record 5 any more.
    const Case cases[] = {
        {"missing target", [](BoxStream& s) { s.oneRef = 42; }, "missing object"},
        {"wrong target type", [](BoxStream& s) { s.oneRef = 8; }, "another type"},
        {"object shared", [](BoxStream& s) { s.items = [](NrbfWriter& w) { w.Reference(5), w.Null(); }; },
         "more than once"},
        {"array item of another type",
         [](BoxStream& s) { s.items = [](NrbfWriter& w) { w.Reference(8), w.Reference(7); }; },
         "another type"},
        {"null run too long",
         [](BoxStream& s) { s.items = [](NrbfWriter& w) { w.Reference(7), w.Nulls(5); }; }, "null run"},
        {"empty null run",
         [](BoxStream& s) {
             s.items = [](NrbfWriter& w) { w.Reference(7), w.Nulls(2); };
             s.arrayLength = 2;
         },
         "null run"},
        {"array length above the cap", [](BoxStream& s) { s.arrayLength = 101; }, "array length"},
        {"negative array length", [](BoxStream& s) { s.arrayLength = -1; }, "array length"},
        {"primitive array longer than the bytes", [](BoxStream& s) { s.flagCount = 90; }, "truncated"},
        {"boolean array item", [](BoxStream& s) { s.flagByte = 7; }, "boolean"},
        {"unreachable object", [](BoxStream& s) { s.unreachable = true; }, "not reachable"},
        {"object unreferenced", [](BoxStream& s) { s.oneRef = 0; }, "not reachable"},
    };
    for (const Case& c : cases) {
        BoxStream s;
        c.bend(s);
        EXPECT_NE(ReadError(s.Build(), BoxSchema()).find(c.reason), std::string::npos)
            << c.what << ": " << ReadError(s.Build(), BoxSchema());
    }
}

TEST(NrbfReader, NamesFromTheBytesAreEscapedAndCutInTheError) {
    // A 7-bit length prefix, then the text.
    auto text = [](const std::string& s) {
        std::vector<std::uint8_t> out;
        // Writes seven bits at a time, lowest first, and sets the high bit while more follow. The
        // 4014 bytes of the name below give 46 with the high bit set, AE, and then 31, 1F.
        for (std::size_t n = s.size();; n >>= 7) {
            out.push_back(std::uint8_t((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            if (n <= 0x7F) break;
        }
        out.insert(out.end(), s.begin(), s.end());
        return out;
    };
    const std::string hostile = "\x1b[2J\x1b]0;owned\x07" + std::string(4000, 'A');
    const auto example = Example();
    const std::vector<std::uint8_t> libraryRecord = Hex("00 01000000 FFFFFFFF 01000000 00000000 0C 02000000");
    // 87 bytes reach through the class record's id, so the next byte read is the length prefix of
    // the class name.
    const std::vector<std::uint8_t> classRecord(example.begin(), example.begin() + 87);
    for (const auto& prefix : {libraryRecord, classRecord}) {
        auto bytes = prefix;
        auto name = text(hostile);
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.resize(bytes.size() + 64, 0);
        const std::string error = ReadError(bytes);
        EXPECT_NE(error.find("not allowed"), std::string::npos) << error;
        // The error must show the escape byte as a backslash, an x and two digits, not send it raw
        // to a terminal or log.
        EXPECT_NE(error.find("\\x1b[2J"), std::string::npos) << error;
        EXPECT_LT(error.size(), 200u);
        // The cast matters where char is signed: bytes from 0x80 up would be negative and fail the
        // comparison.
        for (char c : error)
            EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "a control byte reached the error text";
    }
}

TEST(NrbfReader, RefusesTheWrongRootAndOversizedInput) {
    EXPECT_NE(ReadError(Example(), BoxSchema()).find("root"), std::string::npos);
    NrbfSchema small = TestSchema();
    // The example has 129 bytes, so a limit of 64 refuses it.
    small.maxBytes = 64;
    EXPECT_NE(ReadError(Example(), small).find("larger"), std::string::npos);
}

} // namespace
} // namespace zorbel::nrbf
