#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/nrbf/NrbfTypes.h"

namespace zorbel::nrbf {

/// One member of a class record: its name and type, with the extra type information it needs.
struct MemberInfo {
    std::string_view name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None; // Primitive and PrimitiveArray
    std::string_view typeName;                     // SystemClass and Class
    std::int32_t libraryId = 0;                    // Class
};

/// Emits the records of an object graph, in the order the caller gives them. The caller keeps the ids and
/// the graph's layout; this only gets the bytes right.
class NrbfWriter {
public:
    void Header(std::int32_t rootId);
    void Library(std::int32_t libraryId, std::string_view name);
    /// A user class with its member types; its values follow.
    void ClassWithMembersAndTypes(std::int32_t objectId, std::string_view name,
                                  std::span<const MemberInfo> members, std::int32_t libraryId);
    /// A class of the runtime library (such as a generic list) with its member types; its values follow.
    void SystemClassWithMembersAndTypes(std::int32_t objectId, std::string_view name,
                                        std::span<const MemberInfo> members);
    /// Another object of a class already described by `metadataId`; its values follow.
    void ClassWithId(std::int32_t objectId, std::int32_t metadataId);
    void String(std::int32_t objectId, std::string_view text);
    void Reference(std::int32_t objectId);
    void Null();
    /// `count` consecutive null items of an array, in the shortest form.
    void Nulls(std::int32_t count);
    /// An array of primitive values; exactly `length` raw values follow.
    void ArraySinglePrimitive(std::int32_t objectId, std::int32_t length, PrimitiveType type);
    /// A one-dimensional array of a user class; exactly `length` items (references or nulls) follow.
    void ClassArray(std::int32_t objectId, std::int32_t length, std::string_view itemClass,
                    std::int32_t libraryId);
    void MessageEnd();

    // Raw primitive values (class member values and primitive array items).
    void Bool(bool v) { Byte(v ? 1 : 0); }
    void Int32(std::int32_t v) { Raw(std::uint32_t(v), 4); }
    void Int64(std::int64_t v) { Raw(std::uint64_t(v), 8); }
    void UInt64(std::uint64_t v) { Raw(v, 8); }
    void Single(float v);

    const std::vector<std::uint8_t>& Bytes() const { return m_out; }
    std::vector<std::uint8_t> Take() { return std::move(m_out); }
    void Reserve(std::size_t bytes) { m_out.reserve(bytes); }

private:
    void Byte(std::uint8_t b) { m_out.push_back(b); }
    void Raw(std::uint64_t v, int bytes);
    void LengthPrefixed(std::string_view text);
    void Record(RecordType type) { Byte(std::uint8_t(type)); }
    void MemberTypes(std::span<const MemberInfo> members);

    std::vector<std::uint8_t> m_out;
};

} // namespace zorbel::nrbf
