/*
 * Plays through the shop as a buyer would and compares three things after each step: what
 * GamePrefs records, what the item buttons report and what the stand wears. A test seeds its
 * coins, enters with OpenGarage, then calls Open for one tab, and only then are that tab's buttons
 * ready to be looked up and pressed. Pressing an item selects or wears it, while OnBuy or the
 * item's buy control spends the coins. The motorcycle brought up with Show also decides which
 * paints are listed and whether they can be bought.
 */
#include "GarageFixture.h"

#include "engine/Transform.h"
#include "menus/garage/GarageBuyItemButton.h"
#include "menus/garage/GarageCharacterButton.h"
#include "menus/garage/GarageHelmetButton.h"
#include "menus/garage/GarageTabManager.h"

// The shop over the garage: the first outfit, paint and helmet come with the game, paints wait for their
// motorcycle, and every purchase and choice is kept, the helmet's too.
namespace zorbel::garagetest {
namespace {

// The helpers look things up afresh through the live singleton and the object names, so they are
// of use only after OpenGarage.
class ShopTest : public GarageTest {
protected:
    GarageTabManager& Tabs() { return *GarageTabManager::instance; }
    /// Opens the shop on a tab and lets its buttons initialise.
    void Open(GarageTabManager::Tab tab) {
        Tabs().OpenShop();
        Tabs().Open(tab);
        Frames(2);
    }
    // An item with no buy control counts as not showing one, so the check works for locked items
    // too.
    bool BuyControlShown(GarageItemButton* item) {
        return item->m_buyButton && item->m_buyButton->gameObject()->activeSelf();
    }
    GarageHelmetButton* Helmet(int n) {
        return Find<GarageHelmetButton>("GarageHelmetButton " + std::to_string(n));
    }
};

TEST_F(ShopTest, TheFirstOutfitPaintAndHelmetAreOwnedOnceTheirButtonsStart) {
    OpenGarage();
    // Nothing is owned yet although the garage is open: the grant comes when the tab's buttons
    // start, which these checks pin down before the tab is opened.
    ASSERT_FALSE(GamePrefs::IsCharacterSkinAvailable(PlayerCharacter::Lola, 0));
    ASSERT_FALSE(GamePrefs::IsMotocycleSkinAviable(PlayerMotocycle::Max, 0));
    ASSERT_FALSE(GamePrefs::IsHelmetAvailable(0));
    Open(GarageTabManager::Tab::Helmets);
    EXPECT_TRUE(GamePrefs::IsHelmetAvailable(0));
    // IsPurchased is true while an item still has to be bought: helmet 0 is owned and gives false,
    // helmet 1 is not and gives true.
    EXPECT_FALSE(Helmet(0)->IsPurchased()) << "no price tag on what is owned";
    EXPECT_TRUE(Helmet(1)->IsPurchased());
    Open(GarageTabManager::Tab::CharacterSkins);
    EXPECT_TRUE(GamePrefs::IsCharacterSkinAvailable(PlayerCharacter::Otto, 0));
    EXPECT_TRUE(GamePrefs::IsCharacterSkinAvailable(PlayerCharacter::Lola, 0))
        << "both riders' first outfits";
    // Asserted because the indexing below would run past a shorter list.
    ASSERT_EQ(Tabs().outfitButtons().size(), 2u);
    EXPECT_FALSE(Tabs().outfitButtons()[0]->IsPurchased());
    EXPECT_TRUE(Tabs().outfitButtons()[1]->IsPurchased());
    Open(GarageTabManager::Tab::MotocycleSkins);
    EXPECT_TRUE(GamePrefs::IsMotocycleSkinAviable(PlayerMotocycle::Max, 0));
    ASSERT_EQ(Tabs().paintButtons().size(), 3u);
    EXPECT_FALSE(Tabs().paintButtons()[0]->IsPurchased());
    EXPECT_TRUE(Tabs().paintButtons()[0]->IsEquiped);
}

TEST_F(ShopTest, PaintsOfAMotorcycleNotOwnedArePreviewedButLocked) {
    GamePrefs::SetMoney(5000);
    OpenGarage();
    Show(1); // not owned
    Open(GarageTabManager::Tab::MotocycleSkins);
    GarageMotocycleSkinButton* pearl = Tabs().paintButtons()[1].Get();
    ASSERT_NE(pearl, nullptr);
    EXPECT_TRUE(pearl->IsLock);
    EXPECT_TRUE(pearl->lockImage->activeSelf());
    pearl->Press();
    Frame();
    EXPECT_EQ(pearl->state(), GarageItemButton::State::Selected);
    EXPECT_EQ(Stand().ShownPaint(), 1) << "a preview";
    EXPECT_FALSE(BuyControlShown(pearl)) << "no buy control on a locked paint";
    // OnBuy is called directly, past the hidden control, to show that the purchase itself respects
    // the lock.
    pearl->OnBuy();
    EXPECT_FALSE(GamePrefs::IsMotocycleSkinAviable(PlayerMotocycle::IceCream, 1));
    EXPECT_EQ(GamePrefs::Money(), 5000u);

    // On its own motorcycle the same paint is for sale.
    Show(0);
    Frames(2);
    // The list follows the motorcycle on the stand, so the button is fetched again after Show.
    pearl = Tabs().paintButtons()[1].Get();
    ASSERT_NE(pearl, nullptr);
    EXPECT_FALSE(pearl->IsLock);
    pearl->Press();
    Frame();
    EXPECT_TRUE(BuyControlShown(pearl));
    pearl->m_buyButton->Press();
    EXPECT_TRUE(GamePrefs::IsMotocycleSkinAviable(PlayerMotocycle::Max, 1));
    EXPECT_EQ(GamePrefs::GetMotocycleSkin(PlayerMotocycle::Max), 1);
    // The paint costs 300: 5000 becomes 4700, and AcumulatedMoney counts the 300 spent.
    EXPECT_EQ(GamePrefs::Money(), 4700u);
    EXPECT_EQ(GamePrefs::AcumulatedMoney(), 300u);
}

TEST_F(ShopTest, AnItemTheCoinsDontReachOpensTheNotEnoughCoinsPrompt) {
    GamePrefs::SetMoney(100);
    OpenGarage();
    Open(GarageTabManager::Tab::Helmets);
    Helmet(1)->Press();
    Frame();
    // The buy control is offered even when the coins fall short; the refusal comes on the press.
    ASSERT_TRUE(BuyControlShown(Helmet(1)));
    Helmet(1)->m_buyButton->Press();
    Frames(2);
    EXPECT_TRUE(Loaded(FlowScenes::PROMPT));
    EXPECT_FALSE(GamePrefs::IsHelmetAvailable(1));
    EXPECT_EQ(GamePrefs::Money(), 100u);
}

TEST_F(ShopTest, OneItemIsSelectedOrWornAtATimeAcrossTheTab) {
    GamePrefs::SetMoney(5000);
    OpenGarage();
    Open(GarageTabManager::Tab::Helmets);
    EXPECT_TRUE(Helmet(0)->IsEquiped);
    Helmet(1)->Press(); // a preview
    Frame();
    EXPECT_EQ(Helmet(1)->state(), GarageItemButton::State::Selected);
    // Buying also wears the helmet, so the mark leaves helmet 0 without another press.
    Helmet(1)->OnBuy();
    Frame();
    EXPECT_TRUE(Helmet(1)->IsEquiped);
    EXPECT_FALSE(Helmet(0)->IsEquiped);
    EXPECT_TRUE(Helmet(1)->equipedLogo->activeSelf());
    EXPECT_FALSE(Helmet(0)->equipedLogo->activeSelf());
    EXPECT_EQ(Stand().ShownHelmet(), 1);
    Helmet(2)->Press();
    Frame();
    // Helmet 1 was bought and put on, but that does not keep it Selected once another is pressed.
    EXPECT_EQ(Helmet(1)->state(), GarageItemButton::State::Unselected);
    EXPECT_EQ(Helmet(2)->state(), GarageItemButton::State::Selected);
}

TEST_F(ShopTest, AHelmetPutOnIsKeptLikeEveryOtherChoice) {
    GamePrefs::SetMoney(5000);
    OpenGarage();
    Open(GarageTabManager::Tab::Helmets);
    Helmet(2)->Press();
    Helmet(2)->OnBuy(); // saved with the purchase, worn
    Helmet(0)->Press(); // owned: put on (no helmet)
    EXPECT_EQ(GamePrefs::GetCharacterSkinHelmet(PlayerCharacter::Otto), 0);

    // The game ends without its quit save (a crash, a killed process): what was saved is what comes back.
    EndEngine();
    Engine next;
    ProgressBootstrap again;
    again.Start(m_store.get(), m_folder.Path());
    next.Frame(0.0f);
    EXPECT_TRUE(GamePrefs::IsHelmetAvailable(2));
    // Buying saved helmet 2 as worn and the later press changed that to 0, so a 2 here would mean
    // that only the purchase reached the store.
    EXPECT_EQ(GamePrefs::GetCharacterSkinHelmet(PlayerCharacter::Otto), 0);
}

TEST_F(ShopTest, ARiderChosenRidesTheStandAndIsKept) {
    OpenGarage();
    Open(GarageTabManager::Tab::Characters);
    auto* lola = Find<GarageCharacterButton>("GarageCharacterButton LOLA");
    ASSERT_NE(lola, nullptr);
    EXPECT_FALSE(lola->IsPurchased()) << "both riders come with the game";
    lola->Press();
    Frame();
    EXPECT_EQ(GamePrefs::Character(), PlayerCharacter::Lola);
    EXPECT_EQ(Stand().Character(), PlayerCharacter::Lola);
    EXPECT_TRUE(lola->IsEquiped);
}

TEST_F(ShopTest, ShopActionsForTheRiderWaitWhileAMotorcycleComingSoonIsShown) {
    GamePrefs::SetMoney(5000);
    OpenGarage();
    // This motorcycle has no price, so 5000 coins cannot be what stops the purchase below.
    Show(3);
    Open(GarageTabManager::Tab::Helmets);
    Helmet(1)->Press();
    Helmet(1)->OnBuy();
    EXPECT_FALSE(GamePrefs::IsHelmetAvailable(1));
    EXPECT_EQ(GamePrefs::Money(), 5000u);
    Open(GarageTabManager::Tab::MotocycleSkins);
    EXPECT_TRUE(Tabs().paintButtons().empty());
}

} // namespace
} // namespace zorbel::garagetest
