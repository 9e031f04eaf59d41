/*
 * Checks what instantiating a template or a live object produces. The fixture builds a template,
 * Bike, holding plain fields, disabled and inactive parts, and refs that point into its own tree
 * and out to Track. Tests copy it, then compare the copy with the template or read the events that
 * Recorder components push into m_events. Because the template stays silent, those events come
 * from the copies. WakeProbe adds a timing check: its flags show how much of the tree existed when
 * Awake ran.
 */
#include "EngineFixture.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace zorbel::enginetest {
namespace {

// Has no fields because the tests need just its type, its enabled flag and its address.
class Brake : public Component {};

// Tunables of every kind a copy must carry, and refs into and out of its own tree.
class Tunables : public Component {
public:
    int speed = 0;
    std::string label;
    std::vector<int> gears;
    // This ref and the next point at the Wheel child, so a copy must redirect both to its own
    // Wheel. One is typed as Transform, the other as the Component base, so remapping is tested
    // through both.
    Ref<Transform> wheel;
    Ref<Component> brake;
    // Points at an object outside the tree, which has no counterpart in a copy and so must stay as
    // it is.
    Ref<Transform> track;
    Ref<GameObject> self;
    // Holds one inner and one outer target side by side, so remapping has to be decided per
    // element, not per field.
    std::vector<Ref<Transform>> parts;
};

// Looks for its object's later components and children from Awake.
class WakeProbe : public Component {
public:
    // The flags start false and are written here alone, so a false flag means that either Awake
    // didn't run or the lookup came too early.
    void Awake() override {
        sawSibling = GetComponent<Tunables>() != nullptr;
        // Passing true includes inactive objects, so the result depends on whether the child
        // exists and not on its state.
        sawChild = GetComponentInChildren<Brake>(true) != nullptr;
    }
    bool sawSibling = false;
    bool sawChild = false;
};

// Can't be copied, so instantiating leaves it out.
class Unique : public Component {
public:
    // A unique_ptr member deletes the implicit copy constructor, and that is what makes this
    // component uncopyable.
    std::unique_ptr<int> owned = std::make_unique<int>(1);
};

class InstantiateTest : public EngineTest {
protected:
    // The order of the steps matters. The probe is added before the children and before Tunables,
    // so a copy that woke its components one by one would leave both probe flags false. Tunables
    // comes last because its refs need Wheel and Brake to exist.
    InstantiateTest() {
        track = GameObject::Create("Track");
        bike = GameObject::CreateTemplate("Bike");
        bike->SetLayer(3);
        bike->SetTag("Player");
        bike->transform()->SetLocalPosition({1, 2, 3});
        bike->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        bike->transform()->SetLocalScale({2, 2, 2});
        probe = bike->AddComponent<WakeProbe>();
        bike->AddComponent<Recorder>(&m_events);

        GameObject* wheel = GameObject::Create("Wheel", bike->transform());
        wheel->transform()->SetLocalPosition({0, -1, 0.5f});
        wheelOther = wheel->AddComponent<Other>();
        wheelOther->value = 11;
        Brake* brake = wheel->AddComponent<Brake>();
        // Differs from the default, so the copy's Brake being disabled proves that the flag was
        // carried over.
        brake->SetEnabled(false);

        GameObject* spare = GameObject::Create("Spare", bike->transform());
        spare->AddComponent<Recorder>(&m_events);
        // Spare carries a Recorder but is inactive, so a copy must wake without any event from
        // Spare.
        spare->SetActive(false);

        tunables = bike->AddComponent<Tunables>();
        tunables->speed = 7;
        tunables->label = "fast";
        tunables->gears = {1, 2, 3};
        tunables->wheel = wheel->transform();
        tunables->brake = brake;
        tunables->track = track->transform();
        tunables->self = bike;
        tunables->parts = {wheel->transform(), track->transform()};
    }

    GameObject* track;
    GameObject* bike;
    WakeProbe* probe;
    Other* wheelOther;
    Tunables* tunables;
};

TEST_F(InstantiateTest, TemplatesNeverWakeUpdateOrShowUpInScenes) {
    // Gives a wrongly registered template three frames in which to show a hook.
    Frames(3);
    EXPECT_TRUE(m_events.empty());
    EXPECT_TRUE(bike->isTemplate());
    EXPECT_TRUE(bike->transform()->Find("Wheel")->gameObject()->isTemplate()) << "children of a template too";
    EXPECT_FALSE(probe->sawSibling) << "no Awake";
    EXPECT_EQ(GameObject::Find("Bike"), nullptr);
    // The true argument includes inactive objects, so the null result comes from Bike being a
    // template and not from its active state.
    EXPECT_EQ(GameObject::FindObjectOfType<Tunables>(true), nullptr);
    for (GameObject* go : SceneManager::GetActiveScene()->GetRootGameObjects())
        EXPECT_NE(go, bike);
}

TEST_F(InstantiateTest, ACopyIsADeepCopyOfTheTreeFlagsPlacementAndFields) {
    GameObject* copy = GameObject::Instantiate(*bike);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Bike(Clone)");
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(copy->layer(), 3);
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_TRUE(VecNear(copy->transform()->localPosition(), {1, 2, 3}));
    EXPECT_TRUE(RotNear(copy->transform()->localRotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(VecNear(copy->transform()->localScale(), {2, 2, 2}));

    ASSERT_EQ(copy->transform()->childCount(), 2);
    Transform* wheel = copy->transform()->GetChild(0);
    Transform* spare = copy->transform()->GetChild(1);
    EXPECT_EQ(wheel->name(), "Wheel") << "only the root is renamed";
    EXPECT_EQ(spare->name(), "Spare");
    EXPECT_TRUE(VecNear(wheel->localPosition(), {0, -1, 0.5f}));
    EXPECT_FALSE(spare->gameObject()->activeSelf());
    ASSERT_NE(wheel->GetComponent<Other>(), nullptr);
    EXPECT_EQ(wheel->GetComponent<Other>()->value, 11);
    ASSERT_NE(wheel->GetComponent<Brake>(), nullptr);
    EXPECT_FALSE(wheel->GetComponent<Brake>()->enabled());

    auto* t = copy->GetComponent<Tunables>();
    ASSERT_NE(t, nullptr);
    // A copy that handed back the template's own component would pass the value checks below, so
    // identity is ruled out first.
    ASSERT_NE(t, tunables);
    EXPECT_EQ(t->speed, 7);
    EXPECT_EQ(t->label, "fast");
    EXPECT_EQ(t->gears, (std::vector<int>{1, 2, 3}));
    // Changes the copy and then reads the template: the copy's list grows to four entries while
    // the template's must stay at three.
    t->gears.push_back(4);
    t->label = "slow";
    EXPECT_EQ(tunables->gears.size(), 3u) << "the copy shares nothing with the template";
    EXPECT_EQ(tunables->label, "fast");
    EXPECT_NE(t->GetInstanceID(), tunables->GetInstanceID());
}

TEST_F(InstantiateTest, RefsIntoTheTemplatePointAtTheCopyAndRefsOutOfItStay) {
    GameObject* copy = GameObject::Instantiate(*bike);
    auto* t = copy->GetComponent<Tunables>();
    Transform* wheel = copy->transform()->Find("Wheel");
    ASSERT_NE(wheel, nullptr);
    // Compared with the copy's own Wheel, found by name. A ref copied bit for bit would still hold
    // the template's Wheel and fail here.
    EXPECT_EQ(t->wheel.Get(), wheel);
    EXPECT_EQ(t->brake.Get(), wheel->GetComponent<Brake>());
    EXPECT_EQ(t->track.Get(), track->transform());
    EXPECT_EQ(t->self.Get(), copy);
    ASSERT_EQ(t->parts.size(), 2u);
    EXPECT_EQ(t->parts[0].Get(), wheel);
    EXPECT_EQ(t->parts[1].Get(), track->transform());

    // The template keeps its own.
    EXPECT_EQ(tunables->wheel.Get(), bike->transform()->Find("Wheel"));
    EXPECT_EQ(tunables->brake.Get(), bike->transform()->Find("Wheel")->GetComponent<Brake>());

    // A second copy has its own counterparts, not the first copy's.
    GameObject* again = GameObject::Instantiate(*bike);
    EXPECT_EQ(again->GetComponent<Tunables>()->wheel.Get(), again->transform()->Find("Wheel"));
}

TEST_F(InstantiateTest, TheCopyWakesOnceAllItsComponentsAndChildrenExist) {
    GameObject* copy = GameObject::Instantiate(*bike);
    auto* copyProbe = copy->GetComponent<WakeProbe>();
    ASSERT_NE(copyProbe, nullptr);
    EXPECT_TRUE(copyProbe->sawSibling) << "Tunables was added after the probe";
    EXPECT_TRUE(copyProbe->sawChild);
    // For the copy's root, Awake and OnEnable have already happened when Instantiate returns, as
    // no frame has run yet.
    EXPECT_EQ(Take(), (Events{"Bike(Clone).Awake", "Bike(Clone).OnEnable"})) << "Spare is inactive";
    Frame();
    EXPECT_EQ(Only("Start"), (Events{"Bike(Clone).Start"}));
    // The child kept the plain name Spare, so its event carries no clone suffix. Just the last
    // event is compared, which leaves room for whatever its first activation records before
    // OnEnable.
    copy->transform()->Find("Spare")->gameObject()->SetActive(true);
    EXPECT_EQ(WithoutFrameHooks().back(), "Spare.OnEnable");
}

TEST_F(InstantiateTest, ACopyMadeAndDestroyedInOneFrameWakesAndGoesWithoutEverStarting) {
    class Spawner : public Component {
    public:
        void Update() override {
            // Limits spawning to the second of the three frames. The third is there to reveal a
            // late hook from the destroyed copy.
            if (Time::frameCount() != 2) return;
            GameObject* copy = GameObject::Instantiate(*mould);
            // Destroy is asked for in the same Update that made the copy, before a next frame
            // could give it a Start.
            Object::Destroy(copy);
        }
        GameObject* mould = nullptr;
    };
    GameObject::Create("Spawner")->AddComponent<Spawner>()->mould = bike;
    Frames(3);
    EXPECT_EQ(WithoutFrameHooks(), (Events{"Bike(Clone).Awake", "Bike(Clone).OnEnable",
                                           "Bike(Clone).OnDisable", "Bike(Clone).OnDestroy"}));
    EXPECT_EQ(GameObject::Find("Bike(Clone)"), nullptr);
}

TEST_F(InstantiateTest, InstantiatingAComponentReturnsTheCopysCounterpart) {
    // The source sits on the Wheel child, so just that subtree is copied. The result is a root
    // object, not a new child of Bike.
    Other* other = GameObject::Instantiate(*wheelOther);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, wheelOther);
    EXPECT_EQ(other->value, 11);
    EXPECT_EQ(other->name(), "Wheel(Clone)") << "the component's own object is the one copied";
    EXPECT_EQ(other->transform()->parent(), nullptr);

    Tunables* t = GameObject::Instantiate(*tunables);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject()->name(), "Bike(Clone)");
    EXPECT_EQ(t->wheel.Get(), t->transform()->Find("Wheel"));

    Transform* placed = GameObject::Instantiate(*bike->transform());
    ASSERT_NE(placed, nullptr) << "a transform is a component too";
    EXPECT_EQ(placed->name(), "Bike(Clone)");
    EXPECT_FALSE(placed->gameObject()->isTemplate());
}

TEST_F(InstantiateTest, APositionRotationAndParentPlaceTheCopyInTheWorld) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});
    GameObject* copy =
        GameObject::Instantiate(*bike, Vector3{5, 0, 5}, Quaternion::Euler(0, 180, 0), holder->transform());
    EXPECT_EQ(copy->transform()->parent(), holder->transform());
    EXPECT_TRUE(VecNear(copy->transform()->position(), {5, 0, 5}));
    // Holder is at x = 10 with no rotation or scale, so world x = 5 becomes local 5 - 10 = -5,
    // while z stays 5.
    EXPECT_TRUE(VecNear(copy->transform()->localPosition(), {-5, 0, 5}));
    EXPECT_TRUE(RotNear(copy->transform()->rotation(), Quaternion::Euler(0, 180, 0)));

    // Without a position argument the template's local values are reused under the new parent, so
    // this copy ends up at world (11, 2, 3).
    GameObject* under = GameObject::Instantiate(*bike, holder->transform());
    EXPECT_TRUE(VecNear(under->transform()->localPosition(), {1, 2, 3})) << "the local placement is kept";
}

TEST_F(InstantiateTest, ALiveObjectCanBeCopiedAndAnUncopyableComponentIsLeftOutWithAWarning) {
    GameObject* live = Make("Live");
    live->AddComponent<Unique>();
    GameObject* child = GameObject::Create("Child", live->transform());
    auto* pointer = live->AddComponent<Tunables>();
    pointer->wheel = child->transform();
    Frame();
    // Throws away Live's own wake and frame events, so that the last check sees the copy's alone.
    Take();

    // Must exist before the Instantiate call, as a capture doesn't see lines logged earlier.
    LogCapture log;
    GameObject* copy = GameObject::Instantiate(*live);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "can't be copied"));
    EXPECT_EQ(copy->GetComponent<Unique>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Tunables>()->wheel.Get(), copy->transform()->Find("Child"));
    EXPECT_EQ(Take(), (Events{"Live(Clone).Awake", "Live(Clone).OnEnable"}));
}

} // namespace
} // namespace zorbel::enginetest
