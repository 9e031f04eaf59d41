/*
 * Runs a chase camera frame by frame against a rider whose pose, speed, torque and steering the
 * tests set directly, then compares the camera's position, aim and roll with values worked out by
 * hand. Each test builds a scene with MakeScene, changes the rider or lays a zone around the
 * camera, lets the smoothing converge, and checks the result. With the default framing the camera
 * sits 8 behind and 7 above the rider and aims at a point 10 ahead of it. Teleport, flight and
 * zones replace that framing for a while, so those tests also check that the default comes back.
 */
#include <vector>

#include "CameraFixture.h"
#include "camera/CrouchCamera.h"
#include "engine/math/Mathf.h"
#include "rider/SpeedScale.h"

namespace zorbel::cameratest {
namespace {

using CameraPlayerFollowTest = CameraTest;

constexpr int SETTLE = 400; // frames after which every smoothing has converged

// Euler angles may read back as 0 to 360, so the shortest signed difference from zero is taken: a
// roll of 359.6 becomes -0.4 and can be compared with a negative expectation.
float Roll(const Transform& t) {
    return Mathf::DeltaAngle(0.0f, t.eulerAngles().z);
}

TEST_F(CameraPlayerFollowTest, StartsOnTheRiderAndGlidesOutBehindAndAboveEvenBeforeTheRace) {
    MakeScene();
    // A frame of zero length lets the components start without any glide, so the camera can be
    // caught still at the rider's position.
    Frame(0.0f);
    EXPECT_EQ(CameraPlayerFollow::instance, follow);
    EXPECT_EQ(follow->GetMainCamera(), camera);
    EXPECT_EQ(camera->farClipPlane(), CLIP);
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(follow->Follow());
    EXPECT_TRUE(follow->ProjectFowawrd);
    EXPECT_FALSE(follow->IsCameraCrouch);
    EXPECT_TRUE(VecNear(cam().position(), Vector3::zero));

    // The race is still counting down: the camera moves all the same.
    float last = 0.0f;
    // The distance must grow on each of the 20 frames and stay under 8, which rules out both a
    // jump to the target and an overshoot.
    for (int i = 0; i < 20; ++i) {
        Frame();
        EXPECT_GT(follow->CurrentDistance(), last);
        EXPECT_LT(follow->CurrentDistance(), 8.0f);
        last = follow->CurrentDistance();
    }
    Frames(SETTLE);
    EXPECT_TRUE(VecNear(cam().position(), {0.0f, 7.0f, -8.0f}));
    // The aim point is 10 ahead of the rider at its own height, so from (0, 7, -8) the look vector
    // is 0 - 7 = -7 up and 10 + 8 = 18 forward.
    EXPECT_TRUE(VecNear(cam().forward(), Vector3(0.0f, -7.0f, 18.0f).normalized()));
}

TEST_F(CameraPlayerFollowTest, FramingFollowsTheHeadingAndTheAimRisesWithSpeed) {
    // Speed lifts the aim point by up to 1 unit at this speed. Half of it gives -7 + 0.5 = -6.5,
    // and twice it still gives -6, because the lift is capped.
    const float top = 300.0f * SPEED_SCALE;
    struct Case {
        Vector3 position;
        float yaw;
        float speed;
        Vector3 expectedPosition;
        Vector3 expectedLook; // not normalised
    };
    // In the second case yaw 90 turns the heading to +x, so the camera stands at x = 5 - 8 = -3
    // and y = 1 + 7 = 8, while z stays at the rider's 20.
    const std::vector<Case> cases = {
        {{0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, {0.0f, 7.0f, -8.0f}, {0.0f, -7.0f, 18.0f}},
        {{5.0f, 1.0f, 20.0f}, 90.0f, top * 0.5f, {-3.0f, 8.0f, 20.0f}, {18.0f, -6.5f, 0.0f}},
        {{0.0f, 0.0f, 0.0f}, 0.0f, top * 2.0f, {0.0f, 7.0f, -8.0f}, {0.0f, -6.0f, 18.0f}},
    };
    MakeScene();
    // The cases share one scene, so each starts from the framing the previous one left and needs
    // the full settling time to lose it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        rider->transform()->SetPositionAndRotation(c.position, Quaternion::Euler(0.0f, c.yaw, 0.0f));
        rider->speed = c.speed;
        Frames(SETTLE);
        EXPECT_TRUE(VecNear(cam().position(), c.expectedPosition));
        EXPECT_TRUE(VecNear(cam().forward(), c.expectedLook.normalized()));
    }
}

TEST_F(CameraPlayerFollowTest, ThrottlePullsBackAlongTheHeadingWithoutChangingTheAim) {
    MakeScene();
    rider->torque = 1000.0f; // half of maxTorque
    Frames(SETTLE);
    EXPECT_EQ(follow->CurrentDistanceTorqueOffset(), 0.0f); // torque counts only under throttle

    rider->accelerate = true;
    Frames(SETTLE);
    // Half of the torque range gives half of the full pull-back of 5, so the camera ends at 8 +
    // 2.5 = 10.5 behind.
    EXPECT_NEAR(follow->CurrentDistanceTorqueOffset(), 2.5f, 1e-4f);
    EXPECT_TRUE(VecNear(cam().position(), {0.0f, 7.0f, -10.5f}));
    // The look vector keeps its 18 forward although the camera is now 10.5 back. The aim is worked
    // out from the framing without the pull-back; measured from the real position it would be
    // 20.5.
    EXPECT_TRUE(VecNear(cam().forward(), Vector3(0.0f, -7.0f, 18.0f).normalized()));

    rider->torque = 5000.0f; // beyond the range: full pull-back
    Frames(SETTLE);
    EXPECT_NEAR(follow->CurrentDistanceTorqueOffset(), 5.0f, 1e-4f);
}

TEST_F(CameraPlayerFollowTest, SteeringRollsTheCameraOnTopOfTheRidersRoll) {
    struct Case {
        float riderRoll;
        float steer;
        float expectedRoll;
    };
    // One frame's share of the steering roll: rollAngle 5 x dt x rollDamp 5.
    const float share = 5.0f * DT * 5.0f;
    // Steering to the positive side rolls the camera negatively, and the share is added to the
    // rider's own roll, as in 10 - share.
    const std::vector<Case> cases = {{0.0f, 0.0f, 0.0f},
                                     {0.0f, 1.0f, -share},
                                     {0.0f, -1.0f, share},
                                     {10.0f, 0.0f, 10.0f},
                                     {10.0f, 1.0f, 10.0f - share}};
    MakeScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.riderRoll << " " << c.steer);
        rider->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, c.riderRoll));
        rider->steer = c.steer;
        // Even after 400 frames of held steering the roll is still a single frame's share, so it
        // must not pile up from frame to frame.
        Frames(SETTLE);
        EXPECT_NEAR(Roll(cam()), c.expectedRoll, 1e-3f);
    }
}

TEST_F(CameraPlayerFollowTest, TeleportHoldsItsFramingASixthOfASecondThenBlendsBackWithoutRoll) {
    MakeScene();
    follow->teleportDistance = 20.0f;
    follow->teleportDamp = 1000.0f; // the framing lands on its target every frame
    rider->steer = 1.0f;
    Frames(SETTLE);
    // The blend below ends at the normal distance, so the numbers only hold if the camera has
    // really settled at 8 first.
    ASSERT_NEAR(follow->CurrentDistance(), 8.0f, 1e-4f);

    follow->SetIsTeleporet(true);
    const float dt = 1.0f / 24.0f; // teleportSpeed 3: an eighth of the blend per frame
    // 0.5 / 3 s = 4 frames of pure teleport framing, then the blend 20 -> 8 in eighths.
    const std::vector<float> expected = {20, 20, 20, 20, 18.5f, 17, 15.5f, 14, 12.5f, 11, 9.5f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Frame(dt);
        SCOPED_TRACE(i);
        EXPECT_NEAR(follow->CurrentDistance(), expected[i], 1e-3f);
        EXPECT_TRUE(follow->IsTeleporet());
        EXPECT_NEAR(Roll(cam()), 0.0f, 1e-3f); // no steering roll during a teleport
    }
    // The last eighth, from 9.5 to 8, and the drop of the flag both fall within these two frames.
    Frames(2, dt);
    EXPECT_FALSE(follow->IsTeleporet());
    EXPECT_NEAR(follow->CurrentDistance(), 8.0f, 1e-3f);
    Frame(dt);
    // Steering was held all along, so its roll returns once the flag is down, now scaled by this
    // longer frame: 5 / 24 * 5 is about 1.04 degrees.
    EXPECT_NEAR(Roll(cam()), -5.0f * dt * 5.0f, 1e-3f);
}

TEST_F(CameraPlayerFollowTest, SteepTakeOffLatchesTheFlightFramingUntilLanding) {
    MakeScene();
    // A distance far from the normal 8 and a very strong damping make the flight framing show
    // within a single frame.
    follow->jumpDistance = 20.0f;
    follow->jumpDamp = 1000.0f;
    Frames(SETTLE);

    // Airborne but not steep enough, or steep but on the ground: normal framing.
    rider->isFlying = true;
    rider->transform()->SetRotation(Quaternion::Euler(-30.0f, 0.0f, 0.0f));
    Frames(10);
    rider->isFlying = false;
    // Negative pitch raises the nose. Both rider values change before the next frame runs, so no
    // frame sees the steep pitch while airborne.
    rider->transform()->SetRotation(Quaternion::Euler(-40.0f, 0.0f, 0.0f));
    Frames(10);
    EXPECT_FALSE(follow->IsFlyingAndCrouchCamera());
    EXPECT_NEAR(follow->CurrentDistance(), 8.0f, 1e-3f);

    rider->isFlying = true;
    Frame();
    EXPECT_TRUE(follow->IsFlyingAndCrouchCamera());
    EXPECT_NEAR(follow->CurrentDistance(), 20.0f, 1e-3f);
    rider->transform()->SetRotation(Quaternion::identity); // levelled out in the air: still latched
    Frames(10);
    EXPECT_NEAR(follow->CurrentDistance(), 20.0f, 1e-3f);

    rider->isFlying = false;
    // Landing releases the latch at once, but the distance returns with the ordinary smoothing and
    // so needs time to settle.
    Frame();
    EXPECT_FALSE(follow->IsFlyingAndCrouchCamera());
    Frames(SETTLE);
    EXPECT_NEAR(follow->CurrentDistance(), 8.0f, 1e-3f);
}

TEST_F(CameraPlayerFollowTest, ZoneFramingHoldsWhileTheCameraIsInsideIt) {
    MakeScene();
    // The box is centred on the rider and large enough to hold the camera both at its usual place,
    // (0, 7, -8), and at the zone's own framing.
    auto* zone = MakeZone<CrouchCamera>(Vector3::zero, {60.0f, 60.0f, 60.0f});
    zone->distance = 3.0f;
    zone->height = 2.0f;
    zone->offsetLookAt = 4.0f;
    Frames(SETTLE);
    EXPECT_TRUE(follow->IsCameraCrouch);
    EXPECT_FALSE(follow->ProjectFowawrd);
    EXPECT_TRUE(VecNear(cam().position(), {0.0f, 2.0f, -3.0f}));
    // The zone's look offset of 4 replaces the usual 10, so the vector is 4 + 3 = 7 forward and 2
    // down.
    EXPECT_TRUE(VecNear(cam().forward(), Vector3(0.0f, -2.0f, 7.0f).normalized()));

    // Switching the collider off takes the camera out of the zone without moving either of them.
    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    Frames(SETTLE);
    EXPECT_FALSE(follow->IsCameraCrouch);
    EXPECT_TRUE(VecNear(cam().position(), {0.0f, 7.0f, -8.0f}));
}

TEST_F(CameraPlayerFollowTest, ZoneThatProjectsTheHeadingAimsAlongTheFlattenedHeading) {
    MakeScene(Vector3::zero, {-20.0f, 0.0f, 0.0f}); // riding up a slope
    MakeZone<CrouchCamera>(Vector3::zero, {60.0f, 60.0f, 60.0f})->projectOffsetForward = true;
    Frames(SETTLE);
    // The expected aim below holds only with projection on, so the test stops here if the zone has
    // not taken effect.
    ASSERT_TRUE(follow->ProjectFowawrd);
    const Vector3 f = rider->transform()->forward();
    const Vector3 u = rider->transform()->up();
    const Vector3 flat{0.0f, 0.0f, f.z};
    // The pull is applied to the fresh heading each frame and does not build up, so after 400
    // frames the upward part is still f.y * (1 - DT * 5).
    const Vector3 look = Vector3::Lerp(f, flat, DT * 5.0f); // one frame's pull toward the horizontal
    const Vector3 base = -f * 8.0f + u * 7.0f;
    // Base is the camera's offset from the rider in the rider's tilted axes. Subtracting it from
    // the aim point 10 along the look direction gives the vector from camera to aim.
    EXPECT_TRUE(VecNear(cam().forward(), (look * 10.0f - base).normalized()));
}

TEST_F(CameraPlayerFollowTest, ZoneThatDisablesFollowFreezesTheCameraUntilItIsLeft) {
    MakeScene();
    Frames(SETTLE);
    auto* zone = MakeZone<CrouchCamera>(Vector3::zero, {60.0f, 60.0f, 60.0f});
    zone->disableFollow = true;
    // The zone needs to have caught the camera before the frozen position is read, or the later
    // comparison would use a camera still following.
    Frames(2);
    ASSERT_FALSE(follow->Follow());
    const Vector3 frozen = cam().position();
    rider->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    Frames(10);
    EXPECT_TRUE(VecNear(cam().position(), frozen));
    body->SetVelocity({0.0f, 0.0f, 30.0f}); // a push is stopped at the end of the frame
    Frame();
    EXPECT_EQ(body->velocity(), Vector3::zero);

    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    Frames(SETTLE);
    EXPECT_TRUE(follow->Follow());
    // The rider stayed at z = 10 while the camera was frozen, so the camera catches up to 10 - 8 =
    // 2.
    EXPECT_TRUE(VecNear(cam().position(), {0.0f, 7.0f, 2.0f}));
}

TEST_F(CameraPlayerFollowTest, LevelDoneMakesTheBodyKinematicAndADestroyedCameraLeavesTheBus) {
    MakeScene();
    Frame();
    Hermes::Broadcast(HermesEvent::LevelDone);
    EXPECT_TRUE(body->isKinematic());

    Object::Destroy(follow->gameObject());
    // Destruction is carried out during the frame, so the cleared instance and the empty listener
    // list can be checked only after it.
    Frame();
    EXPECT_EQ(CameraPlayerFollow::instance, nullptr);
    EXPECT_EQ(Hermes::ListenerCount(HermesEvent::LevelDone), 0u);
}

TEST_F(CameraPlayerFollowTest, CameraStaysWhereItWasWhenTheRiderIsGone) {
    MakeScene({0.0f, 0.0f, 5.0f});
    Frames(SETTLE);
    const Vector3 last = cam().position();
    // With nothing left to follow, the camera must neither fail nor drift back to the origin; the
    // rider stands at z = 5 so that such a drift would show.
    Object::Destroy(rider->gameObject());
    Frames(3);
    EXPECT_TRUE(VecNear(cam().position(), last));
}

} // namespace
} // namespace zorbel::cameratest
