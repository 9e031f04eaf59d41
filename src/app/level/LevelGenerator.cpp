#include "app/level/LevelGenerator.h"

#include <algorithm>
#include <cmath>

#include "app/level/LevelFeatures.h"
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

// Stretches of the course where the road runs straight, as [from, to) in metres.
std::vector<std::pair<float, float>> Straights(const std::vector<RoadSegment>& segments) {
    std::vector<std::pair<float, float>> out;
    float at = 0.0f;
    for (const RoadSegment& s : segments) {
        if (s.turn == 0.0f) {
            if (!out.empty() && out.back().second == at)
                out.back().second = at + s.length;
            else
                out.emplace_back(at, at + s.length);
        }
        at += s.length;
    }
    return out;
}

bool Inside(const std::vector<std::pair<float, float>>& stretches, float from, float to) {
    for (const auto& [a, b] : stretches)
        if (from >= a && to <= b) return true;
    return false;
}

// Road kept clear of other hazards around each ramp: its run-up, the flight and the landing.
bool NearRamp(const std::vector<RampDefinition>& ramps, float d, float margin) {
    for (const RampDefinition& r : ramps)
        if (d > r.distance - LevelGenerator::RAMP_RUN_UP - margin &&
            d < r.distance + LevelFeatures::RAMP_LENGTH + LevelFeatures::RAMP_DROPS + margin)
            return true;
    return false;
}

// Ramps one to a slot of the course, each on a straight long enough for its run-up and flight.
std::vector<RampDefinition> MakeRamps(std::uint32_t seed, int count, float finish,
                                      const std::vector<RoadSegment>& segments) {
    std::vector<RampDefinition> ramps;
    const float from = LevelGenerator::HAZARD_START, to = finish - LevelGenerator::HAZARD_END_GAP;
    if (count <= 0 || to <= from) return ramps;
    const auto straights = Straights(segments);
    RandomGenerator rng(seed ^ 0x5bd1e995u);
    const float slot = (to - from) / static_cast<float>(count);
    const float flight = LevelFeatures::RAMP_LENGTH + LevelFeatures::RAMP_DROPS;
    for (int i = 0; i < count; ++i) {
        for (int attempt = 0; attempt < 40; ++attempt) {
            const float d = Round(from + slot * (static_cast<float>(i) + rng.Range(0.05f, 0.95f)), 10.0f);
            if (d + flight > to || !Inside(straights, d - LevelGenerator::RAMP_RUN_UP, d + flight)) continue;
            ramps.push_back({d, Round(rng.Range(10.0f, 12.0f), 0.5f), 20.0f});
            break;
        }
    }
    return ramps;
}

// Hazards draw from their own stream, so a level keeps its road, checkpoints and goals when they are added.
std::vector<HazardDefinition> MakeHazards(std::uint32_t seed, float finish, float laneSpacing,
                                          float vergeWidth, float scale,
                                          const std::vector<RampDefinition>& ramps) {
    std::vector<HazardDefinition> hazards;
    const float from = LevelGenerator::HAZARD_START;
    const float to = finish - LevelGenerator::HAZARD_END_GAP;
    if (to <= from || scale <= 0.0f) return hazards;
    RandomGenerator rng(seed ^ 0x9e3779b9u);
    const auto keep = [&](const HazardDefinition& h) {
        if (!NearRamp(ramps, h.distance, 20.0f)) hazards.push_back(h);
    };
    // Obstacles one to a slot, on a lane.
    const int obstacles =
        std::max(1, static_cast<int>(std::lround((to - from) / LevelGenerator::METRES_PER_OBSTACLE * scale)));
    const float slot = (to - from) / static_cast<float>(obstacles);
    for (int i = 0; i < obstacles; ++i) {
        const float d = Round(from + slot * (static_cast<float>(i) + rng.Range(0.2f, 0.8f)), 10.0f);
        keep({HazardKind::Obstacle, d, laneSpacing * static_cast<float>(rng.Range(-1, 2)), 0.0f});
    }
    // The rest fall in slots of the course, each kind in its own slot so they never pile up: a round of
    // kill zone, hole, meteorite and kill zone per unit of scale.
    const int rounds = std::max(1, static_cast<int>(std::lround(scale)));
    const float quarter = (to - from) / (4.0f * static_cast<float>(rounds));
    auto in = [&](int q) {
        return Round(from + quarter * (static_cast<float>(q) + rng.Range(0.25f, 0.75f)), 10.0f);
    };
    for (int r = 0; r < rounds; ++r) {
        const int q = 4 * r;
        keep({HazardKind::KillZone, in(q), 0.0f, LevelGenerator::KILL_ZONE_LENGTH});
        const float holeSide = rng.Value() < 0.5f ? -1.0f : 1.0f;
        keep({HazardKind::Hole, in(q + 1), Round(holeSide * laneSpacing * 0.5f, 0.5f),
              LevelGenerator::HOLE_RADIUS});
        const float landSide = rng.Value() < 0.5f ? -1.0f : 1.0f;
        keep({HazardKind::Meteorite, in(q + 2),
              Round(landSide * (laneSpacing * 1.5f + vergeWidth * 0.5f), 0.5f), 0.0f});
        keep({HazardKind::KillZone, in(q + 3), 0.0f, LevelGenerator::KILL_ZONE_LENGTH});
    }
    return hazards;
}

// Fast zones one to a slot, clear of the ramps.
std::vector<FastZoneDefinition> MakeFastZones(std::uint32_t seed, int count, float finish,
                                              const std::vector<RampDefinition>& ramps) {
    std::vector<FastZoneDefinition> zones;
    const float from = LevelGenerator::HAZARD_START, to = finish - LevelGenerator::HAZARD_END_GAP;
    if (count <= 0 || to <= from) return zones;
    RandomGenerator rng(seed ^ 0x27d4eb2fu);
    const float slot = (to - from) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        for (int attempt = 0; attempt < 40; ++attempt) {
            const float length = Round(std::min(rng.Range(180.0f, 360.0f), slot * 0.8f), 10.0f);
            const float d =
                Round(from + slot * static_cast<float>(i) + rng.Range(0.0f, slot - length), 10.0f);
            bool clear = length >= 40.0f && d + length <= to;
            for (float x = d; clear && x <= d + length; x += 20.0f)
                clear = !NearRamp(ramps, x, 30.0f);
            if (!clear) continue;
            zones.push_back({d, length});
            break;
        }
    }
    return zones;
}

// Night stretches under street lights, each followed by one that brings the night back.
std::vector<NightZoneDefinition> MakeNightZones(std::uint32_t seed, int count, float finish) {
    std::vector<NightZoneDefinition> zones;
    const float from = 200.0f, to = finish - 100.0f;
    if (count <= 0 || to <= from) return zones;
    RandomGenerator rng(seed ^ 0x165667b1u);
    const Color lights(0.55f, 0.48f, 0.36f), night(48.0f / 255.0f, 48.0f / 255.0f, 80.0f / 255.0f);
    const float slot = (to - from) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float d = Round(from + slot * static_cast<float>(i) + rng.Range(0.0f, slot * 0.3f), 10.0f);
        const float lit = Round(slot * rng.Range(0.3f, 0.5f), 10.0f);
        zones.push_back({d, lit, lights});
        zones.push_back({d + lit, Round(std::min(60.0f, slot * 0.2f), 10.0f), night});
    }
    return zones;
}

// Changes of traffic spread along the road, alternately busier and calmer than the start.
std::vector<TrafficStretch> MakeTrafficChanges(int count, float finish, float density) {
    std::vector<TrafficStretch> changes;
    for (int i = 1; i <= count; ++i) {
        TrafficStretch s;
        s.distance = Round(finish * static_cast<float>(i) / static_cast<float>(count + 1), 10.0f);
        s.density = Round(density * (i % 2 == 1 ? 1.5f : 0.75f), 0.05f);
        changes.push_back(s);
    }
    return changes;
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
    def.vergeWidth = Mathf::Clamp(o.vergeWidth, 0.5f, 20.0f);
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
            s.bank = Round(Mathf::Clamp(curvature * 500.0f * o.banking, -20.0f, 20.0f), 0.5f);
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
    // Goals set by hand win over the estimates.
    level.maxTime = o.maxTime.value_or(level.maxTime);
    level.minTime = o.minTime.value_or(level.minTime);
    level.minCoins = o.minCoins.value_or(level.minCoins);
    level.minCombo = o.minCombo.value_or(level.minCombo);
    level.maxAttempts = o.maxAttempts.value_or(0);
    level.disableEnemyAI = o.disableEnemyAI;

    def.ramps = MakeRamps(o.seed, o.ramps, def.finishDistance, def.segments);
    if (o.hazards)
        def.hazards = MakeHazards(o.seed, def.finishDistance, def.laneSpacing, def.vergeWidth, o.hazardScale,
                                  def.ramps);
    def.fastZones = MakeFastZones(o.seed, o.fastZones, def.finishDistance, def.ramps);
    if (level.isNight) def.nightZones = MakeNightZones(o.seed, o.nightZones, def.finishDistance);
    def.tutorial = o.tutorial;
    def.traffic = o.traffic;
    def.traffic.changes = MakeTrafficChanges(o.trafficChanges, def.finishDistance, o.traffic.density);
    def.ambient = o.ambient;
    return def;
}

} // namespace zorbel
