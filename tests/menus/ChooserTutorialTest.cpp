/*
 * Plays the control chooser and the tutorial as a player does, with clicks and keys on loaded
 * pages, and reads the outcome from the preferences, the game status and the loaded scenes. The
 * first test confirms a choice over the home page and again over a paused race. Two first-run
 * tests go through ChooseAndStart, which leaves a tutorial running, then skip it or let it run
 * out; the last opens the tutorial over the settings instead. Choices and the selected level live
 * in GamePrefs, so values a page depends on are written there before it opens.
 */
#include "MenusFixture.h"
#include "flow/LoadingPlayButton.h"
#include "menus/chooser/ChangeControlModeButton.h"
#include "menus/chooser/SelectControl.h"
#include "menus/tutorial/TutorialUI.h"

namespace zorbel::menustest {
namespace {

using ChooserTest = MenusTest;

// Searches the buttons registered in s_buttons and returns null when none has the mode. Callers
// use the result unchecked, so a chooser page must be loaded first.
ChangeControlModeButton* Card(ControlModeType mode) {
    for (ChangeControlModeButton* b : *ChangeControlModeButton::s_buttons)
        if (b->controlMode == mode) return b;
    return nullptr;
}

TEST_F(ChooserTest, ConfirmingStoresTheChoicesAndOnlyDuringAPauseSwapsTheRacesControls) {
    GamePrefs::SetControlMode(ControlModeType::Accelerometer);
    Open(FlowScenes::HOME);
    Over(FlowScenes::CONTROLS);
    EXPECT_EQ(Game::Status(), GameStatus::SelectControl);
    EXPECT_EQ(Card(ControlModeType::Accelerometer)->state(), ChangeControlModeButton::State::Selected);
    Click(Card(ControlModeType::Arrows)->gameObject());
    EXPECT_EQ(Card(ControlModeType::Accelerometer)->state(), ChangeControlModeButton::State::Unselected);
    EXPECT_EQ(GamePrefs::ControlMode(), ControlModeType::Accelerometer) << "nothing is stored before OK";
    Click(Find("AccelerateSwitch"));
    EXPECT_EQ(Find("AccelerateSwitch")->GetComponentInChildren<Text>()->text(), "ON");
    Click(Find("SelectControlConfirmButton"));
    Frames(2);
    EXPECT_FALSE(Loaded(FlowScenes::CONTROLS));
    EXPECT_EQ(GamePrefs::ControlMode(), ControlModeType::Arrows);
    EXPECT_TRUE(GamePrefs::IsAccelerateEnable());
    EXPECT_EQ(Game::Status(), GameStatus::Home);
    // Arrows with acceleration on is what was just stored, so this is the layout a swap would have
    // brought in.
    EXPECT_FALSE(Loaded(FlowScenes::CONTROL_ARROWS_AUTO)) << "from the menus it only closes";
    EXPECT_TRUE(Stored() && Stored()->accelerateIsEnable) << "saved";

    // During a race's pause the race gets the new layout and the pause page again.
    LevelManager::LoadLevel("Desert01");
    // The race is entered only once the loading page offers its play button. The search can come
    // back null before that page is in, hence the test on play; the wait gives up after 600
    // frames, 10 s at 60 per second.
    ASSERT_TRUE(FramesUntil([] {
        auto* play = GameObject::FindObjectOfType<LoadingPlayButton>();
        return play && play->isActiveAndEnabled();
    }));
    LevelManager::LoadInGame();
    Frames(3);
    LevelManager::LoadPause();
    Frames(2);
    Over(FlowScenes::CONTROLS);
    Click(Card(ControlModeType::Accelerometer)->gameObject());
    Click(Find("SelectControlConfirmButton"));
    Frames(4);
    // The acceleration switched on in the first visit is still stored, so changing only the card
    // leads to the automatic tilt layout.
    EXPECT_TRUE(Loaded(FlowScenes::CONTROL_TILT_AUTO));
    EXPECT_FALSE(Loaded(FlowScenes::CONTROL_ARROWS_AUTO));
    EXPECT_TRUE(Loaded(FlowScenes::PAUSE));
}

class FirstRunTest : public MenusTest {
protected:
    // The garage's play on a first run: the chooser, then the tutorial of the chosen scheme.
    void ChooseAndStart(ControlModeType mode) {
        // The race that follows the tutorial is the selected level, so it is set before the flow
        // starts.
        GamePrefs::SetSelectedLevel("Desert01");
        Open(FlowScenes::HOME);
        LevelManager::LoadControlStartSelector();
        Frames(2);
        // A failed ASSERT leaves only this helper; the calling test still goes on.
        ASSERT_EQ(Focused()->name(), "SelectControlStartButton");
        Click(Card(mode)->gameObject());
        Click(Find("SelectControlStartButton"));
        Frames(3);
    }
};

// The tutorial counts as seen once it has been seen: a player who quits in its middle gets it again.
TEST_F(FirstRunTest, TheTutorialIsDoneOnlyOnceFinishedAndSkippingStartsTheFirstLevelAlike) {
    ASSERT_TRUE(GamePrefs::Tutorial());
    ChooseAndStart(ControlModeType::Arrows);
    EXPECT_TRUE(Loaded(FlowScenes::TUTORIAL_ARROWS));
    EXPECT_FALSE(Loaded(FlowScenes::CONTROLS_START));
    EXPECT_FALSE(Loaded(FlowScenes::CONTROLS_HELP));
    EXPECT_EQ(Game::Status(), GameStatus::Tutorial);
    EXPECT_TRUE(GamePrefs::Tutorial()) << "pending until it is finished";
    // With 1 as the default, a key never written and a stored 1 both count as pending.
    EXPECT_EQ(store->GetInt(GamePrefs::TUTORIAL_KEY, 1), 1) << "a quit now brings it back next time";

    Click(Find("TutorialSkipButton"));
    EXPECT_TRUE(FramesUntil([] { return Loaded(FlowScenes::LOADING_POWERS); }, 30));
    EXPECT_EQ(LevelManager::CurrentLevel().levelName, "Desert01");
    EXPECT_FALSE(Loaded(FlowScenes::TUTORIAL_ARROWS));
    EXPECT_FALSE(GamePrefs::Tutorial());
    EXPECT_FALSE(TutorialUI::onFinish()) << "run once, then cleared";
}

TEST_F(FirstRunTest, TheTutorialEndsByItselfAfterItsLastPageAndTiltShowsItsHelp) {
    // Acceleration picks the tutorial's variant, so it must be set before the start button is
    // clicked.
    GamePrefs::SetIsAccelerateEnable(true);
    ChooseAndStart(ControlModeType::Accelerometer);
    EXPECT_TRUE(Loaded(FlowScenes::TUTORIAL_TILT_AUTO));
    EXPECT_TRUE(Loaded(FlowScenes::CONTROLS_HELP));
    Click(Find("ControlsHelpConfirmButton"));
    Frames(2);
    EXPECT_FALSE(Loaded(FlowScenes::CONTROLS_HELP));
    Click(Find("TutorialNextButton")); // on to the second page early
    EXPECT_TRUE(GameObject::Find("Page 2") && GameObject::Find("Page 2")->activeInHierarchy());
    // Nothing more is clicked, so the remaining pages must turn by themselves within 1200 frames,
    // 20 s.
    EXPECT_TRUE(FramesUntil([] { return Loaded(FlowScenes::LOADING_POWERS); }, 60 * 20));
    EXPECT_FALSE(GamePrefs::Tutorial());
}

TEST_F(FirstRunTest, TheTutorialFromTheSettingsOnlyCloses) {
    Open(FlowScenes::HOME);
    Over(FlowScenes::CONFIGURATION);
    LevelManager::LoadTutorial();
    Frames(2);
    ASSERT_EQ(Game::Status(), GameStatus::Tutorial);
    Key(KeyCode::Escape);
    Frames(3);
    EXPECT_EQ(Game::Status(), GameStatus::Configuration);
    EXPECT_TRUE(Loaded(FlowScenes::HOME));
    EXPECT_FALSE(Loaded(FlowScenes::LOADING_POWERS));
    EXPECT_TRUE(GamePrefs::Tutorial()) << "the first race's tutorial is still to come";
}

} // namespace
} // namespace zorbel::menustest
