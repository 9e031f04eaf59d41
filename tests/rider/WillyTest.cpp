/*
 * Tests the lift of a wheelie, which changes frame by frame from the rider's inputs. SetWheelie
 * starts it, the accelerator decides whether it rises or sinks, and braking or losing the wheelie
 * input sets it to zero.
 */
#include "MovesFixture.h"

namespace zorbel::ridertest {
namespace {

using WillyTest = MovesTest;

TEST_F(WillyTest, TheLiftRisesWhileAcceleratingAndFallsWhileCoasting) {
    struct Case {
        bool accelerate;
        int frames;
        float lift;
    };
    // With the defaults full throttle tips over after 1.5 s, coasting comes down after 0.38 s.
    const Case cases[] = {{true, 1, 0.325f}, {true, 6, 0.95f}, {false, 1, 0.075f}};
    MakeMovesRider();
    for (const Case& c : cases) {
        control->accelerate = c.accelerate;
        // Raising the wheelie again resets the lift to 0.2, so the cases are independent. A frame
        // adds or removes 0.125: six accelerating give 0.2 + 0.75 = 0.95.
        control->SetWheelie(true);
        EXPECT_FLOAT_EQ(willy->Magnitude(), 0.2f);
        Frames(c.frames);
        EXPECT_NEAR(willy->Magnitude(), c.lift, 1e-6f) << c.accelerate << " " << c.frames;
    }
}

TEST_F(WillyTest, NoWheelieMeansNoLiftWhateverTheGameState) {
    MakeMovesRider();
    control->accelerate = true;
    control->SetWheelie(true);
    Game::SetStatus(GameStatus::CountDown);
    Frame();
    EXPECT_FLOAT_EQ(willy->Magnitude(), 0.325f); // the lift runs outside a race too
    // Written directly, not through SetWheelie, so it is the next frame that must notice and clear
    // the lift.
    control->wheelie = false;
    Frame();
    EXPECT_EQ(willy->Magnitude(), 0.0f);
}

TEST_F(WillyTest, EveryBrakeInputDropsTheLift) {
    MakeMovesRider();
    for (bool brake : {true, false}) {
        control->SetWheelie(true);
        willy->SetBrake(brake);
        EXPECT_EQ(willy->Magnitude(), 0.0f) << brake;
    }
}

TEST_F(WillyTest, EndAndFallLowerTheInputAndTellTheAnimationOnlyWhileAWheelieIsUp) {
    MakeMovesRider();
    willy->End();
    willy->Fall();
    EXPECT_TRUE(control->writes.empty());
    EXPECT_TRUE(model->calls.empty());

    control->SetWheelie(true);
    willy->End();
    EXPECT_FALSE(control->wheelie);
    // End has lowered the wheelie, and Fall would do nothing without a new one.
    control->SetWheelie(true);
    willy->Fall();
    EXPECT_FALSE(control->wheelie);
    EXPECT_EQ(TakeModelCalls(), (std::vector<std::string>{"WillyEnd", "WillyFall"}));
}

} // namespace
} // namespace zorbel::ridertest
