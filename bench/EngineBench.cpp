#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace zorbel {
namespace {

// A component with a little per-frame work, like most of the game's.
class Spinner : public Component {
public:
    void Update() override { m_angle += m_speed * 0.016f; }
    float m_angle = 0.0f;
    float m_speed = 1.0f;
};

class Mover : public Component {
public:
    void Update() override { m_distance += 0.5f; }
    void LateUpdate() override { m_seen = m_distance; }
    float m_distance = 0.0f;
    float m_seen = 0.0f;
};

class Idle : public Component {};

// One headless frame of a scene with 1,000 objects of five components each.
void BM_Engine_Frame_1000Objects5Components(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = GameObject::Create("Object");
        go->AddComponent<Spinner>();
        go->AddComponent<Mover>();
        go->AddComponent<Spinner>();
        go->AddComponent<Mover>();
        go->AddComponent<Idle>();
    }
    engine.Frame(1.0f / 60.0f); // starts everything
    for (auto _ : state)
        engine.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_Engine_Frame_1000Objects5Components);

// Instantiating a small template tree: what the pools and spawners pay on a cold start.
void BM_Engine_InstantiateTemplate(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    GameObject* prefab = GameObject::CreateTemplate("Car");
    prefab->AddComponent<Mover>();
    for (int i = 0; i < 4; ++i)
        GameObject::Create("Wheel", prefab->transform())->AddComponent<Spinner>();
    for (auto _ : state) {
        GameObject* copy = GameObject::Instantiate(*prefab);
        Object::Destroy(copy);
        engine.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_Engine_InstantiateTemplate);

} // namespace
} // namespace zorbel
