#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UiFixture.h"
#include "ui/FButton.h"
#include "ui/GameButton.h"
#include "ui/UI/GameButton.h"

namespace zorbel::enginetest {
namespace {

// Counts the hook calls, because releases can outnumber presses and a simple held flag would hide
// that.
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
        // The two sprites come from opposite corners of the sheet; the tests compare them by
        // pointer, not by pixels.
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
    // Gas spans x 1500 to 1700 and the brake 100 to 300, so x = 900, used below, lies on neither.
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

    // Finger 0 is listed again, unmoved, to keep gas held; leaving it out would lift it.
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

    // Only presses are checked from here on: an inert button must not count a new one.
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
    // Three frames catch the growth midway, above 1.05 and below 1.5, which proves that the scale
    // eases instead of jumping.
    Frames(3);
    const float growing = b->transform()->localScale().x;
    EXPECT_GT(growing, 1.05f);
    EXPECT_LT(growing, 1.5f);
    Frames(240);
    EXPECT_NEAR(b->transform()->localScale().x, 1.5f, 1e-3f);
    // 9 is far outside the range from 1 to 1.5, so a single further write by the animation would
    // show.
    b->transform()->SetLocalScale({9, 9, 9}); // the animation is done: it no longer writes
    Frame();
    EXPECT_EQ(b->transform()->localScale(), Vector3(9, 9, 9));
    // Lifting starts the animation again, and within two frames it has overwritten the 9.
    Pointers({});
    Frames(2);
    EXPECT_LT(b->transform()->localScale().x, 1.5f);
}

// A key or a pad presses the button as a finger does: the same picture, colour, growth and calls; repeating
// the state changes nothing.
TEST_F(GameButtonTest, ADevicePressLooksAndActsLikeAFinger) {
    HoldButton* b = Make("Gas", 1500);
    Frame();
    b->DevicePress(true);
    b->DevicePress(true);
    EXPECT_EQ(b->presses, 1);
    EXPECT_TRUE(b->deviceHeld());
    EXPECT_TRUE(b->held());
    EXPECT_EQ(b->buttonImage->sprite(), down);
    EXPECT_EQ(b->buttonImage->color(), Color::yellow);
    EXPECT_EQ(b->animation().CurrentState, UI::GameButtonAnimation::State::Press);
    b->DevicePress(false);
    b->DevicePress(false);
    EXPECT_EQ(b->releases, 1);
    EXPECT_FALSE(b->held());
    EXPECT_EQ(b->buttonImage->sprite(), up);

    b->SetInteractable(false);
    b->DevicePress(true);
    EXPECT_EQ(b->presses, 1);
    EXPECT_FALSE(b->deviceHeld());
}

// A button that goes away while held lets go, since the event system never tells a hidden button of the
// lift; one that was not held says nothing.
TEST_F(GameButtonTest, AHeldButtonThatGoesAwayLetsGo) {
    HoldButton* held = Make("Held", 1500);
    HoldButton* idle = Make("Idle", 100);
    Frame();
    Pointers({P(0, 1550, 150)});
    ASSERT_TRUE(held->held());
    held->gameObject()->SetActive(false);
    idle->gameObject()->SetActive(false);
    EXPECT_EQ(held->releases, 1);
    EXPECT_FALSE(held->held());
    EXPECT_EQ(idle->releases, 0);
    Pointers({}); // the lift reaches nobody
    EXPECT_EQ(held->releases, 1);
    held->DevicePress(true);
    EXPECT_EQ(held->presses, 1); // a hidden button can't be pressed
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
    // Keeps the order of the reports as well as their number, since the duplicate release is part
    // of what is checked.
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

    // This is a plain field, not a setter as on the hold button, so the change takes effect only
    // when the next frame reads it.
    b->interactable = false;
    Frame(); // the image stops catching touches
    Pointers({P(0, 150, 150)});
    Pointers({});
    // Still the three reports from before: neither the touch nor its lift added one.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
}

TEST_F(GameButtonTest, TheRaceControlsStayOutOfTheFocusUnlessOptedInAndThenASubmitTapsThem) {
    HoldButton* gas = Make("Gas", 1500);
    GameObject* menu = Element("Pause", {0, 0}, {800, 800}, {200, 100});
    menu->AddComponent<Image>();
    menu->AddComponent<FButton>();
    Frame();
    auto navigate = [&](std::initializer_list<InputEvent> feed) {
        Input::BeginFrame(FRAME);
        for (const InputEvent& e : feed)
            Input::state().Feed(e);
        events->Navigate(Input::reading(), FRAME);
        Frame();
    };
    navigate({});
    EXPECT_EQ(events->currentSelectedGameObject(), menu); // the hold button is no candidate
    EXPECT_FALSE(events->SetSelectedGameObject(gas->gameObject()));
    Pointers({P(0, 1550, 150)}); // a thumb on it doesn't take the focus either
    Pointers({});
    EXPECT_EQ(events->currentSelectedGameObject(), menu);
    EXPECT_EQ(gas->presses, 1);
    EXPECT_EQ(gas->releases, 2);

    gas->navigation = Selectable::Navigation::Automatic;
    ASSERT_TRUE(events->SetSelectedGameObject(gas->gameObject()));
    // As in the game: the event system reads the keys in its own update, ahead of the page's buttons.
    events->readsInput = true;
    auto frame = [&](std::initializer_list<InputEvent> feed) {
        Input::BeginFrame(FRAME);
        for (const InputEvent& e : feed)
            Input::state().Feed(e);
        Frame();
    };
    frame({KeyEvent{KeyCode::Return, true}});
    EXPECT_EQ(gas->presses, 2); // pressed at once, as by a finger, and held through its own update
    EXPECT_EQ(gas->releases, 2);
    EXPECT_EQ(gas->buttonImage->sprite(), down);
    frame({KeyEvent{KeyCode::Return, false}});
    EXPECT_EQ(gas->releases, 3); // let go in the next frame
    EXPECT_EQ(gas->buttonImage->sprite(), up);
    EXPECT_EQ(gas->animation().CurrentState, UI::GameButtonAnimation::State::Release);
    events->readsInput = false;
    navigate({});
    EXPECT_EQ(gas->presses, 2);
    EXPECT_EQ(gas->releases, 3);
}

} // namespace
} // namespace zorbel::enginetest
