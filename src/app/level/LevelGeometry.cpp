#include "app/level/LevelGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "app/level/CenterLine.h"
#include "app/level/RoadMeshBuilder.h"
#include "app/level/WorldPalette.h"
#include "engine/Log.h"
#include "engine/math/RandomGenerator.h"
#include "road/RailType.h"
#include "road/Road.h"

namespace zorbel {

namespace {

// Separate random streams, so adding scenery never moves a coin, nor scenery behind the start any beside
// the race.
constexpr std::uint64_t COIN_STREAM = 0x636f696e73ULL;
constexpr std::uint64_t SCENERY_STREAM = 0x7363656e65ULL;
constexpr std::uint64_t APPROACH_STREAM = 0x6170707231ULL;

// Ground sits a little under the verges so the two never fight for the same pixels, and falls away from the
// road so that it stays under any other stretch of road it reaches.
constexpr float GROUND_DROP = 0.25f;
constexpr float GROUND_FALL = 4.0f; // metres lower at the full width

// How far the ground reaches on one side at a station: the full width, but short of the centre of a bend on
// its inner side, where longer strips would fold over each other.
float GroundReach(const std::vector<RoadFrame>& frames, std::size_t k, float side, float outer) {
    const std::size_t a = k > 0 ? k - 1 : k, b = std::min(k + 1, frames.size() - 1);
    const Vector3& fa = frames[a].forward;
    const Vector3& fb = frames[b].forward;
    const float along = Vector3::Distance(frames[a].position, frames[b].position);
    if (along <= 0.0f) return LevelGeometry::GROUND_WIDTH;
    // Positive when the road turns right.
    const float curvature = (fa.z * fb.x - fa.x * fb.z) / along;
    if (curvature * side <= 1e-5f) return LevelGeometry::GROUND_WIDTH;
    return Mathf::Clamp(0.7f / Mathf::Abs(curvature) - outer, 2.0f, LevelGeometry::GROUND_WIDTH);
}

// The ground's height below the road's centre height at `lateral` metres beyond the verge.
float GroundDrop(float beyondVerge) {
    return GROUND_DROP + GROUND_FALL * Mathf::Clamp01(beyondVerge / LevelGeometry::GROUND_WIDTH);
}

// How far the shore reaches beyond the verge where the ground reaches `reach`: its own width, but always
// short of the ground's end, so the water beyond keeps some width.
float ShoreReach(float reach, float shoreWidth) {
    return Mathf::Min(shoreWidth, Mathf::Max(reach - 1.0f, reach * 0.5f));
}

// The start's frame carried `distance` metres straight back along its heading, level and unbanked.
RoadFrame BehindStart(const RoadFrame& start, float distance) {
    RoadFrame f;
    f.forward = Vector3(start.forward.x, 0.0f, start.forward.z).normalized();
    f.flatRight = start.flatRight;
    f.right = start.flatRight;
    f.up = Vector3::up;
    f.position = start.position - f.forward * distance;
    return f;
}

RoadPlacement Place(const CenterLine& line, float distance) {
    const RoadFrame f = line.FrameAt(distance);
    return {distance, f.position, Quaternion::LookRotation(f.forward, f.up)};
}

// Distances of the mesh cross-sections: every STATION_SPACING metres, the last one exactly at the end.
std::vector<float> Stations(float length) {
    std::vector<float> stations;
    const int count = std::max(1, static_cast<int>(std::ceil(length / LevelGeometry::STATION_SPACING)));
    stations.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i)
        stations.push_back(static_cast<float>(i) * LevelGeometry::STATION_SPACING);
    stations.push_back(length);
    return stations;
}

void BuildRails(const CenterLine& line, float laneSpacing, LevelGeometry& g) {
    g.rails.assign(Road::RAIL_COUNT, Rail{});
    const int count = static_cast<int>(std::floor(g.length / Road::DISTANCE_BETWEEN_POINT)) + 1;
    for (Rail& rail : g.rails)
        rail.points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const RoadFrame f = line.FrameAt(static_cast<float>(i) * Road::DISTANCE_BETWEEN_POINT);
        g.rails[static_cast<int>(RailType::Left)].points.push_back(f.position - f.right * laneSpacing);
        g.rails[static_cast<int>(RailType::Center)].points.push_back(f.position);
        g.rails[static_cast<int>(RailType::Right)].points.push_back(f.position + f.right * laneSpacing);
    }
}

// Holds a lane for a while, then eases over to another one: the rider has to move to collect.
void BuildCoinCurve(const CenterLine& line, const LevelDefinition& def, LevelGeometry& g) {
    RandomGenerator rng(def.seed, COIN_STREAM);
    const int count = static_cast<int>(std::floor(def.finishDistance / Road::DISTANCE_BETWEEN_POINT)) + 1;
    g.coinsCurve.reserve(static_cast<std::size_t>(count));
    float from = 0.0f, to = 0.0f;
    int hold = rng.Range(4, 12), move = 0, moveLength = 1;
    for (int i = 0; i < count; ++i) {
        float lane = to;
        if (move > 0) {
            const float t = 1.0f - static_cast<float>(move) / static_cast<float>(moveLength);
            lane = Mathf::Lerp(from, to, Mathf::SmoothStep(0.0f, 1.0f, t));
            if (--move == 0) hold = rng.Range(5, 20);
        } else if (--hold <= 0) {
            from = to;
            const int current = static_cast<int>(to);
            int next = rng.Range(-1, 2);
            if (next == current) next = current == 0 ? (rng.Range(0, 2) == 0 ? -1 : 1) : 0;
            to = static_cast<float>(next);
            moveLength = move = rng.Range(3, 7);
            lane = from;
        }
        g.coinsCurve.push_back(
            line.PointAt(static_cast<float>(i) * Road::DISTANCE_BETWEEN_POINT, lane * def.laneSpacing));
    }
}

// A strip of quads between two lateral offsets, one row of vertices per station; u runs from uFrom to uTo
// across it, v one per `width` metres along.
void Strip(RoadMeshBuilder& mesh, const std::vector<RoadFrame>& frames, const std::vector<float>& stations,
           std::size_t first, std::size_t last, float fromLateral, float toLateral, float width,
           float uFrom = 0.0f, float uTo = 1.0f) {
    std::uint32_t previousLeft = 0, previousRight = 0;
    for (std::size_t k = first; k <= last; ++k) {
        const RoadFrame& f = frames[k];
        const float v = stations[k] / width;
        const std::uint32_t left = mesh.Vertex(f.position + f.right * fromLateral, uFrom, v);
        const std::uint32_t right = mesh.Vertex(f.position + f.right * toLateral, uTo, v);
        if (k > first) {
            mesh.Triangle(previousLeft, left, right);
            mesh.Triangle(previousLeft, right, previousRight);
        }
        previousLeft = left;
        previousRight = right;
    }
}

// A band of ground on one side between two edges, inner first: faces up from either side.
void GroundBand(RoadMeshBuilder& mesh, float side, const Vector3& pIn, const Vector3& qIn,
                const Vector3& pOut, const Vector3& qOut) {
    if (side < 0.0f)
        mesh.Quad(pOut, qOut, qIn, pIn);
    else
        mesh.Quad(pIn, qIn, qOut, pOut);
}

// The meshes of the road over `frames` (in the direction of travel), cut into chunks; names start with
// `prefix`.
void BuildChunks(const std::vector<RoadFrame>& frames, const std::vector<float>& stations,
                 const LevelGeometry& g, const std::string& prefix, std::vector<RoadChunk>& out) {
    const float hw = g.roadHalfWidth, outer = g.roadHalfWidth + g.vergeWidth;
    const std::size_t perChunk =
        static_cast<std::size_t>(LevelGeometry::CHUNK_LENGTH / LevelGeometry::STATION_SPACING);
    for (std::size_t first = 0; first + 1 < stations.size(); first += perChunk) {
        const std::size_t last = std::min(first + perChunk, stations.size() - 1);
        const int index = static_cast<int>(out.size());
        RoadChunk chunk;
        chunk.startDistance = stations[first];
        chunk.endDistance = stations[last];

        RoadMeshBuilder road(Log::Cat(prefix, "road-", index));
        Strip(road, frames, stations, first, last, -hw, hw, 2.0f * hw);
        chunk.road = road.Finish();

        RoadMeshBuilder verges(Log::Cat(prefix, "verges-", index));
        // Both verges' pictures start at the road's edge (u = 0), where the kerb is.
        Strip(verges, frames, stations, first, last, -outer, -hw, g.vergeWidth, 1.0f, 0.0f);
        Strip(verges, frames, stations, first, last, hw, outer, g.vergeWidth);
        chunk.verges = verges.Finish();

        RoadMeshBuilder rails(Log::Cat(prefix, "guard-rails-", index));
        RoadMeshBuilder ground(Log::Cat(prefix, "ground-", index));
        RoadMeshBuilder shore(Log::Cat(prefix, "shore-", index));
        for (std::size_t k = first; k < last; ++k) {
            const RoadFrame& a = frames[k];
            const RoadFrame& b = frames[k + 1];
            const Vector3 lift = Vector3::up * LevelGeometry::GUARD_RAIL_HEIGHT;
            for (float side : {-1.0f, 1.0f}) {
                const Vector3 p = a.position + a.right * (side * outer);
                const Vector3 q = b.position + b.right * (side * outer);
                rails.DoubleQuad(p, p + lift, q + lift, q);
                // The ground's edge `beyond` metres past the verge.
                auto edgeA = [&](float beyond) {
                    return a.position + a.flatRight * (side * (outer + beyond)) +
                           Vector3::down * GroundDrop(beyond);
                };
                auto edgeB = [&](float beyond) {
                    return b.position + b.flatRight * (side * (outer + beyond)) +
                           Vector3::down * GroundDrop(beyond);
                };
                const float reachA = GroundReach(frames, k, side, outer);
                const float reachB = GroundReach(frames, k + 1, side, outer);
                const Vector3 drop = Vector3::down * GROUND_DROP;
                if (g.shoreWidth > 0.0f) {
                    const float shoreA = ShoreReach(reachA, g.shoreWidth);
                    const float shoreB = ShoreReach(reachB, g.shoreWidth);
                    GroundBand(shore, side, p + drop, q + drop, edgeA(shoreA), edgeB(shoreB));
                    GroundBand(ground, side, edgeA(shoreA), edgeB(shoreB), edgeA(reachA), edgeB(reachB));
                } else {
                    GroundBand(ground, side, p + drop, q + drop, edgeA(reachA), edgeB(reachB));
                }
            }
        }
        chunk.guardRails = rails.Finish();
        chunk.ground = ground.Finish();
        if (g.shoreWidth > 0.0f) chunk.shore = shore.Finish();
        out.push_back(std::move(chunk));
    }
}

void BuildNavigation(const std::vector<RoadFrame>& frames, LevelGeometry& g) {
    const float hw = g.roadHalfWidth, outer = g.roadHalfWidth + g.vergeWidth;
    g.navVertices.reserve(frames.size() * 4);
    for (const RoadFrame& f : frames)
        for (float lateral : {-outer, -hw, hw, outer})
            g.navVertices.push_back(f.position + f.right * lateral);
    g.navQuads.reserve((frames.size() - 1) * 3);
    const int areas[3] = {LevelGeometry::LEFT_VERGE_AREA, LevelGeometry::ROAD_AREA,
                          LevelGeometry::RIGHT_VERGE_AREA};
    for (int k = 0; k + 1 < static_cast<int>(frames.size()); ++k)
        for (int band = 0; band < 3; ++band) {
            const int a = k * 4 + band, b = (k + 1) * 4 + band;
            g.navQuads.push_back({{a, b, b + 1, a + 1}, areas[band]});
        }
}

// The centre-line stations sorted into flat square cells, to ask quickly whether a spot is near any part of
// the road: scenery must keep off every stretch, bends that double back included, on roads of any length.
class StationGrid {
public:
    explicit StationGrid(const std::vector<RoadFrame>& frames) : m_frames(frames) {
        for (std::size_t i = 0; i < frames.size(); ++i)
            m_cells[Key(Cell(frames[i].position.x), Cell(frames[i].position.z))].push_back(i);
    }

    /// True when some station lies within `radius` metres of `p` on the level ground.
    bool AnyWithin(const Vector3& p, float radius) const {
        const auto reach = static_cast<std::int64_t>(std::ceil(radius / CELL));
        const std::int64_t cx = Cell(p.x), cz = Cell(p.z);
        for (std::int64_t x = cx - reach; x <= cx + reach; ++x)
            for (std::int64_t z = cz - reach; z <= cz + reach; ++z) {
                auto it = m_cells.find(Key(x, z));
                if (it == m_cells.end()) continue;
                for (std::size_t i : it->second) {
                    const float dx = m_frames[i].position.x - p.x, dz = m_frames[i].position.z - p.z;
                    if (dx * dx + dz * dz < radius * radius) return true;
                }
            }
        return false;
    }

private:
    static constexpr float CELL = 32.0f;
    static std::int64_t Cell(float v) { return static_cast<std::int64_t>(std::floor(v / CELL)); }
    static std::int64_t Key(std::int64_t x, std::int64_t z) { return x * 1000003 + z; }

    const std::vector<RoadFrame>& m_frames;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> m_cells;
};

// One stretch of road to line with scenery: its frames (stations STATION_SPACING apart from `from`), where
// it runs, and its own random stream.
struct SceneryStretch {
    const std::vector<RoadFrame>* frames;
    float from;
    float to;
    std::function<RoadFrame(float)> frameAt;
    std::uint64_t stream;
};

void BuildScenery(const std::vector<SceneryStretch>& stretches, const LevelDefinition& def,
                  const ModelLook& look, LevelGeometry& g) {
    const WorldPalette& palette = WorldPalette::For(def.world);
    if (def.sceneryDensity <= 0.0f || palette.scenery.empty()) return;
    // Half the widest side of each model: how far it reaches from where it stands.
    std::vector<float> reach;
    for (const SceneryKind& kind : palette.scenery)
        for (int v = 0; v < LevelGeometry::PROP_VARIANTS; ++v) {
            g.props.push_back(SceneryModels::Prop(kind.prop, def.seed + static_cast<std::uint32_t>(v), look));
            const Vector3 size = g.props.back().bounds().size();
            reach.push_back(0.5f * std::max(size.x, size.z));
        }
    float totalWeight = 0.0f;
    for (const SceneryKind& kind : palette.scenery)
        totalWeight += kind.weight;
    const float spacing = 100.0f / def.sceneryDensity;
    // Every stretch keeps its scenery off every other stretch's road too.
    std::vector<RoadFrame> all;
    for (const SceneryStretch& stretch : stretches)
        all.insert(all.end(), stretch.frames->begin(), stretch.frames->end());
    const StationGrid grid(all);
    const float outer = g.roadHalfWidth + g.vergeWidth;
    const float clearance = outer + 0.2f;
    for (const SceneryStretch& stretch : stretches) {
        RandomGenerator rng(def.seed, stretch.stream);
        const std::vector<RoadFrame>& frames = *stretch.frames;
        for (float side : {-1.0f, 1.0f}) {
            for (float d = stretch.from + rng.Range(0.0f, spacing);
                 d < stretch.to && g.scenery.size() < LevelGeometry::MAX_SCENERY;
                 d += spacing * rng.Range(0.5f, 1.5f)) {
                float pick = rng.Range(0.0f, totalWeight);
                std::size_t kind = 0;
                while (kind + 1 < palette.scenery.size() && pick > palette.scenery[kind].weight) {
                    pick -= palette.scenery[kind].weight;
                    ++kind;
                }
                const SceneryKind& k = palette.scenery[kind];
                SceneryPlacement item;
                item.distance = d;
                item.prop = static_cast<int>(kind) * LevelGeometry::PROP_VARIANTS +
                            rng.Range(0, LevelGeometry::PROP_VARIANTS);
                const float scale = rng.Range(0.85f, 1.2f);
                item.scale = Vector3(scale, scale, scale);
                const float footprint = reach[static_cast<std::size_t>(item.prop)] * scale;
                const float lateral = clearance + footprint + rng.Range(k.minOffset, k.maxOffset);
                const RoadFrame f = stretch.frameAt(d);
                const float heading = std::atan2(f.forward.x, f.forward.z) * Mathf::Rad2Deg;
                // Model +x turns onto the road's right at the road's heading: face the road from either side.
                const float turn = rng.Range(0.0f, 360.0f);
                item.yawDegrees = k.facesRoad ? heading + (side > 0.0f ? 180.0f : 0.0f) : turn;
                // Only where there is ground to stand on (or, for what floats, water), and down on it.
                const auto station = std::min(
                    static_cast<std::size_t>((d - stretch.from) / LevelGeometry::STATION_SPACING + 0.5f),
                    frames.size() - 1);
                const float beyond = lateral - outer;
                const float groundReach = GroundReach(frames, station, side, outer);
                if (beyond + footprint > groundReach) continue;
                if (g.shoreWidth > 0.0f) {
                    const float shore = ShoreReach(groundReach, g.shoreWidth);
                    if (k.inWater ? beyond - footprint < shore : beyond + footprint > shore) continue;
                } else if (k.inWater) {
                    continue;
                }
                item.position =
                    f.position + f.flatRight * (side * lateral) + Vector3::down * GroundDrop(beyond);
                if (grid.AnyWithin(item.position, clearance + footprint)) continue;
                g.scenery.push_back(item);
            }
        }
    }
}

} // namespace

LevelGeometry LevelGeometry::Build(const LevelDefinition& def, const ModelLook& look) {
    LevelGeometry g;
    g.look = look;
    const CenterLine line(def.segments);
    g.length = line.length();
    g.roadHalfWidth = def.laneSpacing * 1.5f;
    g.vergeWidth = def.vergeWidth;

    BuildRails(line, def.laneSpacing, g);
    BuildCoinCurve(line, def, g);

    g.shoreWidth = WorldPalette::For(def.world).shoreWidth;

    const std::vector<float> stations = Stations(g.length);
    std::vector<RoadFrame> frames;
    frames.reserve(stations.size());
    for (float d : stations)
        frames.push_back(line.FrameAt(d));
    BuildChunks(frames, stations, g, "", g.chunks);
    BuildNavigation(frames, g);

    // Behind the start the road runs straight back, so the first view is of a road and not of its end.
    const RoadFrame startFrame = line.FrameAt(0.0f);
    std::vector<float> behind;
    std::vector<RoadFrame> approach;
    for (float d : Stations(APPROACH_LENGTH)) {
        behind.push_back(d - APPROACH_LENGTH);
        approach.push_back(BehindStart(startFrame, APPROACH_LENGTH - d));
    }
    BuildChunks(approach, behind, g, "approach-", g.approach);

    g.start = Place(line, 0.0f);
    g.finish = Place(line, def.finishDistance);
    for (const CheckpointDefinition& cp : def.checkpoints)
        g.checkpoints.push_back(Place(line, cp.distance));
    const std::vector<SceneryStretch> stretches = {
        {&frames, 0.0f, g.length, [&line](float d) { return line.FrameAt(d); }, SCENERY_STREAM},
        {&approach, -APPROACH_LENGTH, 0.0f, [&startFrame](float d) { return BehindStart(startFrame, -d); },
         APPROACH_STREAM}};
    BuildScenery(stretches, def, look, g);
    return g;
}

} // namespace zorbel
