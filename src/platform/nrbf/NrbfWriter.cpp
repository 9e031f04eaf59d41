/*
 * Appends an object graph to one growing buffer, m_out, as records: a one-byte kind, then fields
 * made of little-endian integers, single bytes and length-prefixed text. The public record methods
 * all end in Byte, Raw or LengthPrefixed, and none keeps track of what was written before. The
 * order is therefore the caller's duty: a class or array record must be followed at once by the
 * values it announces.
 */
#include "platform/nrbf/NrbfWriter.h"

#include <bit>

namespace zorbel::nrbf {

// Shifting puts the lowest byte first whatever the host's byte order: Int32(300) gives 2C 01 00
// 00.
void NrbfWriter::Raw(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        Byte(std::uint8_t(v >> (8 * i)));
}

void NrbfWriter::Single(float v) {
    // The bit pattern is kept, not the rounded number: 1.0f is 0x3F800000 and goes out as 00 00 80
    // 3F.
    Raw(std::bit_cast<std::uint32_t>(v), 4);
}

void NrbfWriter::LengthPrefixed(std::string_view text) {
    // 7 bits a byte, lowest group first: the shortest form, as readers expect.
    std::uint32_t n = std::uint32_t(text.size());
    // The body runs before the test, so an empty text still gets its length byte 0. A length of
    // 300 gives AC 02: the low seven bits 2C with the continuation bit, then 300 >> 7 = 2.
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        Byte(n ? std::uint8_t(b | 0x80) : b);
    } while (n);
    m_out.insert(m_out.end(), text.begin(), text.end());
}

void NrbfWriter::Header(std::int32_t rootId) {
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
}

void NrbfWriter::Library(std::int32_t libraryId, std::string_view name) {
    Record(RecordType::BinaryLibrary);
    Int32(libraryId);
    LengthPrefixed(name);
}

// Three passes, because the names, the type bytes and the extra type information form separate
// runs. Types without extra information add nothing to the last run, so a reader needs the type
// bytes to walk it.
void NrbfWriter::MemberTypes(std::span<const MemberInfo> members) {
    Int32(std::int32_t(members.size()));
    for (const MemberInfo& m : members)
        LengthPrefixed(m.name);
    for (const MemberInfo& m : members)
        Byte(std::uint8_t(m.type));
    for (const MemberInfo& m : members) {
        switch (m.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(std::uint8_t(m.primitive));
            break;
        case BinaryType::SystemClass:
            LengthPrefixed(m.typeName);
            break;
        case BinaryType::Class:
            LengthPrefixed(m.typeName);
            Int32(m.libraryId);
            break;
        default:
            break;
        }
    }
}

// The library id comes after the member descriptions; the system variant ends without one.
void NrbfWriter::ClassWithMembersAndTypes(std::int32_t objectId, std::string_view name,
                                          std::span<const MemberInfo> members, std::int32_t libraryId) {
    Record(RecordType::ClassWithMembersAndTypes);
    Int32(objectId);
    LengthPrefixed(name);
    MemberTypes(members);
    Int32(libraryId);
}

void NrbfWriter::SystemClassWithMembersAndTypes(std::int32_t objectId, std::string_view name,
                                                std::span<const MemberInfo> members) {
    Record(RecordType::SystemClassWithMembersAndTypes);
    Int32(objectId);
    LengthPrefixed(name);
    MemberTypes(members);
}

// Carries no member list, so the values that follow must keep the member order of the record named
// by metadataId.
void NrbfWriter::ClassWithId(std::int32_t objectId, std::int32_t metadataId) {
    Record(RecordType::ClassWithId);
    Int32(objectId);
    Int32(metadataId);
}

void NrbfWriter::String(std::int32_t objectId, std::string_view text) {
    Record(RecordType::BinaryObjectString);
    Int32(objectId);
    LengthPrefixed(text);
}

void NrbfWriter::Reference(std::int32_t objectId) {
    Record(RecordType::MemberReference);
    Int32(objectId);
}

void NrbfWriter::Null() {
    Record(RecordType::ObjectNull);
}

// One null takes 1 byte, 2 to 255 take 2 bytes and longer runs take 5; 255 is the largest count
// the byte form can hold. Zero or less writes nothing.
void NrbfWriter::Nulls(std::int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        Null();
    } else if (count < 256) {
        Record(RecordType::ObjectNullMultiple256);
        Byte(std::uint8_t(count));
    } else {
        Record(RecordType::ObjectNullMultiple);
        Int32(count);
    }
}

void NrbfWriter::ArraySinglePrimitive(std::int32_t objectId, std::int32_t length, PrimitiveType type) {
    Record(RecordType::ArraySinglePrimitive);
    Int32(objectId);
    Int32(length);
    Byte(std::uint8_t(type));
}

void NrbfWriter::ClassArray(std::int32_t objectId, std::int32_t length, std::string_view itemClass,
                            std::int32_t libraryId) {
    Record(RecordType::BinaryArray);
    Int32(objectId);
    Byte(0); // single-dimensional
    // The rank, which is why exactly one length follows.
    Int32(1);
    Int32(length);
    Byte(std::uint8_t(BinaryType::Class));
    LengthPrefixed(itemClass);
    Int32(libraryId);
}

void NrbfWriter::MessageEnd() {
    Record(RecordType::MessageEnd);
}

} // namespace zorbel::nrbf
