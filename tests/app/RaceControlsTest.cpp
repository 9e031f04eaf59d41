/*
 * Takes a race from the pre-race page to riding inside the test process, stepping the engine by
 * hand in frames of 1/60 s. SetUp registers the scenes and creates the LevelManager, a test then
 * picks the controls, and Race loads Desert01 and presses PLAY. The tests read the result from the
 * loaded scenes, the game status and the player. Controls have to be picked before Race, because
 * the layout comes with the race.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/LevelCatalog.h"
#include "app/race/RaceAssembly.h"
#include "app/race/RacePowers.h"
#include "controls/AccelerateButton.h"
#include "controls/ControlScenes.h"
#include "core/Game.h"
#include "core/GameLayers.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "flow/FlowPages.h"
#include "flow/InGame.h"
#include "flow/LevelManager.h"
#include "flow/LoadingPlayButton.h"
#include "flow/RecordRiderProgress.h"
#include "hud/HudScenes.h"
#include "progress/GamePrefs.h"
#include "progress/ProgressBootstrap.h"
#include "rider/Player.h"
#include "rider/RiderProgress.h"

// A race started the way a player starts it, through the pre-race page's PLAY: it comes with the HUD, the
// control layout and the start countdown, and the keys ride it through the layout's buttons.
namespace zorbel {
namespace {

class RaceControlsTest : public ::testing::Test {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    void SetUp() override {
        GameLayers::Register();
        RaceAssembly::Configure(ZORBEL_CONTENT_DIR);
        RacePowers::Configure(ZORBEL_CONTENT_DIR, std::nullopt);
        RiderProgress::Install(&EngineContext::Current().Get<RecordRiderProgress>());
        progress.Start(nullptr, std::filesystem::temp_directory_path());
        catalog.RegisterScenes(true);
        HudScenes::Register(&FlowPages::DressRaceHud);
        ControlScenes::Register();
        FlowPages::Register();
        {
            Engine::BuildScope build;
            GameObject::Create("LevelManager")->AddComponent<LevelManager>()->levels = catalog.levels();
        }
        // A frame of zero length lets the engine run once with the new LevelManager before a test
        // loads a level, without game time passing.
        engine.Frame(0.0f);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Input::BeginFrame(DT);
            engine.Frame(DT);
        }
    }
    void FrameWith(const KeyEvent& key) {
        Input::BeginFrame(DT);
        // Fed after BeginFrame and before the engine's frame, so that frame sees the event. Frames
        // sends no release, so a key fed as down stays held.
        Input::state().Feed(key);
        engine.Frame(DT);
    }

    /// Loads Desert01, waits for PLAY and presses it.
    void Race() {
        LevelManager::LoadLevel("Desert01");
        // Loading is spread over frames, so this polls: 600 frames of 1/60 s allow 10 s of game
        // time.
        for (int i = 0; i < 600; ++i) {
            auto* play = GameObject::FindObjectOfType<LoadingPlayButton>();
            if (SceneManager::IsLoaded("Desert01") && play && play->isActiveAndEnabled()) {
                play->Press();
                // Gives the press a few frames to take effect, so the race's scenes are loaded
                // when Race returns.
                Frames(3);
                return;
            }
            Frames(1);
        }
        FAIL() << "the level never offered PLAY";
    }

    // Declared first, so it is built before the catalog and the progress and destroyed after them.
    Engine engine;
    LevelCatalog catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    ProgressBootstrap progress;
};

TEST_F(RaceControlsTest, ARaceGetsItsHudTheLayoutAskedForAndItsCountdownAndTheKeysRideIt) {
    // This choice wins over the stored setting without changing it: the stored mode is still
    // Accelerometer below.
    LevelManager::controlsForThisRun = ControlScenes::ARROWS;
    Race();
    EXPECT_TRUE(SceneManager::IsLoaded(HudScenes::CONTROL_HUD));
    EXPECT_NE(GameObject::FindObjectOfType<InGame>(), nullptr) << "the HUD carries the page controller";
    EXPECT_TRUE(SceneManager::IsLoaded(ControlScenes::ARROWS));
    EXPECT_TRUE(SceneManager::IsLoaded(HudScenes::COUNT_DOWN));
    EXPECT_EQ(GamePrefs::ControlMode(), ControlModeType::Accelerometer) << "the stored setting stays";
    EXPECT_EQ(Game::Status(), GameStatus::CountDown);
    ASSERT_NE(Player::instance, nullptr);

    FrameWith(KeyEvent{KeyCode::W, true});
    EXPECT_TRUE(Player::instance->Accelerate()) << "the throttle works in the countdown";
    EXPECT_TRUE(GameObject::FindObjectOfType<AccelerateButton>()->held());
    // 3.2 s at 1/60 s a frame is 192 frames, enough for the countdown to end and, with W still
    // down, for the player to gain speed.
    Frames(static_cast<int>(3.2f / DT));
    EXPECT_EQ(Game::Status(), GameStatus::Playing);
    EXPECT_FALSE(SceneManager::IsLoaded(HudScenes::COUNT_DOWN));
    EXPECT_GT(Player::instance->Speed(), 5.0f);
}

TEST_F(RaceControlsTest, WithoutAChoiceTheStoredSettingsLayoutComes) {
    GamePrefs::SetControlMode(ControlModeType::Arrows);
    GamePrefs::SetIsAccelerateEnable(true);
    Race();
    // The stored Arrows mode and the accelerate setting together select this layout; the loop then
    // checks that it came alone.
    EXPECT_TRUE(SceneManager::IsLoaded(ControlScenes::ARROWS_AUTO));
    for (const char* other : {ControlScenes::TILT, ControlScenes::TILT_AUTO, ControlScenes::ARROWS})
        EXPECT_FALSE(SceneManager::IsLoaded(other)) << other;
}

} // namespace
} // namespace zorbel
