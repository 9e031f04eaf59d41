#include "ControlsFixture.h"
#include "core/Game.h"
#include "core/RaceState.h"

namespace zorbel::controlstest {
namespace {

class ShieldButtonTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Load(ControlScenes::ARROWS);
        button = Find<ShieldButton>();
        ASSERT_NE(button, nullptr);
    }
    void PickUp(int shields) {
        for (int i = 0; i < shields; ++i)
            Hermes::Broadcast(HermesEvent::ShieldPickUp);
        Frame(STEP);
    }
    bool Shown() const { return button->buttonImage->enabled() && button->interactable(); }
    ShieldButton* button = nullptr;
};

struct StockCase {
    int pickups;
    int stock;
    bool shown;
    std::string counter;
};

// Pickups stock shields up to two; the button shows, with its count, only with a shield in stock.
TEST_F(ShieldButtonTest, PickupsStockUpToTwoAndTheButtonShowsOnlyWithStock) {
    EXPECT_FALSE(Shown());
    int picked = 0;
    for (const StockCase& c : {StockCase{0, 0, false, "0"}, StockCase{1, 1, true, "1"},
                               StockCase{2, 2, true, "2"}, StockCase{3, 2, true, "2"}}) {
        SCOPED_TRACE(c.pickups);
        PickUp(c.pickups - picked);
        picked = c.pickups;
        EXPECT_EQ(ShieldButton::s_count, c.stock);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(button->counter->text, c.counter);
    }
}

// A press starts the rider's shield from the stock and fills the bar, which runs down over nine seconds; a
// press while the shield is up costs nothing.
TEST_F(ShieldButtonTest, APressStartsTheShieldAndItsBarAndAPressWhileUpCostsNothing) {
    PickUp(2);
    Tap(button);
    EXPECT_TRUE(shield->ShieldActive);
    EXPECT_EQ(ShieldButton::s_count, 1);
    EXPECT_EQ(ShieldButton::s_shieldTime, ShieldButton::SHIELD_TIME);
    EXPECT_EQ(services.events, std::vector<std::string>{"use_ingame_shield"});
    Tap(button);
    EXPECT_EQ(ShieldButton::s_count, 1);
    Run(4.5f);
    EXPECT_TRUE(button->bar->enabled());
    EXPECT_NEAR(button->bar->fillAmount(), 0.5f, 0.01f);
    Run(5.0f);
    EXPECT_FALSE(shield->ShieldActive);
    EXPECT_FALSE(button->bar->enabled());
    EXPECT_EQ(button->bar->fillAmount(), 0.0f);
    EXPECT_TRUE(Shown()); // one left
    Tap(button);
    Run(0.1f);
    EXPECT_EQ(ShieldButton::s_count, 0);
    Run(9.0f);
    EXPECT_FALSE(Shown());
}

// The stock is the race's: a new race starts with none, whatever the last one left; ResetShield empties it.
TEST_F(ShieldButtonTest, TheStockBelongsToTheRace) {
    PickUp(2);
    ShieldButton::ResetShield();
    EXPECT_EQ(ShieldButton::s_count, 0);
    EXPECT_EQ(ShieldButton::s_shieldTime, 0.0f);
    PickUp(2);
    ASSERT_EQ(ShieldButton::s_count, 2);
    SceneManager::Register("Next Race", [](Scene&) { GameObject::Create("game")->AddComponent<Game>(); });
    SceneManager::LoadScene("Next Race");
    EXPECT_EQ(ShieldButton::s_count, 0);
    EXPECT_EQ(ShieldButton::s_shieldTime, 0.0f);
}

} // namespace
} // namespace zorbel::controlstest
