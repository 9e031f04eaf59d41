#include "app/level/LevelGenerator.h"

#include <algorithm>
#include <cmath>

#include "app/level/LevelFormat.h"
#include "engine/math/Mathf.h"
#include "engine/math/RandomGenerator.h"

namespace zorbel {

namespace {

// The road never heads more than this far from its first direction, so it can't double back onto itself.
constexpr float MAX_HEADING = 60.0f;
// Heights the road keeps between, in metres from the start.
constexpr float MIN_HEIGHT = -40.0f;
constexpr float MAX_HEIGHT = 120.0f;
// Average speed the time limit is worked out from: slow on purpose, the limit is generous until tuned.
constexpr float EASY_SPEED = 20.0f;
// Average speed that wins the time goal.
constexpr float GOAL_SPEED = 32.0f;

float Round(float v, float step) {
    return std::round(v / step) * step;
}

// Hazards draw from their own stream, so a level keeps its road, checkpoints and goals when they are added.
std::vector<HazardDefinition> MakeHazards(std::uint32_t seed, float finish, float laneSpacing,
                                          float vergeWidth) {
    std::vector<HazardDefinition> hazards;
    const float from = LevelGenerator::HAZARD_START;
    const float to = finish - LevelGenerator::HAZARD_END_GAP;
    if (to <= from) return hazards;
    RandomGenerator rng(seed ^ 0x9e3779b9u);
    // Obstacles one to a slot, on a lane.
    const int obstacles = std::max(1, static_cast<int>((to - from) / LevelGenerator::METRES_PER_OBSTACLE));
    const float slot = (to - from) / static_cast<float>(obstacles);
    for (int i = 0; i < obstacles; ++i) {
        const float d = Round(from + slot * (static_cast<float>(i) + rng.Range(0.2f, 0.8f)), 10.0f);
        hazards.push_back(
            {HazardKind::Obstacle, d, laneSpacing * static_cast<float>(rng.Range(-1, 2)), 0.0f});
    }
    // The rest fall in the quarters of the course, each kind in its own quarter so they never pile up.
    const float quarter = (to - from) / 4.0f;
    auto in = [&](int q) {
        return Round(from + quarter * (static_cast<float>(q) + rng.Range(0.25f, 0.75f)), 10.0f);
    };
    hazards.push_back({HazardKind::KillZone, in(0), 0.0f, LevelGenerator::KILL_ZONE_LENGTH});
    const float holeSide = rng.Value() < 0.5f ? -1.0f : 1.0f;
    hazards.push_back(
        {HazardKind::Hole, in(1), Round(holeSide * laneSpacing * 0.5f, 0.5f), LevelGenerator::HOLE_RADIUS});
    const float landSide = rng.Value() < 0.5f ? -1.0f : 1.0f;
    hazards.push_back({HazardKind::Meteorite, in(2),
                       Round(landSide * (laneSpacing * 1.5f + vergeWidth * 0.5f), 0.5f), 0.0f});
    hazards.push_back({HazardKind::KillZone, in(3), 0.0f, LevelGenerator::KILL_ZONE_LENGTH});
    return hazards;
}

} // namespace

LevelDefinition LevelGenerator::Generate(const LevelGeneratorOptions& o) {
    RandomGenerator rng(o.seed);
    const float curviness = Mathf::Clamp01(o.curviness);
    const float hills = Mathf::Clamp01(o.hills);
    const float length = Mathf::Clamp(o.length, MIN_LENGTH, MAX_LENGTH);

    LevelDefinition def;
    def.world = o.world;
    def.seed = o.seed;
    def.laneSpacing = 3.5f;
    def.vergeWidth = 4.0f;
    def.sceneryDensity = o.world == World::City || o.world == World::CityNight ? 6.0f : 4.0f;

    def.segments.push_back({START_STRAIGHT, 0.0f, 0.0f, 0.0f});
    const float finish = Round(length, 10.0f);
    float total = START_STRAIGHT, heading = 0.0f, height = 0.0f;
    // Bends and hills until the finish is near; the finish then stands on a straight of at least 50 m.
    while (finish - total >= 130.0f) {
        RoadSegment s;
        s.length = Round(std::min(rng.Range(80.0f, 300.0f), finish - total - 50.0f), 10.0f);
        if (rng.Value() < curviness * 0.85f + 0.1f) {
            // A bend; the tightest allowed has a radius of twice the format's minimum.
            const float maxTurn = s.length / (2.0f * LevelFormat::MIN_TURN_RADIUS) * Mathf::Rad2Deg;
            float turn = std::min(maxTurn, rng.Range(10.0f, 20.0f + 70.0f * curviness));
            if (rng.Value() < 0.5f) turn = -turn;
            if (Mathf::Abs(heading + turn) > MAX_HEADING) turn = -turn;
            if (Mathf::Abs(heading + turn) > MAX_HEADING)
                turn = Mathf::Sign(turn) * (MAX_HEADING - Mathf::Abs(heading));
            s.turn = Round(turn, 0.5f);
            // Bank into the bend, more for tighter ones.
            const float curvature = s.turn * Mathf::Deg2Rad / s.length;
            s.bank = Round(Mathf::Clamp(curvature * 500.0f, -10.0f, 10.0f), 0.5f);
        }
        if (rng.Value() < hills) {
            // Pulled back toward the start's height, so a level rolls instead of drifting down a mountain.
            const float most = std::min(0.08f * s.length, 5.0f + 20.0f * hills);
            float climb = Mathf::Clamp(rng.Range(-1.0f, 1.0f) * most - 0.3f * height, -most, most);
            if (height + climb > MAX_HEIGHT || height + climb < MIN_HEIGHT) climb = -climb;
            s.climb = Round(climb, 0.5f);
        }
        heading += s.turn;
        height += s.climb;
        total += s.length;
        def.segments.push_back(s);
    }
    // The last straight runs through the finish and on, with room to stop.
    def.segments.push_back({finish - total + RUN_OUT, 0.0f, 0.0f, 0.0f});
    def.finishDistance = finish;

    // A checkpoint about every kilometre, evenly spread before the finish.
    const int count = static_cast<int>(def.finishDistance / 1000.0f);
    for (int i = 1; i <= count; ++i) {
        const float d =
            Round(def.finishDistance * static_cast<float>(i) / static_cast<float>(count + 1), 10.0f);
        def.checkpoints.push_back({d, 10 + 5 * rng.Range(0, 3)});
    }

    Level& level = def.level;
    level.levelName = o.name;
    level.isNight = o.world == World::CityNight;
    level.maxTime = static_cast<int>(Round(def.finishDistance / EASY_SPEED * 1.25f, 10.0f));
    level.minTime = Round(def.finishDistance / GOAL_SPEED, 5.0f);
    // About one coin in four along the coin curve; combos grow with the length of the race.
    level.minCoins = static_cast<int>(Round(def.finishDistance / 8.0f * 0.25f, 10.0f));
    level.minCombo = 5 + static_cast<int>(def.finishDistance / 500.0f);
    level.unblockSkulls = std::max(0, o.unblockSkulls);
    level.roadLength = def.finishDistance;
    level.cameraClipingDistance = 400.0f;
    if (o.hazards) def.hazards = MakeHazards(o.seed, def.finishDistance, def.laneSpacing, def.vergeWidth);
    return def;
}

} // namespace zorbel
