/*
 * Steps simulated bodies frame by frame and checks how their pose and velocity pass between
 * physics and the transform. For a dynamic body the step computes the motion and writes it to the
 * transform, while for a kinematic one the transform or MovePosition feeds the step. A pose set on
 * a dynamic body's transform is taken over as a jump. Most tests therefore change something, run
 * Frame or Frames, and only then read the result. Explosion velocities and copied settings are
 * read with no step between.
 */
#include "engine/physics/PhysicsFixture.h"

namespace zorbel::enginetest {
namespace {

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, AFreeBodyFallsUnderGravityAndWritesItsPoseBack) {
    EXPECT_TRUE(VecNear(Physics::gravity(), {0.0f, -9.81f, 0.0f}));
    Rigidbody* body = DynamicBox("Crate", {0.0f, 100.0f, 0.0f});
    Frames(60);
    // One second of semi-implicit Euler steps at 1/60 s.
    const float dt = FRAME;
    // Velocity is updated before position, so step n moves the body n * g * dt * dt and 60 steps
    // add up to 60 * 61 / 2 = 1830 such units, a fall of about 4.987 m. The continuous formula
    // gives 4.905 m, which the 1e-2 tolerance would reject.
    const float expectedY = 100.0f - 9.81f * dt * dt * 60.0f * 61.0f / 2.0f;
    EXPECT_NEAR(body->transform()->position().y, expectedY, 1e-2f);
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-2f);
    EXPECT_NEAR(body->position().y, body->transform()->position().y, 1e-4f);
}

TEST_F(RigidbodyTest, WithoutGravityOrWithAFrozenAxisItDoesNotFall) {
    Rigidbody* floating = DynamicBox("Floating", {0.0f, 10.0f, 0.0f});
    floating->SetUseGravity(false);
    Rigidbody* pinned = DynamicBox("Pinned", {5.0f, 10.0f, 0.0f});
    // Only y and the rotation are frozen, so the body must still slide along x: 30 steps at 1 m/s
    // take it from 5.0 to 5.5.
    pinned->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    pinned->SetVelocity({1.0f, 0.0f, 0.0f});
    Frames(30);
    EXPECT_TRUE(VecNear(floating->transform()->position(), {0.0f, 10.0f, 0.0f}));
    EXPECT_NEAR(pinned->transform()->position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(pinned->transform()->position().x, 5.5f, 1e-3f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirRule) {
    struct Case {
        ForceMode mode;
        float expectedVx; // after one step, mass 2, push 6 along x
    };
    // With mass 2 and a 1/60 s step the four modes give 0.05, 0.1, 3 and 6 m/s. No two are equal,
    // so a mode that wrongly divides by mass or multiplies by the step can't pass for another.
    const Case cases[] = {{ForceMode::Force, 6.0f / 2.0f * FRAME},
                          {ForceMode::Acceleration, 6.0f * FRAME},
                          {ForceMode::Impulse, 6.0f / 2.0f},
                          {ForceMode::VelocityChange, 6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = DynamicBox("Body", {0.0f, 10.0f, 0.0f});
        body->SetUseGravity(false);
        body->SetMass(2.0f);
        body->AddForce({6.0f, 0.0f, 0.0f}, c.mode);
        Frame();
        EXPECT_NEAR(body->velocity().x, c.expectedVx, 1e-4f);
        Frame(); // a continuous force lasts one step only
        EXPECT_NEAR(body->velocity().x, c.expectedVx, 1e-4f);
        // The next case creates its body at the same spot. Left alive, this one would overlap it,
        // and the contact could disturb the velocity being measured.
        Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(RigidbodyTest, ExplosionsFallOffLinearlyToNothingAtTheRadius) {
    const float distances[] = {2.0f, 4.0f, 6.0f, 9.0f};
    std::vector<Rigidbody*> bodies;
    for (float d : distances) {
        Rigidbody* body = DynamicBox("At" + std::to_string(d), {d, 0.0f, 0.0f}, 0.2f);
        body->SetUseGravity(false);
        // Speed falls with the distance from the blast to the body's position: 2 m gives 7.5, 4 m
        // gives 5, 6 m gives 2.5, and 9 m lies outside the radius of 8 and gives 0. The velocity
        // is read below without a step, so VelocityChange has to act at once.
        body->AddExplosionForce(10.0f, Vector3::zero, 8.0f, 0.0f, ForceMode::VelocityChange);
        bodies.push_back(body);
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        float expected = distances[i] < 8.0f ? 10.0f * (1.0f - distances[i] / 8.0f) : 0.0f;
        EXPECT_TRUE(VecNear(bodies[i]->velocity(), {expected, 0.0f, 0.0f}, 1e-4f)) << distances[i];
    }
    // Lowering the apparent origin lifts the body as well as pushing it away.
    Rigidbody* lifted = DynamicBox("Lifted", {0.0f, 20.0f, 3.0f}, 0.2f);
    lifted->SetUseGravity(false);
    // The lift of 3 puts the apparent origin at y = 17, so the push runs along (0, 3, 3). The
    // strength still uses the real distance of 3 m: 10 * (1 - 3/8) = 6.25, or about 4.42 on each
    // axis. Using the apparent distance of 4.24 m would give only about 4.7 in total.
    lifted->AddExplosionForce(10.0f, {0.0f, 20.0f, 0.0f}, 8.0f, 3.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(lifted->velocity().magnitude(), 10.0f * (1.0f - 3.0f / 8.0f), 1e-4f);
    EXPECT_NEAR(lifted->velocity().y, lifted->velocity().z, 1e-4f); // 45 degrees up
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndMovePosition) {
    Rigidbody* car = KinematicSphere("Car", {0.0f, 0.0f, 0.0f});
    Frames(5);
    EXPECT_TRUE(VecNear(car->transform()->position(), Vector3::zero)); // no gravity for kinematic bodies

    car->transform()->SetPosition({0.0f, 0.0f, 1.0f});
    Frame();
    EXPECT_TRUE(VecNear(car->position(), {0.0f, 0.0f, 1.0f}));
    EXPECT_NEAR(car->velocity().z, 60.0f, 0.1f); // 1 m in one step
    RaycastHit hit;
    // The ray goes down at the new z, which shows that the step moved the collider along with the
    // body.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 5.0f, 1.0f), Vector3::down, hit));
    EXPECT_EQ(hit.collider->gameObject(), car->gameObject());

    // Unlike a write to the transform, this only records a target. The transform keeps its old
    // pose until the step carries it out.
    car->MovePosition({0.0f, 0.0f, 2.0f});
    EXPECT_TRUE(VecNear(car->transform()->position(), {0.0f, 0.0f, 1.0f})); // moves with the step
    Frame();
    EXPECT_TRUE(VecNear(car->transform()->position(), {0.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(VecNear(car->position(), {0.0f, 0.0f, 2.0f}));
}

TEST_F(RigidbodyTest, AKinematicBodyPushesADynamicOne) {
    Rigidbody* pusher = DynamicBox("Pusher", {0.0f, 0.5f, 0.0f});
    pusher->SetIsKinematic(true);
    Rigidbody* crate = DynamicBox("Crate", {1.2f, 0.5f, 0.0f});
    crate->SetUseGravity(false);
    for (int i = 1; i <= 20; ++i) {
        // Moving 0.05 m each step gives the pusher a speed of 3 m/s to pass on through contact,
        // where one big jump would start deep inside the crate. It ends at x = 1.0 exactly, since
        // contact must not push a kinematic body back.
        pusher->transform()->SetPosition({0.05f * static_cast<float>(i), 0.5f, 0.0f});
        Frame();
    }
    EXPECT_GT(crate->transform()->position().x, 1.4f);
    EXPECT_TRUE(VecNear(pusher->transform()->position(), {1.0f, 0.5f, 0.0f}));
}

TEST_F(RigidbodyTest, ADynamicBodyPlacedByTheGameJumpsThere) {
    Rigidbody* body = DynamicBox("Crate", {0.0f, 10.0f, 0.0f});
    Frames(10);
    body->transform()->SetPosition({3.0f, 50.0f, 0.0f}); // a respawn
    Frame();
    EXPECT_NEAR(body->transform()->position().x, 3.0f, 1e-4f);
    // The 10 steps before the jump leave a fall speed of about 1.6 m/s. Even if that is kept, the
    // next step lowers the body by only about 0.03 m, so 49 tells a real jump from a return to the
    // simulated height near 10.
    EXPECT_GT(body->transform()->position().y, 49.0f);
}

TEST_F(RigidbodyTest, SleepingBodiesStayPutUntilWoken) {
    Rigidbody* body = DynamicBox("Crate", {0.0f, 10.0f, 0.0f});
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    Frames(10);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_NEAR(body->transform()->position().y, 10.0f, 1e-5f);
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    Frames(10);
    // Ten steps from rest drop the body about 0.15 m, to 9.85, so 9.9 is passed only if it really
    // falls again after waking.
    EXPECT_LT(body->transform()->position().y, 9.9f);
}

TEST_F(RigidbodyTest, NewGravityReachesSleepingBodiesButNotThoseWithoutGravity) {
    Rigidbody* sleeper = DynamicBox("Sleeper", {0.0f, 10.0f, 0.0f});
    sleeper->Sleep();
    Rigidbody* floating = DynamicBox("Floating", {5.0f, 10.0f, 0.0f});
    floating->SetUseGravity(false);
    Physics::SetGravity({0.0f, 0.0f, 6.0f});
    EXPECT_TRUE(VecNear(Physics::gravity(), {0.0f, 0.0f, 6.0f}));
    Frame();
    // One step under the new gravity gives 6 / 60 = 0.1 m/s. That is reached only if SetGravity
    // wakes the sleeper, and y stays 0 because the old gravity never acted on it.
    EXPECT_NEAR(sleeper->velocity().z, 6.0f * FRAME, 1e-4f);
    EXPECT_NEAR(sleeper->velocity().y, 0.0f, 1e-4f);
    EXPECT_TRUE(VecNear(floating->velocity(), Vector3::zero));
}

TEST_F(RigidbodyTest, SettingsMadeBeforeEnablingAreKeptAndCopiedToInstances) {
    GameObject* prototype = GameObject::CreateTemplate("Car");
    auto* body = prototype->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(900.0f);
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    prototype->AddComponent<BoxCollider>()->SetSize({2.0f, 1.0f, 4.0f});
    prototype->GetComponent<BoxCollider>()->isTrigger = true;

    // No frame runs after this, so the copy must have its settings, its link to its own body and
    // its bounds at z = 3 as soon as it is created.
    GameObject* copy = GameObject::Instantiate(*prototype, Vector3(0.0f, 0.0f, 3.0f), Quaternion::identity);
    auto* copied = copy->GetComponent<Rigidbody>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->isKinematic());
    EXPECT_EQ(copied->mass(), 900.0f);
    EXPECT_EQ(copied->constraints(), RigidbodyConstraints::FreezeRotation);
    auto* collider = copy->GetComponent<BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_TRUE(VecNear(collider->size(), {2.0f, 1.0f, 4.0f}));
    EXPECT_EQ(collider->attachedRigidbody(), copied);
    EXPECT_TRUE(VecNear(collider->bounds().center(), {0.0f, 0.0f, 3.0f}));
}

} // namespace
} // namespace zorbel::enginetest
