#include "ControlsFixture.h"
#include <limits>

#include "progress/GoogleStats.h"
#include "rider/PlayerNitro.h"

namespace zorbel::controlstest {
namespace {

class NitroButtonTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Load(ControlScenes::ARROWS);
        button = Find<NitroButton>();
        ASSERT_NE(button, nullptr);
    }
    NitroButton* button = nullptr;
};

// A press on an empty tank plays the empty sound and the nitro goes off from the next frame on.
TEST_F(NitroButtonTest, APressOnAnEmptyTankPlaysTheEmptySoundAndGoesOffNextFrame) {
    Touch({button});
    EXPECT_TRUE(player->Nitro());
    EXPECT_TRUE(GoogleStats::nitroPressed);
    ASSERT_NE(button->emptySound(), nullptr);
    EXPECT_EQ(button->emptySound()->playCount(), 1);
    EXPECT_FALSE(button->GetAudioSource()->isPlaying());
    Frame(STEP);
    EXPECT_FALSE(player->Nitro());
    EXPECT_EQ(button->tank(), 0.0f);
}

// Pickups fill the tank, saturating at full; held, it drains in the motorcycle's discharge time (4 s here)
// with its loop sound, and runs dry into a cut.
TEST_F(NitroButtonTest, PickupsFillTheTankAndHoldingDrainsItInTheDischargeTime) {
    Hermes::Broadcast(HermesEvent::NitroPickUp, 0.6f);
    Hermes::Broadcast(HermesEvent::NitroPickUp, 0.6f);
    EXPECT_EQ(button->tank(), 1.0f);
    Touch({button});
    EXPECT_TRUE(button->GetAudioSource()->isPlaying());
    EXPECT_TRUE(button->GetAudioSource()->loop());
    Run(2.0f);
    EXPECT_NEAR(button->tank(), 0.5f, 0.01f);
    EXPECT_TRUE(button->bar->enabled());
    EXPECT_EQ(button->bar->fillAmount(), button->tank());
    EXPECT_EQ(button->buttonBar->fillAmount(), button->tank());
    EXPECT_TRUE(player->Nitro());
    Run(2.1f);
    EXPECT_FALSE(player->Nitro());
    EXPECT_FALSE(button->GetAudioSource()->isPlaying());
    EXPECT_EQ(button->tank(), 0.0f);
    Frame(STEP);
    EXPECT_FALSE(button->bar->enabled());
}

// A motorcycle whose nitro lasts no time (a discharge time of 0) spends the tank at once, even in a frame
// of no time; the tank never reads as something that is no number.
TEST_F(NitroButtonTest, ANitroThatLastsNoTimeEmptiesTheTankAtOnce) {
    player->GetPlayerNitro()->upgrades[0].dischargeTime = 0.0f;
    Hermes::Broadcast(HermesEvent::NitroPickUp, 1.0f);
    Touch({button});
    Frame(0.0f);
    EXPECT_EQ(button->tank(), 0.0f);
    EXPECT_FALSE(player->Nitro());
    EXPECT_EQ(button->bar->fillAmount(), 0.0f);
    Hermes::Broadcast(HermesEvent::NitroPickUp, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(button->tank(), 0.0f);
}

// Outside a running race the tank holds.
TEST_F(NitroButtonTest, TheTankHoldsWhileTheRaceIsNotRunning) {
    Hermes::Broadcast(HermesEvent::NitroPickUp, 0.5f);
    Touch({button});
    Game::SetStatus(GameStatus::Paused);
    Run(1.0f);
    EXPECT_EQ(button->tank(), 0.5f);
}

} // namespace
} // namespace zorbel::controlstest
