/*
 * Checks what a hit does to a traffic vehicle, depending on who hits it, whether the camera sees
 * it and whether the rider is shielded or boosted. Hits come from real contacts during a step,
 * from hand-made Collision values passed to the handler, or from calling Dead directly. Visibility
 * is settled by a frame, so a vehicle has to go through one, usually by Look, before a test relies
 * on being seen. Tests that examine a vehicle after its pool request first tell the recording pool
 * to leave it switched on.
 */
#include "CrashFixture.h"

#include <map>

#include "engine/math/Random.h"

namespace zorbel::traffictest {
namespace {

using Crash = CrashTest;
using Action = EnemyParticlesAction;
using Kind = EnemyDie::ShieldDeadType;

TEST_F(Crash, TheRiderTouchingAVisibleCarStartsItsSkid) {
    MakeWorld();
    EnemyDie* car = MakeVehicle({0.0f, 0.0f, 40.0f});
    Look();
    // The car was seen at z = 40 first, so it counts as visible when it touches. At z = 21 its 4 m
    // box spans 19 to 23 and covers the rider at z = 20, so the step itself reports the contact.
    car->transform()->SetPosition({0.3f, 0.0f, 21.0f}); // into the rider
    Steps(1);
    EXPECT_TRUE(car->IsDie);
    EXPECT_TRUE(car->deadUpdate());
    EXPECT_FALSE(ColliderOn(car));
    // The pool is not asked yet, because the wreck still has its skid to finish.
    EXPECT_TRUE(pool.requests.empty());
    EXPECT_GT(car->deadPosition().x, ROAD_HALF_WIDTH) << "away from the rider, who is just left of it";
}

TEST_F(Crash, VehiclesTouchingOffScreenBothVanishWithoutAWreck) {
    MakeWorld();
    // Behind the camera, close enough to touch.
    EnemyDie* a = MakeVehicle({3.0f, 0.0f, -10.0f}, EnemyDie::EnemyType::Car, DefaultSlots(), "a");
    // The centres are 3 m apart and the boxes 4 m long, so they overlap by 1 m; the camera stands
    // at z = 10 and looks the other way.
    EnemyDie* b = MakeVehicle({3.0f, 0.0f, -7.0f}, EnemyDie::EnemyType::Car, DefaultSlots(), "b");
    Steps(2);
    // Both vehicles get the contact and each asks for its own removal, hence two requests.
    ASSERT_EQ(pool.requests.size(), 2u);
    for (EnemyDie* v : {a, b}) {
        EXPECT_FALSE(v->IsDie);
        EXPECT_FALSE(v->gameObject()->activeSelf());
        EXPECT_TRUE(RendererOn(v)) << "no wreck: nothing was hidden";
        for (const EnemyParticleElement& slot : ParticlesOf(v).particles)
            EXPECT_FALSE(slot.IsPlaying());
    }
}

TEST_F(Crash, OnlyTheRiderOrAnotherVehicleCountsAsAHit) {
    MakeWorld();
    // The unseen vehicle is hit more than once below, so it must stay switched on after its
    // request.
    pool.deactivate = false;
    EnemyDie* unseen = MakeVehicle({3.0f, 0.0f, -10.0f}, EnemyDie::EnemyType::Car, DefaultSlots(), "unseen");
    EnemyDie* seen = MakeVehicle({3.0f, 0.0f, 40.0f}, EnemyDie::EnemyType::Car, DefaultSlots(), "seen");
    GameObject* wall = GameObject::Create("wall");
    wall->AddComponent<BoxCollider>();
    Look();
    ASSERT_FALSE(unseen->IsVisible());
    ASSERT_TRUE(seen->IsVisible());
    // Calling the handler with these values tests who counts as a hit without moving anything into
    // contact.
    const Collision byRider{player->GetComponent<BoxCollider>(), player->gameObject(), {}, {}};
    const Collision byVehicle{unseen->GetComponent<BoxCollider>(), unseen->gameObject(), {}, {}};
    const Collision byWall{wall->GetComponent<BoxCollider>(), wall, {}, {}};

    unseen->OnCollisionEnter(byWall);
    seen->OnCollisionEnter(byWall);
    seen->OnCollisionEnter(byVehicle);
    EXPECT_TRUE(pool.requests.empty());
    EXPECT_FALSE(seen->IsDie) << "a visible vehicle hit by another one drives on";

    // The same hit ends the two vehicles differently: the unseen one goes to the pool without
    // being marked dead, the visible one is marked dead.
    unseen->OnCollisionEnter(byRider);
    ASSERT_EQ(pool.requests.size(), 1u);
    EXPECT_FALSE(unseen->IsDie);
    seen->OnCollisionEnter(byRider);
    EXPECT_TRUE(seen->IsDie);
}

TEST_F(Crash, AFinishedVehicleIgnoresFurtherHits) {
    MakeWorld();
    pool.deactivate = false;
    EnemyDie* car = MakeVehicle({2.0f, 0.0f, 30.0f});
    Look();
    car->Dead();
    const Vector3 target = car->deadPosition();
    // Dead switched the collider off, so physics would not report another contact; the second hit
    // is handed to the handler directly.
    Collision hitsRider{player->GetComponent<BoxCollider>(), player->gameObject(), {}, {}};
    car->OnCollisionEnter(hitsRider);
    EXPECT_EQ(car->deadPosition(), target);
    EXPECT_TRUE(pool.requests.empty());
}

// Shielded or boosted, the rider blows vehicles away: about half explode on the spot, half fly off spinning
// under the rider and are pooled half a second later.
struct BlowCase {
    // Used as the suffix of the generated test name, so it has to be unique and made of letters
    // and digits.
    const char* name;
    bool shield, nitro;
};

// Runs the same body for a shield, for nitro and for both at once, since each of them is enough to
// blow a vehicle away.
class CrashBlownAway : public CrashTest, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(CrashBlownAway, HalfExplodeInPlaceHalfFlySpinning) {
    MakeWorld();
    pool.deactivate = false;
    // The choice between exploding and flying is random; a fixed seed makes the split the same on
    // every run.
    Random::InitState(11);
    std::map<Kind, int> counts;
    for (int i = 0; i < 60; ++i) {
        EnemyDie* car = MakeVehicle({2.0f, 0.0f, 30.0f});
        Look();
        std::vector<Kind> kinds;
        car->OnDiedShield.Add([&](Kind k) { kinds.push_back(k); });
        // The rider's state is set after Look and right before Dead, so no frame runs in between
        // that could change it.
        shield->ShieldEnable = GetParam().shield;
        player->SetNitroBoost(GetParam().nitro);
        const std::size_t before = pool.requests.size();
        car->Dead();
        // The handler runs inside Dead and exactly once, so the outcome is known without stepping
        // a frame.
        ASSERT_EQ(kinds.size(), 1u);
        ++counts[kinds[0]];
        EXPECT_TRUE(car->IsDie);
        EXPECT_FALSE(car->deadUpdate()) << "no skid when blown away";
        EXPECT_FALSE(ColliderOn(car));
        ASSERT_EQ(pool.requests.size(), before + 1);
        const Rigidbody& body = BodyOf(car);
        if (kinds[0] == Kind::ICanFly) {
            // The delay leaves the vehicle visible in flight; the recording pool just notes such a
            // request and does not act on it.
            EXPECT_EQ(pool.requests.back().delay, EnemyDie::TIME_DISABLE_ENEMY);
            EXPECT_FALSE(body.isKinematic());
            EXPECT_TRUE(body.useGravity());
            EXPECT_TRUE(body.detectCollisions());
            EXPECT_EQ(body.angularVelocity(), Vector3(0.0f, 0.0f, 25.0f));
            EXPECT_EQ(car->transform()->parent(), player->transform());
            EXPECT_TRUE(RendererOn(car)) << "seen flying";
            GameObject* spark = EffectOf(car, Action::Spark);
            EXPECT_EQ(spark->transform()->parent(), player->transform());
            // Spark is the third default slot, index 2, and the fixture places slots at z = index.
            // The effect keeps that local placement although its parent is now the rider.
            EXPECT_EQ(spark->transform()->localPosition(), Vector3(0.5f, 0.25f, 2.0f));
        } else {
            // With its drawn part hidden there is nothing left to show, so the vehicle is handed
            // back without delay.
            EXPECT_EQ(pool.requests.back().delay, 0.0f);
            EXPECT_FALSE(body.isKinematic());
            EXPECT_FALSE(body.useGravity());
            EXPECT_FALSE(body.detectCollisions());
            EXPECT_FALSE(RendererOn(car));
            GameObject* explosion = EffectOf(car, Action::ExplosionDestroy);
            EXPECT_EQ(explosion->transform()->parent(), player->transform());
            EXPECT_TRUE(SlotOf(car, Action::ExplosionDestroy).IsPlaying());
        }
        // The next round builds a new vehicle at the same spot, so this one is removed first.
        Object::Destroy(car->gameObject());
    }
    // An even split of 60 would be 30 each. Requiring 18 of both also caps each at 42, which
    // leaves room for chance but catches a choice that is clearly lopsided.
    EXPECT_GE(counts[Kind::ICanFly], 18);
    EXPECT_GE(counts[Kind::Explosion], 18);
}

INSTANTIATE_TEST_SUITE_P(RiderStates, CrashBlownAway,
                         ::testing::Values(BlowCase{"Shield", true, false}, BlowCase{"Nitro", false, true},
                                           BlowCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Crash, TheBlastComesFromBelowAndBehindTheVehicle) {
    MakeWorld();
    pool.deactivate = false;
    EnemyDie* car = MakeVehicle({2.0f, 0.0f, 30.0f});
    // A narrow blast straight below: the push is upwards, and the spin is what the vehicle asks for.
    car->explosionMinRight = car->explosionMaxRight = 0.0f;
    car->exploxsionMinForward = car->explosionMaxForward = 0.0f;
    car->explosionMinUp = car->explosionMaxUp = 10.0f;
    car->explosionRadio = 0.0f;
    car->angularVelocity = {1.0f, 2.0f, 3.0f};
    Look();
    shield->ShieldEnable = true;
    for (int tries = 0; tries < 50; ++tries) {
        car->gameObject()->SetActive(true);
        car->transform()->SetParent(nullptr, true);
        Look();
        std::vector<Kind> kinds;
        // The handler of an earlier try refers to that try's own list, which no longer exists, so
        // it must be gone before Dead runs again.
        car->OnDiedShield.Clear();
        car->OnDiedShield.Add([&](Kind k) { kinds.push_back(k); });
        car->Dead();
        if (kinds[0] != Kind::ICanFly) continue;
        // The blast shows up in the body's velocity once a physics step has run.
        Steps(1);
        const Vector3 v = BodyOf(car).velocity();
        // The push has to outweigh the gravity of the step. Sideways and forward speed stay near
        // zero because the blast point has no offset on those axes.
        EXPECT_GT(v.y, 1.0f);
        EXPECT_NEAR(v.x, 0.0f, 1e-3f);
        EXPECT_NEAR(v.z, 0.0f, 1e-3f);
        return;
    }
    FAIL() << "never flung";
}

} // namespace
} // namespace zorbel::traffictest
