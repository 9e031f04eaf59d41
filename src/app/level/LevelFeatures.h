#pragma once

#include "app/level/LevelDefinition.h"
#include "app/level/LevelGeometry.h"

namespace zorbel {

/// Lays out a level's elements beyond its road and hazards: jump ramps (the lip that launches, the zone that
/// sets the flight, the drops beside and beyond), fast zones (boost pads on every lane, the posters where
/// they begin and end), night zones, the spots where the traffic changes and the first level's teaching
/// signs.
class LevelFeatures {
public:
    LevelFeatures() = delete;

    /// Name of the trigger where the level's traffic stretch `i` begins: "traffic-change-<i>".
    static std::string TrafficChangeName(std::size_t i);
    /// Metres of road a ramp's drops cover from its lip on: the whole flight and the landing.
    static constexpr float RAMP_DROPS = 130.0f;
    /// Metres from the foot of a ramp to its lip.
    static constexpr float RAMP_LENGTH = 8.0f;
    /// Metres between boost pads along a fast zone.
    static constexpr float BOOST_SPACING = 45.0f;

    /// Builds the elements into the scene being built, after the track and the hazards.
    static void Build(const LevelDefinition& definition, const LevelGeometry& geometry);
};

} // namespace zorbel
