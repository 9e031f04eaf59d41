#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "ui/UiFactory.h"
#include "ui/art/fonts/ArcadeFonts.h"
#include "ui/text/AtlasText.h"
#include "ui/text/AtlasTextControl.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of the process is counted, so the benchmarks can report how many a text update makes.
namespace {
std::atomic<long long> g_allocations{0};
} // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new[](std::size_t size) {
    return operator new(size);
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace zorbel {
namespace {

/// One HUD number in the HUD font on a canvas, as the race shows the speed.
struct HudNumber {
    Engine engine;
    AtlasText* text = nullptr;
    UI::AtlasTextControl<int>* control = nullptr;

    HudNumber() {
        Log::SetConsoleLevel(LogLevel::Error);
        Screen::SetResolution(1920, 1080);
        engine.GetSystem<RenderSystem>().SetBackend(std::make_shared<NullRenderBackend>());
        Engine::BuildScope build;
        GameObject* canvas = UiFactory::CreateCanvas("HUD");
        GameObject* go =
            UiFactory::CreateElement("Speed", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
        text = go->AddComponent<AtlasText>();
        text->font = ArcadeFonts::Hud();
        text->scale = 0.5f;
        text->mode = AtlasText::WriteMode::Left;
        control = go->AddComponent<UI::AtlasTextControl<int>>();
    }
};

// The HUD number most frames: the same value set again, then the canvas asks for the mesh.
void BM_AtlasTextControlSameValue(benchmark::State& state) {
    HudNumber hud;
    hud.control->SetText(187);
    hud.text->mesh();
    const auto rebuilds = hud.text->rebuildCount();
    const long long allocations = g_allocations.load();
    for (auto _ : state) {
        hud.control->SetText(187);
        benchmark::DoNotOptimize(hud.text->mesh().vertices().data());
    }
    const long long made = g_allocations.load() - allocations; // before the counters below allocate
    state.counters["rebuilds"] = static_cast<double>(hud.text->rebuildCount() - rebuilds);
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(BM_AtlasTextControlSameValue);

// A value that changes every frame: one rebuild each, and after the first frames no allocation either.
void BM_AtlasTextControlNewValue(benchmark::State& state) {
    HudNumber hud;
    for (int i = 0; i < 4; ++i) { // let the mesh and the text reach their size
        hud.control->SetText(100000 + i);
        hud.text->mesh();
    }
    const auto rebuilds = hud.text->rebuildCount();
    const long long allocations = g_allocations.load();
    int value = 100000;
    for (auto _ : state) {
        hud.control->SetText(++value > 999999 ? value = 100000 : value);
        benchmark::DoNotOptimize(hud.text->mesh().vertices().data());
    }
    const long long made = g_allocations.load() - allocations;
    state.counters["rebuilds_per_frame"] = benchmark::Counter(
        static_cast<double>(hud.text->rebuildCount() - rebuilds), benchmark::Counter::kAvgIterations);
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(BM_AtlasTextControlNewValue);

// Rebuilding a 16-character text's mesh (target: 2 µs or less).
void BM_AtlasTextRebuild16(benchmark::State& state) {
    HudNumber hud;
    hud.text->mode = static_cast<AtlasText::WriteMode>(state.range(0));
    hud.text->text = "SPEED 1:23.5 KMH"; // 16 characters
    for (auto _ : state) {
        hud.text->RefreshText();
        benchmark::DoNotOptimize(hud.text->mesh().vertices().data());
    }
    state.counters["quads"] = static_cast<double>(hud.text->mesh().vertexCount() / 4);
}
BENCHMARK(BM_AtlasTextRebuild16)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode");

} // namespace
} // namespace zorbel
