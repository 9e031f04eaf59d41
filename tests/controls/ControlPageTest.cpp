#include "controls/ControlPage.h"
#include "ControlsFixture.h"
#include "core/DeathCause.h"

namespace zorbel::controlstest {
namespace {

class ControlPageTest : public ControlsTest {};

// Every layout carries the page component of its kind, which hides the page when the level is done or the
// rider dies and shows it again on a resurrection.
TEST_F(ControlPageTest, EachLayoutHidesOnDeathAndLevelEndAndComesBackOnResurrection) {
    struct PageCase {
        const char* scene;
        bool (*isKind)(const ControlPage*);
    };
    const PageCase cases[] = {
        {ControlScenes::TILT,
         [](const ControlPage* p) { return dynamic_cast<const NormalControls*>(p) != nullptr; }},
        {ControlScenes::TILT_AUTO,
         [](const ControlPage* p) { return dynamic_cast<const AutoAccelerateControls*>(p) != nullptr; }},
        {ControlScenes::ARROWS,
         [](const ControlPage* p) { return dynamic_cast<const ArrowControls*>(p) != nullptr; }},
        {ControlScenes::ARROWS_AUTO,
         [](const ControlPage* p) { return dynamic_cast<const ArrowControls*>(p) != nullptr; }},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.scene);
        Load(c.scene);
        ControlPage* page = Find<ControlPage>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(c.isKind(page));
        Hermes::Broadcast(HermesEvent::PlayerDied, DeathCause::ZeroHealth);
        EXPECT_FALSE(page->gameObject()->activeSelf());
        Hermes::Broadcast(HermesEvent::PlayerResurrect);
        EXPECT_TRUE(page->gameObject()->activeSelf());
        Hermes::Broadcast(HermesEvent::LevelDone);
        EXPECT_FALSE(page->gameObject()->activeSelf());
        SceneManager::UnloadSceneAsync(c.scene);
        Frame(STEP);
    }
}

// A finger still on the throttle, the brake, the nitro and an arrow when the page goes away: the event
// system never tells a hidden button of the lift, so the page lets go itself and nothing stays on.
TEST_F(ControlPageTest, EverythingHeldIsLetGoWhenThePageHides) {
    for (const auto& [event, cause] :
         {std::pair{HermesEvent::PlayerDied, true}, std::pair{HermesEvent::LevelDone, false}}) {
        SCOPED_TRACE(static_cast<int>(event));
        Load(ControlScenes::ARROWS);
        Hermes::Broadcast(HermesEvent::NitroPickUp, 1.0f);
        Touch({Find<AccelerateButton>(), Find<BrakeButton>(), Find<NitroButton>(),
               Arrow(ArrowButton::Direction::Left)});
        Frame(STEP);
        ASSERT_TRUE(player->Accelerate() && player->Brake() && player->Nitro());
        ASSERT_LT(player->Steer(), 0.0f);
        if (cause)
            Hermes::Broadcast(HermesEvent::PlayerDied, DeathCause::ZeroHealth);
        else
            Hermes::Broadcast(event);
        EXPECT_FALSE(player->Accelerate());
        EXPECT_FALSE(player->Brake());
        EXPECT_FALSE(player->Nitro());
        EXPECT_EQ(player->Steer(), 0.0f);
        EXPECT_EQ(ArrowButton::s_steer, 0.0f);
        Hermes::Broadcast(HermesEvent::PlayerResurrect);
        Frame(STEP);
        EXPECT_FALSE(player->Accelerate()); // back again with no finger down: nothing held
        EXPECT_EQ(player->Steer(), 0.0f);
        Touch({}); // the fingers lift at last
        Frame(STEP);
        SceneManager::UnloadSceneAsync(ControlScenes::ARROWS);
        Frame(STEP);
    }
}

// The automatic layouts' open throttle and a special still running close with the page too.
TEST_F(ControlPageTest, TheAutomaticThrottleAndTheSpecialEndWithThePage) {
    Load(ControlScenes::TILT_AUTO);
    Tap(Find<SpecialButton>());
    Frame(STEP);
    ASSERT_TRUE(player->Accelerate());
    ASSERT_TRUE(player->Special());
    Hermes::Broadcast(HermesEvent::PlayerDied, DeathCause::Timeout);
    EXPECT_FALSE(player->Accelerate());
    EXPECT_FALSE(player->Special());
}

// A first tap before death does not pair with a tap after the resurrection: the window closes with the page.
TEST_F(ControlPageTest, TheDoubleTapWindowEndsWithThePage) {
    for (const char* scene : {ControlScenes::ARROWS, ControlScenes::ARROWS_AUTO}) {
        SCOPED_TRACE(scene);
        Load(scene);
        UI::GameButton* throttle = Find<AccelerateButton>();
        if (!throttle) throttle = Find<WheelieButton>();
        Tap(throttle);
        Hermes::Broadcast(HermesEvent::PlayerDied, DeathCause::ZeroHealth);
        Game::SetStatus(GameStatus::Dead);
        Frames(10, STEP); // longer than the window: had it been left open, nothing would close it now
        Game::SetStatus(GameStatus::Playing);
        Hermes::Broadcast(HermesEvent::PlayerResurrect);
        Tap(throttle);
        EXPECT_FALSE(player->Wheelie());
        willy->End();
        SceneManager::UnloadSceneAsync(scene);
        Frame(STEP);
    }
}

} // namespace
} // namespace zorbel::controlstest
