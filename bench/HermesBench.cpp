#include "core/Hermes.h"
#include "engine/Engine.h"

#include <benchmark/benchmark.h>

#include <array>

namespace zorbel {
namespace {

constexpr int HANDLERS = 10;

// A listener doing the least a real one does: touch its own state.
struct Listener {
    int hits = 0;
    float total = 0.0f;
    void OnEvent() { ++hits; }
    void OnValue(float value) { total += value; }
};

enum class BenchEvent : int32_t { Ping = 3 };

void HermesBroadcastNoArg(benchmark::State& state) {
    Engine engine; // the bus lives in it
    std::array<Listener, HANDLERS> listeners{};
    for (auto& l : listeners)
        Hermes::AddListener(HermesEvent::LevelDone, Hermes::Callback::From<&Listener::OnEvent>(&l));
    for (auto _ : state) {
        Hermes::Broadcast(HermesEvent::LevelDone);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners[0].hits);
}

void HermesBroadcastFloat(benchmark::State& state) {
    Engine engine; // the bus lives in it
    std::array<Listener, HANDLERS> listeners{};
    for (auto& l : listeners)
        Hermes::AddListener(HermesEvent::MinePickUp, Hermes::CallbackT<float>::From<&Listener::OnValue>(&l));
    for (auto _ : state) {
        Hermes::Broadcast(HermesEvent::MinePickUp, 1.5f);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners[0].total);
}

// Keys of any other enum go through the hash map.
void HermesBroadcastOtherEnum(benchmark::State& state) {
    Engine engine; // the bus lives in it
    std::array<Listener, HANDLERS> listeners{};
    for (auto& l : listeners)
        Hermes::AddListener(BenchEvent::Ping, Hermes::Callback::From<&Listener::OnEvent>(&l));
    for (auto _ : state) {
        Hermes::Broadcast(BenchEvent::Ping);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners[0].hits);
}

// The 10 in these names is plain text and has to be kept in step with HANDLERS.
BENCHMARK(HermesBroadcastNoArg)->Name("Hermes.Broadcast/NoArg/10");
BENCHMARK(HermesBroadcastFloat)->Name("Hermes.Broadcast/Float/10");
BENCHMARK(HermesBroadcastOtherEnum)->Name("Hermes.Broadcast/OtherEnum/10");

} // namespace
} // namespace zorbel
