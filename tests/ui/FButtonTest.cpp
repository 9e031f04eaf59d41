/*
 * Plays clicks and Enter presses against FButton and BaseButton and checks when their action runs
 * within the bounce. Input only starts the bounce; the action follows as frames pass, near the
 * 0.15 s key frame, and the scale settles back to 1 afterwards. The fixture builds one
 * CountingButton and advances time in fixed steps, so frame counts read directly as hundredths of
 * a second. Later tests add a second button to compare both kinds of input and to record the order
 * of event and hook.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/UiFixture.h"
#include "ui/BaseButton.h"
#include "ui/FButton.h"

namespace zorbel::enginetest {
namespace {

// Overriding Press replaces the action with a counter, so a test sees how often the bounce led to
// it.
class CountingButton : public FButton {
public:
    int presses = 0;
    void Press() override { ++presses; }
};

class RecordingBaseButton : public BaseButton {
public:
    // Points at a list owned by the test and must be set before the first click, as OnClick writes
    // through it unchecked.
    std::vector<std::string>* log = nullptr;
    void OnClick() override { log->push_back("OnClick"); }
};

// Clicks land between frames; frames are 10 ms so the key-frame times fall between them.
class FButtonTest : public UiTest {
protected:
    static constexpr float STEP = 0.01f;
    FButtonTest() {
        // The button covers x 100 to 300 and y 100 to 200, so the default point of Click, (150,
        // 150), lies on it.
        GameObject* go = Element("Play", {0, 0}, {100, 100}, {200, 100});
        go->AddComponent<Image>();
        button = go->AddComponent<CountingButton>();
        Frame(STEP);
    }
    void Click(float x = 150, float y = 150) {
        // Pointer 0 touches down in the first call and is absent from the second, which counts as
        // letting go and completes the click.
        events->Process({P(0, x, y)});
        events->Process({});
    }
    /// Enter pressed and let go this frame, before the frame runs (a Frame or Run follows).
    void Submit() {
        // Opens the frame's input before the keys are fed; Navigate then reads a press and a
        // release that both belong to this frame.
        Input::BeginFrame(STEP);
        Input::state().Feed(KeyEvent{KeyCode::Return, true});
        Input::state().Feed(KeyEvent{KeyCode::Return, false});
        events->Navigate(Input::reading(), STEP);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            Frame(STEP);
    }
    CountingButton* button = nullptr;
};

TEST_F(FButtonTest, TheActionRunsOnceAtTheLowPointOfTheBounce) {
    Click();
    float largest = 1.0f;
    for (int i = 0; i < 14; ++i) {
        Frame(STEP);
        largest = std::max(largest, button->transform()->localScale().x);
    }
    EXPECT_EQ(button->presses, 0); // 0.14 s: still growing and shrinking
    EXPECT_GT(largest, 1.1f);
    Run(3);
    EXPECT_EQ(button->presses, 1); // by 0.17 s
    EXPECT_LT(button->transform()->localScale().x, 0.95f);
    Run(30);
    EXPECT_EQ(button->presses, 1);
    EXPECT_FALSE(button->animation().animationActive());
    EXPECT_EQ(button->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(FButtonTest, QuickClicksRestartTheBounceAndActOnceAfterTheLast) {
    Click();
    Run(10);
    Click(); // 0.1 s later
    // By now 0.24 s have passed since the first click, well beyond its own low point, so zero
    // presses show that the second click cancelled the pending action.
    Run(14);
    EXPECT_EQ(button->presses, 0);
    Run(3);
    EXPECT_EQ(button->presses, 1); // 0.15 s after the second click
    Run(50);
    EXPECT_EQ(button->presses, 1);
}

TEST_F(FButtonTest, AClickDuringTheSettleRestartsWithoutActingAgain) {
    Click();
    // 0.17 s lies between the low point at 0.15 s and the last key frame at 0.2 s.
    Run(17); // acted, not yet settled
    ASSERT_EQ(button->presses, 1);
    ASSERT_TRUE(button->animation().animationActive());
    Click();
    // Read before any frame runs, so the sequence has gone back to its beginning at the click
    // itself.
    EXPECT_EQ(button->animation().index(), 1);
    Run(50);
    EXPECT_EQ(button->presses, 1);
    // Once the bounce has ended a click acts again.
    Click();
    Run(20);
    EXPECT_EQ(button->presses, 2);
}

TEST_F(FButtonTest, AnInertButtonNeitherBouncesNorActs) {
    button->SetInteractable(false);
    Click();
    Run(30);
    EXPECT_EQ(button->presses, 0);
    EXPECT_FALSE(button->animation().animationActive());
    // The key frames are still in place on an inert button: the bounce is held back, not emptied.
    EXPECT_EQ(button->animation().keyFrames()[2].scale, Vector3(0.6f, 0.6f, 0.6f));
    EXPECT_FLOAT_EQ(button->animation().keyFrames()[3].time, 0.2f);
}

TEST_F(FButtonTest, BaseButtonRaisesItsEventThenItsHook) {
    GameObject* go = Element("Base", {0, 0}, {500, 100}, {200, 100});
    go->AddComponent<Image>();
    std::vector<std::string> log;
    auto* base = go->AddComponent<RecordingBaseButton>();
    base->log = &log;
    base->m_onClick += [&] { log.push_back("event"); };
    Frame(STEP);
    Click(550, 150);
    Run(14);
    EXPECT_TRUE(log.empty());
    Run(30);
    EXPECT_EQ(log, (std::vector<std::string>{"event", "OnClick"}));
    EXPECT_FALSE(base->animationActive());
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(FButtonTest, ASubmitBouncesAndPressesExactlyAsAClickDoes) {
    GameObject* go = Element("Garage", {0, 0}, {500, 100}, {200, 100});
    go->AddComponent<Image>();
    auto* submitted = go->AddComponent<CountingButton>();
    Frame(STEP);
    // Enter goes to the selected object, so Garage needs the focus before Submit.
    ASSERT_TRUE(events->SetSelectedGameObject(go));
    // The order matters: a click moves the focus to Play, and an Enter after it would no longer
    // reach Garage.
    Submit(); // Garage, by Enter
    Click();  // Play, by a finger, in the same frame
    for (int i = 0; i < 40; ++i) {
        Frame(STEP);
        SCOPED_TRACE(i);
        // Compared on each frame, so a submit that acted even one step earlier or later than the
        // click would fail here.
        ASSERT_EQ(submitted->presses, button->presses);
        ASSERT_EQ(go->transform()->localScale(), button->transform()->localScale());
    }
    // Equal counts could also both be zero; this rules that out.
    EXPECT_EQ(submitted->presses, 1);
    // The click took the focus to Play: the next Enter is Play's.
    Submit();
    Run(30);
    EXPECT_EQ(button->presses, 2);
    EXPECT_EQ(submitted->presses, 1);
    // An inert button ignores Enter as it ignores clicks.
    button->SetInteractable(false);
    // Play still holds the focus, so the missing press comes from the button being inert and not
    // from Enter going elsewhere.
    ASSERT_EQ(events->currentSelectedGameObject(), button->gameObject());
    Submit();
    Run(30);
    EXPECT_EQ(button->presses, 2);
}

TEST_F(FButtonTest, ASubmittedBaseButtonRaisesItsEventThenItsHook) {
    GameObject* go = Element("Base", {0, 0}, {500, 100}, {200, 100});
    go->AddComponent<Image>();
    std::vector<std::string> log;
    auto* base = go->AddComponent<RecordingBaseButton>();
    base->log = &log;
    base->m_onClick += [&] { log.push_back("event"); };
    Frame(STEP);
    ASSERT_TRUE(events->SetSelectedGameObject(go));
    Submit();
    Run(14);
    EXPECT_TRUE(log.empty()); // the same bounce first
    Run(30);
    EXPECT_EQ(log, (std::vector<std::string>{"event", "OnClick"}));
}

} // namespace
} // namespace zorbel::enginetest
