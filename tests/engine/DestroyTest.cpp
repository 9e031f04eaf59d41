/*
 * Covers how objects and components are destroyed: at the end of the frame, after a delay, at
 * once, twice over, or from inside a hook. Recorders write their life-cycle hooks into the
 * fixture's shared list, and the tests compare that list to prove both the order and the number of
 * calls. Refs are held next to raw pointers because a Ref reads as null once its target is gone,
 * whereas a raw pointer must not be used after that.
 */
#include "EngineFixture.h"

namespace zorbel::enginetest {
namespace {

using DestroyTest = EngineTest;

// Destroys its targets in the Update of one frame.
class Killer : public Recorder {
public:
    using Recorder::Recorder;
    void Update() override {
        Recorder::Update();
        // Destroys in one frame only; in later frames the raw pointers in targets may refer to
        // objects that are gone.
        if (Time::frameCount() != frame) return;
        for (Object* target : targets)
            Object::Destroy(target);
    }
    // The first frame an engine runs counts as 1, so by default the targets go in the first
    // Update.
    std::uint64_t frame = 1;
    std::vector<Object*> targets;
};

// Looks at a doomed object later in the same frame.
class Witness : public Component {
public:
    void LateUpdate() override {
        // The Ref is tested first because it turns null after the frame in which the target goes,
        // and later frames still call this hook.
        if (!target || !target->IsDestroying()) return;
        sawDestroying = true;
        nameLate = target->name();
        childStillThere = static_cast<bool>(child);
    }
    Ref<GameObject> target;
    Ref<Transform> child;
    bool sawDestroying = false;
    bool childStillThere = false;
    std::string nameLate;
};

TEST_F(DestroyTest, DestroyTakesEffectAtTheEndOfTheFrameAndTheObjectWorksUntilThen) {
    GameObject* doomed = Make("Doomed");
    GameObject* child = Make("Child", doomed);
    Ref<Recorder> recorder = doomed->GetComponent<Recorder>();
    auto* killer = GameObject::Create("Killer")->AddComponent<Killer>(&m_events, "Killer", false);
    killer->targets = {doomed};
    auto* witness = GameObject::Create("Witness")->AddComponent<Witness>();
    witness->target = doomed;
    witness->child = child->transform();
    // Drops the Awake and OnEnable lines from setup.
    Take();

    Frame();
    EXPECT_TRUE(witness->sawDestroying);
    EXPECT_EQ(witness->nameLate, "Doomed");
    EXPECT_TRUE(witness->childStillThere);
    Events events = Take();
    auto disable = std::find(events.begin(), events.end(), "Doomed.OnDisable");
    ASSERT_NE(disable, events.end());
    // Comparing everything from the first OnDisable to the end of the list also proves that no
    // update hook ran after teardown began. Both objects are disabled, parent first, before either
    // one gets OnDestroy.
    EXPECT_EQ(Events(disable, events.end()),
              (Events{"Doomed.OnDisable", "Child.OnDisable", "Doomed.OnDestroy", "Child.OnDestroy"}))
        << "the children go too, after the last update of the frame";

    EXPECT_FALSE(witness->target);
    EXPECT_TRUE(witness->target == nullptr);
    EXPECT_FALSE(witness->child);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    Frame();
    EXPECT_TRUE(m_events.empty());
}

TEST_F(DestroyTest, DestroyingOthersAndItselfDuringUpdateIsSafe) {
    // The victims come after the killer in the update order, and one of them is the killer's own object.
    auto* killer = GameObject::Create("Killer")->AddComponent<Killer>(&m_events, "Killer", false);
    std::vector<GameObject*> victims;
    for (int i = 0; i < 5; ++i)
        victims.push_back(Make("Victim" + std::to_string(i)));
    // Waiting for the second frame lets the victims go through one full frame first, so they are
    // already being updated when they are destroyed.
    killer->frame = 2;
    killer->targets.assign(victims.begin(), victims.end());
    killer->targets.push_back(victims[2]->GetComponent<Recorder>()); // already on its way with its object
    killer->targets.push_back(killer->gameObject());
    GameObject* survivor = Make("Survivor");
    Frames(2);
    Take();
    // Killer is itself a Recorder, so a count of 1 shows that it went along with the five victims
    // and only the survivor's is left.
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>().size(), 1u);
    Frame();
    EXPECT_EQ(Take(), (Events{"Survivor.FixedUpdate", "Survivor.Update", "Survivor.LateUpdate"}));
    EXPECT_EQ(survivor->scene()->rootCount(), 1);
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObjectAndSiblings) {
    GameObject* go = Make("Go");
    go->AddComponent<Recorder>(&m_events, "Sibling");
    Ref<Recorder> first = go->GetComponent<Recorder>();
    Frame();
    Take();

    // The object now has two Recorders: this one, labelled with the object's name, and the one
    // labelled Sibling. Only the first is destroyed, so the Go lines below come from the component
    // and not from its object.
    Object::Destroy(first.Get());
    EXPECT_TRUE(first->IsDestroying());
    EXPECT_EQ(go->GetComponent<Recorder>()->Label(), "Sibling") << "lookups skip a component on its way out";
    Frame();
    EXPECT_EQ(WithoutFrameHooks(), (Events{"Go.OnDisable", "Go.OnDestroy"}));
    EXPECT_FALSE(first);
    EXPECT_EQ(go->components().size(), 2u) << "the transform and the sibling";
    Take();
    Frame();
    EXPECT_EQ(Only("Update"), (Events{"Sibling.Update"}));
}

struct DelayCase {
    float delay;
    float frameSeconds;
    // With a delay of 1 second and frames of 0.25, three frames reach 0.75 and the object lives;
    // the fourth reaches 1.0 and it goes. At 0 the very first frame removes it.
    int framesAlive; // frames after which the object is still there; it goes in the next one
};
void PrintTo(const DelayCase& c, std::ostream* out) {
    *out << c.delay << " s in frames of " << c.frameSeconds << " s";
}

class DelayedDestroyTest : public EngineTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedDestroyTest, WaitsTheDelayInScaledSeconds) {
    const DelayCase& c = GetParam();
    Ref<GameObject> go = Make("Later");
    Object::Destroy(go.Get(), c.delay);
    Frames(c.framesAlive, c.frameSeconds);
    EXPECT_TRUE(go) << "after " << c.framesAlive << " frames";
    EXPECT_FALSE(Saw("Later.OnDestroy"));
    Frame(c.frameSeconds);
    EXPECT_FALSE(go);
    EXPECT_TRUE(Saw("Later.OnDestroy"));
}

INSTANTIATE_TEST_SUITE_P(Delays, DelayedDestroyTest,
                         ::testing::Values(DelayCase{1.0f, 0.25f, 3},
                                           // A one-second frame counts a third of a second of game time.
                                           DelayCase{1.0f, 1.0f, 2}, DelayCase{0.01f, 0.25f, 0}));

TEST_F(DestroyTest, DestroyingTwiceOrTwoWaysRunsEachHookOnce) {
    GameObject* parent = Make("Parent");
    GameObject* child = Make("Child", parent);
    // The component, its object and the parent are all queued, so the child's recorder could be
    // reached three ways. Its hooks still run once, and before the parent's because it was queued
    // first.
    Object::Destroy(child->GetComponent<Recorder>());
    Object::Destroy(child);
    Object::Destroy(parent);
    Object::Destroy(parent);
    Object::Destroy(parent, 0.5f);
    Object::Destroy(nullptr);
    Frames(40);
    // Start is absent from the list although this filter would let it through: objects destroyed
    // before their first frame never get that hook.
    EXPECT_EQ(WithoutFrameHooks(),
              (Events{"Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable", "Child.OnDisable",
                      "Child.OnDestroy", "Parent.OnDisable", "Parent.OnDestroy"}));
}

TEST_F(DestroyTest, OnDestroyMayDestroyMoreAndItAllGoesInTheSameFrame) {
    class Chain : public Component {
    public:
        // Runs while the engine is already removing objects, so the request made here has to be
        // picked up by the same pass.
        void OnDestroy() override { Object::Destroy(next); }
        GameObject* next = nullptr;
    };
    GameObject* first = GameObject::Create("First");
    Ref<GameObject> second = GameObject::Create("Second");
    Ref<GameObject> third = Make("Third");
    first->AddComponent<Chain>()->next = second.Get();
    second->AddComponent<Chain>()->next = third.Get();
    // Only first is destroyed directly. Its OnDestroy destroys second, whose OnDestroy destroys
    // third, and a single frame clears the whole chain.
    Object::Destroy(first);
    Frame();
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
}

TEST_F(DestroyTest, DestroyImmediateIsAtOnceOutsideAFrameAndAtTheEndOfTheFrameInsideOne) {
    Ref<GameObject> now = Make("Now");
    Object::DestroyImmediate(now.Get());
    EXPECT_FALSE(now);
    EXPECT_TRUE(Saw("Now.OnDestroy"));

    class Hasty : public Component {
    public:
        void Update() override {
            if (target) Object::DestroyImmediate(target.Get());
            // Read right after the call: inside a frame the request is put off and logged as a
            // warning, so the target still exists here.
            stillThere = static_cast<bool>(target);
        }
        Ref<GameObject> target;
        bool stillThere = false;
    };
    auto* hasty = GameObject::Create("Hasty")->AddComponent<Hasty>();
    Ref<GameObject> later = Make("Later");
    hasty->target = later;
    LogCapture log;
    Frame();
    EXPECT_TRUE(hasty->stillThere);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "DestroyImmediate"));
    EXPECT_FALSE(later);
}

TEST_F(DestroyTest, ATransformCantBeDestroyedOnItsOwn) {
    GameObject* go = Make("Go");
    LogCapture log;
    Object::Destroy(go->transform());
    Object::DestroyImmediate(go->transform());
    Frame();
    // One error for each of the two refused calls; the object stays and is not even marked as
    // being destroyed.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(GameObject::Find("Go"), go);
    EXPECT_FALSE(go->IsDestroying());
}

TEST_F(DestroyTest, RefsCompareByTargetAndReadNullOnceItIsGone) {
    GameObject* go = Make("Go");
    auto* recorder = go->GetComponent<Recorder>();
    Ref<Recorder> a = recorder;
    Ref<Component> b = a;
    Ref<Recorder> empty;
    EXPECT_TRUE(a == recorder);
    // The cast to RefBase compares refs of different component types by the object they point at.
    EXPECT_TRUE(static_cast<RefBase&>(b) == a);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_EQ(a->Label(), "Go");

    Object::DestroyImmediate(go);
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(b.Get(), nullptr);
    // Equality looks at the live target, not the stored one, so a ref whose object is gone and one
    // that was never set both count as null.
    EXPECT_TRUE(static_cast<RefBase&>(a) == empty) << "a ref to a gone object equals an empty one";
}

} // namespace
} // namespace zorbel::enginetest
