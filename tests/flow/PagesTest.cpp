/*
 * Drives the pages around a race through LevelManager and the real page scripts, then judges them
 * by which scenes are loaded and by the game status. Each case puts the game in a status, loads a
 * page, and runs frames so that loads and unloads take effect before anything is asserted. Buttons
 * are pressed directly or by feeding key and pointer events into the input state. The recurring
 * rule is that one question gets one answer, whatever else is pressed in the same moment.
 */
#include "FlowFixture.h"
#include "core/Hermes.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ErrorPage.h"
#include "flow/InRaceButtons.h"
#include "flow/LoadingPlayButton.h"
#include "flow/QuitUI.h"
#include "flow/TriggerChangeJump.h"
#include "rider/PlayerJump.h"

namespace zorbel::flowtest {
namespace {

using PagesTest = FlowTest;

TEST_F(PagesTest, ThePlayButtonStartsTheRaceByItselfAfterTenFramesAndThreeSecondsAndOnlyOnce) {
    LoadUntilPlay("L0");
    auto* play = GameObject::FindObjectOfType<LoadingPlayButton>();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->isActiveAndEnabled());
    // At 60 frames a second the three seconds are 180 frames, so 170 stops ten short with the page
    // still up, and the 15 below carry it past the start.
    Frames(LoadingPlayButton::WAIT_FRAMES + 170); // 10 frames and 2.8 s
    EXPECT_TRUE(Loaded(FlowScenes::LOADING_POWERS));
    Frames(15);
    EXPECT_FALSE(Loaded(FlowScenes::LOADING_POWERS));
    EXPECT_EQ(Count(FlowScenes::CONTROL_HUD), 1);

    // A press in the same moment as the automatic start starts one race.
    LoadUntilPlay("L0");
    // The first page was unloaded when its race started, so the old pointer must not be used
    // again.
    play = GameObject::FindObjectOfType<LoadingPlayButton>();
    // One frame before the automatic start: the press lands first, and the three frames after it
    // cross the moment when the timer would have fired as well.
    Frames(LoadingPlayButton::WAIT_FRAMES + 179);
    play->Press();
    Frames(3);
    EXPECT_EQ(Count(FlowScenes::CONTROL_HUD), 1);
    EXPECT_EQ(Count(FlowScenes::COUNT_DOWN), 1);
}

TEST_F(PagesTest, TheConfirmationPromptRunsOneAnswerOnceAndItsBackKeyStays) {
    // The prompt replaces the status with Quit while it is up and must hand this one back, so the
    // test begins from a status that is neither Quit nor Playing.
    Game::SetStatus(GameStatus::Paused);
    LevelManager::LoadPromtConfirm();
    Frame();
    QuitUI* prompt = QuitUI::instace;
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(Game::Status(), GameStatus::Quit);
    int stays = 0, leaves = 0;
    prompt->onContinue = [&] { ++stays; };
    prompt->onExit = [&] { ++leaves; };
    Input::state().BeginFrame(DT);
    // The event is fed after BeginFrame and before Frame, so the page sees the key go down during
    // that frame.
    Input::state().Feed(KeyEvent{KeyCode::Escape, true});
    Frame();
    Input::state().BeginFrame(DT);
    Input::state().Feed(KeyEvent{KeyCode::Escape, false});
    // Both answers are given again after the back key has answered. Without the once-only guard,
    // Close would raise leaves to 1 and Continue would raise stays to 2.
    prompt->Close();
    prompt->Continue();
    EXPECT_EQ(stays, 1) << "the back key is the safe answer";
    EXPECT_EQ(leaves, 0) << "one answer per prompt";

    // However the prompt goes, the status it found comes back.
    LevelManager::UnloadPromtConfirm();
    Frames(2);
    EXPECT_EQ(Game::Status(), GameStatus::Paused);
}

TEST_F(PagesTest, ALeavingButtonOfARunningRaceAsksFirst) {
    LoadUntilPlay("L0");
    LevelManager::LoadInGame();
    Frames(2);
    Game::SetStatus(GameStatus::Playing);
    LevelManager::LoadPause();
    Frame();
    GameObject::FindObjectOfType<GoToLevelSelectorInGameButton>()->Press();
    Frames(3);
    ASSERT_NE(QuitUI::instace.Get(), nullptr);
    EXPECT_FALSE(Loaded(FlowScenes::LEVEL_MENU)) << "nothing happens until the player says so";
    // Close is the answer that lets the leaving action go ahead; staying is Continue.
    QuitUI::instace->Close();
    Frames(10);
    EXPECT_TRUE(Loaded(FlowScenes::LEVEL_MENU));
}

TEST_F(PagesTest, ThePausePageIsWorkedFromTheKeysWhileTheHudsButtonNeverTakesTheFocus) {
    LoadUntilPlay("L0");
    LevelManager::LoadInGame();
    Frames(2);
    Game::SetStatus(GameStatus::Playing);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr) << "the arrows steer in a race";

    LevelManager::LoadPause();
    // The second frame gives the page time to put the focus on its first button before it is read.
    Frames(2);
    GameObject* focus = EventSystem::current()->currentSelectedGameObject();
    ASSERT_NE(focus, nullptr);
    EXPECT_NE(focus->GetComponent<ReturnToGameButton>(), nullptr) << "the page opens on RESUME";

    // A whole key stroke: down for one frame and up for the next, so a second call would count as
    // a new press.
    auto press = [&](KeyCode key) {
        Input::state().BeginFrame(DT);
        Input::state().Feed(KeyEvent{key, true});
        Frame();
        Input::state().BeginFrame(DT);
        Input::state().Feed(KeyEvent{key, false});
        Frame();
    };
    press(KeyCode::Return);
    Frames(30); // the button's bounce
    EXPECT_FALSE(Loaded(FlowScenes::PAUSE));
    EXPECT_EQ(Game::Status(), GameStatus::Playing);
}

TEST_F(PagesTest, TheHudAnswersThePointerAfterThePreRacePageHasGone) {
    // The loading page's canvas was the first, so the pointer's event system came with it.
    LoadUntilPlay("L0");
    LevelManager::LoadInGame();
    // Long enough for the loading page to unload. The assertion below makes sure of it, since the
    // test proves nothing while that page's event system is still there.
    Frames(30);
    ASSERT_FALSE(Loaded(FlowScenes::LOADING_POWERS));
    Game::SetStatus(GameStatus::Playing);
    auto* pause = GameObject::FindObjectOfType<PauseButton>();
    ASSERT_NE(pause, nullptr);
    // The click is aimed at the middle of the button's rectangle on screen, so it passes through
    // the pointer's hit test instead of calling Press.
    const Rect r = pause->GetComponent<RectTransform>()->screenRect();
    const Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    // One frame of input: all the events given arrive together, before the frame runs.
    auto step = [&](std::initializer_list<InputEvent> feed) {
        Input::BeginFrame(DT);
        for (const InputEvent& e : feed)
            Input::state().Feed(e);
        Frame();
    };
    // The press and the release go into separate frames at the same point, which makes them one
    // click on the button.
    step({MouseMoveEvent{at}, MouseButtonEvent{0, true, at}});
    step({MouseButtonEvent{0, false, at}});
    Frames(30);
    EXPECT_TRUE(Loaded(FlowScenes::PAUSE));
}

TEST_F(PagesTest, TheErrorPageShowsItsMessageAndItsOkRunsTheActionOrClosesThePage) {
    int answered = 0;
    LevelManager::LoadError("NO CONNECTION", [&] { ++answered; });
    Frames(3);
    ASSERT_NE(Error::instance.Get(), nullptr);
    EXPECT_EQ(Error::instance->text->text(), "NO CONNECTION");
    // The action runs inside Press itself, so the count is checked without a frame between.
    GameObject::FindObjectOfType<ErrorContinueButton>()->Press();
    EXPECT_EQ(answered, 1);

    // The first page is taken down so that the button found next belongs to the page without an
    // action.
    LevelManager::UnloadError();
    Frames(2);
    LevelManager::LoadError("SOMETHING WENT WRONG", nullptr);
    Frames(3);
    ASSERT_TRUE(Loaded(FlowScenes::ERROR_PAGE));
    GameObject::FindObjectOfType<ErrorContinueButton>()->Press();
    Frames(2);
    EXPECT_FALSE(Loaded(FlowScenes::ERROR_PAGE)) << "a page with no action must still let the player go";
}

TEST_F(PagesTest, AConfirmationAskedTwiceRunsOnlyItsLastActionAndOnlyOnce) {
    int first = 0, second = 0;
    LevelManager::Confirm([&] { ++first; });
    Frames(3);
    // The prompt is still open, so this replaces the stored action. Were it added instead, one
    // answer would run both and first would become 1.
    LevelManager::Confirm([&] { ++second; }); // asked again before the answer
    Frames(3);
    ASSERT_NE(QuitUI::instace.Get(), nullptr);
    QuitUI::instace->Close();
    // The second Close finds the prompt already answered and must leave second at 1.
    QuitUI::instace->Close();
    EXPECT_EQ(first, 0) << "an action set once is never added to another";
    EXPECT_EQ(second, 1);
}

TEST_F(PagesTest, TheMuteButtonSwitchesTheSavedMusicSetting) {
    LevelManager::LoadPause();
    Frame();
    auto* mute = GameObject::FindObjectOfType<MuteInGameButton>();
    ASSERT_NE(mute, nullptr);
    // The saved setting may start either way, so the test compares with the value found and not
    // with a fixed one.
    const bool before = GamePrefs::MusicMute();
    mute->Press();
    EXPECT_NE(GamePrefs::MusicMute(), before);
    EXPECT_EQ(audio.calls.back(), "UpdateMute");
    EXPECT_EQ(mute->label->text(), GamePrefs::MusicMute() ? "MUSIC OFF" : "MUSIC ON");
}

TEST_F(PagesTest, AJumpZoneGivesTheRiderItsNumbersBackHoweverItsStayEnds) {
    GameObject* rider = GameObject::Create("rider");
    auto* jump = rider->AddComponent<PlayerJump>();
    // The second number, 12, is the top speed that must come back after every stay in the zone.
    jump->upgrades = {JumpElement{0, 12.0f, 40.0f, 1.0f, 1.0f}};
    auto* body = rider->AddComponent<BoxCollider>();
    GameObject* zoneObject = GameObject::Create("zone");
    auto* zone = zoneObject->AddComponent<TriggerChangeJump>();
    // Differs from the rider's own 12, so the change on entry and the return on exit can both be
    // seen.
    zone->maxSpeed = 30.0f;
    Frame();
    // The three ways a stay can end: the collider leaves, the rider dies inside, or the zone is
    // switched off under the rider.
    struct Case {
        const char* how;
        std::function<void()> end;
    } cases[] = {{"leaving", [&] { zone->OnTriggerExit(*body); }},
                 {"dying", [&] { Hermes::Broadcast(HermesEvent::PlayerDied, DeathCause::ZeroHealth); }},
                 {"the zone going", [&] { zone->SetEnabled(false); }}};
    for (const auto& c : cases) {
        // The last case leaves the zone disabled, so each round switches it on first and does not
        // depend on the order of the list.
        zone->SetEnabled(true);
        // The trigger methods are called directly with the rider's collider, so no physics step is
        // needed to bring the two together.
        zone->OnTriggerEnter(*body);
        EXPECT_FLOAT_EQ(jump->MaxSpeed(), 30.0f);
        c.end();
        EXPECT_FLOAT_EQ(jump->MaxSpeed(), 12.0f) << c.how;
    }
}

} // namespace
} // namespace zorbel::flowtest
