#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks) for the stored progress text.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    /// Strict decode: the length must be a multiple of four, only alphabet characters, padding only at the
    /// end. Nullopt (with the reason in `error` when given) for anything else.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text,
                                                           std::string* error = nullptr);
};

} // namespace zorbel
