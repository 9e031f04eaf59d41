/*
 * Checks that PlayerAnimator turns the rider's input and state into parameters of an Animator.
 * Input goes in through the player's setters, which raise flags and triggers at once, while
 * amounts, steer and speed are read after frames have run. The graph has one state and no
 * transitions, so the tests clear a trigger themselves before checking whether it fires again.
 */
#include <string>
#include <vector>

#include "RiderLookFixture.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "rider/PlayerAnimator.h"

namespace zorbel::ridertest {
namespace {

/// The rider with an animator on its model that knows every parameter the rider's graph reads, and the part
/// that feeds them.
class PlayerAnimatorTest : public RiderLookTest {
protected:
    // Declares the floats, flags and triggers under the feeder's own name constants, puts the
    // animator on the model object and the feeder on the rider, then links the two. A parameter
    // newly fed by PlayerAnimator needs adding here with the matching type.
    void MakeAnimatedRider() {
        MakeLookRider({}, [this](GameObject& go) {
            auto graph = std::make_shared<AnimatorController>("rider");
            for (const char* f : {PlayerAnimator::STEER, PlayerAnimator::SPEED, PlayerAnimator::WILLY_AMOUNT,
                                  PlayerAnimator::BRAKE_AMOUNT})
                graph->AddFloat(f);
            for (const char* b : {PlayerAnimator::BOOST, PlayerAnimator::WILLY, PlayerAnimator::BRAKE_BUTTON,
                                  PlayerAnimator::SPECIAL})
                graph->AddBool(b);
            for (const char* t :
                 {PlayerAnimator::WILLY_START, PlayerAnimator::WILLY_FALL, PlayerAnimator::WILLY_END,
                  PlayerAnimator::BRAKE, PlayerAnimator::SPECIAL_START})
                graph->AddTrigger(t);
            graph->AddState("Ride");
            animator = objectModel->gameObject()->AddComponent<Animator>();
            animator->SetRuntimeAnimatorController(graph);
            feeder = go.AddComponent<PlayerAnimator>();
            feeder->animator = animator;
        });
    }
    // Reads triggers as well as flags: a trigger shows as true from being set until it is reset.
    bool Is(const char* parameter) const { return animator->GetBool(parameter); }
    float F(const char* parameter) const { return animator->GetFloat(parameter); }
    void Clear(std::initializer_list<const char*> triggers) {
        for (const char* t : triggers)
            animator->ResetTrigger(t);
    }

    Animator* animator = nullptr;
    PlayerAnimator* feeder = nullptr;
};

TEST_F(PlayerAnimatorTest, TheWheelieStartsFallsAndEndsThroughItsParameters) {
    MakeAnimatedRider();
    // Set by hand, so that the check below proves the new wheelie cleared it.
    animator->SetTrigger(PlayerAnimator::WILLY_END); // left over from an earlier wheelie
    player->SetWheelie(true);
    EXPECT_TRUE(Is(PlayerAnimator::WILLY));
    EXPECT_TRUE(Is(PlayerAnimator::WILLY_START));
    EXPECT_FALSE(Is(PlayerAnimator::WILLY_END)) << "a new wheelie forgets how the last one ended";
    EXPECT_FLOAT_EQ(F(PlayerAnimator::WILLY_AMOUNT), PlayerAnimator::WILLY_START_AMOUNT);
    // The press itself sets a fixed starting amount; from the next frame on, the amount follows
    // the wheelie's magnitude.
    Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(F(PlayerAnimator::WILLY_AMOUNT), willy->Magnitude()) << "then the lift itself";

    // Without this the old trigger would still read true, and the repeated call could not be told
    // from a new start.
    Clear({PlayerAnimator::WILLY_START});
    player->SetWheelie(true); // held: no new start
    EXPECT_FALSE(Is(PlayerAnimator::WILLY_START));

    feeder->WillyFall();
    EXPECT_TRUE(Is(PlayerAnimator::WILLY_FALL));
    player->SetWheelie(false);
    EXPECT_FALSE(Is(PlayerAnimator::WILLY));
    Frames(8);
    EXPECT_FLOAT_EQ(F(PlayerAnimator::WILLY_AMOUNT), 1.0f)
        << "a fall holds the graph up until the next wheelie";
    // A new press clears the fall trigger and brings the amount down from the held 1 to the
    // starting value.
    player->SetWheelie(true);
    EXPECT_FALSE(Is(PlayerAnimator::WILLY_FALL));
    EXPECT_FLOAT_EQ(F(PlayerAnimator::WILLY_AMOUNT), PlayerAnimator::WILLY_START_AMOUNT);

    feeder->WillyEnd();
    EXPECT_TRUE(Is(PlayerAnimator::WILLY_END));
    feeder->SetBoostOn(true);
    EXPECT_TRUE(Is(PlayerAnimator::BOOST));
}

TEST_F(PlayerAnimatorTest, BrakeAndSpecialFireOnEachNewPressAndTheBrakeAmountGrowsWhileHeld) {
    MakeAnimatedRider();
    player->SetBrake(true);
    EXPECT_TRUE(Is(PlayerAnimator::BRAKE));
    EXPECT_TRUE(Is(PlayerAnimator::BRAKE_BUTTON));
    Clear({PlayerAnimator::BRAKE});
    player->SetBrake(true);
    EXPECT_FALSE(Is(PlayerAnimator::BRAKE)) << "held, not pressed again";
    Frames(2);
    // The amount grows by 2 per second held, so two frames of DT give 4 * DT.
    EXPECT_FLOAT_EQ(F(PlayerAnimator::BRAKE_AMOUNT), 2.0f * 2 * DT);
    player->SetBrake(false);
    EXPECT_FALSE(Is(PlayerAnimator::BRAKE_BUTTON));
    // The button flag drops with the release; the amount is checked after one more frame.
    Frame();
    EXPECT_FLOAT_EQ(F(PlayerAnimator::BRAKE_AMOUNT), 0.0f);
    // The trigger was cleared earlier and the brake released since, so a true reading here can
    // come only from this press.
    player->SetBrake(true);
    EXPECT_TRUE(Is(PlayerAnimator::BRAKE));

    player->SetSpecial(true);
    EXPECT_TRUE(Is(PlayerAnimator::SPECIAL));
    EXPECT_TRUE(Is(PlayerAnimator::SPECIAL_START));
    Clear({PlayerAnimator::SPECIAL_START});
    player->SetSpecial(true);
    EXPECT_FALSE(Is(PlayerAnimator::SPECIAL_START));
    // No frame runs between release and press, so the new press must be noticed in the setter call
    // and not by comparing one frame with the next.
    player->SetSpecial(false);
    player->SetSpecial(true);
    EXPECT_TRUE(Is(PlayerAnimator::SPECIAL_START));
}

TEST_F(PlayerAnimatorTest, SteerIsTheDeviceTiltAndSpeedTheRidersWhileRacing) {
    MakeAnimatedRider();
    // Steer is the x part of the tilt, passed on unscaled with its sign.
    Input::state().Feed(AccelerometerEvent{{-0.4f, 0.0f, -0.9f}});
    Frame();
    EXPECT_FLOAT_EQ(F(PlayerAnimator::STEER), -0.4f);
    EXPECT_FLOAT_EQ(F(PlayerAnimator::SPEED), player->Speed());
    // Rules out a match of zero with zero above, and makes the drop to zero under pause a real
    // change.
    EXPECT_GT(F(PlayerAnimator::SPEED), 0.0f);
    Game::SetStatus(GameStatus::Paused);
    // No new tilt is fed after the pause, so steer keeps the last reading while speed goes to 0.
    Frame();
    EXPECT_FLOAT_EQ(F(PlayerAnimator::SPEED), 0.0f);
    EXPECT_FLOAT_EQ(F(PlayerAnimator::STEER), -0.4f) << "fed whatever the state of the game";
}

} // namespace
} // namespace zorbel::ridertest
