#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationFixture.h"

namespace zorbel::enginetest {
namespace {

using AnimationFrames = AnimationTest;

// A clip moving x from 0 to 10 over 10 s, so x reads as seconds played; "go" moves to a second state.
std::shared_ptr<AnimatorController> Clock() {
    auto c = std::make_shared<AnimatorController>("Clock");
    c->AddState("Run", Ramp("run", 10.0f, "", "localPosition.x", 0, 10));
    c->AddState("Stop", nullptr);
    c->AddTrigger("go");
    c->AddTransition("Run", "Stop")->AddCondition(AnimatorConditionMode::If, 0, "go");
    return c;
}

// Fires "go" in Update on a chosen frame and notes, in LateUpdate, what the animator shows.
class Driver : public Component {
public:
    Animator* animator = nullptr;
    int fireOnFrame = -1;
    int frame = 0;
    std::vector<std::string> seen;
    void Update() override {
        if (++frame == fireOnFrame) animator->SetTrigger("go");
    }
    void LateUpdate() override {
        char text[64];
        std::snprintf(text, sizeof text, "%s %.3f",
                      animator->GetCurrentAnimatorStateInfo().IsName("Stop") ? "Stop" : "Run",
                      animator->transform()->localPosition().x);
        seen.push_back(text);
    }
};

TEST_F(AnimationFrames, AnimatorsAreSteppedAfterUpdateAndBeforeLateUpdate) {
    // The driver exists before the animator, so its hooks run first in each phase.
    auto* driver = GameObject::Create("Driver")->AddComponent<Driver>();
    driver->animator = MakeAnimator(Clock());
    driver->fireOnFrame = 3;
    Frames(3, 0.25f);
    EXPECT_EQ(driver->seen, (std::vector<std::string>{"Run 0.250", "Run 0.500", "Stop 0.500"}));
    EXPECT_EQ(engine().FindSystem<AnimationSystem>()->animatorCount(), 1);
}

TEST_F(AnimationFrames, OnlyEnabledAnimatorsOnActiveObjectsPlayAndComingBackStartsOver) {
    Animator* a = MakeAnimator(Clock());
    Frames(2, 0.25f);
    a->SetEnabled(false);
    Frames(2, 0.25f);
    EXPECT_NEAR(a->transform()->localPosition().x, 0.5f, 1e-4f);
    a->SetEnabled(true);
    Frame(0.25f);
    EXPECT_NEAR(a->transform()->localPosition().x, 0.25f, 1e-4f) << "back at the default state's start";

    GameObject* parent = GameObject::Create("Parent");
    a->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    Frames(2, 0.25f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.025f, 1e-6f) << "held while inactive";
    parent->SetActive(true);
    Frames(2, 0.25f);
    EXPECT_NEAR(a->transform()->localPosition().x, 0.5f, 1e-4f);
}

TEST_F(AnimationFrames, TheUpdateModePicksTheClock) {
    // A one-second frame: game time is clamped to a third of a second, real time is not.
    Animator* game = MakeAnimator(Clock(), "Game");
    Animator* menu = MakeAnimator(Clock(), "Menu");
    menu->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Frame(1.0f);
    EXPECT_NEAR(game->transform()->localPosition().x, TimeState::MAXIMUM_DELTA_TIME, 1e-4f);
    EXPECT_NEAR(menu->transform()->localPosition().x, 1.0f, 1e-4f);
}

TEST_F(AnimationFrames, DestroyingAnimatorsDuringAFrameIsSafe) {
    // One animator's event destroys another animator's object and its own component mid-tick.
    auto clip = Ramp("c", 1.0f, "", "localPosition.x", 0, 1);
    clip->AddEvent({0.1f, "Boom", "", 0.0f, 0});
    auto c = std::make_shared<AnimatorController>("Boom");
    c->AddState("S", clip);
    Animator* first = MakeAnimator(c, "First");
    Animator* second = MakeAnimator(c, "Second");
    first->onEvent.Add([&](const AnimationEvent&) {
        Object::Destroy(second->gameObject());
        Object::Destroy(first);
    });
    Frames(10, 0.05f);
    AnimationSystem* system = engine().FindSystem<AnimationSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->animatorCount(), 0);
}

TEST_F(AnimationFrames, ABehaviourMaySwitchItsAnimatorOffAndSomeoneLaterOn) {
    // A one-shot panel: its last state's exit switches the animator off and flags it finished; a later
    // trigger switches it back on and it plays from the top.
    struct StopOnExit : StateMachineBehaviour {
        void OnStateExit(Animator& a, const AnimatorStateInfo&, int) override {
            a.SetEnabled(false);
            a.SetBool("finish", true);
        }
    };
    auto c = Clock();
    c->AddBool("finish");
    c->state(0)->AddBehaviour<StopOnExit>();
    Animator* a = MakeAnimator(c);
    Frames(2, 0.25f);
    a->SetTrigger("go");
    Frames(3, 0.25f);
    EXPECT_FALSE(a->enabled());
    EXPECT_TRUE(a->GetBool("finish"));
    EXPECT_NEAR(a->transform()->localPosition().x, 0.5f, 1e-4f);

    a->SetBool("finish", false);
    a->SetEnabled(true);
    Frames(2, 0.25f);
    EXPECT_TRUE(InState(*a, "Run"));
    EXPECT_NEAR(a->transform()->localPosition().x, 0.5f, 1e-4f) << "played again from the start";
    EXPECT_EQ(engine().FindSystem<AnimationSystem>()->animatorCount(), 1);
}

TEST_F(AnimationFrames, AnInstantiatedCopyPlaysOnItsOwn) {
    struct Counter : StateMachineBehaviour {
        int enters = 0;
        void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++enters; }
    };
    auto c = Clock();
    c->AddInt("n", 1);
    c->state(0)->AddBehaviour<Counter>();
    GameObject* original = GameObject::CreateTemplate("Template");
    auto* animator = original->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(c);
    animator->SetSpeed(2.0f);
    Animator* copy = GameObject::Instantiate(*original)->GetComponent<Animator>();
    ASSERT_NE(copy, nullptr);
    copy->SetInteger("n", 5);
    Frame(0.25f);
    EXPECT_NEAR(copy->transform()->localPosition().x, 0.5f, 1e-4f) << "the speed was copied";
    EXPECT_EQ(animator->GetInteger("n"), 1);
    ASSERT_NE(copy->GetBehaviour<Counter>(), nullptr);
    EXPECT_NE(copy->GetBehaviour<Counter>(), animator->GetBehaviour<Counter>());
    EXPECT_EQ(copy->GetBehaviour<Counter>()->enters, 1);
    EXPECT_EQ(animator->GetBehaviour<Counter>()->enters, 0) << "templates never play";
}

} // namespace
} // namespace zorbel::enginetest
