#pragma once

#include <cstdint>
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
};

} // namespace zorbel
