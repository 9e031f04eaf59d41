/*
 * Exercises the garage's stand through the arrows, the main button, taps and drags, and checks the
 * result in the scene and in GamePrefs. A test sets coins, skulls or ownership, enters with
 * OpenGarage and brings up a motorcycle with Show, whose number is the place in the row: 0 Max, 1
 * IceCream, 2 FartBike, 3 Arnold. The buy button spends at once, while a tap that would spend goes
 * through the confirmation held by Garage. Both end in the same ownership and coin records, and
 * too few coins load the prompt scene. Frames are run where a test needs the scene or the buttons
 * to catch up.
 */
#include "GarageFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "menus/garage/DragRotation.h"
#include "menus/garage/GarageArrowButton.h"
#include "menus/garage/GarageBuyButton.h"
#include "menus/garage/GaragePlayButton.h"
#include "menus/garage/GarageSelectButton.h"
#include "menus/garage/GarageTabManager.h"

// The turning stand: what it shows, how it is browsed and turned, and what its buy button sells.
namespace zorbel::garagetest {
namespace {

class StandTest : public GarageTest {
protected:
    GarageBuyButton* Buy() { return GarageBuyButton::instance; }
    // Asks for activeInHierarchy, so a button under a hidden parent counts as hidden, as does a
    // name that is not found.
    bool Shown(const char* name) {
        GameObject* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    /// A touch on the stand that neither moves nor drags: a tap.
    void Tap() {
        // Down, up, click is the order of a plain touch; with no OnBeginDrag between them, the
        // click counts as a tap.
        DragRotation* drag = Stand().dragRotation.Get();
        PointerEventData touch;
        drag->OnPointerDown(touch);
        drag->OnPointerUp(touch);
        drag->OnPointerClick(touch);
    }
    // Degrees about the vertical axis. The angle goes round, so tests compare differences modulo
    // 360 and not the raw values.
    float Yaw() { return Stand().Display()->transform()->eulerAngles().y; }
};

TEST_F(StandTest, EnteringPlaysTheShopMusicAndShowsTheSelectedMotorcycleWithItsPlayButton) {
    // Both are set before the garage opens, because entering is what puts the saved selection on
    // the stand.
    GamePrefs::UnlockShip(PlayerMotocycle::FartBike);
    GamePrefs::SetSelectedShip(PlayerMotocycle::FartBike);
    OpenGarage();
    EXPECT_EQ(Game::Status(), GameStatus::Garage);
    EXPECT_NE(std::find(Sounds().begin(), Sounds().end(), "Music MenuStore"), Sounds().end());
    EXPECT_EQ(Stand().Current(), 2);
    EXPECT_EQ(Stand().Type(), PlayerMotocycle::FartBike);
    ASSERT_NE(Stand().Display(), nullptr) << "the rider template's model stands on the stand";
    EXPECT_EQ(Stand().Display()->transform()->parent(), Stand().startPosition.Get());
    EXPECT_TRUE(Shown("GaragePlayButton"));
    EXPECT_FALSE(Shown("GarageBuyButton"));
    EXPECT_FALSE(Shown("GarageSelectButton"));
}

TEST_F(StandTest, BrowsingWrapsRoundBothWaysAndEachMotorcycleGetsItsMainButton) {
    GamePrefs::SetMoney(0);
    OpenGarage();
    auto* left = Find<GarageArrowButton>("GarageArrowButton Left");
    auto* right = Find<GarageArrowButton>("GarageArrowButton Right");
    ASSERT_TRUE(left && right);
    // Four motorcycles stand at 0 to 3, so left from 0 gives 3, and right from 3 gives 0 again.
    left->Press();
    Frame();
    EXPECT_EQ(Stand().Current(), 3) << "left of the first is the last";
    right->Press();
    Frame();
    EXPECT_EQ(Stand().Current(), 0) << "right of the last is the first";
    EXPECT_TRUE(Shown("GaragePlayButton"));
    right->Press();
    Frame();
    EXPECT_EQ(Stand().Type(), PlayerMotocycle::IceCream);
    EXPECT_TRUE(Shown("GarageBuyButton")) << "not owned";
    GamePrefs::UnlockShip(PlayerMotocycle::IceCream);
    // Ownership was changed in the record alone, so the stand has to be told before it swaps Buy
    // for Select. The swap is checked without a frame in between.
    Stand().SetDirty();
    EXPECT_TRUE(Shown("GarageSelectButton")) << "owned, not selected";
    EXPECT_FALSE(Shown("GarageBuyButton"));
}

TEST_F(StandTest, TheFirstMotorcycleIsOwnedFromTheStartAndNeverSoldByTheBuyButton) {
    ASSERT_FALSE(GamePrefs::IsShipAvailable(PlayerMotocycle::Max)) << "a new record owns nothing";
    OpenGarage();
    EXPECT_TRUE(GamePrefs::IsShipAvailable(PlayerMotocycle::Max));

    // Even a record that lost it gets no offer to buy it back.
    GamePrefs::SetMoney(100000);
    // Written straight into the record, since entering the garage has just granted this
    // motorcycle. The selection then moves to another one, so Max is neither owned nor selected.
    GamePrefs::Data().ships[0].enable = false;
    GamePrefs::SetSelectedShip(PlayerMotocycle::IceCream);
    Show(0);
    // The Buy button is the one in place, yet it would spend nothing. With 100000 coins at hand, a
    // lack of money cannot explain the refusal.
    ASSERT_EQ(Stand().Main(), MotocycleStand::MainButton::Buy);
    EXPECT_FALSE(Buy()->WouldSpend());
    Buy()->Press();
    EXPECT_EQ(GamePrefs::Money(), 100000u);
    EXPECT_FALSE(GamePrefs::IsShipAvailable(PlayerMotocycle::Max));
}

TEST_F(StandTest, APriceIsPaidWithExactlyEnoughCoinsAndRefusedOneCoinShort) {
    OpenGarage();
    Show(1); // 1000 coins
    // The two sides of the price of 1000: with 999 nothing is taken and 999 stay, with 1000 the
    // sale goes through and 0 are left.
    const struct {
        std::uint64_t coins;
        bool bought;
        std::uint64_t left;
    } CASES[] = {{999, false, 999}, {1000, true, 0}};
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.coins);
        // Each case starts unowned and with Max selected, whatever the case before it bought; Show
        // then brings the motorcycle up again with that state.
        GamePrefs::Data().ships[1].enable = false;
        GamePrefs::SetSelectedShip(PlayerMotocycle::Max);
        GamePrefs::SetMoney(c.coins);
        Show(1);
        Frame();
        EXPECT_EQ(Buy()->Affordable(), c.bought) << "the button's tint";
        Buy()->Press();
        Frames(2);
        EXPECT_EQ(GamePrefs::IsShipAvailable(PlayerMotocycle::IceCream), c.bought);
        EXPECT_EQ(GamePrefs::Money(), c.left);
        EXPECT_EQ(Loaded(FlowScenes::PROMPT), !c.bought) << "the not-enough-coins prompt";
        // The 999 case leaves the prompt loaded. Without unloading it, the 1000 case would still
        // find it and fail the check that no prompt is up.
        if (Loaded(FlowScenes::PROMPT)) {
            LevelManager::UnloadPromtNotCoins();
            Frames(2);
        }
    }
}

TEST_F(StandTest, BuyingSelectsAtOnceCountsTheSpendingAndSaves) {
    GamePrefs::SetMoney(1500);
    OpenGarage();
    Show(1);
    // Taken after entering and browsing, so that only the purchase can account for a different
    // saved text.
    const std::string before = Store().GetString("GameData");
    Buy()->Press();
    Frame();
    EXPECT_EQ(GamePrefs::SelectedShip(), PlayerMotocycle::IceCream);
    // The bought motorcycle is already the selected one, so the main button goes from Buy to Play
    // without stopping at Select.
    EXPECT_EQ(Stand().Main(), MotocycleStand::MainButton::Play);
    EXPECT_TRUE(Shown("GaragePlayButton"));
    // The sum spent, not the 500 coins left of 1500.
    EXPECT_EQ(GamePrefs::AcumulatedMoney(), 1000u);
    EXPECT_NE(Store().GetString("GameData"), before) << "saved with the purchase";
}

TEST_F(StandTest, AMotorcycleNeedsItsSkullsAsWellAsItsCoins) {
    GamePrefs::SetMoney(5000);
    // One skull short, with far more coins than the price, so only the skulls can block the sale.
    GamePrefs::SetSkulls(2);
    OpenGarage();
    Show(2); // 2000 coins and 3 skulls
    EXPECT_TRUE(Shown("Skull Badge"));
    EXPECT_FALSE(Shown("For Sale"));
    Buy()->Press();
    EXPECT_FALSE(GamePrefs::IsShipAvailable(PlayerMotocycle::FartBike));
    EXPECT_EQ(GamePrefs::Money(), 5000u);
    EXPECT_FALSE(Loaded(FlowScenes::PROMPT)) << "short of skulls, not of coins";

    GamePrefs::SetSkulls(3);
    // The badge follows the skull count after one frame; the motorcycle need not be shown again.
    Frame();
    EXPECT_FALSE(Shown("Skull Badge"));
    EXPECT_TRUE(Shown("For Sale"));
    Buy()->Press();
    EXPECT_TRUE(GamePrefs::IsShipAvailable(PlayerMotocycle::FartBike));
    // 5000 less the price of 2000.
    EXPECT_EQ(GamePrefs::Money(), 3000u);
}

TEST_F(StandTest, AMotorcycleWithNoPriceIsShownAsComingSoonAndNeverSold) {
    GamePrefs::SetMoney(5000);
    OpenGarage();
    Show(3);
    EXPECT_TRUE(Stand().IsCommingSoon());
    // The label is read after a frame has run with this motorcycle on the stand.
    Frame();
    EXPECT_EQ(GameObject::Find("GarageBuyButton")->GetComponentInChildren<Text>()->text(), "COMING SOON");
    Buy()->Press();
    EXPECT_FALSE(GamePrefs::IsShipAvailable(PlayerMotocycle::Arnold));
    EXPECT_EQ(GamePrefs::Money(), 5000u);
}

TEST_F(StandTest, ATapOnTheStandAsksBeforeItSpendsButTheBuyButtonIsOnePress) {
    GamePrefs::SetMoney(3000);
    OpenGarage();
    Show(1);
    Tap();
    EXPECT_FALSE(GamePrefs::IsShipAvailable(PlayerMotocycle::IceCream)) << "a tap alone buys nothing";
    ASSERT_TRUE(Garage::instace->IsConfirming());
    // The price is written with a dot between the thousands, so 1000 reads as $1.000.
    EXPECT_EQ(Garage::instace->confirmText->text(), "ICE CREAM FOR $1.000");
    EXPECT_FALSE(Buy()->IsInteractable()) << "the page's buttons wait for the answer";
    Garage::instace->CancelBuy();
    EXPECT_TRUE(Buy()->IsInteractable());
    EXPECT_FALSE(GamePrefs::IsShipAvailable(PlayerMotocycle::IceCream));
    EXPECT_EQ(GamePrefs::Money(), 3000u);

    // A second tap after the cancelled one shows that the question can be asked again, and this
    // time the answer spends 1000 of the 3000 coins.
    Tap();
    Garage::instace->ConfirmBuy();
    EXPECT_TRUE(GamePrefs::IsShipAvailable(PlayerMotocycle::IceCream));
    EXPECT_EQ(GamePrefs::Money(), 2000u);

    // The buy button asks nothing.
    GamePrefs::SetSkulls(3);
    Show(2);
    Buy()->Press();
    EXPECT_TRUE(GamePrefs::IsShipAvailable(PlayerMotocycle::FartBike));
    EXPECT_FALSE(Garage::instace->IsConfirming());
}

TEST_F(StandTest, ATapThatWouldSpendNothingIsThePressItself) {
    // Ten coins do not reach the price of 1000, so there is nothing to confirm and the tap goes
    // straight to the prompt.
    GamePrefs::SetMoney(10);
    OpenGarage();
    Show(1);
    Tap();
    Frames(2);
    EXPECT_FALSE(Garage::instace->IsConfirming());
    EXPECT_TRUE(Loaded(FlowScenes::PROMPT)) << "too few coins, as the buy button says";
}

TEST_F(StandTest, BackClosesWhatLiesOverTheStandBeforeLeavingTheGarage) {
    GamePrefs::SetMoney(10);
    OpenGarage();
    Show(1);
    Tap(); // the not-enough-coins prompt
    Frames(2);
    // Each Back closes one layer: first the prompt, then the shop, and with nothing left over the
    // stand it leaves the garage.
    Garage::instace->Back();
    Frames(2);
    EXPECT_FALSE(Loaded(FlowScenes::PROMPT));
    EXPECT_TRUE(Loaded(FlowScenes::GARAGE));
    GarageTabManager::instance->OpenShop();
    Garage::instace->Back();
    EXPECT_FALSE(GarageTabManager::instance->IsOpen());
    EXPECT_TRUE(Loaded(FlowScenes::GARAGE));
    Garage::instace->Back();
    Frames(4);
    // Either scene will do, as the loading scene may still be up or may already have given way to
    // the map.
    EXPECT_TRUE(Loaded(FlowScenes::LOADING_SMALL) || Loaded(FlowScenes::LEVEL_MENU)) << "on to the level map";
}

TEST_F(StandTest, ADragTurnsTheMotorcycleByTheFingerAndIsNoTap) {
    GamePrefs::SetMoney(3000);
    OpenGarage();
    Show(1);
    DragRotation* drag = Stand().dragRotation.Get();
    const float idle = Yaw();
    Frame();
    // One frame turns the stand by speed times DT. Adding 360 before fmod keeps the difference
    // positive across the wrap: from 359.5 to 0.3 is -359.2, which becomes 0.8.
    EXPECT_NEAR(std::fmod(Yaw() - idle + 360.0f, 360.0f), Stand().speed * DT, 0.05f) << "turning by itself";

    PointerEventData touch;
    drag->OnPointerDown(touch);
    drag->OnBeginDrag(touch);
    Frame();
    // The reference angle is read with the finger already down and a frame run, so the stand's own
    // turning before the drag is not counted.
    const float held = Yaw();
    touch.delta = {-30.0f, 0.0f};
    drag->OnDrag(touch);
    // Both movements arrive before the next frame and must add up: twice -30 turns the stand by
    // +60, one degree for each unit and opposite in sign.
    drag->OnDrag(touch); // the same movement twice turns it twice
    Frame();
    EXPECT_NEAR(std::fmod(Yaw() - held + 360.0f, 360.0f), 60.0f, 0.05f);
    Frame();
    // A frame without a new OnDrag adds nothing, so the last movement is not applied again and the
    // stand does not turn by itself while held.
    EXPECT_NEAR(std::fmod(Yaw() - held + 360.0f, 360.0f), 60.0f, 0.05f)
        << "held still while the finger rests";
    drag->OnEndDrag(touch);
    drag->OnPointerUp(touch);
    // The click still arrives after a drag. With 3000 coins it would open the confirmation if it
    // were taken for a tap.
    drag->OnPointerClick(touch);
    EXPECT_FALSE(Garage::instace->IsConfirming()) << "a drag is no tap";
    EXPECT_FALSE(GamePrefs::IsShipAvailable(PlayerMotocycle::IceCream));
}

TEST_F(StandTest, EnteringTheGarageKeepsThePowerUsesAlreadyPaidFor) {
    // Type, active flag and count are set before entering and read back after it: going in must
    // not switch the boost off, use up one of the two or change its type.
    GamePrefs::SetBoostType(GamePrefs::PRIMARY_BOOST, BoostType::UFO);
    GamePrefs::SetActiveBoost(GamePrefs::PRIMARY_BOOST, true);
    GamePrefs::SetBoostCount(GamePrefs::PRIMARY_BOOST, 2);
    OpenGarage();
    EXPECT_TRUE(GamePrefs::IsBoostActive(GamePrefs::PRIMARY_BOOST));
    EXPECT_EQ(GamePrefs::GetBoostCount(GamePrefs::PRIMARY_BOOST), 2);
    EXPECT_EQ(GamePrefs::GetBoostType(GamePrefs::PRIMARY_BOOST), BoostType::UFO);
}

TEST_F(StandTest, SavedPaintOutfitAndHelmetNumbersOutsideTheListsShowTheFirst) {
    // Far past the end, below zero, and the first number past each list: paints run from 0 to 2,
    // outfits from 0 to 1 and helmets from 0 to 2.
    const struct { int paint, outfit, helmet; } CASES[] = {{99, 7, 42}, {-1, -5, -2}, {3, 2, 3}};
    OpenGarage();
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.paint);
        GamePrefs::Data().ships[0].skin = c.paint;
        // Comes before the character records are indexed on the next lines.
        GamePrefs::InitializeCharacters();
        GamePrefs::Data().characters[0].currentSkin = c.outfit;
        GamePrefs::Data().characters[0].skinHelmet = c.helmet;
        // The numbers were written behind the stand's back, so the motorcycle is shown again to
        // have them read.
        Show(0);
        EXPECT_EQ(Stand().ShownPaint(), 0);
        EXPECT_EQ(Stand().ShownOutfit(), 0);
        EXPECT_EQ(Stand().ShownHelmet(), 0);
        for (MeshFilter* part : Stand().Display()->GetComponentsInChildren<MeshFilter>(true)) {
            // Vertex colours tell what is worn: the three named parts must have the first colour
            // of their kind, and other parts stay white.
            const Color built = part->name() == "Vehicle"  ? PAINT_0
                                : part->name() == "Body"   ? OUTFIT_0
                                : part->name() == "Helmet" ? HELMET_0
                                                           : Color::white;
            EXPECT_EQ(part->mesh->colors.front(), built) << part->name();
        }
    }
}

TEST_F(StandTest, APaintAnOutfitAndAHelmetRecolourOnlyTheirOwnParts) {
    OpenGarage();
    Stand().ChangedMotocycleSkin(2);
    Stand().ChangeCharacterSkin(1);
    Stand().ChangeHelmet(2);
    for (MeshFilter* part : Stand().Display()->GetComponentsInChildren<MeshFilter>(true)) {
        // Number 0 is the colour a part was built in, so the colour list starts at number 1:
        // helmet 2 takes entry 1.
        const Color want = part->name() == "Vehicle"  ? Color::red
                           : part->name() == "Body"   ? Color::blue
                           : part->name() == "Helmet" ? GarageScene::Catalogue().helmetColors[1]
                                                      : Color::white;
        EXPECT_EQ(part->mesh->colors.front(), want) << part->name();
    }
    // Going back to 0 must bring back a colour that paint 2 has already replaced on the mesh.
    Stand().ChangedMotocycleSkin(0);
    EXPECT_EQ(Stand()
                  .Display()
                  ->transform()
                  ->Find("Vehicle")
                  ->gameObject()
                  ->GetComponent<MeshFilter>()
                  ->mesh->colors.front(),
              PAINT_0)
        << "paint 0 is the colour it was built in";
}

} // namespace
} // namespace zorbel::garagetest
