#include "core/GameLayers.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSurface.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace zorbel {
namespace {

constexpr float ROAD_LENGTH = 5000.0f;
constexpr float ROW_LENGTH = 2.0f; // metres of road per row of polygons
constexpr std::size_t QUERIES = 1024;

// Where the road's centre is, z metres along it: a slow S-bend that climbs and falls.
Vector3 Centre(float z) {
    return {150.0f * std::sin(z / 400.0f), 20.0f * std::sin(z / 700.0f), z};
}

// A 5 km road like a level's: the left verge, two lanes, the right verge, in rows of ROW_LENGTH metres.
struct RoadMesh {
    std::vector<Vector3> vertices;
    std::vector<NavMeshPolygon> polygons;

    RoadMesh() {
        const float columns[] = {-8.0f, -5.0f, 0.0f, 5.0f, 8.0f};
        const int areas[] = {GameLayers::LEFT_VERGE_AREA, NavMesh::WALKABLE_AREA, NavMesh::WALKABLE_AREA,
                             GameLayers::RIGHT_VERGE_AREA};
        const int rows = static_cast<int>(ROAD_LENGTH / ROW_LENGTH);
        for (int r = 0; r <= rows; ++r) {
            const float z = r * ROW_LENGTH;
            const Vector3 ahead = Centre(z + 0.5f) - Centre(z - 0.5f);
            const Vector3 side = Vector3(ahead.z, 0.0f, -ahead.x).normalized();
            for (float x : columns)
                vertices.push_back(Centre(z) + side * x);
        }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 4; ++c) {
                const int a = r * 5 + c;
                polygons.push_back({{a, a + 5, a + 6, a + 1}, areas[c]});
            }
    }
};

// Rider-like probes: somewhere across the road and verges, a little above the surface.
std::vector<Vector3> Probes() {
    std::vector<Vector3> probes;
    for (std::size_t q = 0; q < QUERIES; ++q) {
        const float z = std::fmod(static_cast<float>(q) * 4871.3f, ROAD_LENGTH);
        const float across = std::fmod(static_cast<float>(q) * 3.7f, 16.0f) - 8.0f;
        probes.push_back(Centre(z) + Vector3(across, 0.8f, 0.0f));
    }
    return probes;
}

void NavMeshBuildFiveKilometreRoad(benchmark::State& state) {
    const RoadMesh road;
    for (auto _ : state) {
        NavMeshData data;
        benchmark::DoNotOptimize(data.Build(road.vertices, road.polygons));
    }
    state.counters["polygons"] = static_cast<double>(road.polygons.size());
}
BENCHMARK(NavMeshBuildFiveKilometreRoad)->Unit(benchmark::kMillisecond);

// SamplePosition through the engine-wide query, as the rider and traffic use it: (search radius, area mask).
void NavMeshSamplePosition(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    const RoadMesh road;
    GameObject::Create("Road")->AddComponent<NavMeshSurface>()->Build(road.vertices, road.polygons);
    const std::vector<Vector3> probes = Probes();
    const auto radius = static_cast<float>(state.range(0));
    const auto mask = static_cast<int>(state.range(1));
    std::size_t i = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        NavMeshHit hit;
        found += NavMesh::SamplePosition(probes[i], hit, radius, mask) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
        i = (i + 1) % QUERIES;
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(NavMeshSamplePosition)
    ->Args({10, NavMesh::AllAreas})
    ->Args({25, NavMesh::AllAreas})
    ->Args({10, 1 << NavMesh::WALKABLE_AREA})
    ->Args({25, (1 << GameLayers::LEFT_VERGE_AREA) | (1 << GameLayers::RIGHT_VERGE_AREA)});

} // namespace
} // namespace zorbel
