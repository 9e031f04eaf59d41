#include "engine/nav/NavMeshData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>

#include "engine/Log.h"
#include "engine/nav/NavMesh.h"

namespace zorbel {

namespace {

// Polygons are sorted into square tiles of this size (metres, on x and z). Queries only visit the tiles their
// search box touches, and each tile quantises its vertices over its own small extent.
constexpr float TILE_SIZE = 64.0f;
// A tile holds at most this many polygons; a crowded square gets more tiles stacked as layers.
constexpr int MAX_TILE_POLYGONS = 4096;
// Detour visits at most 32 tiles stacked in one square.
constexpr int MAX_LAYERS = 32;
// Polygon references are 32 bits: tile bits + polygon bits + at least 10 bits of salt.
constexpr int MAX_REF_BITS = 22;
// Limits that keep a wild input from eating memory: the extent of a mesh on x and z (metres), and how many
// polygon-in-square placements a build may make.
constexpr float MAX_SPAN = 1.0e6f;
constexpr std::size_t MAX_PLACEMENTS = std::size_t{1} << 22;
// Vertices are stored as 16-bit steps over the tile's extent; this many steps keeps well inside the range.
constexpr float QUANT_STEPS = 60000.0f;
// Smallest polygon (square metres, seen from above) and shortest edge that count as real.
constexpr float MIN_POLYGON_AREA = 1e-4f;
constexpr float MIN_EDGE_LENGTH = 1e-3f;
// How far a corner may bend the wrong way (sine of the angle) before the polygon counts as concave.
constexpr float CONVEX_TOLERANCE = 1e-4f;
// The first search box of a query; it grows fourfold until it holds the answer or reaches the limit.
constexpr float FIRST_SEARCH_RADIUS = 1.0f;
constexpr std::uint16_t NO_INDEX = 0xffff; // also marks an edge as a plain border in Detour's input

int BitsFor(unsigned int count) {
    int bits = 0;
    while ((1u << bits) < count)
        ++bits;
    return bits;
}

float Cross2D(const Vector3& a, const Vector3& b, const Vector3& c) {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Checks one polygon; logs and returns false when it cannot go into a mesh.
bool ValidatePolygon(const std::vector<Vector3>& vertices, const NavMeshPolygon& polygon, std::size_t index) {
    const auto count = polygon.vertices.size();
    if (count < 3 || count > static_cast<std::size_t>(NavMeshData::MAX_POLYGON_VERTICES)) {
        Log::Error(Log::Cat("NavMeshData: polygon ", index, " has ", count, " vertices (3 to ",
                            NavMeshData::MAX_POLYGON_VERTICES, " allowed)"));
        return false;
    }
    if (polygon.area < 0 || polygon.area >= NavMesh::AREA_COUNT) {
        Log::Error(Log::Cat("NavMeshData: polygon ", index, " has area ", polygon.area, " (0 to ",
                            NavMesh::AREA_COUNT - 1, " allowed)"));
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int v = polygon.vertices[i];
        if (v < 0 || static_cast<std::size_t>(v) >= vertices.size()) {
            Log::Error(Log::Cat("NavMeshData: polygon ", index, " uses vertex ", v, " of ", vertices.size()));
            return false;
        }
        for (std::size_t j = 0; j < i; ++j)
            if (polygon.vertices[j] == v) {
                Log::Error(
                    Log::Cat("NavMeshData: polygon ", index, " is degenerate: vertex ", v, " repeats"));
                return false;
            }
    }
    auto at = [&](std::size_t i) -> const Vector3& { return vertices[polygon.vertices[i % count]]; };
    float doubleArea = 0.0f;
    for (std::size_t i = 1; i + 1 < count; ++i)
        doubleArea += Cross2D(at(0), at(i), at(i + 1));
    if (std::fabs(doubleArea) * 0.5f < MIN_POLYGON_AREA) {
        Log::Error(Log::Cat("NavMeshData: polygon ", index, " is degenerate: no area seen from above"));
        return false;
    }
    const float winding = doubleArea > 0.0f ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 e1 = at(i + 1) - at(i);
        const Vector3 e2 = at(i + 2) - at(i + 1);
        const float l1 = std::hypot(e1.x, e1.z);
        const float l2 = std::hypot(e2.x, e2.z);
        if (l1 < MIN_EDGE_LENGTH) {
            Log::Error(
                Log::Cat("NavMeshData: polygon ", index, " is degenerate: edge ", i, " has no length"));
            return false;
        }
        if (winding * Cross2D(at(i), at(i + 1), at(i + 2)) < -CONVEX_TOLERANCE * l1 * l2) {
            Log::Error(Log::Cat("NavMeshData: polygon ", index, " is not convex"));
            return false;
        }
    }
    return true;
}

/// Collects, over the polygons a box query visits, the one with the nearest point to a position. The nearest
/// point of a polygon lies within its corners' box, so the polygons of a batch are measured nearest box first
/// and the rest skipped once no box can beat the best point. Of equally near polygons the first visited wins.
class NearestPolygon final : public dtPolyQuery {
public:
    NearestPolygon(const dtNavMeshQuery& query, const float* position)
        : m_query(query), m_position(position) {}

    void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override {
        constexpr int BATCH = 64; // Detour hands over up to 32 at a time
        float floors[BATCH];
        int order[BATCH];
        int n = 0;
        for (int i = 0; i < count; ++i) {
            const float floor = BoxSqrDistance(*tile, *polys[i]);
            const std::uint64_t seen = m_seen + static_cast<std::uint64_t>(i);
            if (floor > bestSqrDistance || n == BATCH) {
                if (n == BATCH) Measure(refs[i], polys[i]->getArea(), seen); // not expected: measure in place
                continue;
            }
            // Insertion by box distance, keeping the visiting order among equals.
            int at = n++;
            while (at > 0 && floors[at - 1] > floor) {
                floors[at] = floors[at - 1];
                order[at] = order[at - 1];
                --at;
            }
            floors[at] = floor;
            order[at] = i;
        }
        for (int k = 0; k < n && floors[k] <= bestSqrDistance; ++k) {
            const int i = order[k];
            Measure(refs[i], polys[i]->getArea(), m_seen + static_cast<std::uint64_t>(i));
        }
        m_seen += static_cast<std::uint64_t>(count);
    }

    float bestSqrDistance = std::numeric_limits<float>::infinity();
    Vector3 best;
    int bestArea = -1;

private:
    float BoxSqrDistance(const dtMeshTile& tile, const dtPoly& poly) const {
        float lo[3], hi[3];
        for (int axis = 0; axis < 3; ++axis)
            lo[axis] = hi[axis] = tile.verts[poly.verts[0] * 3 + axis];
        for (int v = 1; v < poly.vertCount; ++v)
            for (int axis = 0; axis < 3; ++axis) {
                const float x = tile.verts[poly.verts[v] * 3 + axis];
                lo[axis] = std::min(lo[axis], x);
                hi[axis] = std::max(hi[axis], x);
            }
        float d2 = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float p = m_position[axis];
            const float gap = p < lo[axis] ? lo[axis] - p : (p > hi[axis] ? p - hi[axis] : 0.0f);
            d2 += gap * gap;
        }
        return d2;
    }

    void Measure(dtPolyRef ref, int area, std::uint64_t seen) {
        float point[3];
        if (dtStatusFailed(m_query.closestPointOnPoly(ref, m_position, point, nullptr))) return;
        const float dx = point[0] - m_position[0];
        const float dy = point[1] - m_position[1];
        const float dz = point[2] - m_position[2];
        const float d2 = dx * dx + dy * dy + dz * dz;
        if (d2 < bestSqrDistance || (d2 == bestSqrDistance && seen < m_bestSeen)) {
            bestSqrDistance = d2;
            best = Vector3(point[0], point[1], point[2]);
            bestArea = area;
            m_bestSeen = seen;
        }
    }

    const dtNavMeshQuery& m_query;
    const float* m_position;
    std::uint64_t m_seen = 0;     // polygons handed over so far: the visiting order
    std::uint64_t m_bestSeen = 0; // where in that order the best one came
};

} // namespace

struct NavMeshData::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    Vector3 min;
    Vector3 max;
    int polygonCount = 0;
    mutable dtQueryFilter filter;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

NavMeshData::NavMeshData() = default;
NavMeshData::~NavMeshData() = default;
NavMeshData::NavMeshData(const NavMeshData&) = default;
NavMeshData& NavMeshData::operator=(const NavMeshData&) = default;
NavMeshData::NavMeshData(NavMeshData&&) noexcept = default;
NavMeshData& NavMeshData::operator=(NavMeshData&&) noexcept = default;

void NavMeshData::Clear() {
    m_impl.reset();
}

int NavMeshData::polygonCount() const {
    return m_impl ? m_impl->polygonCount : 0;
}

Bounds NavMeshData::bounds() const {
    Bounds box;
    if (m_impl) box.SetMinMax(m_impl->min, m_impl->max);
    return box;
}

bool NavMeshData::Build(const std::vector<Vector3>& vertices, const std::vector<NavMeshPolygon>& polygons) {
    if (vertices.empty() || polygons.empty()) {
        Log::Error(Log::Cat("NavMeshData: nothing to build (", vertices.size(), " vertices, ",
                            polygons.size(), " polygons)"));
        return false;
    }
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (!IsFinite(vertices[i])) {
            Log::Error(Log::Cat("NavMeshData: vertex ", i, " is not a finite point"));
            return false;
        }
    for (std::size_t i = 0; i < polygons.size(); ++i)
        if (!ValidatePolygon(vertices, polygons[i], i)) return false;

    auto impl = std::make_shared<Impl>();
    impl->polygonCount = static_cast<int>(polygons.size());
    impl->min = impl->max = vertices[polygons[0].vertices[0]];
    for (const NavMeshPolygon& polygon : polygons)
        for (int v : polygon.vertices) {
            impl->min = Vector3::Min(impl->min, vertices[v]);
            impl->max = Vector3::Max(impl->max, vertices[v]);
        }

    // Each polygon goes into every tile square its box overlaps, so a query that touches a square sees every
    // polygon reaching into it; the duplicates cost a little memory and no accuracy.
    const Vector3 span = impl->max - impl->min;
    if (std::max(span.x, span.z) > MAX_SPAN) {
        Log::Error(Log::Cat("NavMeshData: mesh too large (", span.x, " by ", span.z, " m)"));
        return false;
    }
    std::map<std::pair<int, int>, std::vector<int>> squares;
    std::size_t placements = 0;
    auto square = [&](float value, float origin) {
        return static_cast<int>(std::floor((value - origin) / TILE_SIZE));
    };
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        Vector3 lo = vertices[polygons[i].vertices[0]];
        Vector3 hi = lo;
        for (int v : polygons[i].vertices) {
            lo = Vector3::Min(lo, vertices[v]);
            hi = Vector3::Max(hi, vertices[v]);
        }
        const int x0 = square(lo.x, impl->min.x), x1 = square(hi.x, impl->min.x);
        const int z0 = square(lo.z, impl->min.z), z1 = square(hi.z, impl->min.z);
        placements += static_cast<std::size_t>(x1 - x0 + 1) * static_cast<std::size_t>(z1 - z0 + 1);
        if (placements > MAX_PLACEMENTS) {
            Log::Error(Log::Cat("NavMeshData: mesh too large (its polygons cover more than ", MAX_PLACEMENTS,
                                " tile squares)"));
            return false;
        }
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z)
                squares[{x, z}].push_back(static_cast<int>(i));
    }

    struct TileInput {
        int x, z, layer;
        std::vector<int> polygons;
    };
    std::vector<TileInput> tiles;
    std::size_t largestTile = 0;
    for (auto& [key, members] : squares) {
        const std::size_t layers = (members.size() + MAX_TILE_POLYGONS - 1) / MAX_TILE_POLYGONS;
        if (layers > static_cast<std::size_t>(MAX_LAYERS)) {
            Log::Error(Log::Cat("NavMeshData: too many polygons (", members.size(), ") in one ", TILE_SIZE,
                                " m square"));
            return false;
        }
        for (std::size_t layer = 0; layer < layers; ++layer) {
            const auto begin = members.begin() + static_cast<std::ptrdiff_t>(layer * MAX_TILE_POLYGONS);
            const auto end = members.begin() + static_cast<std::ptrdiff_t>(
                                                   std::min(members.size(), (layer + 1) * MAX_TILE_POLYGONS));
            tiles.push_back({key.first, key.second, static_cast<int>(layer), std::vector<int>(begin, end)});
            largestTile = std::max(largestTile, tiles.back().polygons.size());
        }
    }
    const int polyBits = BitsFor(static_cast<unsigned int>(largestTile));
    const int tileBits = BitsFor(static_cast<unsigned int>(tiles.size()));
    if (polyBits + tileBits > MAX_REF_BITS) {
        Log::Error(Log::Cat("NavMeshData: mesh too large (", tiles.size(), " tiles of up to ", largestTile,
                            " polygons)"));
        return false;
    }

    impl->mesh = dtAllocNavMesh();
    impl->query = dtAllocNavMeshQuery();
    dtNavMeshParams meshParams{};
    meshParams.orig[0] = impl->min.x;
    meshParams.orig[1] = impl->min.y;
    meshParams.orig[2] = impl->min.z;
    meshParams.tileWidth = TILE_SIZE;
    meshParams.tileHeight = TILE_SIZE;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << polyBits;
    if (!impl->mesh || !impl->query || dtStatusFailed(impl->mesh->init(&meshParams))) {
        Log::Error("NavMeshData: could not set up the navigation mesh");
        return false;
    }

    std::vector<int> localIndex(vertices.size(), -1);
    std::vector<int> used;
    std::vector<std::uint16_t> quantised;
    std::vector<std::uint16_t> polys;
    std::vector<std::uint16_t> flags;
    std::vector<std::uint8_t> areas;
    for (const TileInput& tile : tiles) {
        used.clear();
        for (int p : tile.polygons)
            for (int v : polygons[p].vertices)
                if (localIndex[v] < 0) {
                    localIndex[v] = static_cast<int>(used.size());
                    used.push_back(v);
                }
        Vector3 lo = vertices[used[0]];
        Vector3 hi = lo;
        for (int v : used) {
            lo = Vector3::Min(lo, vertices[v]);
            hi = Vector3::Max(hi, vertices[v]);
        }
        // One step size on every axis: Detour rescales heights by the ratio of the two when it builds its
        // bounding-volume tree, and equal steps keep that exact.
        const Vector3 extent = hi - lo;
        const float step = std::max({extent.x, extent.y, extent.z, 1.0f}) / QUANT_STEPS;
        quantised.clear();
        for (int v : used)
            for (int axis = 0; axis < 3; ++axis)
                quantised.push_back(
                    static_cast<std::uint16_t>(std::lround((vertices[v][axis] - lo[axis]) / step)));

        const int nvp = MAX_POLYGON_VERTICES;
        polys.assign(tile.polygons.size() * 2 * nvp, NO_INDEX);
        flags.clear();
        areas.clear();
        for (std::size_t i = 0; i < tile.polygons.size(); ++i) {
            const NavMeshPolygon& polygon = polygons[tile.polygons[i]];
            for (std::size_t j = 0; j < polygon.vertices.size(); ++j)
                polys[i * 2 * nvp + j] = static_cast<std::uint16_t>(localIndex[polygon.vertices[j]]);
            // Detour's stock filter tests flags, not areas: each area gets the flag bit of its number.
            flags.push_back(static_cast<std::uint16_t>(1u << polygon.area));
            areas.push_back(static_cast<std::uint8_t>(polygon.area));
        }
        for (int v : used)
            localIndex[v] = -1;

        dtNavMeshCreateParams params{};
        params.verts = quantised.data();
        params.vertCount = static_cast<int>(used.size());
        params.polys = polys.data();
        params.polyFlags = flags.data();
        params.polyAreas = areas.data();
        params.polyCount = static_cast<int>(tile.polygons.size());
        params.nvp = nvp;
        params.tileX = tile.x;
        params.tileY = tile.z;
        params.tileLayer = tile.layer;
        params.bmin[0] = lo.x;
        params.bmin[1] = lo.y;
        params.bmin[2] = lo.z;
        params.bmax[0] = hi.x;
        params.bmax[1] = hi.y;
        params.bmax[2] = hi.z;
        params.walkableHeight = 2.0f;
        params.walkableRadius = 0.0f;
        params.walkableClimb = 0.0f;
        params.cs = step;
        params.ch = step;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int dataSize = 0;
        if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
            Log::Error(Log::Cat("NavMeshData: could not build the tile at ", tile.x, ",", tile.z));
            return false;
        }
        if (dtStatusFailed(impl->mesh->addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            Log::Error(Log::Cat("NavMeshData: could not add the tile at ", tile.x, ",", tile.z));
            return false;
        }
    }
    // Nearest-point queries need no search nodes; Detour still wants a small pool.
    if (dtStatusFailed(impl->query->init(impl->mesh, 64))) {
        Log::Error("NavMeshData: could not set up queries on the navigation mesh");
        return false;
    }
    m_impl = std::move(impl);
    return true;
}

bool NavMeshData::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                                 int areaMask) const {
    const auto includeFlags = static_cast<std::uint16_t>(static_cast<unsigned int>(areaMask) & 0xffffu);
    if (!m_impl || includeFlags == 0 || !(maxDistance >= 0.0f) || !IsFinite(sourcePosition)) return false;
    const Impl& impl = *m_impl;
    Bounds box;
    box.SetMinMax(impl.min, impl.max);
    if (box.SqrDistance(sourcePosition) > maxDistance * maxDistance) return false;

    // One filter kept for every query: building one sets all of its area costs.
    dtQueryFilter& filter = impl.filter;
    filter.setIncludeFlags(includeFlags);
    filter.setExcludeFlags(0);
    const float position[3] = {sourcePosition.x, sourcePosition.y, sourcePosition.z};
    NearestPolygon nearest(*impl.query, position);

    // Any polygon nearer than r reaches into the cube of half-size r, so a find within r is final. Most
    // queries stand right on the mesh and end with the first, small box.
    for (float radius = std::min(FIRST_SEARCH_RADIUS, maxDistance);;
         radius = std::min(radius * 4.0f, maxDistance)) {
        const Vector3 lo = Vector3::Max(sourcePosition - Vector3(radius, radius, radius), impl.min);
        const Vector3 hi = Vector3::Min(sourcePosition + Vector3(radius, radius, radius), impl.max);
        if (lo.x <= hi.x && lo.y <= hi.y && lo.z <= hi.z) {
            const Vector3 centre = (lo + hi) * 0.5f;
            const Vector3 half = (hi - lo) * 0.5f;
            const float c[3] = {centre.x, centre.y, centre.z};
            const float e[3] = {half.x, half.y, half.z};
            impl.query->queryPolygons(c, e, &filter, &nearest);
            if (nearest.bestSqrDistance <= radius * radius) break;
        }
        const bool holdsWholeMesh = lo == impl.min && hi == impl.max;
        if (radius >= maxDistance || holdsWholeMesh) break;
    }
    if (nearest.bestArea < 0 || nearest.bestSqrDistance > maxDistance * maxDistance) return false;
    hit.position = nearest.best;
    hit.normal = Vector3::up;
    hit.distance = std::sqrt(nearest.bestSqrDistance);
    hit.mask = 1 << nearest.bestArea;
    hit.hit = true;
    return true;
}

} // namespace zorbel
