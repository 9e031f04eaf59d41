#include "controls/InGameControls.h"
#include "ControlsFixture.h"
#include "hud/InGamePoster.h"
#include "progress/GoogleStats.h"
#include "ui/UiFactory.h"

namespace zorbel::controlstest {
namespace {

/// The single panel: five of the older press-callback buttons in a row along the bottom of the screen.
class InGameControlsTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Engine::BuildScope build;
        GameObject* canvas = UiFactory::CreateCanvas("Panel");
        auto button = [&](const char* name, float x) {
            Image* image = UiFactory::CreateImage(name, canvas->transform(), "button_round_blue", {0, 0},
                                                  {x, 40}, {150, 150});
            return image->gameObject()->AddComponent<GameButton>();
        };
        panel = canvas->AddComponent<InGameControls>();
        panel->accelerationGameButton = gas = button("gas", 40);
        panel->brakeGameButton = brake = button("brake", 240);
        panel->nitroGameButton = boost = button("nitro", 440);
        panel->specialGameButton = special = button("special", 640);
        panel->shieldGameButton = shieldButton = button("shield", 840);
        panel->nitro = UiFactory::CreateImage("tank", canvas->transform(), "white", {0, 1}, {0, 0}, {10, 10});
        for (const char* clip : {"nitro", "nitro-empty"})
            Engine::Current().GetSystem<AudioSystem>().clips().Add(
                AudioClip::FromSamples(clip, std::vector<std::int16_t>(44100, 1000), 1, 44100));
        panel->nitroAudioSource.emplace(*canvas, "nitro", "SFX");
        panel->nitroAudioEmpty.emplace(*canvas, "nitro-empty", "SFX");
        poster = GameObject::Create("poster")->AddComponent<InGamePoster>();
    }
    void SetUpEvents() {
        events = EventSystem::current();
        events->readsInput = false;
        Frame(STEP);
    }
    InGameControls* panel = nullptr;
    GameButton *gas = nullptr, *brake = nullptr, *boost = nullptr, *special = nullptr,
               *shieldButton = nullptr;
    InGamePoster* poster = nullptr;
};

struct PanelTapCase {
    float gap;
    GameStatus status;
    bool wheelie;
};

// The panel's window is half a second, and opens even during the countdown (which still refuses the
// wheelie).
TEST_F(InGameControlsTest, TwoTapsInsideHalfASecondLiftAWheelie) {
    SetUpEvents();
    for (const PanelTapCase& c :
         {PanelTapCase{0.4f, GameStatus::Playing, true}, PanelTapCase{0.6f, GameStatus::Playing, false},
          PanelTapCase{0.4f, GameStatus::CountDown, false}}) {
        SCOPED_TRACE(c.gap);
        Game::SetStatus(c.status);
        Tap(gas);
        EXPECT_TRUE(panel->windowOpen());
        Frames(static_cast<int>(c.gap / STEP + 0.5f), STEP);
        Tap(gas);
        EXPECT_EQ(player->Wheelie(), c.wheelie);
        EXPECT_EQ(poster->splats(), c.wheelie ? 1 : 0);
        willy->End();
        Game::SetStatus(GameStatus::Playing);
        Run(1.0f);
        poster = GameObject::Create("poster")->AddComponent<InGamePoster>();
    }
}

// One shield at a time from a pickup, its bar running ten seconds; the button shows only while one is to
// be had or runs.
TEST_F(InGameControlsTest, AShieldPickupOffersOneShield) {
    SetUpEvents();
    EXPECT_FALSE(shieldButton->gameObject()->activeSelf());
    Hermes::Broadcast(HermesEvent::ShieldPickUp);
    Hermes::Broadcast(HermesEvent::ShieldPickUp);
    Frame(STEP);
    ASSERT_TRUE(shieldButton->gameObject()->activeSelf());
    Tap(shieldButton);
    EXPECT_TRUE(shield->ShieldActive);
    EXPECT_FALSE(panel->shieldAviable());
    Run(9.5f);
    EXPECT_FALSE(shield->ShieldActive); // the rider's shield lasts nine
    EXPECT_FALSE(shieldButton->gameObject()->activeSelf());
}

// A second press on a held nitro is ignored; an empty tank plays its empty sound and the nitro goes off.
TEST_F(InGameControlsTest, NitroOnAnEmptyTankAndOnAFullOne) {
    SetUpEvents();
    panel->OnNitroPress(true);
    EXPECT_TRUE(player->Nitro());
    EXPECT_EQ(panel->nitroAudioEmpty->playCount(), 1);
    panel->OnNitroPress(true);
    EXPECT_EQ(panel->nitroAudioEmpty->playCount(), 1);
    Frame(STEP);
    EXPECT_FALSE(player->Nitro());
    panel->OnNitroPress(false);
    Hermes::Broadcast(HermesEvent::NitroPickUp, 1.0f);
    Touch({boost});
    EXPECT_TRUE(player->Nitro());
    EXPECT_TRUE(panel->nitroAudioSource->isPlaying());
    EXPECT_TRUE(GoogleStats::nitroPressed);
    Touch({});
    EXPECT_FALSE(player->Nitro());
    EXPECT_FALSE(panel->nitroAudioSource->isPlaying());
}

TEST_F(InGameControlsTest, TheBrakeAndTheSpecialFollowTheirButtons) {
    SetUpEvents();
    Touch({brake, special});
    EXPECT_TRUE(player->Brake());
    EXPECT_TRUE(player->Special());
    EXPECT_TRUE(GoogleStats::breakPressed);
    Touch({});
    EXPECT_FALSE(player->Brake());
    EXPECT_FALSE(player->Special());
}

} // namespace
} // namespace zorbel::controlstest
