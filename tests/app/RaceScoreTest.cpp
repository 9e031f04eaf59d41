#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/GameProcess.h"
#include "app/race/RaceResult.h"
#include "app/race/RaceScoring.h"
#include "core/Hermes.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "rider/Player.h"
#include "scoring/MoneyManager.h"
#include "scoring/ScoringParts.h"

namespace zorbel::apptest {
namespace {

// The last line of a run's output, as JSON (null when it isn't).
nlohmann::json LastLine(const std::string& output) {
    const std::size_t end = output.find_last_not_of('\n');
    if (end == std::string::npos) return nullptr;
    const std::size_t start = output.find_last_of('\n', end);
    return nlohmann::json::parse(output.substr(start == std::string::npos ? 0 : start + 1, end + 1), nullptr,
                                 false);
}

// A whole race with powers in both slots: the autopilot collects, overtakes, builds combos and fires what it
// carries, and the summary counts all of it. Not the first level: its light traffic, thinned further by the
// powers, leaves too few vehicles for a combo.
TEST(RaceScoreTest, TheAutopilotScoresAndFiresThePowersItCarries) {
    const auto dataDir = TestDataDir("zorbel-race-score");
    const GameRun run =
        RunGameBinary("--headless --autopilot --json --unlock-all --level Desert03 --seed 2 --powers "
                      "UFO:3,GodHand:3 --data-dir '" +
                          dataDir.string() + "'",
                      false);
    std::filesystem::remove_all(dataDir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json race = LastLine(run.output);
    ASSERT_TRUE(race.is_object()) << run.output;
    for (const char* key :
         {"coins", "combos", "overtakes", "close_overtakes", "pickups", "powers_fired", "vehicles_destroyed"})
        ASSERT_TRUE(race.contains(key)) << key;
    EXPECT_GT(race["coins"].get<int>(), 0) << race.dump();
    EXPECT_GT(race["pickups"].get<int>(), 0) << race.dump();
    EXPECT_GT(race["overtakes"].get<int>(), 0) << race.dump();
    EXPECT_GT(race["combos"].get<int>(), 0) << race.dump();
    EXPECT_GT(race["powers_fired"].get<int>(), 0) << race.dump();
    EXPECT_LE(race["powers_fired"].get<int>(), 6) << "never more than the slots carry";
}

// The summary's coins are the run's coins as the coin counter holds them: coins and wheelie money alike,
// and nothing once time has run out.
TEST(RaceScoreTest, TheSummaryCountsTheRunsCoinsAsTheCounterHoldsThem) {
    Engine engine;
    GameObject* rider = GameObject::Create("rider");
    rider->AddComponent<Player>();
    ScoringParts::AddTo(rider);
    GameObject* race = GameObject::Create("race");
    const RaceResult* result = race->AddComponent<RaceResult>();
    race->AddComponent<RaceScoring>();
    MoneyManager* money = rider->GetComponent<MoneyManager>();
    ASSERT_NE(money, nullptr);

    money->CoinPickup(10); // a coin, as the counter takes it
    Hermes::Broadcast<int>(HermesEvent::CoinPickUp, 10);
    money->AddMoney(10); // the wheelie timer's pay
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(result->scoring().coins, 20);
    EXPECT_EQ(result->scoring().pickups, 1) << "the coin is a pickup; the wheelie money is not";

    Hermes::Broadcast(HermesEvent::TimeOut);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(money->MoneyInGame(), 0u);
    EXPECT_EQ(result->scoring().coins, 0) << "running out of time loses the run's coins";
}

TEST(RaceScoreTest, ABadPowersOptionIsRefused) {
    const GameRun run = RunGameBinary("--headless --powers Rocket:2 --frames 5");
    EXPECT_EQ(run.exitCode, 2) << run.output;
}

} // namespace
} // namespace zorbel::apptest
