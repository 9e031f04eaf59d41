/*
 * Hits a loose prop on the road with the rider and checks what follows: it is pushed or carried
 * along, stops colliding with the rider, sounds, is counted once and disappears. The cases call
 * OnCollisionEnter directly with a hand-made Collision, then run frames where the outcome takes
 * time.
 */
#include <limits>

#include "ItemFixture.h"
#include "engine/physics/Collision.h"
#include "items/PhysicItem.h"
#include "progress/GamePrefs.h"

namespace zorbel::itemtest {
namespace {

class PhysicItemTest : public ItemWorldTest {
protected:
    void SetUp() override {
        MakeRoad();
        MakePlayer();
        GameObject* go = GameObject::Create("cone");
        go->transform()->SetPosition({2.0f, 0.5f, 23.0f});
        body = go->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        box = go->AddComponent<BoxCollider>();
        prop = go->AddComponent<PhysicItem>();
        // Authored 45 is 30 on the road: the test rider's top speed is 40.
        prop->minPlayerSpeed = 45.0f;
        // The raw pointers dangle once the prop is destroyed; the Ref reads null then, which is
        // how the cases see that it is gone.
        propRef = go;
    }
    // The speed is set before the contact, since it decides whether the prop is carried.
    void Hit(float speed) {
        engine->SetSpeed(speed);
        Collision c;
        c.collider = RiderBox();
        c.gameObject = player->gameObject();
        prop->OnCollisionEnter(c);
    }

    Rigidbody* body = nullptr;
    BoxCollider* box = nullptr;
    PhysicItem* prop = nullptr;
    Ref<GameObject> propRef;
};

TEST_F(PhysicItemTest, OnlyAFastRiderCarriesThePropAlong) {
    struct Case {
        float speed;
        bool carried;
    };
    for (const Case& c : {Case{20.0f, false}, Case{35.0f, true}}) {
        SCOPED_TRACE(c.speed);
        // The first case ends with the prop destroyed, so the second builds a new one and renews
        // the raw pointers.
        if (!propRef.Get()) SetUp();
        Hit(c.speed);
        EXPECT_EQ(prop->transform()->parent() == player->transform(), c.carried);
        EXPECT_TRUE(Physics::GetIgnoreCollision(*box, *RiderBox()));
        Frame(0.25f);
        EXPECT_GT(body->velocity().sqrMagnitude(), 0.0f) << "pushed either way";
        Frames(4, 0.25f);
        EXPECT_EQ(propRef.Get(), nullptr) << "gone a second later";
    }
}

// From 19, the first hit makes 20 and reports a progress of 2; the second adds no count, report or
// sound.
TEST_F(PhysicItemTest, AKnockedPropSoundsAndCountsOnceTowardTheAchievement) {
    GamePrefs::SetCountPhysicItem(19);
    std::vector<std::uint64_t> progressReports;
    Subscription report = PhysicItem::onAchievementProgress().Subscribe(
        Delegate<std::uint64_t>([&](std::uint64_t p) { progressReports.push_back(p); }));
    TakeCalls();
    Hit(20.0f);
    Hit(20.0f);
    report.Reset();
    EXPECT_EQ(GamePrefs::CountPhysicItem(), 20u);
    EXPECT_EQ(progressReports, std::vector<std::uint64_t>{2});
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"PhysicItemEvent"});
}

TEST_F(PhysicItemTest, TheCountOfKnockedPropsStopsAtItsEnd) {
    // One more would wrap an unsigned 64-bit count round to 0.
    GamePrefs::SetCountPhysicItem(std::numeric_limits<std::uint64_t>::max());
    Hit(20.0f);
    EXPECT_EQ(GamePrefs::CountPhysicItem(), std::numeric_limits<std::uint64_t>::max());
}

TEST_F(PhysicItemTest, ContactsWithAnythingButTheRiderAreIgnored) {
    GameObject* other = GameObject::Create("crate");
    Collision c;
    c.collider = other->AddComponent<BoxCollider>();
    c.gameObject = other;
    prop->OnCollisionEnter(c);
    // This is 1.25 s, by which time a prop hit by the rider is gone.
    Frames(5, 0.25f);
    EXPECT_NE(propRef.Get(), nullptr);
}

} // namespace
} // namespace zorbel::itemtest
