/*
 * Checks LevelManager's rules for unlocking and completing levels, and the order in which it
 * brings scenes in and takes them out. The fixture supplies four levels, L0 to L3, whose skull
 * requirement equals their index, over a new progress record. Tests of the rules write GamePrefs
 * or the static current index and read the result at once. Tests of the flow ask for a page or a
 * level and then run frames, because scenes arrive and leave over frames and the results page
 * waits 0.8 s.
 */
#include <algorithm>

#include "FlowFixture.h"
#include "core/RaceState.h"
#include "progress/GoogleStats.h"

namespace zorbel::flowtest {
namespace {

using LevelManagerTest = FlowTest;

TEST_F(LevelManagerTest, LevelQueriesAndTheFirstLevelOpenAtStart) {
    EXPECT_EQ(LevelManager::GetLevelIndex("L2"), 2);
    EXPECT_EQ(LevelManager::GetLevelIndex("nope"), 0) << "an unknown name is the first level";
    // The index is static and written directly, so NextLevel can be tried at both places without
    // loading a level.
    LevelManager::s_currentLevelIndex = 3;
    EXPECT_EQ(LevelManager::NextLevel().levelName, "L3") << "the last level is its own next";
    LevelManager::s_currentLevelIndex = 1;
    EXPECT_EQ(LevelManager::NextLevel().levelName, "L2");
    EXPECT_EQ(GamePrefs::GetLevelStatus("L0"), LevelStatus::None);
    EXPECT_EQ(GamePrefs::GetLevelStatus("L1"), LevelStatus::Bloked);
    EXPECT_EQ(GamePrefs::SelectedLevel(), "L0");
}

TEST_F(LevelManagerTest, UnlockingTakesOneStepAlongTheChainWhenTheSkullsAndTheLastRaceAllowIt) {
    struct Case {
        const char* name;
        LevelStatus previous;
        bool previousPlayed;
        // Where the previous level is the obstacle there are 5 skulls, well over the 2 needed, so
        // the refusal cannot come from the skulls.
        int skulls;
        bool unlocked;
    };
    // L2 needs 2 skulls and a finished, open L1.
    const Case cases[] = {
        {"enough skulls", LevelStatus::Completed, true, 2, true},
        {"one skull short", LevelStatus::Completed, true, 1, false},
        {"previous still locked", LevelStatus::Bloked, true, 5, false},
        {"previous never finished", LevelStatus::None, false, 5, false},
        {"previous only selected", LevelStatus::Selected, true, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record outlives a pass of the loop, so the whole chain is written again; without it,
        // L2 opened by the first case would still be open in the second.
        GamePrefs::SetLevelStatus("L1", c.previous);
        GamePrefs::SetLevelPlayed("L1", c.previousPlayed);
        GamePrefs::SetLevelStatus("L2", LevelStatus::Bloked);
        GamePrefs::SetLevelStatus("L3", LevelStatus::Bloked);
        GamePrefs::SetSkulls(c.skulls);
        LevelManager::UnlockNextLevel();
        // Compares two truths, so a case fails both when L2 stays shut against expectation and
        // when it opens against it.
        EXPECT_EQ(GamePrefs::GetLevelStatus("L2") == LevelStatus::None, c.unlocked);
        EXPECT_EQ(GamePrefs::GetLevelStatus("L3"), LevelStatus::Bloked) << "never two steps at once";
    }
}

// Perfect ranks above Completed, and finishing the level again must not lower it.
TEST_F(LevelManagerTest, CompletingReplacesTheStatusUnlessAlreadyFinished) {
    for (auto [before, after] : {std::pair{LevelStatus::Selected, LevelStatus::Completed},
                                 std::pair{LevelStatus::None, LevelStatus::Completed},
                                 std::pair{LevelStatus::Perfect, LevelStatus::Perfect}}) {
        GamePrefs::SetLevelStatus("L0", before);
        // No index is set in this test: the current level is L0, the one the checks read.
        LevelManager::CompletedCurrentLevel();
        EXPECT_EQ(GamePrefs::GetLevelStatus("L0"), after);
    }
}

TEST_F(LevelManagerTest, AnUnlockAchievementGoesWithTheLevelThatWasUnlocked) {
    std::vector<Level> levels;
    for (int i = 0; i < 10; ++i) {
        Level l;
        l.levelName = "M" + std::to_string(i);
        levels.push_back(l);
    }
    // Replaces the list after the manager has started, so the names M0 to M9 have had no part in
    // the opening of the first level.
    manager->levels = levels;
    LevelManager::s_currentLevelIndex = 7; // racing level 7, which unlocks level 8
    LevelManager::UnlockLevel("M8");
    LevelManager::s_currentLevelIndex = 2; // from the level map: level 3 is unlocked
    LevelManager::UnlockLevel("M3");
    // The index is still 2, as for M3. An achievement chosen by the current level would be
    // reported a second time here, but the unlocked level has none, and the exact comparison below
    // allows no extra call.
    LevelManager::UnlockLevel("M5");
    EXPECT_EQ(services.calls, (std::vector<std::string>{"Achievement achievement_black_coyote",
                                                        "Achievement achievement_red_desert"}));
}

TEST_F(LevelManagerTest, ALevelLoadsUnderItsPreRacePageAndBecomesTheActiveScene) {
    // Dirtied on purpose, and checked before any frame runs, so the reset has to happen inside
    // LoadLevel itself.
    GoogleStats::crash = true;
    LevelManager::LoadLevel("L0");
    EXPECT_FALSE(GoogleStats::crash) << "every load starts the race's flags clean";
    // One frame is enough for the pre-race page, while the level itself may take longer and is
    // waited for below.
    Frame();
    EXPECT_TRUE(Loaded(FlowScenes::LOADING_POWERS));
    EXPECT_EQ(Game::Status(), GameStatus::Loading);
    ASSERT_TRUE(FramesUntil([] { return Loaded("L0"); }));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "L0") << "what the level makes belongs to it";
    EXPECT_TRUE(Loaded(FlowScenes::LOADING_POWERS)) << "the race waits for the play button";
}

TEST_F(LevelManagerTest, TheRaceStartsWithTheHudTheControlsAndTheCountdown) {
    GamePrefs::SetControlMode(ControlModeType::Arrows);
    GamePrefs::SetIsAccelerateEnable(true);
    // An empty scene will do, since the test asks whether the overlay is loaded and not what it
    // holds. It has to be registered before LoadInGame asks for it.
    SceneManager::Register(FlowScenes::CONTROL_ARROWS_AUTO, [](Scene&) {});
    LoadUntilPlay("L0");
    LevelManager::LoadInGame();
    // The pre-race page is removed at the end of a frame, so its absence is checked after two.
    Frames(2);
    EXPECT_FALSE(Loaded(FlowScenes::LOADING_POWERS));
    EXPECT_TRUE(Loaded(FlowScenes::CONTROL_HUD));
    EXPECT_TRUE(Loaded(FlowScenes::CONTROL_ARROWS_AUTO));
    EXPECT_TRUE(Loaded(FlowScenes::COUNT_DOWN));
    // The opening is the first thing the services hear of a race, which puts a later death at
    // entry 1.
    EXPECT_EQ(services.calls.front(), "Open L0");

    // A restart goes through the pre-race page again and waits there.
    LevelManager::ReloadLevel();
    Frames(2);
    EXPECT_TRUE(Loaded(FlowScenes::LOADING_POWERS));
    EXPECT_FALSE(Loaded(FlowScenes::CONTROL_HUD));
    EXPECT_EQ(Game::Status(), GameStatus::Loading);
}

TEST_F(LevelManagerTest, TheControlOverlayFollowsTheSettings) {
    struct Case {
        ControlModeType mode;
        bool automatic;
        const char* scene;
    } cases[] = {{ControlModeType::Arrows, false, FlowScenes::CONTROL_ARROWS},
                 {ControlModeType::Arrows, true, FlowScenes::CONTROL_ARROWS_AUTO},
                 {ControlModeType::Accelerometer, false, FlowScenes::CONTROL_TILT},
                 {ControlModeType::Accelerometer, true, FlowScenes::CONTROL_TILT_AUTO}};
    for (const auto& c : cases) {
        // Registered as empty scenes here because ReloadControls below really loads two of them.
        SceneManager::Register(c.scene, [](Scene&) {});
        EXPECT_STREQ(LevelManager::ControlScene(c.mode, c.automatic), c.scene);
    }
    EXPECT_STREQ(LevelManager::ControlScene(ControlModeType(7), false), "");
    // The automatic setting is left alone, so the plain overlays are expected and not the AUTO
    // ones.
    GamePrefs::SetControlMode(ControlModeType::Arrows);
    LevelManager::ReloadControls();
    Frame();
    GamePrefs::SetControlMode(ControlModeType::Accelerometer);
    LevelManager::ReloadControls();
    // The old overlay's removal waits for the end of a frame, as any queued removal does.
    Frames(2);
    EXPECT_FALSE(Loaded(FlowScenes::CONTROL_ARROWS)) << "the old overlay goes";
    EXPECT_TRUE(Loaded(FlowScenes::CONTROL_TILT));
}

TEST_F(LevelManagerTest, AGameOverPageFollowsTheCause) {
    struct Case {
        DeathCause cause;
        const char* page;
    } cases[] = {{DeathCause::Timeout, FlowScenes::GAME_OVER_TIME},
                 {DeathCause::ZeroHealth, FlowScenes::GAME_OVER_HEALTH},
                 {DeathCause::KillZoneEntered, nullptr}};
    for (const auto& c : cases) {
        // Counted anew in each pass, so that a cause without a page can be shown to add no scene.
        // LoadGameOver does nothing for KillZoneEntered; in a race that death still ends on the
        // health page.
        const int before = SceneManager::sceneCount();
        LevelManager::LoadGameOver(c.cause);
        Frame();
        if (c.page) {
            EXPECT_TRUE(Loaded(c.page));
            // The page must be gone before the next pass counts the scenes, or its late removal
            // would upset the comparison.
            SceneManager::UnloadSceneAsync(c.page);
            Frame();
        } else {
            EXPECT_EQ(SceneManager::sceneCount(), before);
        }
    }
}

TEST_F(LevelManagerTest, RemovalsWaitForTheEndOfTheFrameAndSkipWhatIsNotLoaded) {
    LevelManager::LoadPause();
    Frame();
    ASSERT_TRUE(Loaded(FlowScenes::PAUSE));
    LevelManager::UnloadPause();
    LevelManager::UnloadResurrect(); // not loaded: nothing happens
    // Both requests are queued, even the one for a page that is not loaded: whether there is
    // anything to remove is settled when the queue is worked through, not when the request is
    // made.
    EXPECT_EQ(manager->removalsQueued().size(), 2u);
    EXPECT_TRUE(Loaded(FlowScenes::PAUSE)) << "still there in the frame that asked";
    Frames(2);
    EXPECT_FALSE(Loaded(FlowScenes::PAUSE));
    EXPECT_TRUE(manager->removalsQueued().empty());
}

TEST_F(LevelManagerTest, ResultsAskedForJustBeforeLeavingTheRaceNeverCoverWhatCameNext) {
    LoadUntilPlay("L0");
    LevelManager::LoadInGame();
    Frames(2);
    // The page is due 48 frames from here. Leaving after 10 falls inside that wait, and the 120
    // that follow, 2 s, would have shown it had the request survived.
    LevelManager::LoadStats();
    Frames(10);
    LevelManager::LoadLevelSelected(); // within the 0.8 s
    Frames(120);
    EXPECT_TRUE(Loaded(FlowScenes::LEVEL_MENU));
    EXPECT_FALSE(Loaded(FlowScenes::STATS));

    LoadUntilPlay("L0");
    LevelManager::LoadInGame();
    Frames(2);
    LevelManager::LoadStats();
    // The same request with nobody leaving: 60 frames pass the 48 needed. This also shows that the
    // dropped request does not hold back a later one.
    Frames(60);
    EXPECT_TRUE(Loaded(FlowScenes::STATS)) << "0.8 s later, over the race";
}

TEST_F(LevelManagerTest, ALoadedLevelIsTheSelectedOne) {
    // L2 starts out locked, so it is opened first.
    GamePrefs::SetLevelStatus("L2", LevelStatus::None);
    LevelManager::LoadLevel("L2");
    // Read without running a frame: the selection changes in the call itself, before the scene is
    // in.
    EXPECT_EQ(GamePrefs::SelectedLevel(), "L2") << "its end marks this level played, not another";
}

} // namespace
} // namespace zorbel::flowtest
