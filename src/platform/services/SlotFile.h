#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/services/CloudSlots.h"

namespace zorbel {

/// The bytes of one slot file: a magic word, the slot's name, description, played time and commit time, its
/// content, and a CRC-32 of all that, so a copy cut short or damaged by a sync is recognised and never
/// read as a slot.
class SlotFile {
public:
    static constexpr const char* EXTENSION = ".zslot";
    static constexpr std::size_t MAX_NAME = 128;
    static constexpr std::size_t MAX_DESCRIPTION = 1024;
    static constexpr std::size_t MAX_DATA = 16u << 20;

    static std::vector<std::uint8_t> Encode(const SlotSnapshot& slot);
    /// The slot, or nullopt with the reason in `error`.
    static std::optional<SlotSnapshot> Decode(std::span<const std::uint8_t> bytes,
                                              std::string* error = nullptr);
    /// Slot names are used in file names: 1 to MAX_NAME of letters, digits, '-', '_' and '.', not starting
    /// with '.'.
    static bool IsValidName(const std::string& name);
    static std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
};

} // namespace zorbel
