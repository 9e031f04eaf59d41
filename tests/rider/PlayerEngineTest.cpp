#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "RiderFixture.h"

namespace zorbel::ridertest {
namespace {

constexpr float S = SPEED_SCALE;

// Many expectations below are worked out from the constant itself and would follow a change to it,
// so its exact value is pinned here.
TEST(SpeedScaleTest, IsOneFloatStepAboveTwoThirds) {
    EXPECT_EQ(SPEED_SCALE, 0.66666675f);
    EXPECT_NE(SPEED_SCALE, 2.0f / 3.0f);
    EXPECT_EQ(SPEED_SCALE, std::nextafter(2.0f / 3.0f, 1.0f));
}

using PlayerEngineTest = RiderTest;

TEST_F(PlayerEngineTest, RowSpeedsAreScaledAndAccelerationsAreNot) {
    MakeRider();
    // Row 1 gives a least speed of 24 x 2/3, about 16, and a top speed of 90 x 2/3, about 60,
    // while the accelerations come back as written.
    playerEngine->SetIndex(1);
    EXPECT_EQ(playerEngine->MinSpeed(), 24 * S);
    EXPECT_EQ(playerEngine->MaxSpeed(), 90 * S);
    EXPECT_EQ(playerEngine->InitSpeed(), 30 * S);
    EXPECT_EQ(playerEngine->Acceleration(), 30);
    EXPECT_EQ(playerEngine->DeAcceleration(), 5);
    EXPECT_EQ(playerEngine->BrakeAcceleration(), 20);
    EXPECT_EQ(playerEngine->FlyingDeAcceleration(), -2);
}

TEST_F(PlayerEngineTest, StartTakesRowZerosSpeedThenTheSavedRowWhichClampsItOnTheFirstPlayingFrame) {
    progress.engine = 1;
    StartRace();
    EXPECT_EQ(playerEngine->Index(), 1);
    EXPECT_EQ(playerEngine->Speed(), 15 * S); // row 0's initSpeed, below row 1's MinSpeed
    // The start speed of about 10 lies under row 1's minimum of about 16, and nothing lifts it
    // until a playing frame applies the limits.
    Frame();
    EXPECT_EQ(playerEngine->Speed(), 24 * S);
}

TEST_F(PlayerEngineTest, IdleSpeedMovesOnlyOutsideARaceAndStaysInTheFirstBandOfTheSavedRow) {
    progress.engine = 1;
    MakeRider();
    EXPECT_EQ(playerEngine->Speed(), 0.0f); // before the first frame outside a race
    Frame(0.0f);
    EXPECT_EQ(playerEngine->Speed(), 24 * S); // clamped up into row 1's first band [24, 45] scaled

    parts->accelerate = true;
    Frame(0.125f);
    // The idle speed gains the row's unscaled acceleration: 0.125 x 30 = 3.75 on top of about 16.
    // It stops at about 30, the first band's upper end, well short of the row's top speed.
    EXPECT_FLOAT_EQ(playerEngine->Speed(), 24 * S + 0.125f * 30);
    Frames(20);
    EXPECT_EQ(playerEngine->Speed(), 45 * S);
    parts->accelerate = false;
    Frames(40);
    EXPECT_EQ(playerEngine->Speed(), 24 * S);

    // The race speed waited untouched: back in the race it reads row 0's start speed.
    Game::SetStatus(GameStatus::Playing);
    EXPECT_EQ(playerEngine->Speed(), 15 * S);
}

TEST_F(PlayerEngineTest, NoStatusButPlayingMovesTheRaceSpeed) {
    StartRace();
    parts->accelerate = true;
    parts->nitro = true;
    parts->nitroAcceleration = 5;
    parts->nitroMaxSpeed = 10;
    for (GameStatus s :
         {GameStatus::CountDown, GameStatus::Paused, GameStatus::Dead, GameStatus::LevelDone}) {
        Game::SetStatus(s);
        Frames(4);
    }
    // Outside the race Speed() would give the idle speed, so the status has to be Playing again to
    // show that the race speed never moved.
    Game::SetStatus(GameStatus::Playing);
    EXPECT_EQ(playerEngine->Speed(), 15 * S);
    EXPECT_EQ(playerEngine->NitroSpeed(), 0.0f);
}

TEST_F(PlayerEngineTest, LockedControlsFreezeEverything) {
    StartRace();
    parts->controlsEnable = false;
    parts->accelerate = true;
    Frames(4);
    EXPECT_EQ(playerEngine->Speed(), 15 * S);
    // Leaving Playing switches Speed() over to the idle speed, which the lock must hold still as
    // well.
    Game::SetStatus(GameStatus::Paused);
    Frames(4);
    EXPECT_EQ(playerEngine->Speed(), 0.0f); // the idle speed did not rev either
}

struct BandCase {
    const char* name;
    float speed; // base speed, scaled
    float nitro; // nitro speed on top, which must not count
    int32_t band;
};

// The bands are searched in order, so a speed on a shared border belongs to the lower one. Row 0's
// first band ends at about 12 and its last at about 40. A speed that no band holds, such as -1 or
// 55, ends on the last band, even when it is too low.
TEST_F(PlayerEngineTest, TorqueBandIsTheFirstThatHoldsTheBaseSpeedElseTheLast) {
    StartRace();
    const BandCase cases[] = {
        {"bottom of the first band", 0.0f, 0.0f, 0},
        {"upper end belongs to the lower band", 18 * S, 0.0f, 0},
        {"just past the upper end", std::nextafter(18 * S, 100.0f), 0.0f, 1},
        {"nitro does not shift the band", 10.0f, 30.0f, 0},
        {"top of the last band", 60 * S, 0.0f, 2},
        {"below every band", -1.0f, 0.0f, 2},
        {"above every band", 55.0f, 0.0f, 2},
    };
    for (const BandCase& c : cases) {
        playerEngine->SetSpeed(c.speed);
        // Base 10 plus nitro 30 makes 40, which would pick the last band if the nitro counted.
        // SelectTorque is called directly, so no frame shifts the speeds first.
        playerEngine->SetNitroSpeed(c.nitro);
        playerEngine->SelectTorque();
        EXPECT_EQ(playerEngine->TorqueIndex, c.band) << c.name;
    }
    // Above every band the last band's values are reported, speeds scaled.
    EXPECT_EQ(playerEngine->TorqueMinSpeed, 36 * S);
    EXPECT_EQ(playerEngine->TorqueMaxSpeed, 60 * S);
    EXPECT_EQ(playerEngine->Torque, 400);
    EXPECT_EQ(playerEngine->TorqueMinPitch, 1.0f);
    EXPECT_EQ(playerEngine->TorqueMaxPitch, 1.5f);
    EXPECT_EQ(playerEngine->TorqueMinVolume, 0.7f);
    EXPECT_EQ(playerEngine->TorqueMaxVolume, 0.9f);
    EXPECT_EQ(playerEngine->TorqueFOV, 68);
}

TEST_F(PlayerEngineTest, ARowWithoutBandsZeroesTheBandValues) {
    std::vector<EngineElement> rows = TestRows();
    rows[0].torque.clear();
    StartRace(rows);
    // These start at values other than zero, so the checks prove that the empty row resets them.
    playerEngine->TorqueFOV = 50;
    playerEngine->TorqueIndex = 3;
    playerEngine->SelectTorque();
    EXPECT_EQ(playerEngine->TorqueIndex, 0);
    EXPECT_EQ(playerEngine->Torque, 0.0f);
    EXPECT_EQ(playerEngine->TorqueFOV, 0.0f);
    EXPECT_EQ(playerEngine->TorqueMaxPitch, 0.0f);
}

// One set of inputs and the acceleration it must give the base speed. Being in the air overrides
// both the throttle and the brake, and a wheelie softens only coasting.
struct InputCase {
    const char* name;
    bool accelerate, brake, nitro, wheelie, flying;
    float expected; // acceleration of the base speed, nitro included
};

TEST_F(PlayerEngineTest, AccelerationFollowsTheInputsAndTheGround) {
    // From 8 (first band: torque 800 / MASS 80 = 10), nitro adds 6 while held.
    const InputCase cases[] = {
        {"accelerate: torque", true, false, false, false, false, 10},
        {"nothing held: coasting", false, false, false, false, false, -5},
        {"coasting on a wheelie: a tenth", false, false, false, true, false, -0.5f},
        {"accelerating on a wheelie: torque", true, false, false, true, false, 10},
        {"brake", false, true, false, false, false, -20},
        {"brake on a wheelie: still the brake", false, true, false, true, false, -20},
        {"accelerate in the air: flying value", true, false, false, false, true, -2},
        {"the air beats the brake", false, true, false, false, true, -2},
        {"brake and nitro", false, true, true, false, false, -20 + 6},
        {"nitro alone drives the torque", false, false, true, false, false, 10 + 6},
    };
    StartRace();
    parts->nitroAcceleration = 6;
    parts->nitroMaxSpeed = 30;
    for (const InputCase& c : cases) {
        // One rider serves all the cases, so every input is written each time and nothing carries
        // over from the case before.
        parts->accelerate = c.accelerate;
        parts->brake = c.brake;
        parts->nitro = c.nitro;
        parts->wheelie = c.wheelie;
        parts->isFlying = c.flying;
        // From 8, one frame leads at most to 8 + 0.25 x 16 = 12 and at least to 8 - 0.25 x 20 = 3,
        // so neither end of the row cuts a result short.
        playerEngine->SetSpeed(8.0f);
        playerEngine->SetNitroSpeed(0.0f);
        Frame();
        // Speed() includes the nitro part, which must come off to leave the base. Held nitro adds
        // its 6 to the base as well, not only to its own part.
        const float base = playerEngine->Speed() - playerEngine->NitroSpeed();
        EXPECT_NEAR(base, 8.0f + DT * c.expected, 1e-5f) << c.name;
    }
}

TEST_F(PlayerEngineTest, BaseSpeedStaysInsideTheRow) {
    StartRace();
    parts->accelerate = true;
    // Ten seconds are enough to climb from about 10 to the cap of about 40, and the five seconds
    // of braking that follow could take off 100, so both limits are really met.
    Frames(40);
    EXPECT_EQ(playerEngine->Speed(), 60 * S);
    parts->accelerate = false;
    parts->brake = true;
    Frames(20);
    EXPECT_EQ(playerEngine->Speed(), 0.0f);
}

TEST_F(PlayerEngineTest, HeldNitroFeedsBothPartsUpToTheTwiceScaledCeilingAndFallsAfter) {
    StartRace();
    parts->accelerate = true;
    parts->nitro = true;
    parts->nitroAcceleration = 6;
    parts->nitroMaxSpeed = 12; // already scaled once by the nitro
    parts->nitroDeceleration = 4;
    Frame();
    // The step is 0.25 x 16 = 4 and goes into both parts: the base rises from about 10 to 14 and
    // the nitro from 0 to 4, about 18 together.
    const float s = DT * (10 + 6);
    EXPECT_FLOAT_EQ(playerEngine->NitroSpeed(), s);
    EXPECT_FLOAT_EQ(playerEngine->Speed(), (15 * S + s) + s);

    Frames(20);
    // The ceiling is scaled again here, so 12 becomes about 8 and the total stops at about 48.
    // Releasing nitro then takes 0.25 x 4 = 1 per frame.
    EXPECT_EQ(playerEngine->NitroSpeed(), 12 * S);
    EXPECT_EQ(playerEngine->Speed(), 60 * S + 12 * S);

    parts->nitro = false;
    Frame();
    EXPECT_FLOAT_EQ(playerEngine->NitroSpeed(), 12 * S - DT * 4);
    Frames(20);
    EXPECT_EQ(playerEngine->NitroSpeed(), 0.0f);
}

TEST_F(PlayerEngineTest, NitroPowerSpeedRisesWhileOnAndFallsAfterWithinItsCap) {
    StartRace();
    parts->powerAcceleration = 10;
    parts->powerDeAcceleration = 4;
    parts->powerMaxSpeed = 6;
    parts->nitroBoost = true;
    Frames(1);
    EXPECT_EQ(playerEngine->NitroBoostSpeed(), 0.0f); // not handed over yet: nothing to add

    // The power's speed counts only once its source is handed over. It then gains 0.25 x 10 = 2.5
    // per frame up to 6, and loses 1 per frame after release.
    playerEngine->SetNitroPower(parts);
    Frame();
    EXPECT_EQ(playerEngine->NitroBoostSpeed(), 2.5f);
    Frames(4);
    EXPECT_EQ(playerEngine->NitroBoostSpeed(), 6.0f);
    parts->nitroBoost = false;
    Frame();
    EXPECT_EQ(playerEngine->NitroBoostSpeed(), 5.0f);
    // Taking the source away drops the speed from 5 to 0 in one frame and not at the usual rate of
    // fall.
    playerEngine->SetNitroPower(nullptr);
    Frame();
    EXPECT_EQ(playerEngine->NitroBoostSpeed(), 0.0f);
}

TEST_F(PlayerEngineTest, AVergeTakesAThirtyPercentSliceOfTheSpeedThenLetsTheTorqueBack) {
    StartRace();
    parts->accelerate = true;
    playerEngine->SetSpeed(30.0f);
    Frame(1.0f / 64); // on the road: the verge may take 30 % of this speed
    // The limit is 30 x 0.7 = 21. Each short frame on the verge takes 40 / 64 = 0.625, so it is
    // reached after about 15 frames.
    const float floor = 30.0f * 0.7f;
    parts->roadEdge = RoadEdge::Right;
    float lowest = playerEngine->Speed();
    for (int i = 0; i < 64; ++i) {
        const float before = playerEngine->Speed();
        Frame(1.0f / 64);
        // The choice is made on the speed before the frame, so the last step can end below 21, but
        // by less than 0.625. If the torque lifts the speed past 21 again, the next frame must
        // take another step.
        if (before > floor)
            EXPECT_FLOAT_EQ(playerEngine->Speed(), before - 40.0f / 64) << i;
        else
            EXPECT_GT(playerEngine->Speed(), before) << i; // the slice is gone: the torque is back
        lowest = std::min(lowest, playerEngine->Speed());
    }
    EXPECT_LE(lowest, floor);
    EXPECT_GT(lowest, floor - 40.0f / 64);
    EXPECT_TRUE(progress.crashEdge);
}

TEST_F(PlayerEngineTest, AVergeDoesNotSlowARiderAtOrBelowFifteenPercentOfMaxSpeed) {
    StartRace();
    parts->accelerate = true;
    parts->roadEdge = RoadEdge::Left;
    // About 6, exactly on the threshold, which still counts as slow: the torque adds 0.25 x 10 =
    // 2.5 as if on the road.
    const float slow = 0.15f * playerEngine->MaxSpeed();
    playerEngine->SetSpeed(slow);
    Frame();
    EXPECT_FLOAT_EQ(playerEngine->Speed(), slow + DT * 10);
}

TEST_F(PlayerEngineTest, AccelerateAndBrakeChangesShowTheirEffectEveryTime) {
    MakeRider();
    // The second value of each recorded effect is false even when the accelerator is released, so
    // it does not carry the input's state. A repeated brake is shown again too.
    playerEngine->SetAccelerate(true);
    playerEngine->SetAccelerate(false);
    playerEngine->SetBrake(true);
    playerEngine->SetBrake(true);
    const std::vector<std::pair<PlayerParticlesActions, bool>> expected = {
        {PlayerParticlesActions::AccelerationOn, false},
        {PlayerParticlesActions::AccelerationOn, false},
        {PlayerParticlesActions::Break, false},
        {PlayerParticlesActions::Break, false},
    };
    EXPECT_EQ(parts->actions, expected);
}

TEST_F(PlayerEngineTest, ResurrectionStopsEveryPartOfTheSpeed) {
    StartRace();
    playerEngine->SetNitroPower(parts);
    parts->accelerate = parts->nitro = parts->nitroBoost = true;
    parts->nitroAcceleration = parts->nitroMaxSpeed = 10;
    parts->powerAcceleration = parts->powerMaxSpeed = 10;
    Frames(2);
    // Both parts must be above zero first, or the zeros after the broadcast would prove nothing.
    ASSERT_GT(playerEngine->NitroSpeed(), 0.0f);
    ASSERT_GT(playerEngine->NitroBoostSpeed(), 0.0f);
    Hermes::Broadcast(HermesEvent::PlayerResurrect);
    EXPECT_EQ(playerEngine->Speed(), 0.0f);
    EXPECT_EQ(playerEngine->NitroSpeed(), 0.0f);
    EXPECT_EQ(playerEngine->NitroBoostSpeed(), 0.0f);

    GameObject::Destroy(playerEngine->gameObject());
    // The destroyed object is cleaned up with the frame, after which its listener must be gone, or
    // a later broadcast would reach a dead engine.
    Frame();
    EXPECT_FALSE(Hermes::HasListeners(HermesEvent::PlayerResurrect));
}

TEST_F(PlayerEngineTest, WithoutPartsAroundItTheEngineCoasts) {
    GameObject* go = GameObject::Create("bare");
    playerEngine = go->AddComponent<PlayerEngine>();
    playerEngine->upgrades = TestRows();
    Frame(0.0f);
    Game::SetStatus(GameStatus::Playing);
    // This setter only shows the effect. The throttle itself is read from a part that this object
    // lacks, so the rider coasts from about 10 to 8.75.
    playerEngine->SetAccelerate(true); // nobody to show it: no harm
    Frame();
    EXPECT_FLOAT_EQ(playerEngine->Speed(), 15 * S - DT * 5);
}

} // namespace
} // namespace zorbel::ridertest
