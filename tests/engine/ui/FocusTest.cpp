#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/NavigationFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace zorbel::enginetest {
namespace {

constexpr int PAD = 7;

class FocusTest : public NavigationTest {
protected:
    /// A row of buttons "0", "1", ... 90 px apart.
    void Row(int count) {
        for (int i = 0; i < count; ++i)
            MakeButton(std::to_string(i), Rect(20.0f + i * 90.0f, 500, 80, 80));
    }
    void PlugPad() { Step({GamepadAddedEvent{PAD, "Pad"}}); }
};

TEST_F(FocusTest, AHeldDirectionRepeatsLikeAMenuFromEveryDevice) {
    struct Device {
        const char* name;
        InputEvent press, release;
    };
    const Device devices[] = {
        {"arrow key", KeyEvent{KeyCode::RightArrow, true}, KeyEvent{KeyCode::RightArrow, false}},
        {"d-pad", GamepadButtonEvent{PAD, GamepadButton::DpadRight, true},
         GamepadButtonEvent{PAD, GamepadButton::DpadRight, false}},
        {"stick", GamepadAxisEvent{PAD, GamepadAxis::LeftX, 0.9f},
         GamepadAxisEvent{PAD, GamepadAxis::LeftX, 0.0f}},
    };
    Row(20);
    PlugPad();
    for (const Device& device : devices) {
        SCOPED_TRACE(device.name);
        events->SetSelectedGameObject(GameObject::Find("0"));
        // 0.017 s frames: a move on the press, then at 0.4 s and every 0.12 s after (frames 24, 31, 38, 45).
        std::vector<int> moves;
        std::string last = Focused();
        for (int frame = 0; frame < 50; ++frame) {
            if (frame == 0)
                Step({device.press});
            else
                Step();
            if (Focused() != last) moves.push_back(frame);
            last = Focused();
        }
        EXPECT_EQ(moves, (std::vector<int>{0, 24, 31, 38, 45}));
        EXPECT_EQ(Focused(), "5");
        // Let go and press again: a move at once.
        Step({device.release});
        EXPECT_EQ(Focused(), "5");
        Step({device.press});
        EXPECT_EQ(Focused(), "6");
        Step({device.release});
    }
}

TEST_F(FocusTest, TheStickMovesOnlyPastItsThresholdAndDoesNotStutterNearIt) {
    Row(6);
    PlugPad();
    events->SetSelectedGameObject(GameObject::Find("0"));
    auto stick = [&](float x, float y = 0.0f) {
        Step({GamepadAxisEvent{PAD, GamepadAxis::LeftX, x}, GamepadAxisEvent{PAD, GamepadAxis::LeftY, y}});
    };
    stick(0.2f); // inside the pad's dead zone
    stick(0.5f); // past the dead zone but short of the threshold once it is taken out
    EXPECT_EQ(Focused(), "0");
    stick(0.8f);
    EXPECT_EQ(Focused(), "1");
    // Wobbling a little under the line and back is still the same push.
    stick(0.6f);
    stick(0.8f);
    EXPECT_EQ(Focused(), "1");
    stick(0.0f);
    stick(0.85f, 0.3f); // mostly sideways
    EXPECT_EQ(Focused(), "2");
    stick(-0.9f); // straight over to the other side
    EXPECT_EQ(Focused(), "1");
}

TEST_F(FocusTest, SubmitIsOneClickAndTheBackKeyIsNeverASubmit) {
    Button* button = MakeButton("Play", Rect(800, 500, 300, 100));
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    PlugPad();
    ASSERT_EQ(Focused(), "Play");
    struct Key {
        const char* name;
        InputEvent down, up;
        int clicks;
    };
    const Key keys[] = {
        {"Enter", KeyEvent{KeyCode::Return, true}, KeyEvent{KeyCode::Return, false}, 1},
        {"keypad Enter", KeyEvent{KeyCode::KeypadEnter, true}, KeyEvent{KeyCode::KeypadEnter, false}, 1},
        {"pad A", GamepadButtonEvent{PAD, GamepadButton::A, true},
         GamepadButtonEvent{PAD, GamepadButton::A, false}, 1},
        {"Escape", KeyEvent{KeyCode::Escape, true}, KeyEvent{KeyCode::Escape, false}, 0},
        {"pad B", GamepadButtonEvent{PAD, GamepadButton::B, true},
         GamepadButtonEvent{PAD, GamepadButton::B, false}, 0},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.name);
        clicks = 0;
        Step({key.down});
        for (int i = 0; i < 60; ++i) // held for a second: no repeat
            Step();
        Step({key.up});
        EXPECT_EQ(clicks, key.clicks);
    }
    // Not while it can't be clicked either.
    clicks = 0;
    button->SetInteractable(false);
    Tap(KeyCode::Return);
    EXPECT_EQ(clicks, 0);
}

TEST_F(FocusTest, APointerClickMovesTheFocusButHoveringLeavesItAlone) {
    Button* left = MakeButton("Left", Rect(100, 500, 200, 100));
    Button* right = MakeButton("Right", Rect(600, 500, 200, 100));
    int rightClicks = 0;
    right->onClick += [&] { ++rightClicks; };
    Step();
    ASSERT_EQ(Focused(), "Left");
    Pointers({P(-1, 700, 550, false)}); // the mouse goes over Right
    Step();
    EXPECT_EQ(Focused(), "Left");
    EXPECT_EQ(right->currentSelectionState(), Selectable::SelectionState::Highlighted);
    EXPECT_EQ(left->currentSelectionState(), Selectable::SelectionState::Selected);
    Pointers({P(-1, 700, 550, true)});
    Pointers({P(-1, 700, 550, false)});
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(Focused(), "Right");
    Tap(KeyCode::LeftArrow); // the keys go on from where the click left the focus
    EXPECT_EQ(Focused(), "Left");
    Pointers({P(-1, 720, 560, false)}); // and a mouse that moves after them doesn't take it back
    Step();
    EXPECT_EQ(Focused(), "Left");

    // Without navigation nothing is ever focused, not even by a click.
    events->SetSelectedGameObject(nullptr);
    events->sendNavigationEvents = false;
    Pointers({P(-1, 700, 550, true)});
    Pointers({P(-1, 700, 550, false)});
    Step();
    EXPECT_EQ(Focused(), "-");
    EXPECT_EQ(rightClicks, 2);
}

TEST_F(FocusTest, TheFocusedControlShowsItsTintAndFocusGraphic) {
    Button* a = MakeButton("A", Rect(100, 500, 200, 100));
    Button* b = MakeButton("B", Rect(600, 500, 200, 100));
    Image* ring = Element("Ring", {0, 0}, {-10, -10}, {220, 120}, b->gameObject())->AddComponent<Image>();
    ring->SetRaycastTarget(false);
    b->SetFocusGraphic(ring);
    EXPECT_FALSE(ring->enabled());
    Step();
    Image* aImage = a->GetComponent<Image>();
    Image* bImage = b->GetComponent<Image>();
    EXPECT_EQ(aImage->tint(), a->colors.selectedColor);
    EXPECT_EQ(bImage->tint(), b->colors.normalColor);
    EXPECT_FALSE(a->colors.selectedColor == a->colors.highlightedColor); // it reads apart from a hover
    Tap(KeyCode::RightArrow);
    EXPECT_TRUE(ring->enabled());
    EXPECT_EQ(bImage->tint(), b->colors.selectedColor);
    EXPECT_EQ(aImage->tint(), a->colors.normalColor);
    // The ring sits inside the button it marks but is never a step of its own.
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "B");
    Tap(KeyCode::LeftArrow);
    EXPECT_FALSE(ring->enabled());

    // When the event system goes away, so does every focus look.
    Object::DestroyImmediate(events->gameObject());
    events = nullptr;
    Frame();
    EXPECT_EQ(aImage->tint(), a->colors.normalColor);
    EXPECT_FALSE(a->IsSelected());
}

TEST_F(FocusTest, ASliderTakesTheArrowsAlongItAndAToggleFlipsOnSubmit) {
    GameObject* sliderGo = Element("Volume", {0, 0}, {600, 600}, {400, 60});
    sliderGo->AddComponent<Image>();
    auto* slider = sliderGo->AddComponent<Slider>();
    slider->SetValue(0.5f);
    MakeButton("Above", Rect(700, 800, 200, 80));
    GameObject* toggleGo = Element("Music", {0, 0}, {700, 300}, {80, 80});
    toggleGo->AddComponent<Image>();
    auto* toggle = toggleGo->AddComponent<Toggle>();
    Step();
    events->SetSelectedGameObject(sliderGo);
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::RightArrow);
    EXPECT_NEAR(slider->value(), 0.7f, 1e-5f);
    EXPECT_EQ(Focused(), "Volume");
    for (int i = 0; i < 8; ++i) // used up at the end too: the focus doesn't slip off sideways
        Tap(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(Focused(), "Volume");
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Music");
    Tap(KeyCode::Return);
    EXPECT_TRUE(toggle->isOn());
    Tap(KeyCode::KeypadEnter);
    EXPECT_FALSE(toggle->isOn());
    Tap(KeyCode::UpArrow);
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "Above");
}

TEST_F(FocusTest, TheEventSystemReadsTheEnginesKeysInItsOwnUpdate) {
    events->readsInput = true;
    MakeButton("A", Rect(100, 500, 200, 100));
    Button* b = MakeButton("B", Rect(600, 500, 200, 100));
    int clicks = 0;
    b->onClick += [&] { ++clicks; };
    auto frame = [&](std::initializer_list<InputEvent> feed) {
        Input::BeginFrame(STEP);
        for (const InputEvent& e : feed)
            Input::state().Feed(e);
        Frame(STEP);
    };
    frame({});
    EXPECT_EQ(Focused(), "A");
    frame({KeyEvent{KeyCode::RightArrow, true}});
    EXPECT_EQ(Focused(), "B");
    frame({KeyEvent{KeyCode::RightArrow, false}, KeyEvent{KeyCode::Return, true}});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace zorbel::enginetest
