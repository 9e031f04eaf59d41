#include "HudFixture.h"
#include "core/GameAudio.h"
#include "core/GameServices.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "hud/NewGameUI/InGameUI.h"

// The canvas HUD's own pages: pause on its canvas, death straight to game over, the level's end, and the
// actions its buttons are bound to, all through the level flow.
namespace zorbel::hudtest {
namespace {

class CanvasPagesTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Stays open to the end of SetUp, so both canvases are already assigned to the HUD when
        // the build ends.
        Engine::BuildScope build;
        GameObject* go = GameObject::Create("canvas hud");
        go->AddComponent<CanvasGroup>();
        hud = go->AddComponent<NewGameUI::InGameUI>();
        GameObject* controls = GameObject::Create("controls", go->transform());
        // Hangs under the controls canvas, so its raycast flag shows whether the pause page has
        // put the controls out of reach.
        control = GameObject::Create("throttle", controls->transform())->AddComponent<Image>();
        hud->controlsCanvas = controls;
        GameObject* pause = GameObject::Create("pause", go->transform());
        pausePicture = GameObject::Create("panel", pause->transform())->AddComponent<Image>();
        // Starts fully transparent so that an alpha of 1 later can only come from the pause page
        // being shown.
        pausePicture->SetColor(Color(1, 1, 1, 0));
        pause->SetActive(false);
        hud->pauseCanvas = pause;
    }
    // A reference to the live list: it changes as requests arrive and empties when a test clears
    // it.
    const std::vector<std::string>& Requests() const { return LevelFlow::StandIn().requests; }
    // Presses and releases Escape over two frames, so consecutive calls count as separate presses.
    void Back() {
        Input::BeginFrame(STEP);
        Input::state().Feed(KeyEvent{KeyCode::Escape, true});
        Frame(STEP);
        Input::BeginFrame(STEP);
        Input::state().Feed(KeyEvent{KeyCode::Escape, false});
        Frame(STEP);
    }

    NewGameUI::InGameUI* hud = nullptr;
    Image* control = nullptr;
    Image* pausePicture = nullptr;
};

TEST_F(CanvasPagesTest, ALostFocusPausesARunningRaceOnItsCanvasAndTheBackKeyReturns) {
    // Losing the focus must do nothing here; only a race in the Playing status may be paused.
    Game::SetStatus(GameStatus::CountDown);
    hud->OnApplicationFocus(false);
    EXPECT_FALSE(hud->pauseCanvas->activeSelf()) << "never during the countdown";

    Game::SetStatus(GameStatus::Playing);
    hud->OnApplicationFocus(false);
    EXPECT_EQ(Game::Status(), GameStatus::Paused);
    EXPECT_TRUE(hud->pauseCanvas->activeSelf());
    EXPECT_EQ(pausePicture->color().a, 1.0f) << "the page shows whole";
    EXPECT_FALSE(control->raycastTarget()) << "the controls are out of reach under the page";
    // Pausing makes audio calls, so an unchanged count shows that the second callback, arriving
    // while already paused, did nothing.
    const std::size_t calls = GameAudio::StandIn().calls.size();
    hud->OnApplicationPause(true);
    EXPECT_EQ(GameAudio::StandIn().calls.size(), calls) << "not paused twice";

    Back();
    EXPECT_EQ(Game::Status(), GameStatus::Playing);
    EXPECT_FALSE(hud->pauseCanvas->activeSelf());
    EXPECT_TRUE(control->raycastTarget());

    Back(); // while racing the back key asks for the pause page
    EXPECT_EQ(Requests().back(), "LoadPause");
}

// A negative time means there is no delay: the page must be asked for on the very next frame.
struct DeathCase {
    DeathCause cause;
    float before;     // seconds at which no page is asked yet
    const char* page; // what is asked after
};

TEST_F(CanvasPagesTest, ADeathEndsOnAGameOverPageWithNoSecondChance) {
    // Falling into a kill zone ends on the same page as running out of health, and only a timeout
    // has its own.
    for (const DeathCase& c : {DeathCase{DeathCause::Timeout, -1.0f, "LoadGameOver Timeout"},
                               DeathCase{DeathCause::ZeroHealth, 2.9f, "LoadGameOver ZeroHealth"},
                               DeathCase{DeathCause::KillZoneEntered, 2.9f, "LoadGameOver ZeroHealth"}}) {
        SCOPED_TRACE(ToString(c.cause));
        // The list outlives each case, so it is cleared for the check that nothing is asked too
        // early.
        LevelFlow::StandIn().requests.clear();
        Game::SetStatus(GameStatus::Dead);
        Hermes::Broadcast(HermesEvent::PlayerDied, c.cause);
        EXPECT_EQ(GameAudio::StandIn().calls.back(), "MuteSFX");
        if (c.before > 0.0f) {
            // 2.9 s at 1/32 s a frame is cut to 92 frames, or 2.875 s. The 6 frames below bring it
            // to 98, about 3.06 s, so the page must be asked for between those two times.
            Frames(static_cast<int>(c.before / STEP), STEP);
            EXPECT_TRUE(Requests().empty());
            Frames(static_cast<int>(0.2f / STEP), STEP);
        } else {
            Frame(STEP);
        }
        ASSERT_FALSE(Requests().empty());
        EXPECT_EQ(Requests().back(), c.page);
    }
}

TEST_F(CanvasPagesTest, TheLevelsEndIsRecordedOnceByTheHelmetRuleAndTheHudFades) {
    Game::SetStatus(GameStatus::Playing);
    Hermes::Broadcast(HermesEvent::LevelDone);
    // The repeat arrives when the status is already LevelDone, and must not record a second
    // finish.
    Hermes::Broadcast(HermesEvent::LevelDone);
    EXPECT_EQ(Game::Status(), GameStatus::LevelDone);
    EXPECT_EQ(std::count(Requests().begin(), Requests().end(), "FinishLevel helmet"), 1);
    EXPECT_EQ(hud->GetComponent<CanvasGroup>()->alpha, 0.0f);
}

TEST_F(CanvasPagesTest, EveryBoundActionReachesTheLevelFlowAndLeavingAsksFirst) {
    using H = NewGameUI::InGameUI;
    // Pairs a button's method with the request it must leave last in the flow's list.
    struct Action {
        void (H::*call)();
        const char* request;
    };
    // These go straight to the flow, with no question in between.
    for (const Action& a :
         {Action{&H::OnConfig, "LoadConfiguration"}, Action{&H::OnConfirmExit, "LoadLevelSelected"},
          Action{&H::OnDeadMenu, "LoadLevelSelected"}, Action{&H::OnStatsMenu, "LoadLevelSelected"},
          Action{&H::OnDeadRestart, "ReloadLevel"}, Action{&H::OnStatsContinue, "LoadNextLevel"},
          Action{&H::OpenTutorial, "LoadTutorial"}, Action{&H::OnPause, "LoadPause"}}) {
        (hud->*a.call)();
        EXPECT_EQ(Requests().back(), a.request);
    }
    // These would give up the running race, so the first request is the question and the real one
    // follows only after the answer.
    for (const Action& a :
         {Action{&H::OnPauseLevels, "LoadLevelSelected"}, Action{&H::OnPauseStore, "LoadStore"},
          Action{&H::OnPauseRestart, "ReloadLevel"}}) {
        (hud->*a.call)();
        EXPECT_EQ(Requests().back(), "Confirm") << a.request << ": nothing happens until the player says so";
        // Runs the action handed over with the question, as if the player had agreed to leave.
        LevelFlow::StandIn().leave();
        EXPECT_EQ(Requests().back(), a.request);
    }
    // Cancelling leads back to the pause page, not into the race.
    hud->OnConfirmCancel();
    EXPECT_TRUE(hud->pauseCanvas->activeSelf());
}

} // namespace
} // namespace zorbel::hudtest
