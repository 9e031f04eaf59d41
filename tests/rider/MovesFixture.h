#pragma once

#include <string>
#include <utility>
#include <vector>

#include "RiderFixture.h"
#include "RiderModelRecorder.h"
#include "core/DeathCause.h"
#include "rider/IRiderControl.h"
#include "rider/PlayerBoost.h"
#include "rider/PlayerJump.h"
#include "rider/PlayerNitro.h"
#include "rider/PlayerShield.h"
#include "rider/PlayerWilly.h"

namespace zorbel::ridertest {

/// Stands in for the rider controller: input flags as fields, and input writes that tell the moves first and
/// then store the flag, the way the controller's input properties do.
class RiderControlStandIn : public Component, public IRiderControl {
public:
    bool ControlsEnable() const override { return controlsEnable; }
    bool Accelerate() const override { return accelerate; }
    bool Jump() const override { return jump; }
    bool Wheelie() const override { return wheelie; }
    void SetJump(bool value) override {
        writes.emplace_back("Jump", value);
        if (auto* j = GetComponent<PlayerJump>()) j->SetJump(value);
        jump = value;
    }
    void SetWheelie(bool value) override {
        writes.emplace_back("Wheelie", value);
        if (auto* w = GetComponent<PlayerWilly>()) w->SetWheelie(value);
        wheelie = value;
    }
    float Speed() const override { return speed; }
    void ApplyMine() override { ++mines; }

    bool controlsEnable = true;
    bool accelerate = false;
    bool jump = false;
    bool wheelie = false;
    float speed = 0.0f;
    int mines = 0;
    /// Every input written through this, in order.
    std::vector<std::pair<std::string, bool>> writes;
};

/// Records the race's bus events that the moves and the health send.
struct BusRecorder {
    BusRecorder() {
        for (HermesEvent e : {HermesEvent::GameLost, HermesEvent::HealthPickUp, HermesEvent::ShieldPickUp,
                              HermesEvent::BoostPickUp})
            heard.push_back(
                Hermes::Subscribe(e, Hermes::Callback([this, e] { events.push_back(ToString(e)); })));
        heard.push_back(Hermes::Subscribe<DeathCause>(HermesEvent::PlayerDied, [this](DeathCause c) {
            events.push_back(std::string("PlayerDied ") + ToString(c));
        }));
        heard.push_back(Hermes::Subscribe<float>(HermesEvent::MinePickUp, [this](float d) {
            events.push_back("MinePickUp");
            mineDamage = d;
        }));
    }
    std::vector<std::string> events;
    float mineDamage = 0.0f;
    std::vector<Subscription> heard; // last, so they go first
};

/// A rider with the engine, the stand-ins, and every move and the health on one object.
class MovesTest : public RiderTest {
protected:
    /// Builds the rider; fields set in `setUp` are in place before any part wakes.
    template <typename SetUp>
    void MakeMovesRider(SetUp setUp) {
        {
            Engine::BuildScope scope;
            MakeRider();
            GameObject* go = parts->gameObject();
            control = go->AddComponent<RiderControlStandIn>();
            model = go->AddComponent<RiderModelRecorder>();
            jump = go->AddComponent<PlayerJump>();
            nitro = go->AddComponent<PlayerNitro>();
            willy = go->AddComponent<PlayerWilly>();
            boost = go->AddComponent<PlayerBoost>();
            shield = go->AddComponent<PlayerShield>();
            // One plain row each, so no table reads as damaged unless a test says so.
            jump->upgrades = {JumpElement{}};
            nitro->upgrades = {NitroElement{}};
            shield->upgrades = {ShieldElement{}};
            setUp();
        }
        Frame(0.0f); // every Start runs outside the race
        Game::SetStatus(GameStatus::Playing);
    }
    void MakeMovesRider() {
        MakeMovesRider([] {});
    }
    /// The effects asked for since the last call.
    std::vector<std::pair<PlayerParticlesActions, bool>> TakeActions() {
        return std::exchange(parts->actions, {});
    }
    std::vector<std::string> TakeModelCalls() { return std::exchange(model->calls, {}); }

    RiderControlStandIn* control = nullptr;
    RiderModelRecorder* model = nullptr;
    PlayerJump* jump = nullptr;
    PlayerNitro* nitro = nullptr;
    PlayerWilly* willy = nullptr;
    PlayerBoost* boost = nullptr;
    PlayerShield* shield = nullptr;
};

using A = PlayerParticlesActions;
inline constexpr bool PLAY = false;
inline constexpr bool STOP = true;
using Actions = std::vector<std::pair<PlayerParticlesActions, bool>>;

} // namespace zorbel::ridertest
