#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/level/HazardDefinition.h"
#include "app/level/LevelElements.h"
#include "app/models/ModelPalette.h" // World, shared with the generated scenery
#include "core/Level.h"

namespace zorbel {

/// The world's name as written in level files ("Desert", "Ocean", "Snow", "City", "CityNight").
std::string_view WorldName(World world);
/// The world with that exact name, or nothing.
std::optional<World> WorldFromName(std::string_view name);

/// One stretch of road: its length, and how it turns, climbs and banks over that length.
struct RoadSegment {
    float length = 100.0f; // metres along the road
    float turn = 0.0f;     // degrees of heading change over the segment; positive turns right
    float climb = 0.0f;    // metres of height gained over the segment (negative descends)
    float bank = 0.0f;     // degrees of roll reached in the segment; positive lowers the right side

    bool operator==(const RoadSegment&) const = default;
};

/// A checkpoint: where along the road it stands and the bonus seconds it announces.
struct CheckpointDefinition {
    float distance = 0.0f;
    int timeBonus = 0;

    bool operator==(const CheckpointDefinition&) const = default;
};

/// Everything a level file says: the descriptor the race flow reads, and the road and world it is built from.
struct LevelDefinition {
    Level level;
    World world = World::Desert;
    /// Seeds the coin curve and the scenery, so a level looks the same every time it loads.
    std::uint32_t seed = 0;
    /// Metres between lane centres; the road is three lanes wide.
    float laneSpacing = 3.5f;
    /// Width of the drivable verge on each side of the road.
    float vergeWidth = 4.0f;
    std::vector<RoadSegment> segments;
    std::vector<CheckpointDefinition> checkpoints;
    float finishDistance = 0.0f;
    /// Scenery objects per 100 m on each side of the road.
    float sceneryDensity = 4.0f;
    /// Fixed hazards along the road, in no particular order; older level files have none.
    std::vector<HazardDefinition> hazards;
    /// The first level's teaching set-up.
    bool tutorial = false;
    /// The level's own traffic over its world's.
    LevelTraffic traffic;
    std::vector<RampDefinition> ramps;
    std::vector<FastZoneDefinition> fastZones;
    std::vector<AmbientDefinition> ambient;
    /// Only night levels use them.
    std::vector<NightZoneDefinition> nightZones;

    /// What the level's models are built for: its world, by night when the level is a night level.
    ModelLook Look(Quality quality = Quality::High) const { return {world, level.isNight, quality}; }

    /// The length of the road: the sum of its segments.
    float RoadTotalLength() const;

    bool operator==(const LevelDefinition& other) const;
};

} // namespace zorbel
