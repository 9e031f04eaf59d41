#pragma once

#include <cstdint>

namespace zorbel::nrbf {

/// Record kinds of the binary object-graph format (the ones this codec knows by name).
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0x00,
    ClassWithId = 0x01,
    SystemClassWithMembers = 0x02,
    ClassWithMembers = 0x03,
    SystemClassWithMembersAndTypes = 0x04,
    ClassWithMembersAndTypes = 0x05,
    BinaryObjectString = 0x06,
    BinaryArray = 0x07,
    MemberPrimitiveTyped = 0x08,
    MemberReference = 0x09,
    ObjectNull = 0x0A,
    MessageEnd = 0x0B,
    BinaryLibrary = 0x0C,
    ObjectNullMultiple256 = 0x0D,
    ObjectNullMultiple = 0x0E,
    ArraySinglePrimitive = 0x0F,
};

/// How a class member or array item is typed.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

/// The primitive value types this codec reads and writes.
enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 0x01,
    Int32 = 0x08,
    Int64 = 0x09,
    Single = 0x0B,
    UInt64 = 0x10,
};

/// Bytes of one raw value of the type; 0 for types this codec does not handle.
constexpr std::size_t PrimitiveSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return 1;
    case PrimitiveType::Int32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
        return 8;
    case PrimitiveType::None:
        return 0;
    }
    return 0;
}

} // namespace zorbel::nrbf
