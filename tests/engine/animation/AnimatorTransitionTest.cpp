/*
 * Builds small state graphs in code, puts animators on them and advances them by chosen time
 * steps, checking which state is current, how far its clock got and which triggers are still set.
 * Changes show up through Step, so a test sets parameters or calls Play first and steps next. With
 * clips of one second, elapsed seconds read directly as normalized time. Some tests call Record on
 * a state, and Take then returns its enter, update and exit events in order and empties the
 * record.
 */
#include <functional>

#include "engine/animation/AnimationFixture.h"

namespace zorbel::enginetest {
namespace {

using Mode = AnimatorConditionMode;
using Transitions = AnimationTest;

// Two states, A (the default) and B, with clips of one second.
std::shared_ptr<AnimatorController> TwoStates() {
    // Order matters: A is added first, so animators start in it, and the tests reach A as state(0)
    // and B as state(1).
    auto c = std::make_shared<AnimatorController>("Test");
    c->AddState("A", Empty("a", 1.0f));
    c->AddState("B", Empty("b", 1.0f));
    return c;
}

// Runs one edge per row, first with a value that must leave the animator in A, then with one that
// must move it. Values sit at the threshold to pin strict comparison: with Greater and 1, the
// integer 1 stays and 2 moves.
TEST_F(Transitions, EachParameterKindAndConditionMode) {
    // One row: declare adds the parameter "p" to the graph before the animator is made, while
    // notYet and go act on the finished animator.
    struct Case {
        const char* what;
        std::function<void(AnimatorController&)> declare; // the parameter
        Mode mode;
        float threshold;
        std::function<void(Animator&)> notYet; // a value that must not move to B
        std::function<void(Animator&)> go;     // a value that must
    };
    const Case cases[] = {
        {"bool true", [](auto& c) { c.AddBool("p"); }, Mode::If, 0,
         [](Animator& a) { a.SetBool("p", false); }, [](Animator& a) { a.SetBool("p", true); }},
        {"bool false", [](auto& c) { c.AddBool("p", true); }, Mode::IfNot, 0,
         [](Animator& a) { a.SetBool("p", true); }, [](Animator& a) { a.SetBool("p", false); }},
        {"trigger", [](auto& c) { c.AddTrigger("p"); }, Mode::If, 0, [](Animator& a) { a.ResetTrigger("p"); },
         [](Animator& a) { a.SetTrigger("p"); }},
        {"int equals", [](auto& c) { c.AddInt("p"); }, Mode::Equals, 2,
         [](Animator& a) { a.SetInteger("p", 3); }, [](Animator& a) { a.SetInteger("p", 2); }},
        {"int not equal", [](auto& c) { c.AddInt("p"); }, Mode::NotEqual, 0,
         [](Animator& a) { a.SetInteger("p", 0); }, [](Animator& a) { a.SetInteger("p", -1); }},
        {"int greater", [](auto& c) { c.AddInt("p"); }, Mode::Greater, 1,
         [](Animator& a) { a.SetInteger("p", 1); }, [](Animator& a) { a.SetInteger("p", 2); }},
        {"int less", [](auto& c) { c.AddInt("p"); }, Mode::Less, 0, [](Animator& a) { a.SetInteger("p", 0); },
         [](Animator& a) { a.SetInteger("p", -1); }},
        {"float greater (strictly)", [](auto& c) { c.AddFloat("p"); }, Mode::Greater, 0.5f,
         [](Animator& a) { a.SetFloat("p", 0.5f); }, [](Animator& a) { a.SetFloat("p", 0.51f); }},
        {"float less", [](auto& c) { c.AddFloat("p", 1.0f); }, Mode::Less, -0.25f,
         [](Animator& a) { a.SetFloat("p", -0.25f); }, [](Animator& a) { a.SetFloat("p", -0.3f); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto c = TwoStates();
        k.declare(*c);
        c->AddTransition("A", "B")->AddCondition(k.mode, k.threshold, "p");
        Animator* a = MakeAnimator(c);
        k.notYet(*a);
        a->Step(0.1f);
        a->Step(0.1f);
        EXPECT_TRUE(InState(*a, "A"));
        k.go(*a);
        a->Step(0.1f);
        EXPECT_TRUE(InState(*a, "B"));
        // The step that changes state spends its 0.1 s on A; B is entered at 0 and first advances
        // in the following step.
        EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f) << "B starts at its beginning";
    }
}

TEST_F(Transitions, AllConditionsMustHold) {
    auto c = TwoStates();
    c->AddBool("on");
    c->AddFloat("speed");
    c->AddTransition("A", "B")->AddCondition(Mode::If, 0, "on").AddCondition(Mode::Greater, 10, "speed");
    Animator* a = MakeAnimator(c);
    // One condition of two is not enough: speed still has its default, which is not above 10.
    a->SetBool("on", true);
    a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "A"));
    a->SetFloat("speed", 20);
    a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "B"));
}

TEST_F(Transitions, ATriggerIsConsumedByTheTransitionItFires) {
    // A -> B and B -> A on the same trigger: one SetTrigger must move exactly one step.
    auto c = TwoStates();
    c->AddTrigger("go");
    c->AddTransition("A", "B")->AddCondition(Mode::If, 0, "go");
    c->AddTransition("B", "A")->AddCondition(Mode::If, 0, "go");
    Animator* a = MakeAnimator(c);
    a->SetTrigger("go");
    a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "B"));
    // GetBool reads a trigger's flag too; the move itself cleared it, with no ResetTrigger call.
    EXPECT_FALSE(a->GetBool("go"));
    a->Step(0.1f);
    a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "B"));
}

TEST_F(Transitions, ATriggerNoEdgeUsesStaysSetUntilOneDoesOrItIsReset) {
    auto c = TwoStates();
    c->AddState("C", Empty("c", 1.0f));
    c->AddTrigger("go");
    c->AddBool("next");
    c->AddTransition("A", "B")->AddCondition(Mode::If, 0, "next");
    c->AddTransition("B", "C")->AddCondition(Mode::If, 0, "go");
    Animator* a = MakeAnimator(c);
    a->SetTrigger("go"); // A has no edge on it: it waits
    a->Step(0.1f);
    EXPECT_TRUE(a->GetBool("go"));
    a->SetBool("next", true);
    // Two edges to follow: "next" leads from A to B, then the trigger still waiting from the start
    // leads on to C and is used up.
    a->Step(0.1f);
    a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "C"));

    // Back to B for the reset case: "go" is set and cleared before a step can see it, so the edge
    // to C must not fire.
    a->Play("B");
    a->SetTrigger("go");
    a->ResetTrigger("go");
    a->Step(0.1f);
    a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "B"));
}

TEST_F(Transitions, AnyStateEdgesWinAndRestartTheirStateOnlyWhenAllowed) {
    for (bool toSelf : {false, true}) {
        SCOPED_TRACE(toSelf ? "may restart itself" : "may not restart itself");
        auto c = TwoStates();
        c->AddState("Crash", Empty("crash", 1.0f));
        c->AddTrigger("Crash");
        c->AddBool("b");
        c->AddTransition("A", "B")->AddCondition(Mode::If, 0, "b");
        c->AddAnyStateTransition("Crash")->AddCondition(Mode::If, 0, "Crash").canTransitionToSelf = toSelf;
        Animator* a = MakeAnimator(c);
        a->SetBool("b", true);
        a->SetTrigger("Crash"); // both hold: Any State goes first
        a->Step(0.1f);
        EXPECT_TRUE(InState(*a, "Crash"));
        // Crash reaches 0.5, and the step after the second trigger takes it to 0.6. If the edge
        // may restart its own state, the clock drops to 0 and the trigger is used up; otherwise
        // both 0.6 and the trigger remain.
        a->Step(0.5f);
        a->SetTrigger("Crash");
        a->Step(0.1f);
        EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, toSelf ? 0.0f : 0.6f, 1e-5f);
        EXPECT_EQ(a->GetBool("Crash"), !toSelf) << "a trigger that moved nothing stays set";
    }
}

// Exit times are fractions of the clip. A to B leaves on time alone, while B to C needs both its
// time and "on".
TEST_F(Transitions, ExitTimeAloneOrWithConditions) {
    auto c = TwoStates();
    c->AddState("C", Empty("c", 2.0f));
    c->AddBool("on");
    AnimatorStateTransition* ab = c->AddTransition("A", "B");
    ab->hasExitTime = true;
    ab->exitTime = 0.75f;
    AnimatorStateTransition* bc = c->AddTransition("B", "C");
    bc->hasExitTime = true;
    bc->exitTime = 0.5f;
    bc->AddCondition(Mode::If, 0, "on");
    Animator* a = MakeAnimator(c);
    a->Step(0.5f);
    EXPECT_TRUE(InState(*a, "A"));
    a->Step(0.3f); // 0.8 passes 0.75
    EXPECT_TRUE(InState(*a, "B"));
    a->SetBool("on", true);
    a->Step(0.25f);
    EXPECT_TRUE(InState(*a, "B")) << "the condition holds but the exit time is not reached";
    // B's clock is now 0.25 + 0.25 = 0.5, equal to the exit time, which counts as reached.
    a->Step(0.25f);
    EXPECT_TRUE(InState(*a, "C"));
}

TEST_F(Transitions, AClipPlayedOnceKeepsItsExitTimeReached) {
    auto c = TwoStates();
    c->AddBool("on");
    AnimatorStateTransition* t = c->AddTransition("A", "B");
    t->hasExitTime = true;
    t->exitTime = 0.5f;
    t->AddCondition(Mode::If, 0, "on");
    Animator* a = MakeAnimator(c);
    // This clip does not loop, so the exit time of 0.5 stays reached and the edge can still fire
    // once "on" is set much later.
    a->Step(3.0f); // long past the end
    a->SetBool("on", true);
    a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "B"));
}

// With a loop, an exit time below 1 comes round once per pass, at 0.5, 1.5 and so on, and the edge
// fires in a step that crosses such a point while the condition holds. From 0.9 to 1.1 there is
// none; from 1.1 to 1.6 the clock crosses 1.5.
TEST_F(Transitions, ALoopsFractionalExitTimeCountsOnlyWhenPassed) {
    auto c = std::make_shared<AnimatorController>("Loop");
    c->AddState("A", Empty("a", 1.0f, AnimationClip::WrapMode::Loop));
    c->AddState("B", Empty("b", 1.0f));
    c->AddBool("on");
    AnimatorStateTransition* t = c->AddTransition("A", "B");
    t->hasExitTime = true;
    t->exitTime = 0.5f;
    t->AddCondition(Mode::If, 0, "on");
    Animator* a = MakeAnimator(c);
    a->Step(0.7f);
    a->SetBool("on", true); // too late for this pass
    a->Step(0.2f);          // 0.9
    a->Step(0.2f);          // 1.1: a new pass began, its 0.5 not yet reached
    EXPECT_TRUE(InState(*a, "A"));
    a->Step(0.5f); // 1.6
    EXPECT_TRUE(InState(*a, "B"));
}

TEST_F(Transitions, ACrossFadeRunsBothStatesThenLeavesTheSource) {
    auto c = TwoStates();
    c->AddTrigger("go");
    AnimatorStateTransition* t = c->AddTransition("A", "B");
    t->AddCondition(Mode::If, 0, "go");
    t->duration = 0.25f;
    Record(*c->state(0));
    Record(*c->state(1));
    Animator* a = MakeAnimator(c);
    a->Step(0.1f);
    a->SetTrigger("go");
    a->Step(0.1f);
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_TRUE(a->GetNextAnimatorStateInfo().IsName("B"));
    a->Step(0.1f);
    a->Step(0.2f); // 0.3 s of fade: done
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_TRUE(InState(*a, "B"));
    // The step that starts the fade updates A to 0.20 and enters B at 0 without advancing it. The
    // next brings B to 0.10 and the last to 0.30, past the 0.25 duration, so A exits after both
    // updates. B keeps its clock and is not entered again.
    EXPECT_EQ(Take(),
              (Events{"A.Enter@0.00", "A.Update@0.10", "A.Update@0.20", "B.Enter@0.00", "A.Update@0.30",
                      "B.Update@0.10", "A.Update@0.50", "B.Update@0.30", "A.Exit@0.50"}));
}

TEST_F(Transitions, AnAbsentStateOrParameterIsWarnedAboutOnceAndIgnored) {
    auto c = TwoStates();
    c->AddFloat("speed");
    Animator* a = MakeAnimator(c);
    LogCapture log;
    // Three rounds of four mistakes: an unknown name, an unknown hash, a read as the wrong type
    // and an unknown state. Twelve calls must leave four warnings.
    for (int i = 0; i < 3; ++i) {
        a->SetBool("brake", true);
        a->SetTrigger(Animator::StringToHash("crash"));
        EXPECT_EQ(a->GetInteger("speed"), 0) << "speed is a float";
        a->Play("Nowhere");
        a->Step(0.1f);
    }
    EXPECT_TRUE(InState(*a, "A"));
    int warnings = 0;
    for (const auto& e : log.Entries())
        warnings += e.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 4);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Animator 'Car': no parameter 'brake'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no parameter with hash"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Animator 'Car': parameter 'speed' is of another type"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Animator 'Car': no state 'Nowhere'"));

    // No controller at all: the same calls are harmless.
    Animator* bare = MakeAnimator(nullptr, "Bare");
    bare->SetFloat("x", 1);
    bare->Play("A");
    bare->Step(0.1f);
    EXPECT_FALSE(bare->GetCurrentAnimatorStateInfo().IsName("A"));
}

TEST_F(Transitions, PlayJumpsOnTheNextStepAndRebindStartsOver) {
    auto c = TwoStates();
    c->AddInt("n", 7);
    Record(*c->state(0));
    Record(*c->state(1));
    Animator* a = MakeAnimator(c);
    a->Step(0.1f);
    a->SetInteger("n", 3);
    a->Play("B", 0.5f);
    EXPECT_TRUE(InState(*a, "A")) << "until the next step";
    a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "B"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.6f);
    // A jump is made before the step's time is spent: A exits at 0.10 without another update, B
    // enters at 0.50 and then advances by the full 0.1 to 0.60. An edge works the other way round,
    // entering its target after the source has advanced.
    EXPECT_EQ(Take(),
              (Events{"A.Enter@0.00", "A.Update@0.10", "A.Exit@0.10", "B.Enter@0.50", "B.Update@0.60"}));

    // Rebind restores the declared default 7 over the 3 set above and returns to the default
    // state.
    a->Rebind();
    EXPECT_EQ(a->GetInteger("n"), 7);
    a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "A"));
}

TEST_F(Transitions, SpeedZeroFreezesTimeTransitionsAndTheSpeedParameterScales) {
    auto c = TwoStates();
    c->AddTrigger("go");
    c->AddFloat("rate", 1.0f);
    c->state(0)->speedParameter = "rate";
    // The state's speed and its parameter multiply: 0.5 x 1 turns 0.2 s into 0.1, then 0.5 x 4 = 2
    // turns 0.1 s into 0.2 more, giving 0.3.
    c->state(0)->speed = 0.5f;
    c->AddTransition("A", "B")->AddCondition(Mode::If, 0, "go");
    Record(*c->state(0));
    Animator* a = MakeAnimator(c);
    a->Step(0.2f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f);
    a->SetFloat("rate", 4.0f);
    a->Step(0.1f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.3f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().speed, 2.0f);
    Take();

    // At animator speed 0 a step neither moves the clock nor follows edges. The trigger stays
    // pending through the five steps and fires in the first one after the speed is 1 again.
    a->SetSpeed(0.0f);
    a->SetTrigger("go");
    for (int i = 0; i < 5; ++i)
        a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "A"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.3f);
    EXPECT_TRUE(Take().empty()) << "no behaviour updates while frozen";
    a->SetSpeed(1.0f);
    a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "B"));
}

} // namespace
} // namespace zorbel::enginetest

namespace zorbel::enginetest {
namespace {

// The animator has already stepped when the graph grows, so it must pick up the new parameters,
// state and edge from the controller it was given.
TEST_F(Transitions, AGraphMayGrowAfterAnimatorsTookIt) {
    auto c = TwoStates();
    Animator* a = MakeAnimator(c);
    a->Step(0.1f);
    c->AddBool("late", true);
    c->AddTrigger("jump");
    AnimatorState& extra = c->AddState("C", Empty("c", 1.0f));
    Record(extra);
    c->AddAnyStateTransition("C")->AddCondition(Mode::If, 0, "jump");
    // A default of true tells the declared value apart from a plain false.
    EXPECT_TRUE(a->GetBool("late")) << "a new parameter reads as its default";
    a->SetTrigger("jump");
    a->Step(0.1f);
    EXPECT_TRUE(InState(*a, "C"));
    EXPECT_EQ(Take(), (Events{"C.Enter@0.00"}));
}

} // namespace
} // namespace zorbel::enginetest
