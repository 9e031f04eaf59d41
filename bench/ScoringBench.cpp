#include <benchmark/benchmark.h>

#include <vector>

#include "core/Game.h"
#include "core/GameLayers.h"
#include "core/Hermes.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "progress/GamePrefs.h"
#include "scoring/IScoringRider.h"
#include "scoring/ITrafficView.h"
#include "scoring/MoneyManager.h"
#include "scoring/PlayerBonusControl.h"
#include "scoring/PlayerHeaderText.h"
#include "scoring/ScoringParts.h"
#include "scoring/Stats.h"

namespace zorbel {
namespace {

constexpr int VEHICLES = 20;

// The rider's speed and inputs, fixed: fast enough for overtakes to count, in a wheelie.
class BenchRider : public Component, public IScoringRider {
public:
    float Speed() const override { return 40.0f; }
    bool Wheelie() const override { return true; }
    bool Special() const override { return false; }
};

// Twenty vehicles on the three lanes, some beside the rider, most ahead or behind it.
class BenchTraffic : public Component, public ITrafficView {
public:
    int Count() const override { return static_cast<int>(vehicles.size()); }
    GameObject* Item(int index) const override { return vehicles[static_cast<std::size_t>(index)]; }
    Event<GameObject*>& OnRemove() override { return onRemove; }
    std::vector<GameObject*> vehicles;
    Event<GameObject*> onRemove;
};

// One frame's scoring work on the rider with 20 vehicles on stage: the overtake bonus (box query and the
// pass test over the traffic), the statistics (odometer, wheelie timers) and the floating texts.
void BM_ScoringUpdate_20Vehicles(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    {
        Engine engine;
        GameLayers::Register();
        GameObject::Create("GamePrefs")->AddComponent<GamePrefs>();
        BenchTraffic* traffic = GameObject::Create("traffic")->AddComponent<BenchTraffic>();
        const int enemy = LayerMask::NameToLayer("Enemy");
        for (int i = 0; i < VEHICLES; ++i) {
            GameObject* go = GameObject::Create("vehicle");
            go->SetLayer(enemy);
            const float lane = 4.0f * static_cast<float>(i % 3 - 1);
            go->transform()->SetPosition({lane, 0.0f, -150.0f + 15.0f * static_cast<float>(i)});
            go->AddComponent<BoxCollider>()->SetSize({1.8f, 1.4f, 4.0f});
            traffic->vehicles.push_back(go);
        }
        GameObject* rider = GameObject::Create("rider");
        rider->AddComponent<Rigidbody>()->SetUseGravity(false);
        rider->AddComponent<BoxCollider>()->SetSize({0.8f, 1.4f, 2.0f});
        rider->AddComponent<BenchRider>();
        ScoringParts::AddTo(rider);
        engine.Frame(1.0f / 60.0f);
        Game::SetStatus(GameStatus::Playing);
        engine.Frame(1.0f / 60.0f);

        auto* bonus = rider->GetComponent<PlayerBonusControl>();
        auto* stats = rider->GetComponent<Stats>();
        auto* header = rider->GetComponent<PlayerHeaderText>();
        for (auto _ : state) {
            bonus->Update();
            stats->Update();
            header->Update();
        }
        benchmark::DoNotOptimize(stats->Combos());
    }
}
BENCHMARK(BM_ScoringUpdate_20Vehicles);

} // namespace
} // namespace zorbel
