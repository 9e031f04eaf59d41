#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/level/LevelFormat.h"
#include "app/level/LevelGenerator.h"
#include "app/level/LevelGeometry.h"
#include "app/level/LevelScene.h"
#include "core/GameLayers.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace zorbel {
namespace {

// A 5 km level, as the generator writes the longest shipped ones.
std::string FiveKilometreLevel() {
    LevelGeneratorOptions options;
    options.name = "Bench5k";
    options.world = World::City;
    options.seed = 5;
    options.length = 5000.0f;
    options.curviness = 0.7f;
    options.hills = 0.5f;
    return LevelFormat::Write(LevelGenerator::Generate(options));
}

void BM_LevelParse(benchmark::State& state) {
    const std::string text = FiveKilometreLevel();
    for (auto _ : state)
        benchmark::DoNotOptimize(LevelFormat::Parse(text, "Bench5k.json"));
}
BENCHMARK(BM_LevelParse)->Unit(benchmark::kMicrosecond);

void BM_LevelGeometry(benchmark::State& state) {
    const LevelDefinition level = *LevelFormat::Parse(FiveKilometreLevel(), "Bench5k.json").definition;
    for (auto _ : state)
        benchmark::DoNotOptimize(LevelGeometry::Build(level));
}
BENCHMARK(BM_LevelGeometry)->Unit(benchmark::kMillisecond);

// The whole load of a level scene: parse the file, work out the road, make every object (colliders and the
// navigation mesh included), wake them.
void BM_LevelLoadFiveKilometres(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    const std::string text = FiveKilometreLevel();
    Engine engine;
    GameLayers::Register();
    SceneManager::Register("Bench5k", [&text](Scene& scene) {
        LevelLoadResult read = LevelFormat::Parse(text, "Bench5k.json");
        if (read.ok()) LevelScene::Build(scene, *read.definition);
    });
    SceneManager::Register("Empty", [](Scene&) {});
    for (auto _ : state) {
        SceneManager::LoadScene("Bench5k");
        // Loading alone again tears the previous copy down at the next frame: keep that out of the figure.
        state.PauseTiming();
        SceneManager::LoadScene("Empty");
        engine.Frame(TimeState::FIXED_DELTA_TIME);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelLoadFiveKilometres)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbel
