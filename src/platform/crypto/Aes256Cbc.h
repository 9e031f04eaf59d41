#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zorbel {

/// AES with a 256-bit key in CBC mode with PKCS#7 padding: the cipher of the stored progress record.
class Aes256Cbc {
public:
    static constexpr std::size_t KEY_SIZE = 32;
    static constexpr std::size_t IV_SIZE = 16;
    static constexpr std::size_t BLOCK_SIZE = 16;
    using Key = std::array<std::uint8_t, KEY_SIZE>;
    using Iv = std::array<std::uint8_t, IV_SIZE>;

    /// Nullopt only when the cipher library fails (logged into `error`).
    static std::optional<std::vector<std::uint8_t>>
    Encrypt(std::span<const std::uint8_t> plain, const Key& key, const Iv& iv, std::string* error = nullptr);
    /// Nullopt for a length that is not a whole number of blocks or for bad padding (wrong key, damage).
    static std::optional<std::vector<std::uint8_t>>
    Decrypt(std::span<const std::uint8_t> cipher, const Key& key, const Iv& iv, std::string* error = nullptr);
};

} // namespace zorbel
