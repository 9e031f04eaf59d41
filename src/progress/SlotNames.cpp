/*
 * Makes the default texts for a cloud slot: a file name from random bits and a description from
 * the local clock.
 */
#include "progress/SlotNames.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <random>

namespace zorbel {

std::string SlotNames::NewFileName() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    // Each draw supplies 32 bits, spread over four bytes with the lowest first, so four draws fill
    // all 16.
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t r = device();
        for (std::size_t k = 0; k < 4; ++k)
            bytes[i + k] = std::uint8_t(r >> (8 * k));
    }
    bytes[6] = std::uint8_t((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = std::uint8_t((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 group the 32 digits as 8-4-4-4-12, which makes 36
        // characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += HEX[bytes[i] >> 4];
        out += HEX[bytes[i] & 15];
    }
    return out;
}

std::string SlotNames::NewDescription() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::size_t n = std::strftime(text, sizeof text, "%m/%d/%Y %I:%M:%S %p", &local);
    return std::string(DESCRIPTION_PREFIX) + std::string(text, n);
}

} // namespace zorbel
