/*
 * Follows a vehicle through its end and back into use: the skid to the verge, the explosion, the
 * pool request and the reset when it is switched on again. Dead picks the target, steps raise
 * deadProgress towards 1, and at the end the wreck explodes and asks the pool to take it. The
 * recording pool switches it off at once unless a test keeps it on for inspection. The explosion
 * effect is moved out from under the vehicle when it plays, so it outlasts the wreck and has to
 * find its way home later.
 */
#include "CrashFixture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/math/Random.h"

namespace zorbel::traffictest {
namespace {

using Die = CrashTest;
using Action = EnemyParticlesAction;

TEST_F(Die, ARoadsideSkidSlidesToTheVergeAwayFromTheRiderThenExplodesAndPools) {
    MakeWorld();
    EnemyDie* car = MakeVehicle({2.0f, 0.0f, 30.0f});
    std::vector<EnemyDie::DeadType> died;
    car->OnDied.Add([&](EnemyDie::DeadType type) { died.push_back(type); });
    Look();
    ASSERT_TRUE(car->IsVisible());

    car->Dead();
    EXPECT_TRUE(car->IsDie);
    EXPECT_TRUE(car->deadUpdate());
    // During the skid the vehicle is moved by interpolation, so neither gravity nor contacts may
    // pull it off its line.
    EXPECT_FALSE(BodyOf(car).isKinematic());
    EXPECT_FALSE(BodyOf(car).detectCollisions());
    EXPECT_FALSE(BodyOf(car).useGravity());
    EXPECT_FALSE(ColliderOn(car));
    // Aimed 100 m along rider -> car (past the right verge), then pulled back onto the verge's outer edge.
    const Vector3 target = car->deadPosition();
    EXPECT_NEAR(target.x, VERGE_OUTER, 0.01f);
    // The rider stands at (0, 0, 20), so the offset to the car is (2, 0, 10) with length
    // sqrt(104), about 10.2. A hundred metres along it is x = 21.6, z = 128.1; x is brought back
    // to the verge while z stays close to 128.
    EXPECT_NEAR(target.z, 30.0f + 100.0f * 10.0f / std::sqrt(104.0f), 0.5f);

    Steps(1); // a third of the way at 20 per second
    // A step lasts 1/60 s, and 20 / 60 = 1/3.
    EXPECT_NEAR(car->deadProgress(), 1.0f / 3.0f, 1e-4f);
    const Vector3 third = Vector3::Lerp({2.0f, 0.0f, 30.0f}, target, 1.0f / 3.0f);
    EXPECT_NEAR(Vector3::Distance(car->transform()->position(), third), 0.0f, 1e-3f);
    EXPECT_TRUE(pool.requests.empty());
    EXPECT_TRUE(died.empty());

    // Three steps bring the progress to 1; the fourth is a margin for rounding.
    Steps(3); // 1 / crashSpeed = 0.05 s has passed: the wreck blows up and goes back to the pool
    ASSERT_EQ(pool.requests.size(), 1u);
    // The wreck is switched off but not destroyed, so the request still leads to it.
    EXPECT_EQ(pool.requests[0].vehicle.Get(), car);
    EXPECT_EQ(pool.requests[0].delay, 0.0f);
    EXPECT_EQ(died, std::vector<EnemyDie::DeadType>{EnemyDie::DeadType::Explosion});
    EXPECT_FALSE(car->deadUpdate());
    EXPECT_FALSE(RendererOn(car));
    // The explosion is left at the scene root, where the wreck ended, and keeps playing.
    GameObject* explosion = EffectOf(car, Action::ExplosionDestroy);
    EXPECT_TRUE(SlotOf(car, Action::ExplosionDestroy).IsPlaying());
    EXPECT_EQ(explosion->transform()->parent(), nullptr);
    // The effect sits at (0, 1, -2) + (0.5, 0.25, 1) = (0.5, 1.25, -1) from the vehicle's origin,
    // about 1.7 m, so 3 m is enough to show that it stayed with the wreck.
    EXPECT_LT(Vector3::Distance(explosion->transform()->position(), target), 3.0f);
    // The vehicle is switched off by now; the effect remains active because it is no longer its
    // child.
    EXPECT_TRUE(explosion->activeInHierarchy());
}

TEST_F(Die, TheSkidFiresTheCrashAnimation) {
    MakeWorld();
    EnemyDie* car = nullptr;
    Animator* animator = nullptr;
    {
        Engine::BuildScope scope; // the crash part finds the animator when they wake together
        car = MakeVehicle({2.0f, 0.0f, 30.0f});
        animator = car->gameObject()->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(AnimatorControllerLoader::LoadFile(
            std::string(ZORBEL_CONTENT_DIR) + "/animation/traffic-vehicle.json"));
    }
    Look();
    // Checking Idle first shows that it is Dead that moves the animator to Crash.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    car->Dead();
    Steps(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Crash"));
}

TEST_F(Die, AReusedVehicleIsWholeAgainAndSkidsFromItsNewPlace) {
    MakeWorld();
    EnemyDie* car = MakeVehicle({2.0f, 0.0f, 30.0f});
    Look();
    car->Dead();
    // The skid needs three steps, so five are enough for it to end and for the pool to switch the
    // vehicle off.
    Steps(5);
    ASSERT_FALSE(car->gameObject()->activeSelf());

    // The spawner places it again further up the road.
    car->transform()->SetPosition({-2.0f, 0.0f, 60.0f});
    car->transform()->SetRotation(Quaternion::identity);
    // Switching on is what restores the vehicle: the checks below follow without a frame in
    // between. It is placed beforehand, so it wakes in its new spot.
    car->gameObject()->SetActive(true);
    EXPECT_FALSE(car->IsDie);
    EXPECT_FALSE(car->deadUpdate());
    EXPECT_TRUE(BodyOf(car).isKinematic());
    EXPECT_TRUE(BodyOf(car).detectCollisions());
    EXPECT_FALSE(BodyOf(car).useGravity());
    EXPECT_TRUE(ColliderOn(car));
    EXPECT_TRUE(RendererOn(car));
    for (const EnemyParticleElement& slot : ParticlesOf(car).particles)
        EXPECT_FALSE(slot.IsPlaying());

    // The new place has to be seen before Dead, because an unseen vehicle does not get a skid.
    Look();
    car->Dead();
    // Progress must start over, or the reused vehicle would count as having finished its skid. The
    // new offset from the rider is (-2, 0, 40), length about 40.05, which puts the aimed x at -2 -
    // 4.99 = -6.99.
    EXPECT_EQ(car->deadProgress(), 0.0f);
    // Now left of the rider and 40 m ahead: the aimed point falls on the left verge itself.
    EXPECT_NEAR(car->deadPosition().x, -2.0f - 100.0f * 2.0f / std::sqrt(1604.0f), 0.01f);
    Steps(1);
    // The path starts where the vehicle stands now; a start point left over from the first skid
    // would miss this position by far.
    const Vector3 third = Vector3::Lerp({-2.0f, 0.0f, 60.0f}, car->deadPosition(), 1.0f / 3.0f);
    EXPECT_NEAR(Vector3::Distance(car->transform()->position(), third), 0.0f, 1e-3f);
}

TEST_F(Die, WithNoVergeInReachTheSkidAimsStraightAwayFromTheRider) {
    MakeWorld();
    EnemyDie* car = MakeVehicle({2.0f, 0.0f, 30.0f});
    car->maxDistance = 1000.0f; // far past the end of the road and its verges
    Look();
    car->Dead();
    // The unit direction is about (0.196, 0, 0.981), so the target lies near (198.1, 0, 1010.6),
    // with no pull back to a verge.
    const Vector3 away = Vector3(2.0f, 0.0f, 10.0f).normalized();
    EXPECT_NEAR(Vector3::Distance(car->deadPosition(), Vector3(2.0f, 0.0f, 30.0f) + away * 1000.0f), 0.0f,
                0.01f);
}

TEST_F(Die, HalfOfTheCrashingCarsSmokeAndMotorcyclesNever) {
    MakeWorld();
    Random::InitState(7);
    struct Case {
        EnemyDie::EnemyType type;
        int minSmokes, maxSmokes;
    };
    // For 100 crashes with an even chance, 25 to 75 is a wide band around 50. Both limits are 0
    // for motorcycles, so a single puff of smoke fails the test.
    const Case cases[] = {{EnemyDie::EnemyType::Car, 25, 75}, {EnemyDie::EnemyType::Motocycle, 0, 0}};
    for (const Case& c : cases) {
        EnemyDie* vehicle = MakeVehicle({2.0f, 0.0f, 30.0f}, c.type);
        Look();
        int smokes = 0;
        for (int i = 0; i < 100; ++i) {
            // Switching the vehicle on clears the last crash; while still marked dead it would
            // ignore the next one. It is then put back and looked at, so every round starts from
            // the same visible state.
            vehicle->gameObject()->SetActive(true);
            vehicle->transform()->SetPosition({2.0f, 0.0f, 30.0f});
            Look();
            vehicle->Dead();
            if (SlotOf(vehicle, Action::Smoke).IsPlaying()) ++smokes;
            // No skid step has run, so the pool has not been asked to take the vehicle; the test
            // switches it off itself to make the next switch-on a real reset.
            vehicle->gameObject()->SetActive(false);
        }
        EXPECT_GE(smokes, c.minSmokes) << static_cast<int>(c.type);
        EXPECT_LE(smokes, c.maxSmokes) << static_cast<int>(c.type);
    }
}

TEST_F(Die, AWreckThatLeavesTheScreenIsPooledTheMomentItIsUnseen) {
    MakeWorld();
    EnemyDie* car = MakeVehicle({2.0f, 0.0f, 30.0f});
    // At 0.5 per second the skid takes 1 / 0.5 = 2 s, and the steps before the turn use up only
    // 2/60 s of it.
    car->crashSpeed = 0.5f; // a slow skid, so it is still going when the camera turns away
    Look();
    car->Dead();
    Steps(2);
    ASSERT_TRUE(pool.requests.empty());
    camera->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // The camera's new view is known from the next frame on, so one step looks and the following
    // one can react.
    Steps(2);
    ASSERT_EQ(pool.requests.size(), 1u);
    EXPECT_EQ(pool.requests[0].delay, 0.0f);
}

// The powers' ends of a vehicle, side by side: what each leaves of the body, the look and the pool.
struct PowerCase {
    const char* name;
    // A pointer to the method lets one test body run a different power in each case.
    void (EnemyDie::*call)();
    bool die, hidden, explosion, pooled;
};

// The fields of a case are the expected state right after the call, with no step run in between.
class DiePowers : public CrashTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(DiePowers, EachPowerEndsTheVehicleItsWay) {
    const PowerCase& c = GetParam();
    MakeWorld();
    // The vehicle stays on, so its body, renderer and effects are read as the power left them
    // rather than after a switch-off.
    pool.deactivate = false;
    EnemyDie* car = MakeVehicle({2.0f, 0.0f, 30.0f});
    Look();
    // Smoke is started first so that the check below proves the power stops effects already
    // playing.
    ParticlesOf(car).CallAction(Action::Smoke);
    (car->*c.call)();
    EXPECT_EQ(car->IsDie, c.die);
    EXPECT_FALSE(BodyOf(car).isKinematic()) << "frozen";
    EXPECT_FALSE(BodyOf(car).detectCollisions());
    EXPECT_FALSE(ColliderOn(car));
    EXPECT_FALSE(SlotOf(car, Action::Smoke).IsPlaying());
    EXPECT_EQ(RendererOn(car), !c.hidden);
    EXPECT_EQ(SlotOf(car, Action::ExplosionDestroy).IsPlaying(), c.explosion);
    EXPECT_EQ(pool.requests.size(), c.pooled ? 1u : 0u);
    if (c.explosion) {
        // At the scene root the explosion no longer depends on the vehicle, which is about to be
        // pooled.
        EXPECT_EQ(EffectOf(car, Action::ExplosionDestroy)->transform()->parent(), nullptr);
    }
}

// The god hand finishes the vehicle in one call. The start of an abduction only freezes it and
// leaves it drawn, not dead and not pooled, because the end of the abduction does the rest.
INSTANTIATE_TEST_SUITE_P(Powers, DiePowers,
                         ::testing::Values(PowerCase{"GodHand", &EnemyDie::OnGodHand, true, true, true, true},
                                           PowerCase{"AbductionStart", &EnemyDie::OnAbductionStart, false,
                                                     false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Die, TheSaucerCarriesTheVehicleThenItVanishesAndFinishedVehiclesIgnorePowers) {
    MakeWorld();
    pool.deactivate = false;
    EnemyDie* car = MakeVehicle({2.0f, 0.0f, 30.0f});
    Look();
    car->OnAbductionStart();
    EXPECT_TRUE(RendererOn(car)) << "seen while the saucer carries it";
    // This second half marks the vehicle dead, hides it and asks the pool for it, all without an
    // explosion.
    car->OnAbductionEnd();
    EXPECT_TRUE(car->IsDie);
    EXPECT_FALSE(RendererOn(car));
    ASSERT_EQ(pool.requests.size(), 1u);

    // Once the vehicle is marked dead both powers do nothing: the request count stays at 1 and the
    // god hand's explosion does not start.
    car->OnGodHand();
    car->OnAbductionEnd();
    EXPECT_EQ(pool.requests.size(), 1u);
    EXPECT_FALSE(SlotOf(car, Action::ExplosionDestroy).IsPlaying());
}

TEST_F(Die, AnObstacleTriggerBlowsTheVehicleUpUnderTheObstacle) {
    MakeWorld();
    pool.deactivate = false;
    EnemyDie* car = MakeVehicle({2.0f, 0.0f, 30.0f});
    GameObject* obstacle = GameObject::Create("barrel");
    obstacle->transform()->SetPosition({2.0f, 0.0f, 45.0f});
    Look();
    car->DestroyEnemy(*obstacle);
    GameObject* explosion = EffectOf(car, Action::ExplosionDestroy);
    EXPECT_EQ(explosion->transform()->parent(), obstacle->transform());
    // The explosion is slot 1, hence z = 1. With its local values kept under a new parent, it
    // appears at the obstacle, 15 m further on, and not where the car stood.
    EXPECT_EQ(explosion->transform()->localPosition(), Vector3(0.5f, 0.25f, 1.0f)) << "its local values kept";
    EXPECT_FALSE(RendererOn(car));
    EXPECT_FALSE(car->IsDie) << "pooled at once instead";
    EXPECT_EQ(pool.requests.size(), 1u);
}

// The effect a crash carries off comes back to its vehicle part after two seconds, unless the vehicle has
// been pooled meanwhile; then it is put back when the slot plays again, or goes when the vehicle goes.
TEST_F(Die, ACarriedOffEffectComesBackAfterTwoSecondsWithItsLocalPlacement) {
    MakeWorld();
    // The vehicle must stay on, since the routine that brings the effect back ends when the
    // vehicle is switched off.
    pool.deactivate = false;
    EnemyDie* car = MakeVehicle({2.0f, 0.0f, 30.0f});
    GameObject* obstacle = GameObject::Create("barrel");
    Look();
    car->DestroyEnemy(*obstacle);
    GameObject* explosion = EffectOf(car, Action::ExplosionDestroy);
    Transform* home = car->transform()->Find("Effects");
    // About 114 steps take the clock to 1.9 s and about 12 more to 2.1 s, one check on either side
    // of the two-second return.
    Steps(static_cast<int>(1.9f / STEP));
    EXPECT_EQ(explosion->transform()->parent(), obstacle->transform());
    Steps(static_cast<int>(0.2f / STEP));
    EXPECT_EQ(explosion->transform()->parent(), home);
    EXPECT_EQ(explosion->transform()->localPosition(), Vector3(0.5f, 0.25f, 1.0f));
}

TEST_F(Die, APooledVehicleLeavesItsEffectUntilReuseOrDestruction) {
    MakeWorld();
    EnemyDie* car = MakeVehicle({2.0f, 0.0f, 30.0f});
    GameObject* obstacle = GameObject::Create("barrel");
    Look();
    car->DestroyEnemy(*obstacle); // pooled (switched off) at once
    // A Ref tests false once its object is destroyed, which the last check relies on; a plain
    // pointer could not show that.
    Ref<GameObject> explosion = EffectOf(car, Action::ExplosionDestroy);
    // Three seconds is well past the two-second return, so an effect still under the obstacle
    // shows that the return did not happen.
    Steps(static_cast<int>(3.0f / STEP));
    EXPECT_EQ(explosion->transform()->parent(), obstacle->transform()) << "the return routine ended with it";

    car->gameObject()->SetActive(true);
    EXPECT_EQ(explosion->transform()->parent(), nullptr) << "reuse stops every slot";
    // Playing the slot first brings the effect home with its local placement, so the new explosion
    // starts at the vehicle.
    ParticlesOf(car).CallAction(Action::ExplosionDestroy);
    EXPECT_EQ(explosion->transform()->parent(), car->transform()->Find("Effects"));
    EXPECT_EQ(explosion->transform()->localPosition(), Vector3(0.5f, 0.25f, 1.0f));

    // The effect is carried off once more, so it is under the obstacle and not under the car when
    // the car is destroyed; it still has to go with its vehicle.
    car->DestroyEnemy(*obstacle);
    Object::Destroy(car->gameObject());
    // A frame passes before the check so that the destruction has taken effect.
    Look();
    EXPECT_FALSE(explosion) << "the vehicle's effects go with it";
}

} // namespace
} // namespace zorbel::traffictest
