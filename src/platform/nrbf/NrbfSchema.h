#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/nrbf/NrbfTypes.h"

namespace zorbel::nrbf {

/// What a strict reader accepts: the libraries, the classes with their exact members, the root class, and
/// the caps on sizes and counts. Anything outside it is refused.
struct NrbfSchema {
    struct Member {
        std::string name;
        BinaryType type = BinaryType::Primitive;
        PrimitiveType primitive = PrimitiveType::None; // Primitive and PrimitiveArray
        /// SystemClass: the class name. Class: a class of the schema, or "<class>[]" for an array of one.
        std::string typeName;
    };
    struct Class {
        std::string name;
        bool system = false; // lives in the runtime library: no library id
        std::vector<Member> members;
    };

    std::vector<std::string> libraries;
    std::vector<Class> classes;
    std::string rootClass;

    std::size_t maxBytes = 8u << 20;
    std::int32_t maxArrayLength = 4096;
    std::size_t maxRecords = 1u << 20;
    std::size_t maxStringBytes = 1u << 20;
    std::size_t maxNameBytes = 1024;
    std::size_t maxTypeNameBytes = 4096;

    /// The class of that name, or null.
    const Class* FindClass(std::string_view name) const {
        for (const Class& c : classes)
            if (c.name == name) return &c;
        return nullptr;
    }
};

} // namespace zorbel::nrbf
