#pragma once

#include <cstdint>
#include <string_view>

namespace zorbel {

/// Material property names resolved to integer ids, so hot paths set properties without string compares.
class Shader {
public:
    /// The id of a property name: a hash of the name, so the same name gives the same id in every engine and
    /// every run, and nothing needs to be remembered to give it.
    static constexpr int PropertyToID(std::string_view name) {
        std::uint32_t hash = 2166136261u; // FNV-1a
        for (const char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash & 0x7fffffffu);
    }
};

} // namespace zorbel
