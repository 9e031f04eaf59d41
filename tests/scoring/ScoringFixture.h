#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/GameSceneFixture.h"
#include "core/Hermes.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "progress/GamePrefs.h"
#include "rider/IPlayerEffects.h"
#include "rider/IPlayerGround.h"
#include "rider/Player.h"
#include "scoring/HeaderTextRecorder.h"
#include "scoring/IScoringRider.h"
#include "scoring/ITrafficView.h"
#include "scoring/MoneyManager.h"
#include "scoring/PlayerBonusControl.h"
#include "scoring/PlayerHeaderText.h"
#include "scoring/ScoringServices.h"
#include "scoring/Stats.h"

namespace zorbel::scoringtest {

/// The rider as scoring reads it, set by hand: speed, wheelie, special, verge; it records every effect.
class TestRider : public Component, public IScoringRider, public IPlayerGround, public IPlayerEffects {
public:
    float Speed() const override { return speed; }
    bool Wheelie() const override { return wheelie; }
    bool Special() const override { return special; }
    bool IsFlying() const override { return false; }
    RoadEdge GetRoadEdge() const override { return edge; }
    void CallAction(PlayerParticlesActions action, bool excit) override {
        if (!excit) effects.push_back(action);
    }

    float speed = 40.0f;
    bool wheelie = false;
    bool special = false;
    RoadEdge edge = RoadEdge::None;
    std::vector<PlayerParticlesActions> effects;
};

/// Traffic placed by hand: vehicles on the "Enemy" layer with a box collider and a kinematic body, as the
/// race's are, in placement order.
class PlacedTraffic : public Component, public ITrafficView {
public:
    int Count() const override { return static_cast<int>(vehicles.size()); }
    GameObject* Item(int index) const override {
        return index >= 0 && index < Count() ? vehicles[std::size_t(index)].Get() : nullptr;
    }
    Event<GameObject*>& OnRemove() override { return onRemove; }

    /// A car-sized vehicle at `position`.
    GameObject* Place(const Vector3& position) {
        GameObject* go = GameObject::Create("vehicle");
        go->SetLayer(LayerMask::NameToLayer("Enemy"));
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>()->SetSize({1.8f, 1.4f, 4.0f});
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        vehicles.emplace_back(go);
        return go;
    }
    /// Takes the vehicle off the road, as the spawner pools it.
    void Pool(GameObject* vehicle) {
        std::erase_if(vehicles, [vehicle](const Ref<GameObject>& r) { return r.Get() == vehicle; });
        onRemove.Invoke(vehicle);
    }

    std::vector<Ref<GameObject>> vehicles;
    Event<GameObject*> onRemove;
};

/// Counts the scoring events on the bus.
struct ScoringBus {
    ScoringBus() {
        for (HermesEvent e : {HermesEvent::StatsAddCloseOvertake, HermesEvent::StatsAddCombo,
                              HermesEvent::StatsAddOvertake, HermesEvent::StatsResetOvertake})
            subscriptions.push_back(
                Hermes::Subscribe(e, Hermes::Callback([this, e] { events.push_back(ToString(e)); })));
        subscriptions.push_back(Hermes::Subscribe<float>(HermesEvent::AddTimeBonus,
                                                         [this](float s) { timeBonuses.push_back(s); }));
        subscriptions.push_back(
            Hermes::Subscribe<int>(HermesEvent::CoinPickUp, [this](int v) { coins.push_back(v); }));
    }
    int Count(const std::string& name) const { return int(std::count(events.begin(), events.end(), name)); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::vector<float> timeBonuses;
    std::vector<int> coins;
    std::vector<Subscription> subscriptions; // last, so they go first
};

/// A headless race with a progress record, a level, the scoring parts on a rider at the origin facing +z
/// (box 0.8 wide: a close-overtake box of 2.1 m each way) and hand-placed traffic.
class ScoringTest : public scenetest::GameSceneTest {
protected:
    static constexpr float DT = 0.25f;

    ScoringTest() {
        Game::SetStatus(GameStatus::CountDown);
        flow.level.levelName = "level-1";
        flow.level.minCoins = 30;
        prefs = GameObject::Create("GamePrefs")->AddComponent<GamePrefs>();
        bus = std::make_unique<ScoringBus>();
    }

    /// Builds the rider (and the traffic unless `withTraffic` is false), runs every Start outside the race,
    /// then lets the race run.
    void StartRace(bool withTraffic = true) {
        {
            Engine::BuildScope scope;
            if (withTraffic) traffic = GameObject::Create("traffic")->AddComponent<PlacedTraffic>();
            GameObject* go = GameObject::Create("rider");
            go->SetLayer(LayerMask::NameToLayer("Player"));
            auto* body = go->AddComponent<Rigidbody>();
            body->SetUseGravity(false);
            body->SetIsKinematic(true); // placed vehicles never push it about
            go->AddComponent<BoxCollider>()->SetSize({0.8f, 1.4f, 2.0f});
            rider = go->AddComponent<TestRider>();
            bonus = go->AddComponent<PlayerBonusControl>();
            stats = go->AddComponent<Stats>();
            money = go->AddComponent<MoneyManager>();
            header = go->AddComponent<PlayerHeaderText>();
            header->meshText = Text(go, "money", {0.0f, 2.0f, 0.0f});
            header->meshTextOverline = Text(go, "money-outline", {0.0f, 2.0f, 0.0f});
            header->comboText = Text(go, "combo", {0.0f, 3.0f, 0.0f});
            header->comboTextOutline = Text(go, "combo-outline", {0.0f, 3.0f, 0.0f});
        }
        Frame(0.0f);
        Game::SetStatus(GameStatus::Playing);
    }
    HeaderTextRecorder* Text(GameObject* rider, const char* name, const Vector3& at) {
        GameObject* go = GameObject::Create(name, rider->transform());
        go->transform()->SetLocalPosition(at);
        return go->AddComponent<HeaderTextRecorder>();
    }
    HeaderTextRecorder& MoneyText() const { return static_cast<HeaderTextRecorder&>(*header->meshText); }
    HeaderTextRecorder& ComboText() const { return static_cast<HeaderTextRecorder&>(*header->comboText); }

    /// Moves a vehicle from `ahead` metres in front of the rider to `behind` metres behind it, at `x`.
    GameObject* Pass(float x, float ahead = 10.0f, float behind = 10.0f) {
        GameObject* vehicle = traffic->Place({x, 0.0f, ahead});
        Frame();
        vehicle->transform()->SetPosition({x, 0.0f, -behind});
        Frame();
        return vehicle;
    }

    void Frame(float seconds = DT) { EngineTest::Frame(seconds); }
    void Frames(int count, float seconds = DT) { EngineTest::Frames(count, seconds); }

    FixedLevelFlow& flow = LevelFlow::StandIn();
    FixedScoringServices& services = ScoringServices::StandIn();
    GamePrefs* prefs = nullptr;
    std::unique_ptr<ScoringBus> bus;
    PlacedTraffic* traffic = nullptr;
    TestRider* rider = nullptr;
    PlayerBonusControl* bonus = nullptr;
    Stats* stats = nullptr;
    MoneyManager* money = nullptr;
    PlayerHeaderText* header = nullptr;
};

} // namespace zorbel::scoringtest
