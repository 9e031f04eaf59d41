/*
 * Steps animators by hand with chosen time steps and checks what playback shows: the pose, the
 * state info, the calls to state behaviours and the animation events. Each test builds a small
 * graph, gives it to an animator and calls Step directly instead of running engine frames, so the
 * expected times follow from adding up the steps. Events are observed in two ways, through a
 * receiver component on the animated object and through the animator's onEvent delegate. The last
 * tests call back into the animator from inside its own step.
 */
#include "engine/animation/AnimationFixture.h"

namespace zorbel::enginetest {
namespace {

using Playback = AnimationTest;
using Wrap = AnimationClip::WrapMode;

// Records the events a component on the animated object receives.
class EventSink : public Component, public IAnimationEventReceiver {
public:
    // Flattens an event into text such as First(a,1), so that a whole sequence can be compared
    // with one list. Empty parameters still show, as in Top(,0).
    void OnAnimationEvent(const AnimationEvent& e) override {
        seen.push_back(e.functionName + "(" + e.stringParameter + "," + std::to_string(e.intParameter) + ")");
    }
    std::vector<std::string> seen;
};

// The single state S has no way out, so playback stays in it and the clip alone decides what a
// test sees.
std::shared_ptr<AnimatorController> OneState(std::shared_ptr<AnimationClip> clip) {
    auto c = std::make_shared<AnimatorController>("One");
    c->AddState("S", std::move(clip));
    return c;
}

TEST_F(Playback, NormalisedTimeGrowsPastOneWhileTheClipClampsOrLoops) {
    for (Wrap wrap : {Wrap::Once, Wrap::Loop}) {
        SCOPED_TRACE(wrap == Wrap::Loop ? "loop" : "once");
        Animator* a = MakeAnimator(OneState(Ramp("r", 2.0f, "", "localPosition.x", 0, 10, wrap)));
        a->Step(1.0f);
        EXPECT_NEAR(a->transform()->localPosition().x, 5.0f, 1e-4f);
        // Three seconds of a two-second clip give a normalised time of 1.5 in both modes. Looping
        // keeps the fraction, 0.5, so x is 5; playing once clamps to the end, so x is 10.
        a->Step(2.0f);
        AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
        EXPECT_FLOAT_EQ(info.normalizedTime, 1.5f);
        EXPECT_FLOAT_EQ(info.length, 2.0f);
        EXPECT_EQ(info.loop, wrap == Wrap::Loop);
        EXPECT_NEAR(a->transform()->localPosition().x, wrap == Wrap::Loop ? 5.0f : 10.0f, 1e-4f);
        // Both passes make an animator under the same default name; renaming this one keeps it
        // apart from the next.
        a->gameObject()->SetName("done");
    }
}

TEST_F(Playback, ATimeParameterHoldsThePoseItNamesWhateverTheClock) {
    auto clip = Ramp("lift", 0.5f, "", "localEulerAngles.x", 0, -40);
    AnimationEvent top;
    // Event times are in seconds, so 0.5 is the very end of this half-second clip, which the
    // parameter reaches at 1.0.
    top.time = 0.5f;
    top.functionName = "Top";
    clip->AddEvent(top);
    auto c = std::make_shared<AnimatorController>("Lift");
    c->AddFloat("amount");
    AnimatorState& s = c->AddState("Lifted", clip);
    // The value is a normalised time: 0.5 gives half of -40 degrees, and the last case shows -1
    // held at the start of the clip.
    s.timeParameter = "amount";
    Animator* a = MakeAnimator(c);
    auto* sink = a->gameObject()->AddComponent<EventSink>();
    struct Case {
        float amount;
        float dt;
        float angle;
    };
    // Long and short steps alike: only the value moves the pose; the event fires once, going up through it.
    for (const Case& k : {Case{0.0f, 1.0f, 0.0f}, Case{0.5f, 0.01f, -20.0f}, Case{0.5f, 3.0f, -20.0f},
                          Case{1.0f, 0.01f, -40.0f}, Case{0.25f, 0.01f, -10.0f}, Case{-1.0f, 0.5f, 0.0f}}) {
        a->SetFloat("amount", k.amount);
        a->Step(k.dt);
        // The angle reads as 0 to 360, so -20 comes back as 340; taking off 360 above 180 restores
        // the sign.
        EXPECT_NEAR(a->transform()->localEulerAngles().x > 180.0f
                        ? a->transform()->localEulerAngles().x - 360.0f
                        : a->transform()->localEulerAngles().x,
                    k.angle, 1e-3f)
            << k.amount;
    }
    EXPECT_EQ(sink->seen, std::vector<std::string>{"Top(,0)"});
}

TEST_F(Playback, StateInfoIsNameAcceptsTheShortNameAndTheFullPath) {
    Animator* a = MakeAnimator(OneState(Empty("e", 1.0f)));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("S")) << "the default state, before the first step";
    a->Step(0.1f);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Base Layer.S"));
    EXPECT_FALSE(info.IsName("T"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("S"));
}

TEST_F(Playback, BehavioursSeeEnterEveryUpdateThenExitWithNormalisedTime) {
    auto c = std::make_shared<AnimatorController>("Seq");
    c->AddState("A", Empty("a", 0.5f));
    c->AddState("B", nullptr); // no clip: a pass lasts a second
    AnimatorStateTransition* t = c->AddTransition("A", "B");
    t->hasExitTime = true;
    // Exit time counts passes of the clip, not seconds: 1.0 is reached after 0.5 s, on the second
    // step. The third step then brings B to 0.25 of its one-second pass.
    t->exitTime = 1.0f;
    Record(*c->state(0));
    Record(*c->state(1));
    Animator* a = MakeAnimator(c);
    for (int i = 0; i < 3; ++i)
        a->Step(0.25f);
    EXPECT_EQ(Take(), (Events{"A.Enter@0.00", "A.Update@0.50", "A.Update@1.00", "A.Exit@1.00", "B.Enter@0.00",
                              "B.Update@0.25"}));
}

TEST_F(Playback, EachAnimatorHasItsOwnBehaviourInstances) {
    struct Counter : StateMachineBehaviour {
        int updates = 0;
        void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    };
    auto c = OneState(Empty("e", 1.0f));
    c->state(0)->AddBehaviour<Counter>();
    // Both animators share one controller. If they also shared the counter, it would read 3
    // instead of 2 and 1.
    Animator* first = MakeAnimator(c, "First");
    Animator* second = MakeAnimator(c, "Second");
    first->Step(0.1f);
    first->Step(0.1f);
    second->Step(0.1f);
    ASSERT_NE(first->GetBehaviour<Counter>(), second->GetBehaviour<Counter>());
    EXPECT_EQ(first->GetBehaviour<Counter>()->updates, 2);
    EXPECT_EQ(second->GetBehaviour<Counter>()->updates, 1);
}

TEST_F(Playback, EventsFireOncePerPassEvenWhenAStepJumpsOverThem) {
    struct Case {
        const char* what;
        Wrap wrap;
        float eventTime;
        std::vector<float> steps;
        int expected;
    };
    // Steps add up to the time reached. For the loop start, three steps of 0.6 reach 1.8, so the
    // event at 0 fires on entry and again at 1.0. Once-clips show that neither the start nor the
    // end is missed, and that time spent past the end fires nothing more.
    const Case cases[] = {
        {"small steps", Wrap::Once, 0.5f, {0.2f, 0.2f, 0.2f, 0.2f}, 1},
        {"one step over it", Wrap::Once, 0.5f, {0.3f, 0.4f}, 1},
        {"at the start", Wrap::Once, 0.0f, {0.1f, 0.1f}, 1},
        {"at the very end", Wrap::Once, 1.0f, {0.5f, 0.5f, 0.5f}, 1},
        {"once-clips never repeat", Wrap::Once, 0.5f, {5.0f, 5.0f}, 1},
        {"each loop", Wrap::Loop, 0.5f, {0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, 2}, // up to 2.0: passes 0.5 and 1.5
        {"loops skipped in one frame", Wrap::Loop, 0.25f, {3.1f}, 3},       // 0.25, 1.25 and 2.25
        {"loop start", Wrap::Loop, 0.0f, {0.6f, 0.6f, 0.6f}, 2},
        {"loop end, steps landing on it", Wrap::Loop, 1.0f, {0.5f, 0.5f, 0.5f, 0.5f, 0.1f}, 2}, // 0 and 1.0
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto clip = Empty("c", 1.0f, k.wrap);
        clip->AddEvent({k.eventTime, "Hit", "x", 0.0f, 3});
        Animator* a = MakeAnimator(OneState(clip));
        int fired = 0;
        // The counter is captured by reference and lives for one pass, so this animator must not
        // be stepped after its pass ends.
        a->onEvent.Add([&fired](const AnimationEvent& e) {
            EXPECT_EQ(e.functionName, "Hit");
            EXPECT_EQ(e.intParameter, 3);
            ++fired;
        });
        for (float s : k.steps)
            a->Step(s);
        EXPECT_EQ(fired, k.expected);
    }
}

TEST_F(Playback, EventsReachReceiverComponentsAndTheDelegateInTimeOrder) {
    auto clip = Empty("c", 1.0f);
    // Added out of order on purpose: the later event goes in first, yet both listeners must hear
    // First before Second.
    clip->AddEvent({0.6f, "Second", "b", 0.0f, 2});
    clip->AddEvent({0.2f, "First", "a", 0.0f, 1});
    Animator* a = MakeAnimator(OneState(clip));
    auto* sink = a->gameObject()->AddComponent<EventSink>();
    std::vector<std::string> order;
    a->onEvent.Add([&order](const AnimationEvent& e) { order.push_back(e.functionName); });
    a->Step(1.0f);
    EXPECT_EQ(sink->seen, (std::vector<std::string>{"First(a,1)", "Second(b,2)"}));
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Second"}));
    sink->SetEnabled(false);
    // The clip plays once and is already at its end, so Play has to restart the state before its
    // events can fire again.
    a->Play("S");
    a->Step(1.0f);
    EXPECT_EQ(sink->seen.size(), 2u) << "a disabled receiver hears nothing";
    EXPECT_EQ(order.size(), 4u) << "replaying the state fires its events again";
}

TEST_F(Playback, BehavioursMayDriveTheirAnimatorFromTheirHooks) {
    // A behaviour that picks a random pose and one that jumps on near the end: both call back into the
    // animator in the middle of its step.
    struct Pick : StateMachineBehaviour {
        void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override { a.SetInteger("pose", 2); }
    };
    struct Leave : StateMachineBehaviour {
        void OnStateUpdate(Animator& a, const AnimatorStateInfo& info, int) override {
            if (info.normalizedTime > 0.9f) a.Play("Idle");
        }
    };
    auto c = std::make_shared<AnimatorController>("Self");
    c->AddInt("pose");
    c->AddState("Idle", nullptr).AddBehaviour<Pick>();
    c->AddState("Pose2", Empty("p", 1.0f)).AddBehaviour<Leave>();
    c->AddTransition("Idle", "Pose2")->AddCondition(AnimatorConditionMode::Equals, 2, "pose");
    Animator* a = MakeAnimator(c);
    a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "Pose2"));
    // Clears the value left by the first visit, so the way back to Pose2 opens only if entering
    // Idle runs Pick again.
    a->SetInteger("pose", 0);
    a->Step(0.95f);
    a->Step(0.01f);
    EXPECT_TRUE(InState(*a, "Pose2")) << "Idle was entered again, picked pose 2 and went straight back";
    // Had Pose2 simply played on, the time would be about 0.96 here; zero shows that it was
    // entered afresh.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f, 1e-6f);
}

TEST_F(Playback, SwappingTheGraphFromAnEventWaitsForTheStepToEnd) {
    auto clip = Empty("c", 1.0f);
    clip->AddEvent({0.5f, "Swap", "", 0.0f, 0});
    auto other = OneState(Empty("o", 3.0f));
    Animator* a = MakeAnimator(OneState(clip));
    // This runs while the old graph is still being stepped. The lambda holds its own shared
    // pointer to the new graph. Their clips last 1 s and 3 s, so the length reported below tells
    // which one is playing.
    a->onEvent.Add([a, other](const AnimationEvent&) { a->SetRuntimeAnimatorController(other); });
    a->Step(0.6f);
    EXPECT_EQ(a->runtimeAnimatorController(), other);
    a->Step(0.3f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().length, 3.0f);
}

} // namespace
} // namespace zorbel::enginetest
