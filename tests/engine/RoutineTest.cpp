/*
 * Checks when coroutine routines resume and what ends them. Small routines append "what@frame"
 * lines to a shared list, and the Host component adds its own update lines so that the phases of a
 * frame can be told apart. A routine runs at once up to its first wait, then resumes in later
 * frames after Update or at the end of a frame. Its life is tied to the component that started it.
 * Tests pass a shared_ptr token into a routine and read its use count to see whether the suspended
 * coroutine has been freed.
 */
#include "EngineFixture.h"

#include <functional>
#include <stdexcept>

namespace zorbel::enginetest {
namespace {

using routine_detail::WaitAwaiter;

// Stamps a line with the current frame, for example "after@2". Before the first frame has run, the
// number is 0.
std::string At(std::string_view what) {
    return std::string(what) + "@" + std::to_string(Time::frameCount());
}

// Notes "<what>@<frame>" before and after one wait. `token` lives in the routine's frame, so its use count
// tells whether the frame has been freed.
Routine Around(Events* events, WaitAwaiter wait, std::shared_ptr<int> token = nullptr) {
    events->push_back(At("before"));
    // The awaiter is a by-value parameter, so it lives in the coroutine and can be moved into the
    // wait.
    co_await std::move(wait);
    events->push_back(At("after"));
    (void)token;
}

// Takes the label by value because the coroutine outlives the call that started it. A reference to
// a temporary string would dangle after the first wait. The loop has no exit, so the routine must
// be ended from outside.
Routine Forever(Events* events, std::string label, std::shared_ptr<int> token = nullptr) {
    for (;;) {
        co_await NextFrame();
        events->push_back(At(label));
    }
    (void)token;
}

// The owner of the routines under test; notes its own updates among the routine's lines.
class Host : public Component {
public:
    explicit Host(Events* events) : m_events(events) {}
    void Update() override { m_events->push_back(At("update")); }
    void LateUpdate() override { m_events->push_back(At("late")); }
    Events* m_events;
};

class RoutineTest : public EngineTest {
protected:
    RoutineTest() {
        // Created before any frame runs, so Host is the first in run order and its update line
        // precedes those of objects that tests add later.
        hostObject = GameObject::Create("Host");
        host = hostObject->AddComponent<Host>(&m_routineEvents);
    }
    // Only the routines' own lines, without the host's updates.
    Events RoutineLines() const {
        Events out;
        for (const auto& e : m_routineEvents)
            if (!e.starts_with("update@") && !e.starts_with("late@")) out.push_back(e);
        return out;
    }
    Events m_routineEvents;
    GameObject* hostObject;
    Host* host;
};

struct WaitCase {
    const char* name;
    // A factory and not a ready awaiter, because the parameter is const and shared, while each run
    // needs an awaiter of its own to move from.
    std::function<WaitAwaiter()> wait;
    float frameSeconds;
    // Counted from the start at frame 0, so 1 means the first frame that runs.
    int resumeFrame;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in its messages.
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    host->StartRoutine(Around(&m_routineEvents, c.wait()));
    EXPECT_EQ(RoutineLines(), (Events{"before@0"})) << "runs at once up to its first wait";
    // Runs two frames beyond the expected one, so that a second resume would show up as an extra
    // line.
    Frames(c.resumeFrame + 2, c.frameSeconds);
    EXPECT_EQ(RoutineLines(), (Events{"before@0", "after@" + std::to_string(c.resumeFrame)}));
}

// Four frames of 0.25 s make up the one second. With 1 s frames, game time advances by a third
// each, so three are needed, while real time is done after one. Waits that are already satisfied
// (zero seconds, zero frames, a true condition) still resume in frame 1, not at once.
// WhileFrameBelow3 goes on in frame 3, the first for which 3 < 3 is false.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"Seconds", [] { return WaitForSeconds(1.0f); }, 0.25f, 4},
                      // Long frames count at most a third of a second of game time.
                      WaitCase{"SecondsClamped", [] { return WaitForSeconds(1.0f); }, 1.0f, 3},
                      WaitCase{"SecondsZero", [] { return WaitForSeconds(0.0f); }, 0.25f, 1},
                      WaitCase{"Realtime", [] { return WaitForSecondsRealtime(1.0f); }, 0.25f, 4},
                      WaitCase{"RealtimeLongFrames", [] { return WaitForSecondsRealtime(1.0f); }, 1.0f, 1},
                      WaitCase{"Frames", [] { return WaitFrames(3); }, 0.25f, 3},
                      WaitCase{"FramesZero", [] { return WaitFrames(0); }, 0.25f, 1},
                      WaitCase{"NextFrame", [] { return NextFrame(); }, 0.25f, 1},
                      WaitCase{"EndOfFrame", [] { return WaitForEndOfFrame(); }, 0.25f, 1},
                      WaitCase{"UntilTrue", [] { return WaitUntil([] { return true; }); }, 0.25f, 1},
                      WaitCase{"WhileFrameBelow3",
                               [] { return WaitWhile([] { return Time::frameCount() < 3; }); }, 0.25f, 3}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, RoutinesRunAfterUpdateAndEndOfFrameAfterLateUpdate) {
    Frame();
    m_routineEvents.clear();
    host->StartRoutine(Around(&m_routineEvents, NextFrame()));
    host->StartRoutine(Around(&m_routineEvents, WaitForEndOfFrame()));
    Frame();
    // Both routines start between frames, while the counter still shows 1. In frame 2 one resumes
    // between the host's update and late update, the other after both.
    EXPECT_EQ(m_routineEvents, (Events{"before@1", "before@1", "update@2", "after@2", "late@2", "after@2"}));

    // Asked for from inside a frame, the end of that same frame.
    class Starter : public Component {
    public:
        void Update() override {
            // Waiting for the end of a frame from within Update doesn't skip to the next frame: it
            // resumes in frame 3 itself.
            if (Time::frameCount() == 3) StartRoutine(Around(events, WaitForEndOfFrame()));
        }
        Events* events = nullptr;
    };
    GameObject::Create("Starter")->AddComponent<Starter>()->events = &m_routineEvents;
    m_routineEvents.clear();
    Frame();
    EXPECT_EQ(m_routineEvents, (Events{"update@3", "before@3", "late@3", "after@3"}));
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameItsConditionTurnsTrue) {
    bool open = false;
    class Opener : public Component {
    public:
        void Update() override {
            if (Time::frameCount() == 3) *flag = true;
        }
        bool* flag = nullptr;
    };
    GameObject::Create("Opener")->AddComponent<Opener>()->flag = &open;
    // Captures a local by reference, which works because the variable outlives the five frames run
    // below.
    host->StartRoutine(Around(&m_routineEvents, WaitUntil([&open] { return open; })));
    Frames(5);
    EXPECT_EQ(RoutineLines(), (Events{"before@0", "after@3"})) << "checked after the frame's updates";
}

Routine Inner(Events* events, int frames) {
    events->push_back(At("inner start"));
    // With zero frames the co_await is skipped altogether, so the routine finishes without ever
    // suspending.
    if (frames > 0) co_await WaitFrames(frames);
    events->push_back(At("inner end"));
}

Routine Middle(Events* events) {
    events->push_back(At("middle start"));
    co_await Inner(events, 2);
    events->push_back(At("middle end"));
}

Routine Outer(Events* events) {
    events->push_back(At("outer start"));
    co_await Middle(events);
    events->push_back(At("outer after middle"));
    co_await Inner(events, 0); // finishes at once: the outer one goes straight on
    events->push_back(At("outer after quick"));
    co_await NextFrame();
    events->push_back(At("outer end"));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    host->StartRoutine(Outer(&m_routineEvents));
    EXPECT_EQ(RoutineLines(), (Events{"outer start@0", "middle start@0", "inner start@0"}));
    Frames(4);
    // Inner's two-frame wait holds up the whole chain until frame 2. There Inner, Middle and Outer
    // continue one after another, and the quick Inner also starts and ends in that frame. Outer's
    // own wait then moves its last line to frame 3.
    EXPECT_EQ(RoutineLines(), (Events{"outer start@0", "middle start@0", "inner start@0", "inner end@2",
                                      "middle end@2", "outer after middle@2", "inner start@2", "inner end@2",
                                      "outer after quick@2", "outer end@3"}));
}

TEST_F(RoutineTest, StopRoutineEndsItAndRestartingNeverResumesTheOldOne) {
    // The test holds one reference and the routine's parameter another, so a count of 1 later
    // means that the routine's copy is gone.
    auto first = std::make_shared<int>();
    RoutineHandle handle = host->StartRoutine(Forever(&m_routineEvents, "old", first));
    ASSERT_TRUE(handle);
    Frame();
    host->StopRoutine(handle);
    EXPECT_FALSE(handle) << "the handle is cleared";
    EXPECT_EQ(first.use_count(), 1) << "the routine's frame is freed";
    handle = host->StartRoutine(Forever(&m_routineEvents, "new"));
    // These are frames 2 and 3. An "old" line in either would mean that the stopped routine was
    // resumed.
    Frames(2);
    EXPECT_EQ(RoutineLines(), (Events{"old@1", "new@2", "new@3"}));

    // Stopping an empty, stale or finished handle is harmless.
    RoutineHandle stale = handle;
    host->StopRoutine(handle);
    host->StopRoutine(stale);
    host->StopRoutine(handle);
    RoutineHandle done = host->StartRoutine(Around(&m_routineEvents, NextFrame()));
    Frames(2);
    host->StopRoutine(done);

    auto token = std::make_shared<int>();
    // Both routines share one token, so the count falls back to 1 just when both have been freed.
    host->StartRoutine(Forever(&m_routineEvents, "a", token));
    host->StartRoutine(Forever(&m_routineEvents, "b", token));
    host->StopAllRoutines();
    EXPECT_EQ(token.use_count(), 1);
}

struct EndCase {
    const char* name;
    // Gets all three objects so that one signature serves each case, and a case ignores those that
    // it doesn't need.
    std::function<void(GameObject* parent, GameObject* owner, Component* component)> act;
    bool ends;
};
void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class RoutineOwnerTest : public RoutineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineOwnerTest, TheRoutineEndsWithoutRunningTheRestWhenTheOwnerGoesAway) {
    const EndCase& c = GetParam();
    GameObject* owner = GameObject::Create("Owner", hostObject->transform());
    auto* component = owner->AddComponent<Plain>();
    auto token = std::make_shared<int>();
    // Would resume in frame 2. The action is applied after frame 1, while the routine is still
    // waiting.
    component->StartRoutine(Around(&m_routineEvents, WaitFrames(2), token));
    // Refs and not raw pointers, because some cases destroy these objects. A ref to a destroyed
    // object tests false, so the loop below skips it.
    Ref<GameObject> parentRef = hostObject;
    Ref<GameObject> ownerRef = owner;
    Frame();
    c.act(hostObject, owner, component);
    // Covers the frame in which the routine would have resumed, before anything is switched back
    // on.
    Frames(3);
    // Coming back does not bring an ended routine back.
    for (const Ref<GameObject>& back : {parentRef, ownerRef})
        if (back) back->SetActive(true);
    Frames(3);
    if (c.ends) {
        EXPECT_EQ(RoutineLines(), (Events{"before@0"}));
        EXPECT_EQ(token.use_count(), 1) << "the routine's frame is freed";
    } else {
        EXPECT_EQ(RoutineLines(), (Events{"before@0", "after@2"}));
    }
}

// Each case but the last takes away the object or the component itself, or makes the object
// inactive, and expects the routine to end. Disabling the component alone is the exception, and
// there the second line must still arrive in frame 2.
INSTANTIATE_TEST_SUITE_P(
    Owners, RoutineOwnerTest,
    ::testing::Values(
        EndCase{"Deactivated", [](GameObject*, GameObject* o, Component*) { o->SetActive(false); }, true},
        EndCase{"ParentDeactivated", [](GameObject* p, GameObject*, Component*) { p->SetActive(false); },
                true},
        EndCase{"Destroyed", [](GameObject*, GameObject* o, Component*) { Object::Destroy(o); }, true},
        EndCase{"ParentDestroyed", [](GameObject* p, GameObject*, Component*) { Object::Destroy(p); }, true},
        EndCase{"ComponentDestroyed", [](GameObject*, GameObject*, Component* c) { Object::Destroy(c); },
                true},
        EndCase{"DestroyedAtOnce",
                [](GameObject*, GameObject* o, Component*) { Object::DestroyImmediate(o); }, true},
        // Switching the component off leaves its routines running.
        EndCase{"ComponentDisabled", [](GameObject*, GameObject*, Component* c) { c->SetEnabled(false); },
                false}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// Switches its own object off from inside the routine, or stops itself.
class Quitter : public Component {
public:
    Routine SwitchOff(Events* events) {
        co_await NextFrame();
        events->push_back("switching off");
        // The routine is in the middle of a step here, so it can't be cut off on the spot. The
        // next line still runs, and the routine ends at the co_await after it.
        gameObject()->SetActive(false);
        events->push_back("rest of the step");
        co_await NextFrame();
        events->push_back("never");
    }
    Routine StopSelf(Events* events) {
        co_await NextFrame();
        events->push_back("stopping");
        // Reads the member that the test fills from StartRoutine's result. The first wait above
        // gives that assignment time to happen before this line runs.
        StopRoutine(handle);
        events->push_back("rest of the step");
        co_await NextFrame();
        events->push_back("never");
    }
    RoutineHandle handle;
};

TEST_F(RoutineTest, ARoutineMaySwitchOffItsOwnObjectOrStopItselfAndEndsAtItsNextWait) {
    auto* quitter = GameObject::Create("Quitter")->AddComponent<Quitter>();
    quitter->handle = quitter->StartRoutine(quitter->StopSelf(&m_routineEvents));
    auto* other = GameObject::Create("Other")->AddComponent<Quitter>();
    other->StartRoutine(other->SwitchOff(&m_routineEvents));
    Frames(4);
    EXPECT_EQ(RoutineLines(), (Events{"stopping", "rest of the step", "switching off", "rest of the step"}));
    // Reactivating must not revive the ended routine, so the count stays at the four lines seen
    // before.
    other->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(RoutineLines().size(), 4u);
}

TEST_F(RoutineTest, ARoutineStartedOnAnInactiveObjectIsRefused) {
    hostObject->SetActive(false);
    auto token = std::make_shared<int>();
    LogCapture log;
    RoutineHandle handle = host->StartRoutine(Around(&m_routineEvents, NextFrame(), token));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
    // Not even the "before" line is noted, so a refused routine doesn't run up to its first wait.
    // The token check below shows that its coroutine is released too.
    EXPECT_TRUE(m_routineEvents.empty());
    EXPECT_EQ(token.use_count(), 1);
}

// With zero frames it throws during StartRoutine itself, otherwise from a later resume, so both
// paths for an exception are covered.
Routine Thrower(Events* events, int framesFirst) {
    if (framesFirst > 0) co_await WaitFrames(framesFirst);
    events->push_back(At("throwing"));
    throw std::runtime_error("flat tyre");
    co_await NextFrame();
    events->push_back("never");
}

Routine AwaitsThrower(Events* events) {
    co_await Thrower(events, 1);
    events->push_back(At("parent goes on"));
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture log;
    RoutineHandle early = host->StartRoutine(Thrower(&m_routineEvents, 0));
    EXPECT_FALSE(early) << "it ended inside StartRoutine";
    host->StartRoutine(Thrower(&m_routineEvents, 2));
    host->StartRoutine(Forever(&m_routineEvents, "tick"));
    host->StartRoutine(AwaitsThrower(&m_routineEvents));
    Frames(3);
    // One error for each Thrower: the one that fails at once, the awaited one in frame 1 and the
    // one in frame 2. The routine awaiting a Thrower adds no fourth.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "flat tyre"));
    Events lines = RoutineLines();
    // Frame 3 comes after the last throw, so a tick there shows that an unrelated routine on the
    // same host kept running.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "tick@3"), 1) << "the others go on";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "never"), 0);
    // Searches the full list, because RoutineLines filters out the host's update lines.
    EXPECT_EQ(std::count(m_routineEvents.begin(), m_routineEvents.end(), "update@3"), 1);
}

TEST_F(RoutineTest, TearingDownTheEngineFreesRoutinesStillWaiting) {
    auto token = std::make_shared<int>();
    host->StartRoutine(Forever(&m_routineEvents, "tick", token));
    // After one frame Outer waits on Middle, which waits on Inner, so teardown also meets a nested
    // chain that is still suspended.
    host->StartRoutine(Outer(&m_routineEvents));
    Frame();
    // Confirms that the routine still holds its copy before teardown. Without this, the final
    // check could pass for a routine that had ended early.
    EXPECT_GT(token.use_count(), 1);
    EndEngine();
    EXPECT_EQ(token.use_count(), 1);
}

} // namespace
} // namespace zorbel::enginetest
