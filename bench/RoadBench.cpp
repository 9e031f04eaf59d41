/*
 * Times Road::SearchBestIndex on the centre rail of a 2000-point road, once from a nearby seed
 * with a window of 50 and once over the whole rail. Both benchmarks cycle through the 256
 * positions that RoadScene prepares. The search is called without a Road object, so the scene has
 * to stay alive with its rails set while the loop runs.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "road/Road.h"
#include "road/RoadBuilder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <memory>

namespace zorbel {
namespace {

constexpr int32_t POINTS = 2000;
constexpr std::size_t QUERIES = 256;

// A long, gently curving road and a spread of rider positions along it, each with the index a rider at that
// spot would have had last frame.
struct RoadScene {
    Engine engine;
    std::array<Vector3, QUERIES> positions{};
    std::array<int32_t, QUERIES> seeds{};

    RoadScene() {
        std::vector<Rail> rails = RoadBuilder::MakeCurvedRails(Vector3::zero, 0.0f, 0.2f, 3.5f, POINTS);
        const auto& centre = rails[Road::CENTER_RAIL_INDEX].points;
        for (std::size_t q = 0; q < QUERIES; ++q) {
            // 7919 shares no factor with 2000, so all 256 indexes differ and successive queries
            // land far apart: 0, 1919, 1838.
            const auto index = static_cast<std::size_t>((q * 7919) % POINTS);
            positions[q] = centre[index] + Vector3(1.2f, 0.8f, 2.0f);
            // The index is unsigned, so the first query, at 0, keeps seed 0 instead of wrapping.
            seeds[q] = static_cast<int32_t>(index > 0 ? index - 1 : 0);
        }
        Engine::BuildScope build;
        Road* road = GameObject::Create("Road")->AddComponent<Road>();
        road->rails = std::move(rails);
    }
};

void RoadSearchBestIndexWindow(benchmark::State& state) {
    RoadScene scene;
    std::size_t q = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Road::SearchBestIndex(scene.positions[q], Road::CENTER_RAIL_INDEX, scene.seeds[q], 50));
        q = (q + 1) % QUERIES;
    }
}

void RoadSearchBestIndexWholeRail(benchmark::State& state) {
    RoadScene scene;
    std::size_t q = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Road::SearchBestIndex(scene.positions[q], Road::CENTER_RAIL_INDEX, 0, Road::WHOLE_RAIL));
        q = (q + 1) % QUERIES;
    }
}

} // namespace

BENCHMARK(RoadSearchBestIndexWindow)->Name("Road.SearchBestIndex/window50/2000points");
BENCHMARK(RoadSearchBestIndexWholeRail)->Name("Road.SearchBestIndex/wholeRail/2000points");

} // namespace zorbel
