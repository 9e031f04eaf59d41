/*
 * Checks PlayerNitro: which upgrade row it takes from the saved progress, the sound calls it
 * makes, and how PlayerEngine uses its figures. The first tests use the full moves rider; the last
 * builds its own rider and steps the engine through held and released nitro.
 */
#include "MovesFixture.h"

namespace zorbel::ridertest {
namespace {

constexpr float S = SPEED_SCALE;

std::vector<NitroElement> NitroRows() {
    // Filled by position: after the first number come acceleration, charge time, discharge time,
    // top speed and deceleration. Reordering NitroElement's fields would silently change these
    // rows.
    return {{100, 20, 1, 4, 30, 10}, {200, 40, 2, 6, 45, 12}};
}

using NitroTest = MovesTest;

TEST_F(NitroTest, TheSavedRowIsReadAsStoredButForTheScaledTopSpeed) {
    progress.nitro = 1;
    // The callback runs after the fixture has put in its single plain row, so these rows replace
    // it.
    MakeMovesRider([this] { nitro->upgrades = NitroRows(); });
    EXPECT_EQ(nitro->Index(), 1);
    EXPECT_EQ(nitro->Acceleration(), 40.0f);
    EXPECT_EQ(nitro->ChargeTime(), 2.0f);
    EXPECT_EQ(nitro->DischargeTime(), 6.0f);
    EXPECT_EQ(nitro->Deceleration(), 12.0f);
    EXPECT_EQ(nitro->MaxSpeed(), 45 * S);
}

TEST_F(NitroTest, ADamagedSavedLevelIsLoggedAndRidesTheTopRow) {
    progress.nitro = 12;
    LogCapture log;
    MakeMovesRider([this] { nitro->upgrades = NitroRows(); });
    EXPECT_TRUE(log.Has(LogLevel::Error, "Shield Upgrade : index is not valid"));
    EXPECT_EQ(nitro->Index(), 1);
}

TEST_F(NitroTest, NitroAndTheNitroPowerShareOneSoundAndEitherReleaseStopsIt) {
    MakeMovesRider();
    nitro->SetNitro(true);
    nitro->SetNitroBoost(true);
    nitro->SetNitroBoost(false); // nitro is still held, the sound stops all the same
    nitro->SetNitro(false);
    EXPECT_EQ(TakeModelCalls(),
              (std::vector<std::string>{"NitroSound 1", "NitroSound 1", "NitroSound 0", "NitroSound 0"}));
}

using NitroEngineTest = scenetest::GameSceneTest;

TEST_F(NitroEngineTest, TheSpeedModelReadsTheNitroRowFromTheRider) {
    PlayerEngine* playerEngine = nullptr;
    RiderStandIn* parts = nullptr;
    {
        Engine::BuildScope scope;
        GameObject* go = GameObject::Create("rider");
        go->AddComponent<PlayerNitro>()->upgrades = NitroRows(); // ahead of the stand-in's own nitro numbers
        parts = go->AddComponent<RiderStandIn>();
        playerEngine = go->AddComponent<PlayerEngine>();
        playerEngine->upgrades = TestRows();
    }
    Game::SetStatus(GameStatus::CountDown);
    Frame(0.0f);
    Game::SetStatus(GameStatus::Playing);
    parts->nitro = true;
    Frame(0.25f);
    EXPECT_GT(playerEngine->NitroSpeed(), 0.0f);
    // Forty steps of 0.25 make 10 seconds, enough for the speed to settle at its cap.
    Frames(40, 0.25f);
    EXPECT_FLOAT_EQ(playerEngine->NitroSpeed(), 30 * S * S); // row 0's cap, scaled once more while held
    parts->nitro = false;
    Frame(0.25f);
    // On release the speed falls from the held cap by 10 * 0.25 = 2.5 in this frame, without a
    // jump down to the lower cap.
    EXPECT_FLOAT_EQ(playerEngine->NitroSpeed(), 30 * S * S - 10 * 0.25f); // row 0's deceleration
}

} // namespace
} // namespace zorbel::ridertest
