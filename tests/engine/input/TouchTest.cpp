/*
 * Drives an input state with hand-made mouse, finger and focus events and checks the touches it
 * reports. Each test plays short frames: Frame() opens one, Feed() delivers events into it, and
 * ExpectTouch() reads the result before the next Frame(). That order matters, because phases and
 * deltas belong to the current frame and finished touches drop out when a later one opens. The
 * fixture owns the input state, so no test inherits fingers from another.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"

namespace zorbel {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Runs frames of an input state and checks touch i in one line.
class TouchTest : public ::testing::Test {
protected:
    void Frame() { input.BeginFrame(FRAME); }
    // Leaving out delta still checks it: the touch must then not have moved this frame. A failed
    // ASSERT_LT leaves only this helper, so GetTouch() is not read past the end but the calling
    // test goes on.
    void ExpectTouch(int i, int fingerId, TouchPhase phase, Vector2 position, Vector2 delta = Vector2::zero) {
        ASSERT_LT(i, input.touchCount());
        const Touch t = input.GetTouch(i);
        EXPECT_EQ(t.fingerId, fingerId);
        EXPECT_EQ(t.phase, phase);
        EXPECT_EQ(t.position, position);
        EXPECT_EQ(t.deltaPosition, delta);
    }
    InputState input;
};

TEST_F(TouchTest, MouseActsAsFingerZeroThroughEveryPhase) {
    Frame();
    input.Feed(MouseMoveEvent{{10, 10}});
    EXPECT_EQ(input.touchCount(), 0); // hovering is no touch
    input.Feed(MouseButtonEvent{0, true, {10, 10}});
    ExpectTouch(0, InputState::MOUSE_FINGER_ID, TouchPhase::Began, {10, 10});

    Frame();
    input.Feed(MouseMoveEvent{{14, 13}});
    input.Feed(MouseMoveEvent{{20, 18}});
    // The two moves add (4, 3) and (6, 5), giving (10, 8) from the press at (10, 10).
    ExpectTouch(0, 0, TouchPhase::Moved, {20, 18}, {10, 8}); // deltas add up within a frame

    Frame();
    ExpectTouch(0, 0, TouchPhase::Stationary, {20, 18});

    Frame();
    input.Feed(MouseButtonEvent{0, false, {21, 18}});
    // The release itself moves the finger by one unit, yet Ended takes precedence over Moved.
    ExpectTouch(0, 0, TouchPhase::Ended, {21, 18}, {1, 0});

    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchTest, OtherMouseButtonsAndTouchMadeMouseEventsMakeNoTouch) {
    Frame();
    input.Feed(MouseButtonEvent{1, true, {10, 10}});
    // The last field marks a mouse event that was made from a touch. Turning it into a finger
    // again would report the same contact twice.
    input.Feed(MouseButtonEvent{0, true, {10, 10}, true});
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(input.GetMouseButton(0)); // but the mouse itself still reads the press
}

TEST_F(TouchTest, NoMouseFingerWhenSimulationIsOff) {
    EXPECT_TRUE(input.simulateMouseWithTouches());
    Frame();
    input.Feed(MouseButtonEvent{0, true, {10, 10}});
    ASSERT_EQ(input.touchCount(), 1);
    input.SetSimulateMouseWithTouches(false);
    ExpectTouch(0, 0, TouchPhase::Began, {10, 10}); // ends next frame, as any quick tap
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    // The button was still held, so it is released first to make the next press a fresh one.
    input.Feed(MouseButtonEvent{0, false, {10, 10}});
    input.Feed(MouseButtonEvent{0, true, {10, 10}});
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchTest, TwoFingersAtOnceKeepTheirOwnIdsAndPhases) {
    Frame();
    // The device ids 1001 and 2002 are not passed on. Fingers get small ids, handed out from 0 in
    // the order they land.
    input.Feed(FingerEvent{1001, FingerAction::Down, {100, 100}});
    input.Feed(FingerEvent{2002, FingerAction::Down, {500, 300}});
    ASSERT_EQ(input.touchCount(), 2);
    ExpectTouch(0, 0, TouchPhase::Began, {100, 100});
    ExpectTouch(1, 1, TouchPhase::Began, {500, 300});

    Frame();
    input.Feed(FingerEvent{2002, FingerAction::Move, {520, 290}});
    ExpectTouch(0, 0, TouchPhase::Stationary, {100, 100});
    ExpectTouch(1, 1, TouchPhase::Moved, {520, 290}, {20, -10});

    Frame();
    input.Feed(FingerEvent{1001, FingerAction::Up, {100, 100}});
    input.Feed(FingerEvent{3003, FingerAction::Down, {10, 10}});
    ExpectTouch(0, 0, TouchPhase::Ended, {100, 100});
    ExpectTouch(1, 1, TouchPhase::Stationary, {520, 290});
    ExpectTouch(2, 2, TouchPhase::Began, {10, 10}); // id 0 is still reported this frame

    Frame();
    ASSERT_EQ(input.touchCount(), 2);
    input.Feed(FingerEvent{4004, FingerAction::Down, {1, 1}});
    // Index and finger id part ways here: the new touch is last in the list at index 2 but takes
    // the freed id 0.
    ExpectTouch(2, 0, TouchPhase::Began, {1, 1}); // and now it is free again
}

TEST_F(TouchTest, QuickTapBeginsThisFrameAndEndsTheNext) {
    Frame();
    input.Feed(FingerEvent{9, FingerAction::Down, {50, 50}});
    input.Feed(FingerEvent{9, FingerAction::Move, {52, 50}});
    input.Feed(FingerEvent{9, FingerAction::Up, {53, 50}});
    // Began is held although the finger is already up, so code that polls once a frame sees both
    // ends of the tap. The move and the release add up to a delta of 3.
    ExpectTouch(0, 0, TouchPhase::Began, {53, 50}, {3, 0});
    Frame();
    ExpectTouch(0, 0, TouchPhase::Ended, {53, 50});
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchTest, RealScreenStopsTheMouseFingerAndCancelsOne) {
    Frame();
    input.Feed(MouseButtonEvent{0, true, {10, 10}});
    Frame();
    EXPECT_FALSE(input.touchSupported());
    input.Feed(FingerEvent{5, FingerAction::Down, {200, 200}});
    EXPECT_TRUE(input.touchSupported());
    ASSERT_EQ(input.touchCount(), 2);
    // The canceled mouse finger stays listed for this frame and keeps id 0, which is why the real
    // finger gets id 1.
    ExpectTouch(0, 0, TouchPhase::Canceled, {10, 10});
    ExpectTouch(1, 1, TouchPhase::Began, {200, 200});
    Frame();
    input.Feed(MouseButtonEvent{0, false, {10, 10}});
    input.Feed(MouseButtonEvent{0, true, {10, 10}});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
}

TEST_F(TouchTest, FocusLossCancelsFingers) {
    Frame();
    input.Feed(FingerEvent{5, FingerAction::Down, {200, 200}});
    Frame();
    input.Feed(FocusLostEvent{});
    // The cancel shows in the same frame as the focus loss, with no Up event needed.
    ExpectTouch(0, 0, TouchPhase::Canceled, {200, 200});
}

TEST_F(TouchTest, StrayEventsAndBadIndicesAreHarmless) {
    Frame();
    input.Feed(FingerEvent{77, FingerAction::Move, {1, 1}});
    input.Feed(FingerEvent{77, FingerAction::Up, {1, 1}});
    EXPECT_EQ(input.touchCount(), 0);
    // An index out of range, above or below, yields a placeholder with finger id -1.
    const Touch none = input.GetTouch(3);
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_EQ(none.phase, TouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(-1).fingerId, -1);
}

} // namespace
} // namespace zorbel
