/*
 * Pins down when and in which order components receive their hooks. Recorder components append
 * "name.hook" lines to m_events, and each test changes the object tree, runs frames and compares
 * the lines. Take is called between steps so that each comparison starts from an empty list. Two
 * orders recur: waking and Start follow the order in which components became ready, while the
 * per-frame hooks walk the tree depth-first. Engine::BuildScope holds back waking until the scope
 * closes, so tests use a nested block to choose that moment.
 */
#include "EngineFixture.h"

#include "engine/SceneManager.h"

namespace zorbel::enginetest {
namespace {

using LifecycleTest = EngineTest;

// Records whether a sibling of a later-added type was already there when Awake ran.
class SiblingProbe : public Component {
public:
    void Awake() override { sawOther = GetComponent<Other>() != nullptr; }
    bool sawOther = false;
};

TEST_F(LifecycleTest, OneBuildWakesEverythingFirstInCreationOrderThenRunsDepthFirst) {
    {
        // The scope's destructor triggers the waking, which is why the block ends before the
        // events are read.
        Engine::BuildScope build;
        GameObject* a = Make("A");
        a->AddComponent<Recorder>(&m_events, "A2");
        Make("C");
        Make("B", a); // made after C, but runs before it: depth-first from the root
        EXPECT_TRUE(m_events.empty()) << "nothing may wake before the build ends";
    }
    // Each component gets Awake and OnEnable as a pair before the next one wakes. B comes last
    // because it was created last, although it is A's child.
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable", "A2.Awake", "A2.OnEnable", "C.Awake", "C.OnEnable",
                              "B.Awake", "B.OnEnable"}));

    Frame();
    // Start still follows creation order (A, C, B), but from FixedUpdate on the tree decides, so B
    // moves ahead of C. A phase finishes for every component before the next one begins.
    EXPECT_EQ(Take(), (Events{"A.Start", "A2.Start", "C.Start", "B.Start", "A.FixedUpdate", "A2.FixedUpdate",
                              "B.FixedUpdate", "C.FixedUpdate", "A.Update", "A2.Update", "B.Update",
                              "C.Update", "A.LateUpdate", "A2.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));

    Frame();
    EXPECT_TRUE(Only("Start").empty()) << "Start runs once";
    EXPECT_EQ(Only("Update"), (Events{"A.Update", "A2.Update", "B.Update", "C.Update"}));
}

TEST_F(LifecycleTest, TheRunOrderFollowsReparentingAndDestroyingWhateverTheObjectsCarry) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    GameObject* plain = GameObject::Create("Plain"); // no per-frame hooks of its own
    Frame();
    Take();
    // At this point the roots are A and Plain, so B would run second. The next line then moves A
    // below B and turns the order round.
    b->transform()->SetParent(plain->transform()); // B now runs after A through a hookless parent
    a->transform()->SetParent(b->transform());     // and A under B: B first
    Frame();
    EXPECT_EQ(Only("Update"), (Events{"B.Update", "A.Update"}));

    Take();
    // More has no hooks of its own. Adding and removing it under A must still leave the running
    // order of B and A intact.
    GameObject* more = GameObject::Create("More");
    more->transform()->SetParent(a->transform());
    Object::Destroy(more);
    Frame();
    EXPECT_EQ(Only("Update"), (Events{"B.Update", "A.Update"}));

    Take();
    Object::Destroy(plain); // takes B and A with it
    Frame();
    // Destroying is carried out at the end of a frame, so B and A may still have run in the frame
    // just finished. Its events are dropped, and the next frame is the one that must be silent.
    Take();
    Frame();
    EXPECT_TRUE(Only("Update").empty());
}

TEST_F(LifecycleTest, AwakeInABuildSeesComponentsAddedAfterIt) {
    SiblingProbe* probe;
    {
        Engine::BuildScope build;
        GameObject* go = GameObject::Create("Probe");
        probe = go->AddComponent<SiblingProbe>();
        go->AddComponent<Other>();
    }
    // Without the build scope the probe would wake inside AddComponent, before Other was added,
    // and this would be false.
    EXPECT_TRUE(probe->sawOther);
}

TEST_F(LifecycleTest, OutsideABuildAComponentWakesAtOnceAndStartsWithTheNextFrame) {
    GameObject* go = Make("Solo");
    EXPECT_EQ(Take(), (Events{"Solo.Awake", "Solo.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Events{"Solo.Start", "Solo.FixedUpdate", "Solo.Update", "Solo.LateUpdate"}));

    // Added during a frame: wakes at once, but its first Start and update wait for the next frame.
    class Adder : public Component {
    public:
        void Update() override {
            // The guard adds one Recorder in total. Without it every later Update would add
            // another.
            if (!added) added = gameObject()->AddComponent<Recorder>(events, "Late");
        }
        Events* events = nullptr;
        Recorder* added = nullptr;
    };
    go->AddComponent<Adder>()->events = &m_events;
    Frame();
    // The frame's Start step was already over when Late was added during Update, so waking is all
    // that it gets in this frame.
    EXPECT_EQ(WithoutFrameHooks(), (Events{"Late.Awake", "Late.OnEnable"}));
    EXPECT_FALSE(Saw("Late.LateUpdate")) << "not started yet";
    Take();
    Frame();
    // Late's Start comes ahead of every FixedUpdate. Within each phase Solo precedes Late, because
    // both sit on the same object and Solo was added first.
    EXPECT_EQ(Take(), (Events{"Late.Start", "Solo.FixedUpdate", "Late.FixedUpdate", "Solo.Update",
                              "Late.Update", "Solo.LateUpdate", "Late.LateUpdate"}));
}

// The order of a frame's phases, seen from one frame in the middle of a run.
class Conductor : public Recorder {
public:
    using Recorder::Recorder;
    // Runs in the first frame, so both loops are already waiting when the second frame, the one
    // under test, begins. The base call keeps the Recorder's own line.
    void Start() override {
        Recorder::Start();
        StartRoutine(Every(this, false));
        StartRoutine(Every(this, true));
    }
    void Update() override {
        Recorder::Update();
        // Both requests are made in the middle of Update in frame 2, yet neither takes effect
        // there: the scene is built after LateUpdate, and the victim goes after the end-of-frame
        // routines.
        if (Time::frameCount() != 2) return;
        SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
        Object::Destroy(victim);
    }
    GameObject* victim = nullptr;

private:
    // Loops without an exit, so it lasts until its owner goes. The flag picks the wait on each
    // round and also the line noted after it.
    static Routine Every(const Recorder* self, bool endOfFrame) {
        for (;;) {
            if (endOfFrame)
                co_await WaitForEndOfFrame();
            else
                co_await NextFrame();
            self->Note(endOfFrame ? "endOfFrame" : "routine");
        }
    }
};

TEST_F(LifecycleTest, AFrameRunsFixedUpdateUpdateRoutinesLateUpdateSceneStepEndOfFrameThenDestroys) {
    SceneManager::Register("Extra", [this](Scene&) { m_events.push_back("Extra.built"); });
    GameObject* victim = GameObject::Create("Victim");
    // The expected list has the victim's OnDisable and OnDestroy but none of its per-frame hooks,
    // which keeps the phase order readable.
    victim->AddComponent<Recorder>(&m_events, "", false);
    auto* conductor = GameObject::Create("Conductor")->AddComponent<Conductor>(&m_events);
    conductor->victim = victim;
    Frame();
    // Drops the first frame's events, including Start, so that the comparison covers one ordinary
    // frame.
    Take();

    Frame();
    EXPECT_EQ(Take(), (Events{"Conductor.FixedUpdate", "Conductor.Update", "Conductor.routine",
                              "Conductor.LateUpdate", "Extra.built", "Conductor.endOfFrame",
                              "Victim.OnDisable", "Victim.OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivatingDisablesTheEnabledComponentsOfTheSubtreeAndReactivatingEnablesThem) {
    GameObject* parent;
    GameObject* child;
    {
        Engine::BuildScope build;
        parent = Make("P");
        child = Make("C");
        child->transform()->SetParent(parent->transform());
        // Disabled before the build ends, so it wakes without an OnEnable. It must then stay
        // silent through each later change to the tree.
        child->AddComponent<Recorder>(&m_events, "Off")->SetEnabled(false);
    }
    EXPECT_EQ(Take(), (Events{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "Off.Awake"}));
    Frame();
    EXPECT_EQ(Only("Start"), (Events{"P.Start", "C.Start"}));
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Events{"P.OnDisable", "C.OnDisable"}));
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // GetComponent returns the first Recorder, C's enabled one, so the false comes from the
    // inactive parent and not from the component's own flag.
    EXPECT_FALSE(child->GetComponent<Recorder>()->isActiveAndEnabled());
    Frames(2);
    EXPECT_TRUE(m_events.empty()) << "an inactive subtree gets no hooks";

    // C is already inactive through its parent, so clearing its own flag changes nothing in effect
    // and records no event.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"P.OnEnable"})) << "the child's own flag still holds it back";
    child->SetActive(true);
    EXPECT_EQ(Take(), (Events{"C.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Events{"P.FixedUpdate", "C.FixedUpdate", "P.Update", "C.Update", "P.LateUpdate",
                              "C.LateUpdate"}))
        << "no second Awake or Start";
}

TEST_F(LifecycleTest, ADisabledComponentWakesButGetsNoHooksUntilEnabledThenStartsBeforeItsNextUpdate) {
    Recorder* sleeper;
    {
        Engine::BuildScope build;
        sleeper = GameObject::Create("Sleeper")->AddComponent<Recorder>(&m_events);
        sleeper->SetEnabled(false);
    }
    Frames(3);
    EXPECT_EQ(Take(), (Events{"Sleeper.Awake"}));

    // Enabled from another component's Update: OnEnable at once, Start before its first update next frame.
    class Waker : public Component {
    public:
        void Update() override {
            // Three frames have run before Waker exists. The fourth must stay quiet, the fifth
            // enables the target, and the sixth brings its Start.
            if (Time::frameCount() == 5) target->SetEnabled(true);
        }
        Recorder* target = nullptr;
    };
    GameObject::Create("Waker")->AddComponent<Waker>()->target = sleeper;
    Frame();
    EXPECT_TRUE(m_events.empty());
    Frame();
    EXPECT_EQ(Take(), (Events{"Sleeper.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(),
              (Events{"Sleeper.Start", "Sleeper.FixedUpdate", "Sleeper.Update", "Sleeper.LateUpdate"}));

    sleeper->SetEnabled(false);
    sleeper->SetEnabled(false);
    EXPECT_EQ(Take(), (Events{"Sleeper.OnDisable"})) << "disabling twice is one OnDisable";
}

TEST_F(LifecycleTest, ComponentsOfAnInactiveObjectWakeWhenItIsActivated) {
    GameObject* go = GameObject::Create("Later");
    // Must come before AddComponent. On an active object outside a build, the Recorder would wake
    // as soon as it was added.
    go->SetActive(false);
    go->AddComponent<Recorder>(&m_events);
    GameObject* child = Make("Kid", go);
    EXPECT_FALSE(child->activeInHierarchy()) << "a child made under an inactive parent starts inactive";
    Frames(2);
    EXPECT_TRUE(m_events.empty()) << "no Awake while inactive";

    go->SetActive(true);
    // One activation wakes the whole subtree, parent before child, with Awake and OnEnable paired
    // per component.
    EXPECT_EQ(Take(), (Events{"Later.Awake", "Later.OnEnable", "Kid.Awake", "Kid.OnEnable"}));
    Frame();
    EXPECT_EQ(Only("Start"), (Events{"Later.Start", "Kid.Start"}));
}

TEST_F(LifecycleTest, ActivatingInsideABuildWakesComponentsThatNeverWokeWhenTheBuildEnds) {
    // A pooled object made inactive long before, switched on by a scene build or an instantiate.
    GameObject* pooled = GameObject::Create("Pooled");
    pooled->SetActive(false);
    pooled->AddComponent<Recorder>(&m_events);
    {
        Engine::BuildScope build;
        Make("Fresh");
        pooled->SetActive(true);
        EXPECT_TRUE(m_events.empty());
    }
    // Pooled was created first but wakes second: what counts is when it became ready inside the
    // build, and Fresh was made before Pooled was switched on.
    EXPECT_EQ(Take(), (Events{"Fresh.Awake", "Fresh.OnEnable", "Pooled.Awake", "Pooled.OnEnable"}));
    Frame();
    EXPECT_EQ(Only("Start"), (Events{"Fresh.Start", "Pooled.Start"}));
}

TEST_F(LifecycleTest, AnObjectSwitchedOffInAwakeWakesTheRestOnlyWhenSwitchedOnAgain) {
    class Shy : public Recorder {
    public:
        using Recorder::Recorder;
        void Awake() override {
            Recorder::Awake();
            // Switching off here stops the waking halfway: Shy gets no OnEnable, and Next, on the
            // same object, isn't woken at all.
            gameObject()->SetActive(false);
        }
    };
    GameObject* go;
    {
        Engine::BuildScope build;
        go = GameObject::Create("Go");
        go->AddComponent<Shy>(&m_events, "Shy");
        go->AddComponent<Recorder>(&m_events, "Next");
    }
    EXPECT_EQ(Take(), (Events{"Shy.Awake"}));
    EXPECT_FALSE(go->activeSelf());
    go->SetActive(true);
    // Shy has already had its Awake and resumes at OnEnable, while Next still needs both.
    EXPECT_EQ(Take(), (Events{"Shy.OnEnable", "Next.Awake", "Next.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisablesAndBackOutEnables) {
    GameObject* box = GameObject::Create("Box");
    box->SetActive(false);
    GameObject* toy = Make("Toy");
    Take();
    // Toy's own active flag isn't touched. The hook fires because its state in the hierarchy
    // changes from active to inactive.
    toy->transform()->SetParent(box->transform());
    EXPECT_EQ(Take(), (Events{"Toy.OnDisable"}));
    EXPECT_FALSE(toy->activeInHierarchy());
    toy->transform()->SetParent(nullptr);
    EXPECT_EQ(Take(), (Events{"Toy.OnEnable"}));
    EXPECT_TRUE(toy->activeInHierarchy());
}

TEST_F(LifecycleTest, TeardownOfTheEngineDisablesAndDestroysEverythingThatWoke) {
    Make("Live");
    GameObject* persistent = Make("Kept");
    // Kept is exempt from scene changes but not from engine teardown, so its two closing hooks are
    // expected as well.
    Object::DontDestroyOnLoad(persistent);
    // A template hasn't woken, so it must not appear among the teardown events.
    GameObject::CreateTemplate("Mould")->AddComponent<Recorder>(&m_events);
    Frame();
    Take();
    EndEngine();
    EXPECT_EQ(WithoutFrameHooks(),
              (Events{"Live.OnDisable", "Live.OnDestroy", "Kept.OnDisable", "Kept.OnDestroy"}));
}

} // namespace
} // namespace zorbel::enginetest
