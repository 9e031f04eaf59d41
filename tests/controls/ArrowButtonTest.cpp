#include "ControlsFixture.h"

namespace zorbel::controlstest {
namespace {

class ArrowButtonTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Load(ControlScenes::ARROWS);
        left = Arrow(ArrowButton::Direction::Left);
        right = Arrow(ArrowButton::Direction::Right);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
    }
    ArrowButton* left = nullptr;
    ArrowButton* right = nullptr;
};

struct RampCase {
    float heldSeconds; // after the first frame
    float steer;
};

// Holding an arrow steers 0.7 of full lock at once, growing to full lock over the first second.
TEST_F(ArrowButtonTest, HoldingRampsFromSevenTenthsToFullLockInASecond) {
    Touch({right});
    Frame(STEP); // 31 ms: far above the 9 ms at which the swing reaches its target at once
    EXPECT_FLOAT_EQ(player->Steer(), 0.7f);
    float held = STEP;
    for (const RampCase& c :
         {RampCase{0.5f, 0.7f + 0.3f * 0.5f}, RampCase{1.0f, 1.0f}, RampCase{2.0f, 1.0f}}) {
        SCOPED_TRACE(c.heldSeconds);
        while (held < c.heldSeconds + STEP * 0.5f) {
            Frame(STEP);
            held += STEP;
        }
        EXPECT_NEAR(player->Steer(), c.steer, 0.02f);
        EXPECT_EQ(ArrowButton::s_steer, player->Steer());
    }
}

// Letting go of every arrow brings the steer back towards the centre at a rate of 30 a second, applied by
// each arrow of the layout in its turn (so twice a frame with two), and the next hold starts from 0.7.
TEST_F(ArrowButtonTest, ReleasingReturnsToTheCentreAndTheNextHoldStartsAfresh) {
    Touch({left});
    Frames(40, STEP);
    ASSERT_FLOAT_EQ(player->Steer(), -1.0f);
    Touch({});
    const float dt = 1.0f / 60.0f;
    Frame(dt);
    EXPECT_NEAR(player->Steer(), -0.25f, 1e-5f); // each arrow lerps by 30 x dt: half the way
    Frame(dt);
    EXPECT_NEAR(player->Steer(), -0.0625f, 1e-5f);
    Frames(20, dt);
    EXPECT_NEAR(player->Steer(), 0.0f, 1e-5f);
    EXPECT_EQ(left->heldSeconds(), 0.0f);
    Touch({right});
    Frame(STEP);
    EXPECT_FLOAT_EQ(player->Steer(), 0.7f);
}

// With both arrows held each one moves the shared steer to its side; the one that updates last stands, and
// lifting one leaves the other steering.
TEST_F(ArrowButtonTest, BothArrowsHeldTheLastWrittenStandsAndLiftingOneLeavesTheOther) {
    Touch({left, right});
    Frame(STEP);
    EXPECT_TRUE(ArrowButton::IsInstacePressed());
    EXPECT_FLOAT_EQ(player->Steer(), 0.7f); // Right is laid out after Left
    Touch({left});
    Frame(STEP);
    EXPECT_LT(player->Steer(), -0.7f);
    Touch({});
    Frame(STEP);
    EXPECT_FALSE(ArrowButton::IsInstacePressed());
}

} // namespace
} // namespace zorbel::controlstest
