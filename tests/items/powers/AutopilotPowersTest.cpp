/*
 * Checks when the autopilot uses a power by itself. TrafficAhead is called directly with a
 * position, a direction, a reach and a lane to show which vehicle it picks; the other cases fill
 * the race slots, let 1.5 seconds pass and read the manager's counts to see what was fired.
 */
#include <gtest/gtest.h>

#include "PowersFixture.h"
#include "items/powers/PowerAutopilot.h"
#include "rider/RaceBot.h"
#include "traffic/GameObstacle.h"

namespace zorbel::powerstest {
namespace {

class AutopilotPowers : public PowersTest {
protected:
    void MakeBotWorld() {
        MakeWorld();
        pilot = player->gameObject()->AddComponent<PowerAutopilot>();
        bot = player->gameObject()->AddComponent<RaceBot>();
        // One frame lets the new components start before a case fills the slots.
        Frame(STEP);
    }
    PowerAutopilot* pilot = nullptr;
    RaceBot* bot = nullptr;
};

TEST_F(AutopilotPowers, TrafficAheadIsTheNearestVehicleInFrontWithinReach) {
    MakeWorld();
    MakeVehicle(0.0f, 10.0f); // behind the rider at z = 20
    MakeVehicle(4.0f, 50.0f);
    MakeVehicle(0.0f, 70.0f);
    Frame(STEP);
    const Vector3 at{0.0f, 0.0f, 20.0f};
    // A lane of -1 accepts any lane, so the vehicle at x 4 wins with z 50 over the one at 70.
    const GameObstacle* any = PowerAutopilot::TrafficAhead(at, Vector3::forward, 60.0f, -1);
    ASSERT_NE(any, nullptr);
    EXPECT_NEAR(any->position.z, 50.0f, 0.5f);
    // Lane 1 passes over the nearer vehicle at x 4 and finds the one at x 0, still within reach at
    // 20 + 60 = 80.
    const GameObstacle* ownLane = PowerAutopilot::TrafficAhead(at, Vector3::forward, 60.0f, 1);
    ASSERT_NE(ownLane, nullptr);
    EXPECT_NEAR(ownLane->position.z, 70.0f, 0.5f);
    // A reach of 25 ends at z 45, short of the vehicle at 50.
    EXPECT_EQ(PowerAutopilot::TrafficAhead(at, Vector3::forward, 25.0f, -1), nullptr);
}

TEST_F(AutopilotPowers, TheAutopilotFiresWhatItCarriesOnlyWhenTrafficIsAhead) {
    MakeBotWorld();
    manager->UseRaceSlots({BoostData{int(BoostType::UFO), true, 2}, BoostData{}});
    Run(1.5f);
    EXPECT_EQ(manager->firedCount(), 0);
    EXPECT_EQ(manager->Slot(0).count, 2);

    // Placed relative to the rider, who may have moved on during the first run.
    MakeVehicle(player->transform()->position().x, player->transform()->position().z + 40.0f);
    Run(1.5f);
    EXPECT_EQ(manager->firedCount(), 1);
    EXPECT_EQ(manager->Slot(0).count, 1);
}

TEST_F(AutopilotPowers, WithTheHandUpItStrikesTheVehicleOnScreen) {
    MakeBotWorld();
    manager->UseRaceSlots({BoostData{int(BoostType::GodHand), true, 1}, BoostData{}});
    // Held on the start line, so the vehicle stays in the camera's upper half.
    player->transform()->SetPosition({0.0f, 0.0f, 20.0f});
    EnemyDie* vehicle = MakeVehicle(0.0f, 70.0f);
    Run(1.5f);
    EXPECT_EQ(manager->firedCount(), 1);
    EXPECT_TRUE(vehicle->IsDie);
    EXPECT_EQ(manager->destroyedCount(), 1);
}

} // namespace
} // namespace zorbel::powerstest
