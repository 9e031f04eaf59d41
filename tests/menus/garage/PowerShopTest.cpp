#include "GarageFixture.h"

#include <algorithm>

#include "core/GameServices.h"
#include "engine/ui/Text.h"
#include "flow/Loading.h"
#include "flow/LoadingPlayButton.h"
#include "menus/garage/GarageTabManager.h"
#include "menus/garage/LoadingBoostButton.h"
#include "menus/garage/LoadingSlotButton.h"
#include "menus/garage/LoadingSlottBar.h"

// The power shop of the pre-race page: uses bought into the primary slot with coins reserved, charged once
// when the race starts, and the slot as the next page finds it.
namespace zorbel::garagetest {
namespace {

class PowerShopTest : public GarageTest {
protected:
    /// Opens the pre-race page of L0 and waits until its PLAY shows.
    void OpenPage() {
        LevelManager::LoadLevel("L0");
        for (int i = 0; i < 300 && !(Play() && Play()->isActiveAndEnabled()); ++i)
            Frame();
        ASSERT_TRUE(Play() && Play()->isActiveAndEnabled()) << "the level never offered PLAY";
    }
    LoadingPlayButton* Play() { return GameObject::FindObjectOfType<LoadingPlayButton>(); }
    LoadingBoostButton* Power(const char* name) {
        return Find<LoadingBoostButton>(std::string("LoadingBoostButton ") + name);
    }
    /// Presses a power's button as a player does, its update run first.
    void Buy(const char* name) {
        Frame();
        Power(name)->Press();
    }
    LoadingSlotButton& Primary() { return *LoadingSlotButton::primary.Get(); }
    int RaceStarts() {
        const auto& calls = GameServices::StandIn().calls;
        return static_cast<int>(std::count(calls.begin(), calls.end(), "Open L0"));
    }
};

TEST_F(PowerShopTest, CoinsAreReservedWhileShoppingAndChargedWhenTheRaceStarts) {
    MakePowers(40, 5);
    GamePrefs::SetMoney(100);
    OpenPage();
    Buy("Nitro");
    Buy("Nitro");
    Buy("Nitro"); // 20 coins left for a use of 40
    Frame();
    EXPECT_EQ(Primary().Amount(), 2);
    EXPECT_EQ(LoadingSlotButton::Money(), 20u);
    EXPECT_EQ(GameObject::Find("LoadingMoneyText")->GetComponentInChildren<Text>()->text(), "20");
    EXPECT_EQ(GamePrefs::Money(), 100u) << "nothing is charged before the race";
    EXPECT_FALSE(GamePrefs::IsBoostActive(GamePrefs::PRIMARY_BOOST));

    Play()->Press();
    Frames(2);
    EXPECT_EQ(RaceStarts(), 1);
    EXPECT_EQ(GamePrefs::Money(), 20u);
    EXPECT_TRUE(GamePrefs::IsBoostActive(GamePrefs::PRIMARY_BOOST));
    EXPECT_EQ(GamePrefs::GetBoostType(GamePrefs::PRIMARY_BOOST), BoostType::Nitro);
    EXPECT_EQ(GamePrefs::GetBoostCount(GamePrefs::PRIMARY_BOOST), 2);
}

TEST_F(PowerShopTest, ASlotTakesOnePowerUpToItsMaximum) {
    MakePowers(10, 3);
    GamePrefs::SetMoney(1000);
    OpenPage();
    for (int i = 0; i < 5; ++i)
        Buy("UFO");
    Frame();
    EXPECT_EQ(Primary().Amount(), 3);
    EXPECT_TRUE(Primary().IsFull());
    EXPECT_EQ(LoadingSlotButton::Money(), 970u) << "only three uses are paid for";
    EXPECT_FALSE(Power("UFO")->IsInteractable()) << "a full slot takes no more";
    EXPECT_FALSE(Power("Nitro")->IsInteractable()) << "the slot carries another power";
    Buy("Nitro");
    EXPECT_EQ(Primary().BoostType(), BoostType::UFO);
    EXPECT_EQ(LoadingSlotButton::Money(), 970u);
}

TEST_F(PowerShopTest, UsesLeftAfterARaceAreOfferedAgainAndARunOutSlotIsEmptied) {
    MakePowers(40, 5);
    GamePrefs::SetBoostType(GamePrefs::PRIMARY_BOOST, BoostType::Teleport);
    GamePrefs::SetActiveBoost(GamePrefs::PRIMARY_BOOST, true);
    GamePrefs::SetBoostCount(GamePrefs::PRIMARY_BOOST, 2);
    OpenPage();
    const LoadingSlottBar& pips = *Primary().bar.Get();
    EXPECT_TRUE(Primary().Contain());
    EXPECT_EQ(pips.Amount(), 2);
    EXPECT_EQ(pips.Max(), 5);
    EXPECT_EQ(pips.LitPips(), 2);
    EXPECT_TRUE(Primary().logo->gameObject()->activeSelf());

    GamePrefs::SetBoostCount(GamePrefs::PRIMARY_BOOST, 0); // the race used them up
    OpenPage();
    EXPECT_FALSE(Primary().Contain());
    EXPECT_FALSE(GamePrefs::IsBoostActive(GamePrefs::PRIMARY_BOOST));
    EXPECT_EQ(Primary().bar->LitPips(), 0);
    EXPECT_FALSE(Primary().logo->gameObject()->activeSelf());
}

TEST_F(PowerShopTest, ARecordReplacedUnderThePageIsChargedWhatItHasNotAFortune) {
    MakePowers(40, 5);
    GamePrefs::SetMoney(100);
    OpenPage();
    Buy("GodHand");
    Buy("GodHand"); // 80 reserved
    // A cloud read brings a record with fewer coins than the page has reserved.
    GameData cloud = GamePrefs::Data();
    cloud.money = 50;
    GamePrefs::instance->gameData = std::make_shared<GameData>(cloud);
    Frame();
    EXPECT_EQ(LoadingSlotButton::Money(), 0u);
    Play()->Press();
    Frames(2);
    EXPECT_EQ(GamePrefs::Money(), 10u) << "one use is paid for, the other given back";
    EXPECT_EQ(GamePrefs::GetBoostCount(GamePrefs::PRIMARY_BOOST), 1);
}

TEST_F(PowerShopTest, PlayStartsByItselfTenFramesAndThreeSecondsAfterItShowsAndTheRaceStartsOnce) {
    MakePowers(40, 5);
    GamePrefs::SetMoney(100);
    OpenPage();
    Buy("Nitro");
    Buy("Nitro");
    // 10 frames, then 3 s; the two purchases took two of them.
    const int frames = LoadingPlayButton::WAIT_FRAMES + static_cast<int>(3.0f / DT);
    Frames(frames - 4);
    EXPECT_EQ(RaceStarts(), 0);
    Frames(4);
    EXPECT_EQ(RaceStarts(), 1);
    EXPECT_EQ(GamePrefs::Money(), 20u);

    // A press in the same moment as the start starts nothing more and charges nothing more.
    GamePrefs::SetMoney(100);
    OpenPage();
    Buy("Nitro");
    Play()->Press();
    Play()->Press();
    Frames(frames + 10);
    EXPECT_EQ(RaceStarts(), 2);
    EXPECT_EQ(GamePrefs::Money(), 60u);
}

TEST_F(PowerShopTest, TheGaragesPowerTabPaysForEachUseAtOnce) {
    MakePowers(40, 5);
    GamePrefs::SetMoney(100);
    OpenGarage();
    GarageTabManager::instance->OpenShop();
    GarageTabManager::instance->OpenPowers();
    Frames(2);
    Buy("Teleport");
    EXPECT_EQ(GamePrefs::Money(), 60u);
    EXPECT_TRUE(GamePrefs::IsBoostActive(GamePrefs::PRIMARY_BOOST));
    EXPECT_EQ(GamePrefs::GetBoostCount(GamePrefs::PRIMARY_BOOST), 1);
    EXPECT_EQ(Loading::spentMoney.Get(), 0) << "nothing left reserved for a page that won't charge it";
}

} // namespace
} // namespace zorbel::garagetest
