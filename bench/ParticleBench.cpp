#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace zorbel {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Ten smoke-like emitters of 500 particles each, in the steady state where as many are born as die: every
// module a crash effect uses is on (gravity, added velocity, size and colour over the particle's life).
std::vector<ParticleSystem*> MakeSmoke(int systems, int perSystem) {
    std::vector<ParticleSystem*> out;
    const float lifetime = 2.0f;
    const auto material = std::make_shared<Material>("Smoke", "ParticleAlpha");
    for (int i = 0; i < systems; ++i) {
        GameObject* go = GameObject::Create("Smoke");
        go->transform()->SetPosition({static_cast<float>(i) * 3.0f - 15.0f, 0.0f, 30.0f});
        auto* system = go->AddComponent<ParticleSystem>();
        system->main().startLifetime = ParticleSystem::MinMax(lifetime * 0.9f, lifetime * 1.1f);
        system->main().startSpeed = ParticleSystem::MinMax(1.0f, 3.0f);
        system->main().startSize = ParticleSystem::MinMax(0.5f, 1.5f);
        system->main().startColor = ParticleSystem::MinMaxColor(Color::gray, Color::white);
        system->main().gravityModifier = -0.1f;
        system->main().maxParticles = perSystem;
        system->main().simulationSpace = ParticleSystemSimulationSpace::World;
        system->emission().rateOverTime = static_cast<float>(perSystem) / lifetime * 1.2f;
        system->shape().shapeType = ParticleSystemShapeType::Cone;
        system->velocityOverLifetime().enabled = true;
        system->velocityOverLifetime().velocity = {0.0f, 0.5f, 0.0f};
        system->sizeOverLifetime().enabled = true;
        system->sizeOverLifetime().size = AnimationCurve::EaseInOut(0.0f, 0.5f, 1.0f, 2.0f);
        system->colorOverLifetime().enabled = true;
        system->colorOverLifetime().color =
            Gradient({{Color::white, 0.0f}, {Color::gray, 0.6f}, {Color::black, 1.0f}},
                     {{0.0f, 0.0f}, {0.8f, 0.1f}, {0.0f, 1.0f}});
        go->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(material); // one batch for all
        system->Simulate(3.0f);                                                  // warm: full, at the limit
        system->Play();
        out.push_back(system);
    }
    return out;
}

int Live(const std::vector<ParticleSystem*>& systems) {
    int live = 0;
    for (const ParticleSystem* s : systems)
        live += s->particleCount();
    return live;
}

// One frame's update of 5,000 live particles (the figure to hold: 200 us or less).
void BM_Particles_Update_5000(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    const std::vector<ParticleSystem*> systems = MakeSmoke(10, 500);
    for (auto _ : state) {
        for (ParticleSystem* system : systems)
            system->Step(FRAME);
        benchmark::ClobberMemory();
    }
    state.counters["live"] = static_cast<double>(Live(systems));
}
BENCHMARK(BM_Particles_Update_5000)->Unit(benchmark::kMicrosecond);

// A whole headless frame with the same particles drawn by one camera: the update, the culling and the
// camera-facing quads gathered into one batch.
void BM_Particles_FrameWithDrawing_5000(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    GameObject::Create("Camera")->AddComponent<Camera>();
    RenderSystem& render = engine.GetSystem<RenderSystem>();
    render.SetBackend(std::make_shared<NullRenderBackend>());
    const std::vector<ParticleSystem*> systems = MakeSmoke(10, 500);
    engine.Frame(FRAME);
    for (auto _ : state)
        engine.Frame(FRAME);
    state.counters["live"] = static_cast<double>(Live(systems));
    state.counters["draw_calls"] = static_cast<double>(render.drawCalls());
}
BENCHMARK(BM_Particles_FrameWithDrawing_5000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorbel
