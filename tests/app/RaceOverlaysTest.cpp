#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"

#include "app/LevelCatalog.h"
#include "app/race/RaceSetup.h"
#include "controls/AccelerateButton.h"
#include "controls/ControlScenes.h"
#include "core/Game.h"
#include "core/LevelFlow.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "hud/HudScenes.h"
#include "progress/GamePrefs.h"
#include "rider/Player.h"

namespace zorbel {
namespace {

class RaceOverlaysTest : public scenetest::GameSceneTest {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    void Race(std::optional<std::string> controls) {
        LevelFlow::StandIn().level = *m_catalog.Find("Desert01");
        m_catalog.RegisterScenes();
        ASSERT_TRUE(SceneManager::LoadScene("Desert01"));
        m_race.emplace(ZORBEL_CONTENT_DIR, false);
        m_race->SetControls(std::move(controls));
        m_race->Start(0, 0);
        Frame(DT); // the rider appears
    }
    void FrameWith(const KeyEvent& key) {
        Input::BeginFrame(DT);
        Input::state().Feed(key);
        Frame(DT);
    }

    LevelCatalog m_catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    std::optional<RaceSetup> m_race;
};

// A race comes with the HUD, the layout asked for this run (the stored setting stays) and the start
// countdown, which lets the race run 3 s in and goes away; the keys drive the rider through the layout.
TEST_F(RaceOverlaysTest, ARaceGetsItsHudItsLayoutAndItsCountdown) {
    Race(ControlScenes::ARROWS);
    EXPECT_TRUE(SceneManager::IsLoaded(HudScenes::CONTROL_HUD));
    EXPECT_TRUE(SceneManager::IsLoaded(ControlScenes::ARROWS));
    EXPECT_TRUE(SceneManager::IsLoaded(HudScenes::COUNT_DOWN));
    EXPECT_EQ(GamePrefs::ControlMode(), ControlModeType::Accelerometer);
    EXPECT_EQ(Game::Status(), GameStatus::CountDown);
    ASSERT_NE(Player::instance, nullptr);

    FrameWith(KeyEvent{KeyCode::W, true});
    EXPECT_TRUE(Player::instance->Accelerate()); // the throttle works in the countdown
    EXPECT_TRUE(GameObject::FindObjectOfType<AccelerateButton>()->held());
    Frames(static_cast<int>(3.1f / DT), DT);
    EXPECT_EQ(Game::Status(), GameStatus::Playing);
    EXPECT_FALSE(SceneManager::IsLoaded(HudScenes::COUNT_DOWN));
    EXPECT_GT(Player::instance->Speed(), 5.0f);
}

TEST_F(RaceOverlaysTest, WithoutAChoiceTheStoredSettingsLayoutComes) {
    GamePrefs::SetControlMode(ControlModeType::Arrows);
    GamePrefs::SetIsAccelerateEnable(true);
    Race(std::nullopt);
    EXPECT_TRUE(SceneManager::IsLoaded(ControlScenes::ARROWS_AUTO));
    for (const char* other : {ControlScenes::TILT, ControlScenes::TILT_AUTO, ControlScenes::ARROWS})
        EXPECT_FALSE(SceneManager::IsLoaded(other)) << other;
}

} // namespace
} // namespace zorbel
