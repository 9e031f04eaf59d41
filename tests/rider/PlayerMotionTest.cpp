/*
 * Checks how the rider's position and angles change frame by frame on the road, in the air, on the
 * verges, on a ramp and during a wheelie. A case places a rider, forces the speeds and inputs it
 * needs, runs a few frames of fixed length and compares the result with figures worked out by
 * hand. The recorders on the rider keep the sounds, effects and model calls, which a case empties
 * before the frames it wants to judge. Cases that loop over a table destroy their rider at the end
 * of each pass, so the next pass starts with a new one.
 */
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "engine/math/Mathf.h"
#include "rider/ItemBoost.h"

namespace zorbel::ridertest {
namespace {

class PlayerMotionTest : public PlayerWorldTest {
protected:
    // Built here and not in the test bodies because a fatal failure in SetUp keeps the body from
    // running, whereas one inside a helper called from the body only leaves the helper.
    void SetUp() override { MakeRoad(); }
};

TEST_F(PlayerMotionTest, OnTheGroundTheRiderMovesAlongItsHeadingByTheEngineAndThePad) {
    MakePlayer({0.0f, 0.0f, 20.0f});
    GameObject* padObject = GameObject::Create("pad");
    auto* pad = padObject->AddComponent<ItemBoost>();
    pad->boostSpeed = 8.0f;
    // Called directly, so the push does not depend on the rider touching the pad.
    boost->Boost(*pad);
    player->SetAccelerate(true);
    for (int i = 0; i < 4; ++i) {
        const Vector3 before = player->transform()->position();
        Frame();
        const Vector3 after = player->transform()->position();
        // The engine's speed is read after the frame, so this holds only if the engine updates
        // before the rider moves. At an engine speed of 12 the step would be (12 + 8) * 0.25 = 5
        // m.
        EXPECT_NEAR(after.z - before.z, (engine->Speed() + 8.0f) * DT, 1e-4f) << "frame " << i;
        EXPECT_NEAR(after.x, 0.0f, 1e-4f);
        EXPECT_NEAR(after.y, 0.0f, 1e-3f) << "held on the road surface";
    }
    EXPECT_FLOAT_EQ(player->Speed(), engine->Speed() + 8.0f);
}

TEST_F(PlayerMotionTest, NothingMovesOutsideARace) {
    MakePlayer({0.0f, 0.0f, 20.0f});
    Game::SetStatus(GameStatus::Paused);
    // In a race, a full steer held for these four frames would turn the heading by 60 degrees.
    player->SetSteer(1.0f);
    Frames(4);
    EXPECT_EQ(player->transform()->position(), Vector3(0.0f, 0.0f, 20.0f));
    EXPECT_EQ(player->Yaw(), 0.0f);
}

// Each pass lasts one second from a heading of 0, so the rate is also the yaw expected at the end.
struct SteerCase {
    float steer;
    bool special;
    float degreesPerSecond;
};

TEST_F(PlayerMotionTest, SteeringTurnsTheHeadingAtTheRateOfTheSpecialInput) {
    for (const SteerCase& c :
         {SteerCase{1.0f, false, 60.0f}, SteerCase{1.0f, true, 5.0f}, SteerCase{-0.5f, false, -30.0f}}) {
        SCOPED_TRACE(testing::Message() << "steer " << c.steer << " special " << c.special);
        MakePlayer({0.0f, 0.0f, 200.0f});
        engine->upgrades[0].initSpeed = 0.0f; // standing, so the heading stays clear of the verges
        engine->SetSpeed(0.0f);
        player->SetSpecial(c.special);
        player->SetSteer(c.steer);
        Frames(4); // one second
        // Compared directly, which means Yaw() reports a left turn as -30 and not as 330.
        EXPECT_NEAR(player->Yaw(), c.degreesPerSecond, 1e-3f);
        EXPECT_NEAR(player->Pitch(), 0.0f, 1e-3f) << "a flat road keeps the rider level";
        // DeltaAngle makes a roll of 360 count as level.
        EXPECT_NEAR(Mathf::DeltaAngle(0.0f, player->Roll()), 0.0f, 1e-3f);
        Object::DestroyImmediate(player->gameObject());
    }
}

TEST_F(PlayerMotionTest, AirborneTheRiderFallsFasterEachFrameUntilItLands) {
    MakePlayer();
    Launch({0.0f, 10.0f, 20.0f});
    engine->SetSpeed(0.0f);
    // Drops what was recorded while the rider was made, so the landing below must be the sole
    // entry in both lists.
    TakeCalls();
    TakeActions();

    Frame();
    EXPECT_FLOAT_EQ(player->FallingSpeed(), -10.0f * DT);
    // The falling speed grows first and the new speed then moves the rider: -2.5 m/s over 0.25 s
    // gives y = 9.375. In the next frame -5 m/s takes off another 1.25 m, giving 8.125.
    EXPECT_FLOAT_EQ(player->transform()->position().y, 10.0f - 10.0f * DT * DT);
    EXPECT_TRUE(player->IsFinishJump);
    Frame();
    EXPECT_FLOAT_EQ(player->FallingSpeed(), -20.0f * DT);
    EXPECT_FLOAT_EQ(player->transform()->position().y, 10.0f - 30.0f * DT * DT);

    int frames = 0;
    // The cap of 40 frames turns a rider that never lands into a failed assertion instead of an
    // endless loop.
    while (navMesh->IsFlying() && frames++ < 40)
        Frame();
    ASSERT_FALSE(navMesh->IsFlying()) << "landed";
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Land"});
    EXPECT_EQ(TakeActions(), (Effects{{PlayerParticlesActions::Land, PLAYED}}));
    EXPECT_LT(player->transform()->position().y, 1.0f);
    // Landing is noticed at the end of a fall, so the falling speed is required to be zero only
    // one frame later.
    Frame();
    EXPECT_EQ(player->FallingSpeed(), 0.0f);
}

TEST_F(PlayerMotionTest, WhileTheLandingTestIsSuspendedTheRiderFallsThroughTheRoad) {
    MakePlayer();
    Launch({0.0f, 2.0f, 20.0f});
    // Set by hand because SetJump would suspend the test for just five of the eight frames.
    // Falling 10 m/s faster each second, the rider drops 22.5 m in that time, far below the road.
    player->DisablePreventCollision = true;
    Frames(8);
    EXPECT_TRUE(navMesh->IsFlying());
    EXPECT_LT(player->transform()->position().y, -2.0f);
}

TEST_F(PlayerMotionTest, InFlightTheHeadingStillSteersButThePadDoesNotPush) {
    MakePlayer();
    Launch({0.0f, 50.0f, 20.0f});
    auto* pad = GameObject::Create("pad")->AddComponent<ItemBoost>();
    pad->boostSpeed = 30.0f;
    boost->Boost(*pad);
    // Facing +x separates the push from the fall: the pad would add 30 * 0.25 = 7.5 m to
    // `moved.x`.
    player->SetYaw(90.0f);
    const Vector3 before = player->transform()->position();
    Frame();
    const Vector3 moved = player->transform()->position() - before;
    EXPECT_NEAR(moved.x, engine->Speed() * DT, 1e-3f) << "along the heading, without the pad";
    EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
}

struct VergeTurnCase {
    const char* name;
    float x;
    float yaw;
    float turn; // the sign of the heading's change
};

TEST_F(PlayerMotionTest, OnAVergeTheHeadingTurnsBackAlongTheRoad) {
    for (const VergeTurnCase& c :
         {VergeTurnCase{"right verge", 6.5f, 30.0f, -1.0f}, VergeTurnCase{"left verge", -6.5f, -30.0f, 1.0f},
          VergeTurnCase{"on the road", 0.0f, 10.0f, 0.0f}}) {
        SCOPED_TRACE(c.name);
        MakePlayer({c.x, 0.0f, 100.0f}, c.yaw);
        // Set again so that the measured frames start at exactly this x, wherever the first frame
        // left the rider.
        player->transform()->SetPosition({c.x, 0.0f, 100.0f});
        engine->SetSpeed(30.0f);
        // Kept short, since at 30 m/s and 30 degrees outward the rider heads 1.5 m sideways in a
        // frame, and the verge is 3 m wide.
        Frames(2, 0.1f);
        const float turned = Mathf::DeltaAngle(c.yaw, player->Yaw());
        // Multiplying by the expected sign checks direction and size together: a turn of -5 on the
        // right verge gives 5 and passes, while +5 gives -5 and fails. On the road the heading
        // must not change at all.
        if (c.turn == 0.0f)
            EXPECT_EQ(turned, 0.0f);
        else
            EXPECT_GT(turned * c.turn, 2.0f) << turned;
        Object::DestroyImmediate(player->gameObject());
    }
}

struct WheelieCase {
    float lift;
    bool ends;
    bool falls;
};

TEST_F(PlayerMotionTest, AWheelieEndsAtTheBottomOfItsLiftAndFallsAtTheTop) {
    for (const WheelieCase& c : {WheelieCase{0.01f, true, false}, WheelieCase{0.95f, false, true},
                                 WheelieCase{0.5f, false, false}}) {
        SCOPED_TRACE(testing::Message() << "lift " << c.lift);
        MakePlayer();
        willy->magnitude = c.lift;
        willy->dampUp = willy->dampDown = 0.0f; // the lift stays where it starts
        // Nonzero nitro and jump speeds, so that their being 0 after a fall shows that the fall
        // cleared them.
        engine->SetNitroSpeed(3.0f);
        jump->SetSpeed(2.0f);
        player->SetWheelie(true);
        // Emptied after the wheelie has begun, so that only the calls of the one frame below are
        // compared.
        model->calls.clear();
        TakeCalls();
        Frame();

        // Both an end and a fall release the input; a lift between the two limits keeps it.
        EXPECT_EQ(player->Wheelie(), !(c.ends || c.falls));
        std::vector<std::string> modelCalls;
        if (c.ends) modelCalls = {"WillyEnd"};
        if (c.falls) modelCalls = {"WillyFall"};
        EXPECT_EQ(model->calls, modelCalls);
        EXPECT_EQ(player->CrashOn(), c.falls);
        if (c.falls) {
            EXPECT_EQ(engine->Speed(), 0.0f);
            EXPECT_EQ(engine->NitroSpeed(), 0.0f);
            EXPECT_EQ(jump->Speed(), 0.0f);
            // A fall costs a tenth of the health, whereas letting the wheel down at the bottom
            // costs nothing.
            EXPECT_FLOAT_EQ(shield->Health, 0.9f);
            EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Audio " + player->weelieFallEvent});
        } else {
            EXPECT_EQ(shield->Health, 1.0f);
        }
        Object::DestroyImmediate(player->gameObject());
    }
}

TEST_F(PlayerMotionTest, AWheelieFallInterruptsTheShieldPower) {
    MakePlayer();
    shield->ActiveShield();
    ASSERT_TRUE(shield->ShieldActive);
    willy->magnitude = 0.95f;
    willy->dampUp = willy->dampDown = 0.0f;
    player->SetWheelie(true);
    Frame();
    EXPECT_FALSE(shield->ShieldActive);
}

TEST_F(PlayerMotionTest, PitchFollowsTheSlopeOfTheRoad) {
    // A ramp that rises 1 m for every 4 m along: the surface tilted up and a navigation mesh on it.
    const float slope = 0.25f;
    // About 14 degrees. It is negated below because a negative pitch lifts the nose toward +z.
    const float angle = Mathf::Atan(slope) * Mathf::Rad2Deg;
    GameObject* ramp = GameObject::Create("ramp");
    ramp->SetLayer(LayerMask::NameToLayer("Road"));
    ramp->transform()->SetPositionAndRotation({100.0f, 0.0f, 50.0f}, Quaternion::Euler(-angle, 0.0f, 0.0f));
    ramp->AddComponent<BoxCollider>()->SetSize({10.0f, 0.01f, 120.0f});
    std::vector<Vector3> vertices;
    // The mesh runs from y = -12.5 at z = 0 to 12.5 at z = 100 and crosses y = 0 at z = 50, the
    // centre of the tilted box, so both describe the same slope.
    for (float z : {0.0f, 100.0f})
        for (float x : {95.0f, 105.0f})
            vertices.emplace_back(x, (z - 50.0f) * slope, z);
    auto* surface = ramp->AddComponent<NavMeshSurface>();
    // The corners go round the quad, left side first, in the same winding as the polygons of
    // MakeRoad.
    ASSERT_TRUE(surface->Build(vertices, {{{0, 2, 3, 1}, NavMesh::WALKABLE_AREA}}));

    MakePlayer({100.0f, 0.0f, 50.0f});
    engine->SetSpeed(0.0f);
    // Ten seconds give the pitch time to settle on the slope.
    Frames(40);
    EXPECT_NEAR(Mathf::DeltaAngle(-angle, player->Pitch()), 0.0f, 0.5f);
    EXPECT_NEAR(player->transform()->position().y, 0.0f, 0.05f);
    EXPECT_GT(player->transform()->forward().y, 0.2f) << "nose up the ramp";
}

} // namespace
} // namespace zorbel::ridertest
