#include "ControlsFixture.h"
#include "controls/BoostGridLayout.h"
#include "controls/PowerTimeButton.h"
#include "items/powers/GodHandBoost.h"
#include "items/powers/NitroBoost.h"

namespace zorbel::controlstest {
namespace {

class PowerButtonTest : public ControlsTest {
protected:
    /// The layout with these slots carried into the race.
    void LoadWithSlots(BoostType first, int firstUses, BoostType second, int secondUses) {
        SetSlot(0, first, firstUses > 0, firstUses);
        SetSlot(1, second, secondUses > 0, secondUses);
        Load(ControlScenes::ARROWS);
        Frame(STEP);
    }
    BoostButton* SlotButton(int slot) const {
        for (BoostButton* b : GameObject::FindObjectsOfType<BoostButton>(true))
            if (b->slot == slot) return b;
        return nullptr;
    }
};

// The row makes a button for each filled slot, each showing its uses; a press fires its power and takes a
// use, and its time bar runs down while the power lasts.
TEST_F(PowerButtonTest, EachFilledSlotGetsAButtonThatFiresItsPowerAndShowsItsUses) {
    LoadWithSlots(BoostType::GodHand, 2, BoostType::Nitro, 1);
    EXPECT_EQ(Find<BoostGridLayout>()->buttonCount(), 2);
    BoostButton* hand = SlotButton(0);
    BoostButton* boost = SlotButton(1);
    ASSERT_NE(dynamic_cast<GodHandButton*>(hand), nullptr);
    ASSERT_NE(dynamic_cast<NitroBoostButton*>(boost), nullptr);
    EXPECT_TRUE(hand->shown());
    EXPECT_EQ(hand->counter->text, "2");
    EXPECT_EQ(boost->counter->text, "1");

    Tap(hand);
    EXPECT_TRUE(manager->godHand->enabled());
    EXPECT_EQ(hand->GetAudioSource()->playCount(), 1);
    Frame(STEP);
    EXPECT_EQ(hand->counter->text, "1");
    auto* bar = static_cast<PowerTimeButton*>(hand)->bar.Get();
    Run(manager->godHand->duration * 0.5f);
    EXPECT_TRUE(bar->enabled());
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.05f);
    Run(manager->godHand->duration * 0.5f + STEP);
    EXPECT_FALSE(manager->IsActive());
    EXPECT_FALSE(bar->enabled());
}

// A power button does nothing while another power runs; a slot with no uses left hides its button.
TEST_F(PowerButtonTest, APowerButtonDoesNothingWhileAnotherPowerRuns) {
    LoadWithSlots(BoostType::GodHand, 1, BoostType::Nitro, 2);
    Tap(SlotButton(0));
    ASSERT_TRUE(manager->godHand->enabled());
    Frame(STEP);
    EXPECT_TRUE(SlotButton(0)->shown()); // no uses left, but a power runs
    Tap(SlotButton(1));
    EXPECT_FALSE(manager->nitro->enabled());
    EXPECT_EQ(SlotButton(1)->GetAudioSource()->playCount(), 0);
    EXPECT_EQ(GamePrefs::GetBoostCount(1), 2);
    Run(manager->godHand->duration + STEP);
    EXPECT_FALSE(SlotButton(0)->shown());
    Tap(SlotButton(1));
    EXPECT_TRUE(manager->nitro->enabled());
    EXPECT_EQ(GamePrefs::GetBoostCount(1), 1);
}

TEST_F(PowerButtonTest, EmptySlotsGetNoButton) {
    LoadWithSlots(BoostType::GodHand, 0, BoostType::UFO, 0);
    EXPECT_EQ(Find<BoostGridLayout>()->buttonCount(), 0);
    EXPECT_EQ(SlotButton(0), nullptr);
}

} // namespace
} // namespace zorbel::controlstest
