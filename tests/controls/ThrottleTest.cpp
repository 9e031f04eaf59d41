#include "ControlsFixture.h"
#include "hud/UI/GamePoster.h"

namespace zorbel::controlstest {
namespace {

class ThrottleTest : public ControlsTest {};

struct TapCase {
    const char* name;
    float gap; // seconds between the two taps
    GameStatus status;
    bool brake, nitro, special;
    bool wheelie; // the second tap lifts a wheelie
};

// The double-tap window and its guards, on the throttle button and on the automatic layouts' wheelie button.
TEST_F(ThrottleTest, TwoTapsInsideTheWindowLiftAWheelieUnlessAGuardHolds) {
    const TapCase cases[] = {
        {"0.15 s apart", 0.15f, GameStatus::Playing, false, false, false, true},
        {"0.25 s apart", 0.25f, GameStatus::Playing, false, false, false, false},
        {"braking", 0.15f, GameStatus::Playing, true, false, false, false},
        {"on nitro", 0.15f, GameStatus::Playing, false, true, false, false},
        {"on the special", 0.15f, GameStatus::Playing, false, false, true, false},
        {"counting down", 0.15f, GameStatus::CountDown, false, false, false, false},
    };
    for (const char* scene : {ControlScenes::ARROWS, ControlScenes::ARROWS_AUTO}) {
        Load(scene);
        UI::GameButton* throttle = Find<AccelerateButton>();
        if (!throttle) throttle = Find<WheelieButton>();
        ASSERT_NE(throttle, nullptr);
        for (const TapCase& c : cases) {
            SCOPED_TRACE(testing::Message() << scene << ": " << c.name);
            Game::SetStatus(c.status);
            Hermes::Broadcast(HermesEvent::NitroPickUp, 1.0f); // a tank that lasts the case
            player->SetBrake(c.brake);
            player->SetNitro(c.nitro);
            player->SetSpecial(c.special);
            const int events = static_cast<int>(services.events.size());
            Touch({throttle});
            if (c.status == GameStatus::CountDown && scene == ControlScenes::ARROWS) {
                EXPECT_TRUE(player->Accelerate()); // the countdown takes the throttle, nothing more
            }
            Touch({});
            const int steps = static_cast<int>(c.gap / (1.0f / 64.0f) + 0.5f);
            Frames(steps, 1.0f / 64.0f);
            Tap(throttle);
            EXPECT_EQ(player->Wheelie(), c.wheelie);
            EXPECT_EQ(static_cast<int>(services.events.size()) - events, c.wheelie ? 1 : 0);
            if (c.wheelie) {
                EXPECT_EQ(services.events.back(), "use_ingame_wheelie");
            }
            // Ready for the next case: down from the wheelie, window closed, nothing held.
            willy->End();
            player->SetBrake(false);
            player->SetNitro(false);
            player->SetSpecial(false);
            Frames(16, 1.0f / 32.0f);
        }
        Game::SetStatus(GameStatus::Playing);
        SceneManager::UnloadSceneAsync(scene);
        Frame(STEP);
    }
}

TEST_F(ThrottleTest, TheThrottleButtonHoldsTheThrottleAndAWheelieShowsItsPoster) {
    GameObject* hud = GameObject::Create("hud");
    auto* poster = hud->AddComponent<UI::GamePoster>();
    Load(ControlScenes::ARROWS);
    auto* gas = Find<AccelerateButton>();
    Touch({gas});
    EXPECT_TRUE(player->Accelerate());
    EXPECT_TRUE(gas->pressAccelerate());
    Frames(16, 1.0f / 64.0f); // 0.25 s: the window closes
    EXPECT_FALSE(gas->pressAccelerate());
    EXPECT_TRUE(player->Accelerate());
    Touch({});
    EXPECT_FALSE(player->Accelerate());

    Tap(gas);
    Touch({gas});
    EXPECT_TRUE(player->Wheelie());
    EXPECT_EQ(poster->splats(), 1);
    EXPECT_FALSE(gas->pressAccelerate()); // no window opens on a wheelie
}

// The automatic layouts keep the throttle open; holding the wheelie button lifts it, except during a
// wheelie, when letting go closes it.
TEST_F(ThrottleTest, TheAutomaticThrottleOpensClosesAndFollowsTheWheelie) {
    Load(ControlScenes::ARROWS_AUTO);
    auto* button = Find<WheelieButton>();
    Frame(STEP);
    EXPECT_TRUE(player->Accelerate());
    Touch({button});
    EXPECT_FALSE(player->Accelerate());
    Frame(STEP);
    EXPECT_FALSE(player->Accelerate());
    Touch({});
    Frame(STEP);
    EXPECT_TRUE(player->Accelerate());

    Tap(button);
    Touch({button}); // the second tap, held
    ASSERT_TRUE(player->Wheelie());
    Frame(STEP);
    EXPECT_TRUE(player->Accelerate()); // held in the wheelie: the throttle stays open
    Touch({});
    Frame(STEP);
    EXPECT_FALSE(player->Accelerate()); // let go in the wheelie: closed
    willy->End();
    Frame(STEP);
    EXPECT_TRUE(player->Accelerate());
}

} // namespace
} // namespace zorbel::controlstest
