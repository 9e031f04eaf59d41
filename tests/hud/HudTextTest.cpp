#include <cstdint>
#include <utility>

#include "HudFixture.h"
#include "hud/Odometer.h"
#include "hud/UI/Controls/GameTime.h"
#include "hud/UI/Controls/Odo.h"
#include "hud/UI/Controls/RoadLenght.h"
#include "progress/GamePrefs.h"

namespace zorbel::hudtest {
namespace {

class HudTextTest : public HudTest {
protected:
    /// Texts rebuilt since the last call (drawing any that wait for it).
    int Rebuild() {
        std::uint64_t total = 0;
        for (AtlasText* text : GameObject::FindObjectsOfType<AtlasText>(true)) {
            text->mesh();
            total += text->rebuildCount();
        }
        return static_cast<int>(total - std::exchange(m_rebuilds, total));
    }
    std::uint64_t m_rebuilds = 0;
};

// No text is rebuilt in a frame in which the value it shows did not change: the clock within a tenth,
// figures that hold still.
TEST_F(HudTextTest, NoTextIsRebuiltWhenItsValueDidNotChange) {
    LoadHud();
    Stop();
    Game::SetTimeElapsed(83.43f);
    Game::SetStatus(GameStatus::Paused);                     // the race holds still
    Frames(UI::Controls::RoadLenght::FIND_FRAMES + 2, STEP); // the road left has found the finish
    Rebuild();
    Frame(STEP);
    EXPECT_EQ(Rebuild(), 0);
    Game::SetTimeElapsed(83.41f); // the same tenth
    Frame(STEP);
    EXPECT_EQ(Rebuild(), 0);
    Game::SetTimeElapsed(83.39f);
    Frame(STEP);
    EXPECT_EQ(Rebuild(), 1);
    EXPECT_EQ(Find<UI::Controls::GameTime>()->text()->text, "1:23.3");
    stats->SetCombos(3);
    Frame(STEP);
    EXPECT_EQ(Rebuild(), 1);
}

// The record keeps kilometres in single precision; added a frame at a time there, a motorcycle's odometer
// would freeze after some thousands of kilometres. It keeps counting.
TEST_F(HudTextTest, TheOdometerKeepsCountingPastTwentyThousandKilometres) {
    const PlayerMotocycle ship = GamePrefs::SelectedShip();
    GamePrefs::SetShipKm(ship, 20000.0f);
    const float speed = 30.0f, dt = 1.0f / 60.0f;
    for (int i = 0; i < 600; ++i) {
        Frame(dt);
        Odometer::Advance(speed, dt);
        Odometer::Advance(speed, dt); // a second display in the same frame adds nothing
    }
    const double ridden = 600.0 * speed * 0.0014999999 * dt * 0.5; // 0.225 km
    EXPECT_NEAR(Odometer::Km(), 20000.0 + ridden, 1e-6);
    EXPECT_NEAR(GamePrefs::GetShipKm(ship), 20000.0 + ridden, 0.002); // the stored float, to its precision
    EXPECT_GT(GamePrefs::GetShipKm(ship), 20000.2f);
}

// The odometer shows the record at once and steps the distance quest once each time the whole number of
// kilometres changes while riding; standing still it does not change.
TEST_F(HudTextTest, TheOdometerStepsTheDistanceQuestOnEachWholeKilometre) {
    GamePrefs::SetShipKm(GamePrefs::SelectedShip(), 9.9995f);
    Stop();
    LoadHud();
    EXPECT_EQ(Find<UI::Controls::Odo>()->text()->text, "9");
    EXPECT_EQ(services.distanceSteps, 0);
    Frames(10, STEP);
    EXPECT_FLOAT_EQ(GamePrefs::GetShipKm(GamePrefs::SelectedShip()), 9.9995f);
    engine->SetSpeed(40.0f);
    player->SetAccelerate(true);
    Frames(30, STEP);
    EXPECT_EQ(Find<UI::Controls::Odo>()->text()->text, "10");
    EXPECT_EQ(services.distanceSteps, 1);
}

} // namespace
} // namespace zorbel::hudtest
