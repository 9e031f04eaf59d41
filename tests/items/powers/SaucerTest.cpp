/*
 * Follows the UFO power from firing to its end: a projectile runs up a lane, and the first vehicle
 * it reaches is lifted by the saucer and then handed to the pool. Time passes only through Frame
 * and Run, so each check sees the state after a known number of steps. The remaining tests cover
 * the ways it can end without a catch and the rebuilding of instances that were destroyed.
 */
#include <gtest/gtest.h>

#include "PowersFixture.h"

namespace zorbel::powerstest {
namespace {

using Saucer = PowersTest;

// The centre has to beat both sides: 5, 1, 5 gives lane 1, but 5, 1, 1 ties it with lane 2 and
// falls to lane 0, although lane 0 is the farthest. Lane 2 likewise wins only when strictly
// nearest, as in 2, 3, 1.
TEST(SaucerLane, TheCentreLaneWinsOnlyWhenStrictlyNearestAndTiesFallToLaneZero) {
    struct Case {
        float d0, d1, d2;
        int lane;
    };
    for (const Case& c : {Case{5, 1, 5, 1}, Case{5, 5, 1, 2}, Case{1, 5, 5, 0}, Case{5, 1, 1, 0},
                          Case{1, 1, 5, 0}, Case{3, 2, 2, 0}, Case{1, 1, 1, 0}, Case{2, 3, 1, 2}})
        EXPECT_EQ(UFOProjectile::ChooseLane(c.d0, c.d1, c.d2), c.lane) << c.d0 << " " << c.d1 << " " << c.d2;
}

TEST_F(Saucer, TheProjectileTakesTheNearestLaneAtTheRidersSpeedPlusItsOwn) {
    MakeWorld();
    player->transform()->SetPosition({3.5f, 0.0f, 20.0f});
    // One frame lets what follows the rider see the new position before the power reads it.
    Frame(STEP);
    manager->Active(BoostType::UFO);
    UFOProjectile* shot = ufo->projectileInstance();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->gameObject()->activeSelf());
    EXPECT_EQ(shot->lane(), 2);
    EXPECT_NEAR(shot->speed(), engine->Speed() + ufo->speed * 0.66666675f, 1e-4f);
    EXPECT_EQ(shot->path().CurrentIndex(), roadIndex->Index() + UFOProjectile::PATH_OFFSET);
}

TEST_F(Saucer, TheFirstVehicleReachedIsAbductedAndPooled) {
    MakeWorld();
    EnemyDie* vehicle = MakeVehicle(0.0f, 45.0f);
    Transform* model = vehicle->transform()->GetChild(0);
    manager->Active(BoostType::UFO);
    UFOProjectile* shot = ufo->projectileInstance();

    // The limit is 200 steps of 1/32 s, or 6.25 s, so a projectile that never stops fails the test
    // instead of hanging it. One that merely times out also goes inactive; the active saucer
    // checked below tells the two apart.
    for (int i = 0; i < 200 && shot->gameObject()->activeSelf(); ++i)
        Frame(STEP);
    ASSERT_FALSE(shot->gameObject()->activeSelf()) << "the projectile never reached the vehicle";
    GameObject* saucer = ufo->ufoInstance();
    EXPECT_TRUE(saucer->activeSelf());
    EXPECT_EQ(saucer->transform()->parent(), vehicle->transform());
    // During the lift only the model hangs from the saucer; the vehicle object stays where it is,
    // with its collider off, and does not count as dead yet.
    EXPECT_EQ(model->parent(), saucer->GetComponent<UFO>()->reference.Get());
    EXPECT_FALSE(vehicle->GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(vehicle->IsDie);

    Run(ufo->animDuration + STEP);
    EXPECT_FALSE(ufo->enabled());
    // The model must be back under its vehicle by the time the pool has it, or the vehicle would
    // be reused without its body.
    EXPECT_EQ(model->parent(), vehicle->transform());
    EXPECT_TRUE(vehicle->IsDie);
    ASSERT_EQ(pool.removed.size(), 1u);
    EXPECT_FALSE(saucer->activeSelf());
    EXPECT_EQ(manager->destroyedCount(), 1);
}

TEST_F(Saucer, WithNothingAheadItEndsAfterThreeSecondsHavingTakenNothing) {
    MakeWorld();
    EnemyDie* behind = MakeVehicle(0.0f, 5.0f);
    manager->Active(BoostType::UFO);
    // The two runs stop 8 frames before and 8 frames after the lifetime, so the end is pinned down
    // to a quarter of a second each way.
    Run(UFOProjectile::LIFETIME - 0.25f);
    EXPECT_TRUE(ufo->enabled());
    Run(0.5f);
    EXPECT_FALSE(ufo->enabled());
    EXPECT_FALSE(ufo->projectileInstance()->gameObject()->activeSelf());
    EXPECT_FALSE(ufo->ufoInstance()->activeSelf());
    EXPECT_FALSE(behind->IsDie);
    EXPECT_TRUE(pool.removed.empty());
}

TEST_F(Saucer, APowerWhoseProjectileWentWithItsSceneStillEnds) {
    MakeWorld();
    manager->Active(BoostType::UFO);
    // With the projectile gone nothing can report a hit or a timeout from it, so the power has to
    // finish by itself.
    Object::DestroyImmediate(ufo->projectileInstance()->gameObject());
    Run(UFOProjectile::LIFETIME + STEP);
    EXPECT_FALSE(ufo->enabled());
    EXPECT_FALSE(manager->IsActive());
}

TEST_F(Saucer, ANewSceneGetsNewInstances) {
    MakeWorld();
    Object::DestroyImmediate(ufo->projectileInstance()->gameObject());
    Object::DestroyImmediate(ufo->ufoInstance());
    manager->Active(BoostType::UFO);
    ASSERT_NE(ufo->projectileInstance(), nullptr);
    EXPECT_TRUE(ufo->projectileInstance()->gameObject()->activeSelf());
    ASSERT_NE(ufo->ufoInstance(), nullptr);
    // The new saucer stays switched off until a vehicle is reached.
    EXPECT_FALSE(ufo->ufoInstance()->activeSelf());
}

} // namespace
} // namespace zorbel::powerstest
