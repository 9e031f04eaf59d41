// Costs of the preferences store: a cached read per frame, a durable write, the progress record.

#include "engine/Log.h"
#include "platform/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace zorbel {
namespace {

// A throwaway store under the temporary folder, removed when the benchmark ends.
class BenchStore {
public:
    BenchStore() {
        Log::SetConsoleLevel(LogLevel::Warning);
        // The process id keeps two simultaneous runs out of each other's folder.
        m_folder = std::filesystem::temp_directory_path() / ("zorbel-bench-kv-" + std::to_string(::getpid()));
        // A leftover folder from an earlier process with the same id would otherwise supply old
        // data.
        std::filesystem::remove_all(m_folder);
        m_store = KeyValueStore::Open(m_folder / KeyValueStore::DEFAULT_FILE_NAME);
    }
    ~BenchStore() {
        // The store goes first, so that its files are deleted only after it is destroyed.
        m_store.reset();
        std::error_code ec;
        // With ec a failed removal is ignored; an exception leaving a destructor would end the
        // program.
        std::filesystem::remove_all(m_folder, ec);
    }
    KeyValueStore* operator->() const { return m_store.get(); }
    explicit operator bool() const { return m_store != nullptr; }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<KeyValueStore> m_store;
};

void BM_KeyValueStoreGetIntCached(benchmark::State& state) {
    BenchStore store;
    if (!store) return state.SkipWithError("cannot open the store");
    // Gives the timed lookup 200 other keys beside its own.
    for (int i = 0; i < 200; ++i)
        store->SetInt("key" + std::to_string(i), i);
    store->SetInt("tutorial-active", 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->GetInt("tutorial-active"));
}
BENCHMARK(BM_KeyValueStoreGetIntCached);

void BM_KeyValueStoreSetIntDurable(benchmark::State& state) {
    BenchStore store;
    if (!store) return state.SkipWithError("cannot open the store");
    std::int32_t value = 0;
    // Counting up makes each write differ from the value already stored.
    for (auto _ : state)
        if (!store->SetInt("application_opens", ++value)) return state.SkipWithError("write failed");
}
BENCHMARK(BM_KeyValueStoreSetIntDurable)->Unit(benchmark::kMicrosecond);

void BM_KeyValueStoreSetString100KB(benchmark::State& state) {
    BenchStore store;
    if (!store) return state.SkipWithError("cannot open the store");
    std::string record(100 * 1024, 'A');
    std::size_t n = 0;
    for (auto _ : state) {
        // Flips one character per pass between 'A' and '@': pass 0 changes index 0, and pass
        // 102400 wraps round to it and restores 'A'.
        record[n++ % record.size()] ^= 1; // a different record each time, as the game's would be
        if (!store->SetString("GameData", record)) return state.SkipWithError("write failed");
    }
    // Counts the record's 102400 bytes per write, without the key.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * record.size()));
}
BENCHMARK(BM_KeyValueStoreSetString100KB)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorbel
