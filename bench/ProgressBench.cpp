// Costs of keeping progress: the encrypted local save and load of a full record, and the cloud slot's
// binary form.

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "../tests/progress/ProgressFixtures.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/KeyValueStore.h"
#include "progress/GameDataJson.h"
#include "progress/GameDataNrbf.h"
#include "progress/LocalStorage.h"
#include "progress/SaveGameManager.h"

namespace zorbel {
namespace {

// A throwaway store under the temporary folder, removed when the benchmark ends.
class ProgressBenchStore {
public:
    ProgressBenchStore() {
        Log::SetConsoleLevel(LogLevel::Warning);
        m_folder =
            std::filesystem::temp_directory_path() / ("zorbel-bench-progress-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        store = KeyValueStore::Open(m_folder / KeyValueStore::DEFAULT_FILE_NAME);
    }
    ~ProgressBenchStore() {
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    std::unique_ptr<KeyValueStore> store;

private:
    std::filesystem::path m_folder;
};

// A record as a long-played game has it: all ten motorcycles and fifty levels.
const GameData& FullRecord() {
    static const GameData record = progresstest::FullRecord(10, 50);
    return record;
}

void BM_ProgressSave(benchmark::State& state) {
    ProgressBenchStore bench;
    if (!bench.store) return state.SkipWithError("cannot open the store");
    LocalStorage storage(*bench.store);
    for (auto _ : state)
        benchmark::DoNotOptimize(storage.Save(&FullRecord()));
    state.SetLabel(std::to_string(bench.store->GetString(LocalStorage::DATA_KEY).size()) + " stored bytes");
}
BENCHMARK(BM_ProgressSave)->Unit(benchmark::kMicrosecond);

// The whole save the game makes on a focus change: slot details and record in one transaction, then the
// store's flush.
void BM_ProgressManagerSave(benchmark::State& state) {
    ProgressBenchStore bench;
    if (!bench.store) return state.SkipWithError("cannot open the store");
    Engine engine;
    SaveGameManager::Services services;
    services.store = bench.store.get();
    auto* manager = GameObject::Create("SaveGameManager")->AddComponent<SaveGameManager>(services);
    auto record = std::make_shared<GameData>(FullRecord());
    for (auto _ : state)
        manager->LocalSet(record);
}
BENCHMARK(BM_ProgressManagerSave)->Unit(benchmark::kMicrosecond);

void BM_ProgressEncodeOnly(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalStorage::Encode(FullRecord()));
    state.SetLabel(std::to_string(GameDataJson::Write(FullRecord()).size()) + " JSON bytes");
}
BENCHMARK(BM_ProgressEncodeOnly)->Unit(benchmark::kMicrosecond);

void BM_ProgressLoad(benchmark::State& state) {
    ProgressBenchStore bench;
    if (!bench.store) return state.SkipWithError("cannot open the store");
    LocalStorage storage(*bench.store);
    storage.Save(&FullRecord());
    for (auto _ : state)
        benchmark::DoNotOptimize(storage.Load());
}
BENCHMARK(BM_ProgressLoad)->Unit(benchmark::kMicrosecond);

void BM_ProgressNrbfWriteRead(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = GameDataNrbf::Write(FullRecord());
        size = bytes.size();
        benchmark::DoNotOptimize(GameDataNrbf::Read(bytes));
    }
    state.SetLabel(std::to_string(size) + " bytes");
}
BENCHMARK(BM_ProgressNrbfWriteRead)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorbel
