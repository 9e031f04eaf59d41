/*
 * Loads the real HUD scene over a running race and checks what its elements show. A test changes
 * the rider, the run's scoring or the game clock, runs a frame so the elements pick up the change,
 * and reads the text or image of the element found by type. The expected targets, 25 combos and
 * 120 coins, come from the level set in the shared fixture.
 */
#include "HudFixture.h"
#include "hud/HudDisplay.h"
#include "hud/UI/Controls/BonusInGame.h"
#include "hud/UI/Controls/ComboInGame.h"
#include "hud/UI/Controls/GameTime.h"
#include "hud/UI/Controls/HealthBar.h"
#include "hud/UI/Controls/HelmetShieldBar.h"
#include "hud/UI/Controls/MoneyInGame.h"
#include "hud/UI/Controls/Odo.h"
#include "hud/UI/Controls/RoadLenght.h"
#include "hud/UI/Controls/Speed.h"
#include "hud/UI/Controls/WheelieBar.h"

namespace zorbel::hudtest {
namespace {

using namespace UI::Controls;

class HudElementsTest : public HudTest {
protected:
    // The base set-up must come first: it makes the rider and registers the HUD scene that LoadHud
    // then loads.
    void SetUp() override {
        HudTest::SetUp();
        LoadHud();
    }
};

TEST_F(HudElementsTest, FiguresShowTheRaceAsItStands) {
    Stop();
    engine->SetSpeed(20.0f);
    stats->SetCombos(12);
    money->AddMoney(40);
    // 83.56 s is one minute and 23.56 s, shown as 1:23.5 because the clock cuts to tenths.
    Game::SetTimeElapsed(83.56f);
    Game::SetStatus(GameStatus::Paused); // nothing moves while we read
    engine->SetSpeed(20.0f);
    Frame(STEP);
    EXPECT_EQ(TextOf<ComboInGame>(), "12/25");
    EXPECT_EQ(TextOf<MoneyInGame>(), "40/120");
    EXPECT_EQ(TextOf<GameTime>(), "1:23.5");
    Game::SetStatus(GameStatus::Playing);
    // The speed is read in the Playing status, with a frame of no duration so that the rider
    // cannot slow down first.
    Frame(0.0f);
    EXPECT_EQ(TextOf<Speed>(), "29"); // 20 x 1.4999999, cut
}

// The helmet bar has a row's expected fill of its own because it depends on the bonus as well as
// the health.
struct HealthBarCase {
    float health;
    float helmetBonus;
    const char* colour;
    float helmetFill;
};

// The health bar's colour at the thresholds, and the helmet bar beside it.
TEST_F(HudElementsTest, TheHealthAndHelmetBars) {
    auto* health = Find<HealthBar>();
    auto* helmet = Find<HelmetShieldBar>();
    // Taken from the loaded scene before any damage, so the test does not depend on which colour
    // the scene gives the bar.
    const Color normal = health->image()->color();
    for (const HealthBarCase& c :
         {HealthBarCase{1.25f, 0.25f, "normal", 0.25f}, HealthBarCase{1.25f, 0.0f, "normal", 0.0f},
          HealthBarCase{0.5f, 0.0f, "normal", 0.0f}, HealthBarCase{0.4f, 0.0f, "half", 0.0f},
          HealthBarCase{0.3f, 0.0f, "normal", 0.0f}, HealthBarCase{0.29f, 0.0f, "high", 0.0f}}) {
        SCOPED_TRACE(c.health);
        shield->Health = c.health;
        shield->HelmetBonus = c.helmetBonus;
        // Both values are set before the frame, since the helmet bar reads them together.
        Frame(STEP);
        const std::string colour = c.colour;
        EXPECT_EQ(health->image()->color(), colour == "half"   ? health->halfDamageColor
                                            : colour == "high" ? health->highDamageColor
                                                               : normal);
        // Health may go up to 1.25 with a helmet, but this bar is full at 1.
        EXPECT_FLOAT_EQ(health->image()->fillAmount(), std::min(c.health, 1.0f));
        EXPECT_FLOAT_EQ(helmet->image()->fillAmount(), c.helmetFill);
    }
}

// The text is expected even when hidden: at 0 it still reads "X0" and only the component is
// switched off.
struct BonusShownCase {
    int multiplier;
    bool shown;
    const char* text;
    float scale; // over the start scale
};

// The multiplier is hidden at 0; shown as "X3" grown by three tenths (capped by the end scale).
TEST_F(HudElementsTest, TheBonusMultiplier) {
    auto* element = Find<BonusInGame>();
    AtlasText* text = element->text();
    const float start = text->scale;
    // Set relative to the scene's own scale so the cap is known: nine steps would add 0.9 and are
    // held at 0.5.
    element->endScale = start + 0.5f;
    // The second 0 follows a capped value, to show that the text hides again and its scale returns
    // to the start.
    for (const BonusShownCase& c :
         {BonusShownCase{0, false, "X0", 0.0f}, BonusShownCase{3, true, "X3", 0.3f},
          BonusShownCase{9, true, "X9", 0.5f}, BonusShownCase{0, false, "X0", 0.0f}}) {
        SCOPED_TRACE(c.multiplier);
        bonus->bonusMultiply = c.multiplier;
        Frame(STEP);
        EXPECT_EQ(text->enabled(), c.shown);
        EXPECT_EQ(text->text, c.text);
        EXPECT_FLOAT_EQ(text->scale, start + c.scale);
    }
}

TEST_F(HudElementsTest, TheWheelieBarShowsOnlyWhileAWheelieIsUp) {
    auto* bar = Find<WheelieBar>();
    // Checked before any wheelie, so the bar and its empty frame must both be hidden as soon as
    // the HUD is loaded.
    EXPECT_FALSE(bar->image()->enabled());
    EXPECT_FALSE(bar->emptyBar->enabled());
    player->SetAccelerate(true);
    player->SetWheelie(true);
    Frame(STEP);
    EXPECT_TRUE(bar->image()->enabled());
    EXPECT_TRUE(bar->emptyBar->enabled());
    // The fill is the wheelie's magnitude as it is, with no scaling between.
    EXPECT_FLOAT_EQ(bar->image()->fillAmount(), willy->Magnitude());
    willy->End();
    Frame(STEP);
    EXPECT_FALSE(bar->image()->enabled());
}

// The road left is measured along the centre lane to the finish, and redrawn only for changes above 0.09.
TEST_F(HudElementsTest, TheRoadLeftIsRedrawnOnlyForChangesAboveAboutATenth) {
    // The rider must stand still, so that the distance changes only by the moves made below.
    Stop();
    auto* element = Find<RoadLenght>();
    // The element looks for the finish over a number of frames; until it has found it there is no
    // end index to measure to.
    Frames(RoadLenght::FIND_FRAMES, STEP);
    ASSERT_GE(element->endIndex(), 0);
    const float fromStart = element->Remaining(0);
    // 380 m comes to about 0.57 in the units shown.
    EXPECT_NEAR(fromStart, FINISH_Z * HudDisplay::DISTANCE_FACTOR, 0.01f);
    const std::string first = TextOf<RoadLenght>();
    const float shown = element->value();
    // The value on show must match the distance from the rider's present point on the road, not
    // from its start.
    EXPECT_NEAR(shown, element->Remaining(roadIndex->Index()), 1e-6f);
    // 7 points of 8 m on: 0.084 km less, no redraw; 23 more: well over 0.09 in all, redrawn.
    for (const auto& [points, redrawn] : {std::pair{7, false}, std::pair{23, true}}) {
        // The moves add up: 7 points and then 23 make 240 m, about 0.36 less road than when the
        // first text was taken.
        player->transform()->SetPosition(player->transform()->position() + Vector3(0, 0, 8.0f * points));
        Frames(3, STEP);
        // Each round compares with the first text, so the small move must leave it exactly as it
        // was.
        EXPECT_EQ(TextOf<RoadLenght>() != first, redrawn) << points;
    }
}

} // namespace
} // namespace zorbel::hudtest
