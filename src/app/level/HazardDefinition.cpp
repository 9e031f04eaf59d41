/*
 * Converts hazard kinds to their level-file names and back through one table indexed by the enum's
 * value.
 */
#include "app/level/HazardDefinition.h"

#include <array>

namespace zorbel {

namespace {
// Entries must stay in the enum's numeric order, 0 to 3.
constexpr std::array<std::string_view, 4> NAMES = {"Obstacle", "KillZone", "Hole", "Meteorite"};
}

std::string_view HazardKindName(HazardKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return i < NAMES.size() ? NAMES[i] : "";
}

std::optional<HazardKind> HazardKindFromName(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<HazardKind>(i);
    return std::nullopt;
}

} // namespace zorbel
