/*
 * Feeds frames of chosen lengths to the engine and checks what the clock reports inside the hooks.
 * A Clock component stores the readings from FixedUpdate and Update, and the tests compare them
 * once the frames have run. The fixed steps of a frame come before its Update, so Update can close
 * the step count for that frame.
 */
#include "EngineFixture.h"

namespace zorbel::enginetest {
namespace {

// Writes down what the clock says in each kind of hook.
class Clock : public Component {
public:
    // Inside a fixed step deltaTime() is the fixed step and time() is the fixed clock, whatever
    // the length of the frame.
    void FixedUpdate() override {
        ++fixedThisFrame;
        fixedDeltas.push_back(Time::deltaTime());
        fixedTimes.push_back(Time::time());
        // One wrong reading turns the flag false for good, so a single check at the end covers all
        // steps.
        sawFixedFlag = sawFixedFlag && Time::inFixedTimeStep();
    }
    void Update() override {
        // Steps counted since the previous Update belong to this frame. A frame without any still
        // stores 0, keeping one entry per frame.
        stepsPerFrame.push_back(fixedThisFrame);
        fixedThisFrame = 0;
        deltas.push_back(Time::deltaTime());
        unscaledDeltas.push_back(Time::unscaledDeltaTime());
        frames.push_back(Time::frameCount());
        notFixedInUpdate = notFixedInUpdate && !Time::inFixedTimeStep();
    }
    int fixedThisFrame = 0;
    std::vector<int> stepsPerFrame;
    std::vector<float> fixedDeltas, fixedTimes, deltas, unscaledDeltas;
    std::vector<std::uint64_t> frames;
    bool sawFixedFlag = true;
    bool notFixedInUpdate = true;
};

class TimeTest : public EngineTest {
protected:
    TimeTest() { clock = GameObject::Create("Clock")->AddComponent<Clock>(); }
    Clock* clock;
};

// One frame length and the step count expected for each frame in turn; the size of steps is also
// the number of frames to run.
struct StepCase {
    float frameSeconds;
    std::vector<int> steps;
};
void PrintTo(const StepCase& c, std::ostream* out) {
    *out << "frames of " << c.frameSeconds << " s";
}

class FixedStepTest : public TimeTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepTest, TheAccumulatorRunsAsManyFixedStepsAsTheFrameCoversUpToFive) {
    const StepCase& c = GetParam();
    Frames(static_cast<int>(c.steps.size()), c.frameSeconds);
    EXPECT_EQ(clock->stepsPerFrame, c.steps);
    for (float dt : clock->fixedDeltas)
        EXPECT_FLOAT_EQ(dt, Time::fixedDeltaTime());
}

// The counts fit a step of 1/60 s: a 1/30 s frame covers two, and at 1/120 s every second frame
// completes one. A 1 s frame covers far more than five but stops there, and a negative length runs
// none.
INSTANTIATE_TEST_SUITE_P(Frames, FixedStepTest,
                         ::testing::Values(StepCase{1.0f / 60.0f, {1, 1, 1, 1, 1, 1}},
                                           StepCase{1.0f / 30.0f, {2, 2, 2, 2}},
                                           StepCase{1.0f / 120.0f, {0, 1, 0, 1, 0, 1}},
                                           StepCase{0.05f, {3, 3, 3}},
                                           // A long frame runs five steps and drops the rest.
                                           StepCase{1.0f, {5, 5}}, StepCase{-1.0f, {0, 0}}));

TEST_F(TimeTest, AfterALongFrameTheUnrunRemainderIsDropped) {
    Frame(1.0f);
    // Had the rest of the long frame been kept, this short one would run five steps again instead
    // of one.
    Frame(1.0f / 60.0f);
    EXPECT_EQ(clock->stepsPerFrame, (std::vector<int>{5, 1}));
}

TEST_F(TimeTest, FrameTimesCountsAndTheFixedStepAsSeenFromTheHooks) {
    // The count goes up before the hooks run, so the first frame reads 1.
    EXPECT_EQ(Time::frameCount(), 0u);
    Frame(0.25f);
    Frame(1.0f);
    Frame(0.1f);
    EXPECT_EQ(clock->frames, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(Time::frameCount(), 3u);
    EXPECT_EQ(clock->deltas, (std::vector<float>{0.25f, Time::maximumDeltaTime(), 0.1f}))
        << "scaled time is clamped for long frames";
    EXPECT_EQ(clock->unscaledDeltas, (std::vector<float>{0.25f, 1.0f, 0.1f}));
    // Scaled time adds the clamped middle frame: 0.25 + 0.333 + 0.1 = 0.683. Unscaled time adds
    // the full second and reaches 1.35.
    EXPECT_NEAR(Time::time(), 0.25 + 1.0 / 3.0 + 0.1, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 1.35, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.35, 1e-5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 1.0f / 3.0f);

    EXPECT_TRUE(clock->sawFixedFlag);
    EXPECT_TRUE(clock->notFixedInUpdate);
    EXPECT_FALSE(Time::inFixedTimeStep());
    // The flags start out true and the loop below accepts an empty list, so at least one step must
    // have run for these checks to mean anything.
    ASSERT_FALSE(clock->fixedTimes.empty());
    // Fixed time moves on by one step before each hook and has no gaps between frames. All three
    // frames here hit the five-step limit, so it ends after 15 steps, at 0.25 s, well behind
    // time().
    for (std::size_t i = 0; i < clock->fixedTimes.size(); ++i)
        EXPECT_NEAR(clock->fixedTimes[i], (i + 1) * Time::fixedDeltaTime(), 1e-5) << "step " << i;
    EXPECT_NEAR(Time::fixedTime(), clock->fixedTimes.back(), 1e-6);
}

} // namespace
} // namespace zorbel::enginetest
