/*
 * Checks the rules by which powers are started and paid for. Active starts a power by its type and
 * looks for a slot to charge, while FireSlot starts from a slot and refuses when that slot can't
 * be used. Both share the rule that one power runs at a time, and a use is taken only when the
 * power really starts. The slots are either the stored ones in GamePrefs or a set handed over for
 * a race, and the cases read the counts to see which of them paid.
 */
#include <gtest/gtest.h>

#include "PowersFixture.h"

namespace zorbel::powerstest {
namespace {

using Manager = PowersTest;

TEST_F(Manager, EveryPowerStartsIdleAndTheSecondManagerRemovesItself) {
    MakeWorld();
    EXPECT_EQ(BoostManager::instance, manager);
    for (BoostType type : {BoostType::GodHand, BoostType::Nitro, BoostType::UFO, BoostType::Teleport}) {
        ASSERT_NE(manager->GetBoost(type), nullptr);
        EXPECT_FALSE(manager->GetBoost(type)->enabled());
    }
    EXPECT_FALSE(manager->IsActive());
    // 7 is none of the four powers above, and a type without a power gives null.
    EXPECT_EQ(manager->GetBoost(static_cast<BoostType>(7)), nullptr);

    GameObject* second = GameObject::Create("second");
    second->AddComponent<BoostManager>();
    // After one frame the second manager is gone together with its GameObject, while instance
    // still points to the first.
    Frame(STEP);
    EXPECT_EQ(BoostManager::instance, manager);
    EXPECT_EQ(GameObject::Find("second"), nullptr);
}

// Which slot pays for a power: the first active slot that holds it, else none.
struct ChargeCase {
    // Becomes part of the test's name, so GoogleTest allows only letters, digits and underscores
    // here.
    const char* name;
    BoostType slot0;
    bool active0;
    BoostType slot1;
    bool active1;
    // Uses expected after the firing; both slots start with 3.
    int left0;
    int left1;
};

class Charging : public PowersTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(Charging, TakesOneUseFromTheSlotThatCarriesThePower) {
    const ChargeCase& c = GetParam();
    MakeWorld();
    SetSlot(0, c.slot0, c.active0, 3);
    SetSlot(1, c.slot1, c.active1, 3);
    manager->Active(BoostType::Nitro);
    // This holds for the row where no slot pays too: Active needs no slot, unlike FireSlot.
    EXPECT_TRUE(nitro->enabled());
    EXPECT_EQ(GamePrefs::GetBoostCount(0), c.left0);
    EXPECT_EQ(GamePrefs::GetBoostCount(1), c.left1);
    EXPECT_EQ(manager->firedCount(), 1);
}

// In first_inactive both slots hold Nitro but the first is switched off, so the counts end at 3
// and 2. In none_runs_free neither slot holds it, and both stay at 3.
INSTANTIATE_TEST_SUITE_P(
    Slots, Charging,
    ::testing::Values(ChargeCase{"first", BoostType::Nitro, true, BoostType::UFO, true, 2, 3},
                      ChargeCase{"second", BoostType::UFO, true, BoostType::Nitro, true, 3, 2},
                      ChargeCase{"both_first_pays", BoostType::Nitro, true, BoostType::Nitro, true, 2, 3},
                      ChargeCase{"first_inactive", BoostType::Nitro, false, BoostType::Nitro, true, 3, 2},
                      ChargeCase{"none_runs_free", BoostType::UFO, true, BoostType::Teleport, false, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Manager, OnlyOnePowerRunsAndAnIgnoredFiringCostsNothing) {
    MakeWorld();
    SetSlot(0, BoostType::GodHand, true, 2);
    SetSlot(1, BoostType::Nitro, true, 2);
    manager->Active(BoostType::GodHand);
    ASSERT_TRUE(manager->IsActive());

    // GodHand is still running, so this call starts nothing, takes no use and leaves firedCount at
    // 1.
    manager->Active(BoostType::Nitro);
    EXPECT_FALSE(nitro->enabled());
    EXPECT_FALSE(player->NitroBoost());
    EXPECT_EQ(GamePrefs::GetBoostCount(1), 2);
    EXPECT_FALSE(manager->FireSlot(1));
    EXPECT_EQ(manager->firedCount(), 1);

    // Once the hand's time is up the other power fires and is charged.
    Run(hand->duration + STEP);
    EXPECT_FALSE(manager->IsActive());
    EXPECT_TRUE(manager->FireSlot(1));
    EXPECT_TRUE(nitro->enabled());
    EXPECT_EQ(GamePrefs::GetBoostCount(1), 1);
}

TEST_F(Manager, FireSlotNeedsAFilledSlotWithUsesLeft) {
    MakeWorld();
    // Slot 0 is active but has no uses, slot 1 has uses but is inactive, and index 5 was never set
    // up; each reason alone is enough to refuse.
    SetSlot(0, BoostType::Nitro, true, 0);
    SetSlot(1, BoostType::Nitro, false, 4);
    EXPECT_FALSE(manager->FireSlot(0));
    EXPECT_FALSE(manager->FireSlot(1));
    EXPECT_FALSE(manager->FireSlot(5));
    EXPECT_FALSE(manager->IsActive());
}

TEST_F(Manager, RaceSlotsAreChargedInsteadOfTheStoredOnes) {
    MakeWorld();
    SetSlot(0, BoostType::Teleport, true, 5);
    // BoostData takes type, active and count, so race slot 0 holds a single Nitro while stored
    // slot 0 keeps its five Teleports.
    manager->UseRaceSlots({BoostData{int(BoostType::Nitro), true, 1}, BoostData{}});
    EXPECT_TRUE(manager->FireSlot(0));
    EXPECT_EQ(manager->Slot(0).count, 0);
    // Lets Nitro run out first; otherwise the refusal below could come from the running power
    // instead of the used-up slot.
    Run(nitro->duration + STEP);
    EXPECT_FALSE(manager->FireSlot(0)); // used up
    EXPECT_EQ(GamePrefs::GetBoostCount(0), 5);
    EXPECT_EQ(GamePrefs::GetBoostType(0), BoostType::Teleport);

    manager->UseStoredSlots();
    EXPECT_EQ(manager->Slot(0).type, int(BoostType::Teleport));
}

TEST_F(Manager, APowerThatCannotStartIsNotChargedAndBlocksNothing) {
    MakeWorld();
    SetSlot(0, BoostType::UFO, true, 2);
    SetSlot(1, BoostType::Teleport, true, 2);
    Game::SetStatus(GameStatus::Paused);
    manager->Active(BoostType::UFO); // the saucer can't launch outside a playing race
    EXPECT_FALSE(ufo->enabled());
    EXPECT_FALSE(manager->IsActive());
    EXPECT_EQ(GamePrefs::GetBoostCount(0), 2);

    Game::SetStatus(GameStatus::Playing);
    // This would be refused if the saucer's failed start had left the manager busy.
    EXPECT_TRUE(manager->FireSlot(1));
    EXPECT_TRUE(teleport->enabled());
}
TEST_F(Manager, ShopFieldsComeFromThePowers) {
    MakeWorld();
    ufo->price = 720;
    ufo->max = 3;
    ufo->color = Color::green;
    ufo->logo = "saucer";
    EXPECT_EQ(manager->Price(BoostType::UFO), 720);
    EXPECT_EQ(manager->Max(BoostType::UFO), 3);
    EXPECT_EQ(manager->Color(BoostType::UFO), Color::green);
    EXPECT_EQ(manager->Logo(BoostType::UFO), "saucer");
    // The fixture gives the saucer no button, so null comes back.
    EXPECT_EQ(manager->Button(BoostType::UFO), nullptr);
    // Nitro's price is left unset and 9 is no power; both give the default price.
    EXPECT_EQ(manager->Price(BoostType::Nitro), Boost::DEFAULT_PRICE);
    EXPECT_EQ(manager->Price(static_cast<BoostType>(9)), Boost::DEFAULT_PRICE);
}

} // namespace
} // namespace zorbel::powerstest
