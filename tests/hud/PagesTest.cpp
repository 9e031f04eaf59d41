#include "HudFixture.h"
#include "engine/animation/Animator.h"
#include "hud/CountDownLayout.h"
#include "hud/CountDownTime.h"
#include "hud/NewGameUI/InGameUI.h"
#include "progress/GamePrefs.h"

namespace zorbel::hudtest {
namespace {

class PagesTest : public HudTest {};

// The start countdown holds the race in CountDown for 3 s (89 % of its animation), then starts it and asks
// the level flow to take the page away, once.
TEST_F(PagesTest, TheStartCountdownStartsTheRaceThreeSecondsInAndGoesAway) {
    Game::SetStatus(GameStatus::Loading);
    SceneManager::LoadScene(HudScenes::COUNT_DOWN, LoadSceneMode::Additive);
    EXPECT_EQ(Game::Status(), GameStatus::CountDown);
    Frames(static_cast<int>(2.95f / STEP), STEP);
    EXPECT_EQ(Game::Status(), GameStatus::CountDown);
    Frames(4, STEP);
    EXPECT_EQ(Game::Status(), GameStatus::Playing);
    Frames(2, STEP);
    EXPECT_EQ(LevelFlow::StandIn().countDownUnloads, 1);
    EXPECT_FALSE(SceneManager::IsLoaded(HudScenes::COUNT_DOWN));
    EXPECT_FLOAT_EQ(CountDownLayout::START_LENGTH * 0.89f, 3.0f);
}

// The last ten seconds' page runs its animation only while the race does, and goes off ten seconds after
// it came.
TEST_F(PagesTest, TheLastSecondsPageRunsWithTheRaceAndEndsTenSecondsOn) {
    SceneManager::LoadScene(HudScenes::COUNT_DOWN_10, LoadSceneMode::Additive);
    auto* page = Find<CountDownTime>();
    ASSERT_NE(page, nullptr);
    auto* animator = page->GetComponent<Animator>();
    Frame(STEP);
    EXPECT_EQ(animator->speed(), 1.0f);
    Game::SetStatus(GameStatus::Paused);
    Frame(STEP);
    EXPECT_EQ(animator->speed(), 0.0f);
    Game::SetStatus(GameStatus::Playing);
    Frames(static_cast<int>(9.5f / STEP), STEP);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    Frames(static_cast<int>(0.6f / STEP), STEP);
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

NewGameUI::InGameUI* MakeCanvasHud(AtlasText** clock = nullptr) {
    GameObject* go = nullptr;
    NewGameUI::InGameUI* hud = nullptr;
    {
        Engine::BuildScope build;
        go = GameObject::Create("canvas hud");
        hud = go->AddComponent<NewGameUI::InGameUI>();
        hud->time = GameObject::Create("time", go->transform())->AddComponent<AtlasText>();
        hud->money = GameObject::Create("money", go->transform())->AddComponent<AtlasText>();
        hud->willy = GameObject::Create("willy", go->transform())->AddComponent<Image>();
        hud->willyEmptyBar = GameObject::Create("willy empty", go->transform())->AddComponent<Image>();
    }
    if (clock) *clock = hud->time.Get();
    return hud;
}

struct ArrivalCase {
    GameStatus found;
    GameStatus after;
};

// The canvas HUD starts the countdown when it comes with the race, and leaves a race under way alone: a HUD
// that arrives late must not send the race back into a countdown that nothing would end.
TEST_F(PagesTest, TheCanvasHudNeverPutsARaceUnderWayBackIntoTheCountdown) {
    for (const ArrivalCase& c : {ArrivalCase{GameStatus::Loading, GameStatus::CountDown},
                                 ArrivalCase{GameStatus::StartGame, GameStatus::CountDown},
                                 ArrivalCase{GameStatus::Playing, GameStatus::Playing},
                                 ArrivalCase{GameStatus::Paused, GameStatus::Paused},
                                 ArrivalCase{GameStatus::Dead, GameStatus::Dead}}) {
        SCOPED_TRACE(static_cast<int>(c.found));
        Game::SetStatus(c.found);
        NewGameUI::InGameUI* hud = MakeCanvasHud();
        EXPECT_EQ(Game::Status(), c.after);
        GameObject::Destroy(hud->gameObject());
        Frame(STEP);
    }
}

// The clock reads "mm:ss:t" and turns red in the last ten seconds for good; the coins read against the goal.
TEST_F(PagesTest, TheCanvasHudsClockTurnsRedInTheLastTenSecondsForGood) {
    Game::SetTimeElapsed(10.3f);
    AtlasText* clock = nullptr;
    MakeCanvasHud(&clock);
    const Color first = clock->color();
    money->AddMoney(7);
    Frames(2, STEP);
    EXPECT_EQ(clock->text, "00:10:3");
    EXPECT_EQ(clock->color(), first);
    EXPECT_EQ(Find<NewGameUI::InGameUI>()->money->text, "7/120");
    Game::SetTimeElapsed(9.95f);
    Frames(2, STEP);
    EXPECT_EQ(clock->text, "00:09:9");
    EXPECT_EQ(clock->color(), Color::red);
    Game::SetTimeElapsed(40.0f); // a time bonus would not turn it back
    Frame(STEP);
    EXPECT_EQ(clock->color(), Color::red);
    EXPECT_EQ(NewGameUI::InGameUI::ClockText(83.56f), "01:23:5");
}

} // namespace
} // namespace zorbel::hudtest
