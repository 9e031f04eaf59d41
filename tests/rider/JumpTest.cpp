/*
 * Checks the rider's take-off: the jump input sets a launch speed and switches the navigation
 * agent off, the speed holds for a short time, then it decays to zero. MakeJumper gives the rider
 * two upgrade rows and an agent. Saved progress has to be set before that call, because the row is
 * picked when the jump part starts.
 */
#include "MovesFixture.h"
#include "engine/nav/NavMeshAgent.h"

namespace zorbel::ridertest {
namespace {

constexpr float STEP = 0.0625f; // 0.15 s of held jump ends in the third frame

class JumpTest : public MovesTest {
protected:
    void MakeJumper() {
        MakeMovesRider([this] {
            agent = parts->gameObject()->AddComponent<NavMeshAgent>();
            // A row reads as cost, launch speed, decay per second, charge time and discharge time,
            // so row 0 launches at 8 and loses 16 a second.
            jump->upgrades = {{0, 8, 16, 1, 2}, {0, 12, 24, 3, 4}};
        });
    }
    NavMeshAgent* agent = nullptr;
};

TEST_F(JumpTest, TakeOffLeavesTheGroundHoldsTheLaunchSpeedWhileTheInputIsUpThenDecaysToRest) {
    MakeJumper();
    control->SetJump(true);
    EXPECT_FALSE(agent->enabled());
    EXPECT_EQ(jump->Speed(), 8.0f);

    Frames(3, STEP); // the release lands after the third frame's update
    EXPECT_EQ(jump->Speed(), 8.0f);
    EXPECT_FALSE(control->jump);
    EXPECT_EQ(control->writes.back(), std::make_pair(std::string("Jump"), false));

    Frame(STEP);
    EXPECT_EQ(jump->Speed(), 7.0f); // 8 - 16 * 0.0625
    Frames(20, STEP);
    EXPECT_EQ(jump->Speed(), 0.0f); // never below rest
}

TEST_F(JumpTest, ReleasingTheInputDoesNotCancelATakeOff) {
    MakeJumper();
    control->SetJump(true);
    control->SetJump(false);
    EXPECT_EQ(jump->Speed(), 8.0f);
    EXPECT_FALSE(agent->enabled());

    // A false on its own takes nobody off.
    jump->SetSpeed(0.0f);
    agent->SetEnabled(true);
    control->SetJump(false);
    EXPECT_EQ(jump->Speed(), 0.0f);
    EXPECT_TRUE(agent->enabled());
}

TEST_F(JumpTest, TheLaunchSpeedWaitsOutsideARaceAndWhileTheControlsAreLocked) {
    MakeJumper();
    jump->SetSpeed(4.0f);
    Game::SetStatus(GameStatus::Paused);
    Frames(4, STEP);
    Game::SetStatus(GameStatus::Playing);
    control->controlsEnable = false;
    Frames(4, STEP);
    EXPECT_EQ(jump->Speed(), 4.0f);
    control->controlsEnable = true;
    // The eight frames spent paused or locked took nothing off; this one takes 16 * 0.0625 = 1
    // from the 4.
    Frame(STEP);
    EXPECT_EQ(jump->Speed(), 3.0f);
}

TEST_F(JumpTest, StartReadsTheSavedRowAndADamagedLevelRidesTheTopRow) {
    progress.jump = 1;
    MakeJumper();
    EXPECT_EQ(jump->Index(), 1);
    EXPECT_EQ(jump->MaxSpeed(), 12.0f); // launch speeds are not scaled
    EXPECT_EQ(jump->DeAcceleration(), 24.0f);
    EXPECT_EQ(jump->ChargeTime(), 3.0f);
    EXPECT_EQ(jump->DischargeTime(), 4.0f);

    LogCapture log;
    // Two rows make 1 the highest index, so 9 is logged as an error and the index ends on 1.
    jump->SetIndex(9);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Shield Upgrade : index is not valid"));
    EXPECT_EQ(jump->Index(), 1);
}

TEST_F(JumpTest, AZoneReplacesTheRowsNumbersUntilTheRiderLeavesIt) {
    MakeJumper();
    // The first argument is the launch speed. The authored row is kept at the first replacement
    // only; keeping a row again at the second would bring back 20 instead of 8.
    jump->ReplaceRow(20, 5, 6, 40);
    jump->ReplaceRow(30, 5, 6, 40); // a nested zone: leaving still restores the authored row
    EXPECT_EQ(jump->MaxSpeed(), 30.0f);
    control->SetJump(true);
    EXPECT_EQ(jump->Speed(), 30.0f);
    jump->RestoreRow();
    EXPECT_EQ(jump->upgrades[0], (JumpElement{0, 8, 16, 1, 2}));
    jump->RestoreRow(); // nothing left to restore
    EXPECT_EQ(jump->MaxSpeed(), 8.0f);
}

} // namespace
} // namespace zorbel::ridertest
