#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/level/LevelDefinition.h"

namespace zorbel {

/// The knobs of a generated level.
struct LevelGeneratorOptions {
    std::string name = "Level";
    World world = World::Desert;
    std::uint32_t seed = 1;
    /// Metres from the start to the finish.
    float length = 4000.0f;
    /// 0: straight; 1: bend after bend, as tight as the format allows.
    float curviness = 0.5f;
    /// 0: flat; 1: long climbs and dips.
    float hills = 0.5f;
    int unblockSkulls = 0;
    /// Obstacles, kill zones, holes and a meteorite along the road.
    bool hazards = true;
    /// Times the usual number of hazards (0 to 3).
    float hazardScale = 1.0f;
    /// Times the usual banking into the bends (0 to 2).
    float banking = 1.0f;
    /// Width of the drivable verge on each side.
    float vergeWidth = 4.0f;
    /// Jump ramps across the road, each on a straight with drops beside and beyond its flight.
    int ramps = 0;
    /// Stretches of boost pads announced by the HUD's poster.
    int fastZones = 0;
    /// Night stretches under street lights (night levels only).
    int nightZones = 0;
    /// Times the traffic changes along the road, alternately busier and calmer.
    int trafficChanges = 0;
    /// The first level's teaching set-up.
    bool tutorial = false;
    /// The level's own traffic and ambient effects (changes come from trafficChanges).
    LevelTraffic traffic;
    std::vector<AmbientDefinition> ambient;
    /// Goals and limits set by hand; unset, the generator's own estimates from the length.
    std::optional<int> maxTime, minCombo, minCoins, maxAttempts;
    std::optional<float> minTime;
    bool disableEnemyAI = false;
};

/// Writes levels from a seed and a few knobs: the same options always give the same level.
class LevelGenerator {
public:
    LevelGenerator() = delete;

    /// Run-out of straight road past the finish line.
    static constexpr float RUN_OUT = 150.0f;
    /// Straight road before the first bend, where the race starts.
    static constexpr float START_STRAIGHT = 150.0f;
    /// Shortest and longest race the generator makes.
    static constexpr float MIN_LENGTH = 500.0f;
    static constexpr float MAX_LENGTH = 50000.0f;

    /// A level that passes every check of the level format.
    static LevelDefinition Generate(const LevelGeneratorOptions& options);
    /// No hazard stands closer to the start than this, nor closer to the finish than HAZARD_END_GAP.
    static constexpr float HAZARD_START = 400.0f;
    static constexpr float HAZARD_END_GAP = 200.0f;
    /// Road per obstacle, and length of a kill zone stretch.
    static constexpr float METRES_PER_OBSTACLE = 700.0f;
    static constexpr float KILL_ZONE_LENGTH = 60.0f;
    static constexpr float HOLE_RADIUS = 1.2f;
    /// Straight road a ramp needs before its foot.
    static constexpr float RAMP_RUN_UP = 30.0f;
};

} // namespace zorbel
