#pragma once

#include <optional>
#include <string_view>

namespace zorbel {

/// The fixed hazards a level file can place along its road.
enum class HazardKind {
    /// A barrier standing on the road: the rider crashes into it, traffic explodes on it.
    Obstacle = 0,
    /// Drops beside the road that kill an airborne rider, with a zone over the road that disarms them.
    KillZone = 1,
    /// A hole cut into the road surface, deadly to land in.
    Hole = 2,
    /// A trigger across the road that brings a meteorite down ahead, scattering mines.
    Meteorite = 3,
};

/// The kind's name as level files write it, and back; nothing for an unknown name.
std::string_view HazardKindName(HazardKind kind);
std::optional<HazardKind> HazardKindFromName(std::string_view name);

/// One hazard of a level: where along the road, how far across it from the centre (positive to the right),
/// and its size (a kill zone's length along the road, a hole's radius; unused by the other kinds).
struct HazardDefinition {
    HazardKind kind = HazardKind::Obstacle;
    float distance = 0.0f;
    float offset = 0.0f;
    float size = 0.0f;

    bool operator==(const HazardDefinition&) const = default;
};

} // namespace zorbel
