#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"

#include "core/Game.h"
#include "core/Hermes.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace zorbel {
namespace {

class GameTest : public scenetest::GameSceneTest {
protected:
    // The level's time is set before the component is added, because the clock is already filled
    // from it before any frame runs.
    Game* MakeGame(int maxTime) {
        flow.level.maxTime = maxTime;
        return GameObject::Create("Game")->AddComponent<Game>();
    }

    FixedLevelFlow& flow = LevelFlow::StandIn();
    int timeOuts = 0;
    Subscription timeOut = Hermes::Subscribe(HermesEvent::TimeOut, Hermes::Callback([this] { ++timeOuts; }));
};

TEST_F(GameTest, SettingStatusAlwaysRemembersThePreviousOne) {
    Game::SetStatus(GameStatus::Playing);
    Game::SetStatus(GameStatus::Paused);
    EXPECT_EQ(Game::BackStatus(), GameStatus::Playing);
    // The same value again still overwrites the memory.
    Game::SetStatus(GameStatus::Paused);
    EXPECT_EQ(Game::BackStatus(), GameStatus::Paused);
    EXPECT_EQ(Game::Status(), GameStatus::Paused);
}

TEST_F(GameTest, PromptOpenedFromPromptReturnsToTheFirstPromptsStatus) {
    Game::SetStatus(GameStatus::Home);
    Game::SetStatus(GameStatus::Quit);   // the quit prompt opens
    Game::SetStatus(GameStatus::Rate);   // a rating prompt over it
    // BackStatus is read before SetStatus overwrites it, so it still gives Quit; afterwards Rate
    // is the remembered status.
    Game::SetStatus(Game::BackStatus()); // the rating prompt closes
    EXPECT_EQ(Game::Status(), GameStatus::Quit);
}

TEST_F(GameTest, OnlyPlayingIsPlaying) {
    // Playing's own number must stay out of this list, and a new status is covered only once its
    // number is added.
    for (int v : {0, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16}) {
        Game::SetStatus(static_cast<GameStatus>(v));
        EXPECT_FALSE(Game::isPlaying()) << ToString(static_cast<GameStatus>(v));
    }
    Game::SetStatus(GameStatus::Playing);
    EXPECT_TRUE(Game::isPlaying());
}

TEST_F(GameTest, ClockStartsFromTheLevelsMaxTimeAndRunsOnlyWhilePlaying) {
    MakeGame(90);
    EXPECT_FLOAT_EQ(Game::TimeElapsed(), 90.0f);
    EXPECT_FLOAT_EQ(Game::transcurrentTime, 0.0f);

    for (GameStatus s :
         {GameStatus::CountDown, GameStatus::Paused, GameStatus::Dead, GameStatus::LevelDone}) {
        Game::SetStatus(s);
        // Half a second of frames: a clock that ran here would read 89.5.
        Frames(30);
        EXPECT_FLOAT_EQ(Game::TimeElapsed(), 90.0f) << ToString(s);
        EXPECT_FLOAT_EQ(Game::transcurrentTime, 0.0f) << ToString(s);
    }
    Game::SetStatus(GameStatus::Playing);
    Frames(60);
    EXPECT_NEAR(Game::TimeElapsed(), 89.0f, 1e-3f);
    EXPECT_NEAR(Game::transcurrentTime, 1.0f, 1e-3f);
    EXPECT_EQ(flow.countDownRequests, 0);
}

TEST_F(GameTest, ClockUsesRealFrameTimeEvenForLongFrames) {
    MakeGame(90);
    Game::SetStatus(GameStatus::Playing);
    Frame(1.0f); // longer than the engine's cap on scaled frame time
    EXPECT_NEAR(Game::TimeElapsed(), 89.0f, 1e-4f);
}

TEST_F(GameTest, LastTenSecondsPageIsRequestedOnceOnTheFirstPlayingFrameWhenStartingLow) {
    // Starting at 8, the clock never crosses ten, so the request cannot depend on seeing the
    // crossing.
    Game* game = MakeGame(8);
    Frames(5); // not playing yet
    EXPECT_EQ(flow.countDownRequests, 0);
    Game::SetStatus(GameStatus::Playing);
    Frame(1.0f / 60.0f);
    EXPECT_EQ(flow.countDownRequests, 1);
    EXPECT_TRUE(game->countDownIsActive());
    Frames(120);
    EXPECT_EQ(flow.countDownRequests, 1);
}

TEST_F(GameTest, LastTenSecondsPageIsRequestedWhenTheClockPassesTen) {
    MakeGame(11);
    Game::SetStatus(GameStatus::Playing);
    // 11 - 59/60 leaves about 10.02, still above ten; two more frames bring it to about 9.98,
    // clear of rounding at ten itself.
    Frames(59);
    EXPECT_EQ(flow.countDownRequests, 0);
    Frames(2);
    EXPECT_EQ(flow.countDownRequests, 1);
}

TEST_F(GameTest, TimeOutIsBroadcastEveryPlayingFrameWithNoTimeLeft) {
    MakeGame(1);
    Game::SetStatus(GameStatus::Playing);
    Frames(59);
    EXPECT_EQ(timeOuts, 0);
    Frames(11);
    // Frame 60 lands on zero give or take rounding; every frame after it is past zero.
    EXPECT_GE(timeOuts, 10);
    EXPECT_LE(timeOuts, 11);
    int seen = timeOuts;
    Game::SetStatus(GameStatus::Dead);
    Frames(10);
    EXPECT_EQ(timeOuts, seen);
}

TEST_F(GameTest, TimeOutListenerThatEndsTheRaceSeesItOnce) {
    MakeGame(1);
    // Drops the fixture's own counter, or one broadcast would be counted twice.
    timeOut.Reset();
    Subscription die = Hermes::Subscribe(HermesEvent::TimeOut, Hermes::Callback([this] {
                                             ++timeOuts;
                                             // Leaving Playing inside the handler stops the clock,
                                             // so the frames left of the 200 broadcast nothing
                                             // more.
                                             Game::SetStatus(GameStatus::Dead);
                                         }));
    Game::SetStatus(GameStatus::Playing);
    Frames(200);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(Game::Status(), GameStatus::Dead);
}

} // namespace
} // namespace zorbel
