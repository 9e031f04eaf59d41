#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "progress/BoostData.h"
#include "progress/BoostType.h"

namespace zorbel {

/// The race's power slots written as text, "TYPE:COUNT[,TYPE:COUNT]" (for example "UFO:3,Nitro:2"): the
/// first pair fills the first slot, the second the other.
class PowerSlotsOption {
public:
    /// Most uses the text may put in a slot (the race still holds each slot to its power's maximum).
    static constexpr int MOST_USES = 99;

    using Slots = std::array<BoostData, 2>;

    PowerSlotsOption() = delete;

    /// The slots of the text, or an error message (the slots are then left as they were).
    static std::string Parse(std::string_view text, Slots& slots);

    /// "GodHand", "Nitro", "UFO", "Teleport"; empty for a value outside the enumeration.
    static const char* Name(BoostType type);
    /// The power of a name, any letter case; nothing when there is none.
    static std::optional<BoostType> FromName(std::string_view name);
};

} // namespace zorbel
