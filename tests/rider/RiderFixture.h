#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "RiderStandIn.h"
#include "core/Game.h"
#include "core/GameSceneFixture.h"
#include "core/Hermes.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "rider/PlayerEngine.h"
#include "rider/RiderProgress.h"
#include "rider/SpeedScale.h"

namespace zorbel::ridertest {

/// Two engine rows with easy numbers. Row 0: top 60 (40 scaled), three bands; row 1 starts above row 0's
/// initial speed, so its MinSpeed has something to clamp.
inline std::vector<EngineElement> TestRows() {
    EngineElement row0;
    row0.initSpeed = 15;
    row0.minSpeed = 0;
    row0.maxSpeed = 60;
    row0.acceleration = 30;
    row0.deAcceleration = 5;
    row0.brakeAcceleration = 20;
    row0.flyingDeAcceleration = -2;
    row0.torque = {{0, 18, 800, 0.8f, 1.3f, 0.5f, 0.7f, 60},
                   {18, 36, 640, 0.9f, 1.4f, 0.6f, 0.8f, 64},
                   {36, 60, 400, 1.0f, 1.5f, 0.7f, 0.9f, 68}};
    EngineElement row1 = row0;
    row1.initSpeed = 30;
    row1.minSpeed = 24;
    row1.maxSpeed = 90;
    row1.torque = {{24, 45, 900, 0.7f, 1.2f, 0.4f, 0.6f, 58}, {45, 90, 500, 1.1f, 1.6f, 0.8f, 1.0f, 72}};
    return {row0, row1};
}

/// A rider object with the engine and a stand-in for everything around it, and a headless engine to run
/// frames. The race status is left to each test.
class RiderTest : public scenetest::GameSceneTest {
protected:
    static constexpr float DT = 0.25f; // a power of two keeps the expected numbers exact

    RiderTest() { Game::SetStatus(GameStatus::CountDown); }

    /// Builds the rider; its Start runs on the first frame.
    void MakeRider(std::vector<EngineElement> rows = TestRows()) {
        GameObject* go = GameObject::Create("rider");
        parts = go->AddComponent<RiderStandIn>();
        playerEngine = go->AddComponent<PlayerEngine>();
        playerEngine->upgrades = std::move(rows);
    }
    /// Builds the rider, runs its Start outside a race, then lets the race run.
    void StartRace(std::vector<EngineElement> rows = TestRows()) {
        MakeRider(std::move(rows));
        Game::SetStatus(GameStatus::CountDown);
        Frame(0.0f);
        Game::SetStatus(GameStatus::Playing);
    }
    void Frame(float seconds = DT) { EngineTest::Frame(seconds); }
    void Frames(int count, float seconds = DT) { EngineTest::Frames(count, seconds); }

    /// The saved upgrade rows the rider reads: the engine's own stand-in.
    FixedRiderProgress& progress = RiderProgress::StandIn();
    RiderStandIn* parts = nullptr;
    PlayerEngine* playerEngine = nullptr;
};

} // namespace zorbel::ridertest
