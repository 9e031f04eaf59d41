#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UiFixture.h"
#include "ui/GameButton.h"
#include "ui/UI/GameButton.h"

namespace zorbel::enginetest {
namespace {

class HoldButton : public UI::GameButton {
public:
    int presses = 0, releases = 0;
    void Press() override { ++presses; }
    void Release() override { ++releases; }
};

class GameButtonTest : public UiTest {
protected:
    GameButtonTest() {
        sheet = std::make_shared<Texture>("Sheet", 4, 4, std::vector<std::uint8_t>(64, 255));
        up = Sprite::Create("Up", sheet, Rect(0, 0, 2, 2));
        down = Sprite::Create("Down", sheet, Rect(2, 2, 2, 2));
    }
    HoldButton* Make(const std::string& name, float x, const std::string& clip = "") {
        Engine::BuildScope build; // authored fields first, then Awake, as a scene load does
        GameObject* go = Element(name, {0, 0}, {x, 100}, {200, 200});
        go->AddComponent<Image>()->SetSprite(up);
        auto* b = go->AddComponent<HoldButton>();
        b->pressSprite = down;
        b->releaseSprite = up;
        b->pressColor = Color::yellow;
        b->clip = clip;
        b->mixer = "SFX";
        return b;
    }
    std::shared_ptr<Texture> sheet;
    std::shared_ptr<Sprite> up, down;
};

TEST_F(GameButtonTest, HeldWhileDownReleasedOnLiftOrSlidingOff) {
    HoldButton* gas = Make("Gas", 1500);
    HoldButton* brake = Make("Brake", 100);
    Frame();
    Image* image = gas->buttonImage.Get();
    ASSERT_EQ(image, gas->GetComponent<Image>());

    Pointers({P(0, 1550, 150), P(1, 150, 150)}); // both thumbs
    EXPECT_EQ(gas->presses, 1);
    EXPECT_EQ(brake->presses, 1);
    EXPECT_EQ(image->sprite(), down);
    EXPECT_EQ(image->color(), Color::yellow);
    EXPECT_EQ(gas->animation().CurrentState, UI::GameButtonAnimation::State::Press);

    Pointers({P(0, 1550, 150), P(1, 900, 150)}); // the brake thumb slides off
    EXPECT_EQ(brake->releases, 1);
    EXPECT_EQ(gas->releases, 0);
    EXPECT_EQ(brake->buttonImage->sprite(), up);
    Pointers({});
    EXPECT_EQ(gas->releases, 2); // the lift, then the lifted finger leaving it
    EXPECT_EQ(image->color(), Color::white);
    EXPECT_EQ(gas->animation().CurrentState, UI::GameButtonAnimation::State::Release);

    // A pointer passing over a button that was never pressed still releases it.
    Pointers({P(-1, 1550, 150, false)});
    Pointers({P(-1, 10, 10, false)});
    EXPECT_EQ(gas->presses, 1);
    EXPECT_EQ(gas->releases, 3);

    gas->SetInteractable(false);
    Pointers({P(0, 1550, 150)});
    Pointers({});
    EXPECT_EQ(gas->presses, 1);
}

TEST_F(GameButtonTest, ThePressGrowsTheButtonAndStopsWritingAtEitherEnd) {
    HoldButton* b = Make("Nitro", 100);
    Frame();
    EXPECT_EQ(b->animation().pressedScale(), Vector3(1.5f, 1.5f, 1.5f));
    Pointers({P(0, 150, 150)});
    Frames(3);
    const float growing = b->transform()->localScale().x;
    EXPECT_GT(growing, 1.05f);
    EXPECT_LT(growing, 1.5f);
    Frames(240);
    EXPECT_NEAR(b->transform()->localScale().x, 1.5f, 1e-3f);
    b->transform()->SetLocalScale({9, 9, 9}); // the animation is done: it no longer writes
    Frame();
    EXPECT_EQ(b->transform()->localScale(), Vector3(9, 9, 9));
    Pointers({});
    Frames(2);
    EXPECT_LT(b->transform()->localScale().x, 1.5f);
}

TEST_F(GameButtonTest, TheSoundIsOptional) {
    engine().GetSystem<AudioSystem>().clips().Add(
        AudioClip::FromSamples("brake", std::vector<std::int16_t>(44100, 1000), 1, 44100));
    HoldButton* silent = Make("Silent", 100);
    HoldButton* brake = Make("Brake", 500, "brake");
    Frame();
    EXPECT_EQ(silent->GetAudioSource(), nullptr);
    silent->Play(); // nothing to play: nothing happens
    ButtonSound* sound = brake->GetAudioSource();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->clip(), "brake");
    EXPECT_EQ(sound->mixer(), "SFX");
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(sound->loop());
    brake->Play();
    EXPECT_TRUE(sound->isPlaying());
    brake->Pause();
    EXPECT_TRUE(sound->isPaused());
    brake->Stop();
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(GameButtonTest, ThePanelButtonReportsPressAndReleaseAndHonoursInteractable) {
    GameObject* go = Element("Jump", {0, 0}, {100, 100}, {200, 200});
    go->AddComponent<Image>()->SetSprite(up);
    auto* b = go->AddComponent<GameButton>();
    b->on = down;
    b->onColor = Color::green;
    b->off = up;
    std::vector<bool> seen;
    b->onPress += [&](bool pressed) { seen.push_back(pressed); };
    Frame();
    Pointers({P(0, 150, 150)});
    EXPECT_EQ(b->status(), GameButton::Status::Press);
    EXPECT_EQ(b->buttonImage->color(), Color::green);
    Frames(120);
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-3f);
    Pointers({P(0, 900, 150)}); // slid off: released, then the lift releases again
    Pointers({});
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(b->status(), GameButton::Status::Unpressed);
    EXPECT_EQ(b->buttonImage->sprite(), up);

    b->interactable = false;
    Frame(); // the image stops catching touches
    Pointers({P(0, 150, 150)});
    Pointers({});
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
}

} // namespace
} // namespace zorbel::enginetest
