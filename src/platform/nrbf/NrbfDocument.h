#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/NrbfSchema.h"

namespace zorbel::nrbf {

/// One member value as read: a primitive, a reference to another object, or null.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Bool, Int32, Int64, UInt64, Single, Reference };
    Kind kind = Kind::Null;
    bool b = false;
    std::int64_t i = 0;  // Int32, Int64; the object id of a Reference
    std::uint64_t u = 0; // UInt64
    float f = 0.0f;      // Single
};

/// An object of the graph: a class instance, a string, or an array.
struct NrbfObject {
    enum class Kind : std::uint8_t { Class, String, PrimitiveArray, ClassArray };
    Kind kind = Kind::Class;
    const NrbfSchema::Class* schema = nullptr; // Class: its values are in the schema's member order
    std::vector<NrbfValue> values;
    std::string text; // String
    PrimitiveType primitive = PrimitiveType::None;
    std::vector<std::uint8_t> raw;   // PrimitiveArray: the packed little-endian values
    std::int32_t length = 0;         // both arrays
    std::string itemClass;           // ClassArray
    std::vector<std::int32_t> items; // ClassArray: object ids, 0 for null

    /// Item `i` of a Boolean or Int32 primitive array (the caller checks the type and bounds).
    bool BoolAt(std::size_t i) const { return raw[i] != 0; }
    std::int32_t Int32At(std::size_t i) const {
        const std::uint8_t* p = raw.data() + 4 * i;
        return std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                            std::uint32_t(p[3]) << 24);
    }
};

/// A graph that passed the strict reader: every reference exists and has the type its slot declares, every
/// object is reachable from the root, and no class or non-empty array is shared.
struct NrbfDocument {
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, NrbfObject> objects;

    const NrbfObject* Find(std::int32_t id) const {
        auto it = objects.find(id);
        return it == objects.end() ? nullptr : &it->second;
    }
    const NrbfObject& Root() const { return objects.at(rootId); }
};

} // namespace zorbel::nrbf
