/*
 * Checks how the rider's model is posed and shown: leaning, bobbing, landing, blinking, night
 * lamps, and being thrown off at death and put back by a resurrection. Tests set the rider's
 * state, run frames and read the pose from the control and from the transforms. Two transforms
 * with similar names share the work: modelObject carries the lean, the bob and the tumble,
 * objectModel the landing. At death modelObject leaves the rider as a physics body of its own, and
 * a rest detector on it decides when it blows up.
 */
#include <cmath>
#include <string>
#include <vector>

#include "RiderLookFixture.h"
#include "core/LevelFlow.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "rider/IRiderBonus.h"
#include "rider/ModelRest.h"
#include "rider/PlayerObstacle.h"

namespace zorbel::ridertest {
namespace {

using A = PlayerParticlesActions;
using enginetest::VecNear;

/// The close-overtake bonus, as far as the blinking model switches it.
class BonusRecorder : public Component, public IRiderBonus {
public:
    void SetBonusEnabled(bool enabled) override { calls.push_back(enabled ? "on" : "off"); }
    std::vector<std::string> calls;
};

// Brings an angle into the range around zero, so that 330 degrees reads as a roll of -30.
float Signed(float degrees) {
    return Mathf::DeltaAngle(0.0f, degrees);
}

using PlayerModelControlTest = RiderLookTest;

TEST_F(PlayerModelControlTest, TheModelLeansIntoTheSteeringAndPitchesInFlight) {
    struct Case {
        const char* what;
        float steer;
        bool wheelie;
        float jumpSpeed; // > 0 rising, < 0 falling, 0 on the ground
        float roll, pitch;
    };
    // Roll is opposite in sign to the steering and in proportion to it: full right gives -30, half
    // left 15. A wheelie uses its own limit, set to 20 below.
    const Case cases[] = {
        {"steering right on the ground", 1.0f, false, 0.0f, -30.0f, 0.0f},
        {"half left", -0.5f, false, 0.0f, 15.0f, 0.0f},
        {"right in a wheelie", 1.0f, true, 0.0f, -20.0f, 0.0f},
        {"rising in flight", 0.0f, false, 30.0f, 0.0f, -15.0f},
        {"falling in flight", 0.0f, false, -1.0f, 0.0f, 15.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeLookRider();
        control->maxRollAngleWilly = 20.0f;
        player->SetSteer(c.steer);
        if (c.wheelie) {
            player->SetAccelerate(true);
            player->SetWheelie(true);
        }
        if (c.jumpSpeed != 0.0f) {
            Launch({0.0f, 20.0f, 20.0f});
            // The -1 of the falling case only marks it as a flight. The jump gets speed 0, and the
            // rider starts to fall from there.
            jump->SetSpeed(std::max(c.jumpSpeed, 0.0f));
        }
        Frame(); // every damp times a quarter second is past 1: each target is reached in one frame
        EXPECT_NEAR(control->Roll(), c.roll, 1e-4f);
        EXPECT_NEAR(control->Pitch(), c.pitch, 1e-4f);
        EXPECT_NEAR(Signed(modelObject->localEulerAngles().z), c.roll, 1e-3f);
        EXPECT_NEAR(Signed(modelObject->localEulerAngles().x), c.pitch, 1e-3f);
        // MakeLookRider builds a new rider and road in the next pass, so the old ones have to go
        // first.
        Object::DestroyImmediate(player->gameObject());
        Object::DestroyImmediate(GameObject::Find("Road"));
        Object::DestroyImmediate(GameObject::Find("RoadSurface"));
    }
}

TEST_F(PlayerModelControlTest, OnTheGroundTheModelBobsAndTheWheelsTurnOnlyWhileMoving) {
    MakeLookRider();
    control->levitateAmplitude = 0.05f;
    control->levitateSpeed = 2.0f;
    const float dt = 1.0f / 60.0f;
    float phase = 0.0f;
    Quaternion last = wheel->localRotation();
    for (int i = 0; i < 30; ++i) {
        Frame(dt);
        // Mirrors the phase kept by the control: levitateSpeed times the frame time, so 30 frames
        // add up to 1 radian and a height of 0.05 * sin(1), about 0.042.
        phase += 2.0f * dt;
        EXPECT_NEAR(modelObject->localPosition().y, 0.05f * std::sin(phase), 1e-4f);
        const float turned = Quaternion::Angle(last, wheel->localRotation());
        EXPECT_GT(turned, 0.0f);
        EXPECT_LE(turned, 27.01f) << "a fast wheel turns no further a frame than the eye can follow";
        last = wheel->localRotation();
    }
    engine->SetSpeed(0.0f);
    // This frame lets the wheel take in the new speed; the turn is measured over the next one.
    Frame(dt);
    last = wheel->localRotation();
    Frame(dt);
    EXPECT_LT(Quaternion::Angle(last, wheel->localRotation()), 1e-3f) << "standing still";
}

TEST_F(PlayerModelControlTest, ALandingPlaysItsCurvesAndHoldsTheRestOfThePoseUntilItIsOver) {
    MakeLookRider();
    control->landCurvePitch = AnimationCurve::Linear(0.0f, 0.1f, 0.5f, 0.0f);
    // Straight pieces down and up again (keys with their slopes).
    control->landCurveY =
        AnimationCurve({{0.0f, 0.0f, 0.0f, -0.4f}, {0.25f, -0.1f, -0.4f, 0.4f}, {0.5f, 0.0f, 0.4f, 0.0f}});
    player->SetSteer(1.0f);
    control->SetLand();
    // A quarter of the way through the half-second curves the pitch curve has gone from 0.1 to
    // 0.075, which counts as a share of 90 degrees and gives 6.75. The drop is 0.4 * 0.125 = 0.05.
    Frame(0.125f);
    EXPECT_TRUE(control->Land);
    EXPECT_NEAR(objectModel->localPosition().magnitude(), 0.05f, 1e-3f);
    EXPECT_NEAR(Signed(objectModel->localEulerAngles().x), 0.075f * 90.0f, 1e-2f);
    EXPECT_NEAR(control->Roll(), 0.0f, 1e-4f) << "the steering waits for the landing";
    Frame(0.125f);
    Frame(0.25f);
    Frame(0.125f); // past the curves' end: back at rest
    EXPECT_FALSE(control->Land);
    EXPECT_LT(control->Roll(), -1.0f) << "leaning again";
}

TEST_F(PlayerModelControlTest, ALandingCurveThatEndsAHairOffZeroStillEndsTheLanding) {
    MakeLookRider();
    // Authored by hand: the drop comes back to within a hundredth of a millimetre of zero, not to zero.
    control->landCurveY = AnimationCurve({{0.0f, 0.0f, 0.0f, -0.4f}, {0.25f, -0.1f}, {0.5f, 1e-5f}});
    control->landCurveRoll = AnimationCurve({{0.0f, 0.0f}, {0.25f, 0.02f}, {0.5f, -1e-6f}});
    player->SetSteer(1.0f);
    control->SetLand();
    // One second, twice the length of the curves. Waiting for a value of exactly zero would never
    // end this landing, because the last keys stay at 1e-5 and -1e-6.
    Frames(4);
    EXPECT_FALSE(control->Land) << "the landing is over";
    EXPECT_EQ(objectModel->localPosition(), Vector3::zero) << "and the model sits exactly at rest";
    EXPECT_EQ(objectModel->localRotation(), Quaternion::identity);
    EXPECT_LT(control->Roll(), -1.0f) << "the pose is not frozen: it leans into the steering again";
}

TEST_F(PlayerModelControlTest, BlinkingTurnsTheModelOffAndOnUntilItEndsShowing) {
    BonusRecorder* bonus = nullptr;
    MakeLookRider({}, [&](GameObject& go) { bonus = go.AddComponent<BonusRecorder>(); });
    control->frecuencyBlink = 0.5f;
    control->SetBlinkOn(true);
    EXPECT_EQ(bonus->calls, std::vector<std::string>{"off"});
    std::vector<bool> shown;
    for (int i = 0; i < 8; ++i) {
        Frame(0.25f);
        shown.push_back(bodyRenderer->enabled());
    }
    // The model starts out showing and switches every 0.5 s: off at 0.5, on at 1, off at 1.5, on
    // at 2. The bonus does not follow these switches; it goes off once at the start and on once at
    // the end.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, true, false, false, true}));
    Frame(0.25f);
    control->SetBlinkOn(false);
    EXPECT_TRUE(ModelShows());
    EXPECT_EQ(bonus->calls, (std::vector<std::string>{"off", "on"}));
    // Two more seconds would uncover a switch still pending, the next being due a quarter second
    // after the blinking was stopped.
    Frames(8);
    EXPECT_TRUE(ModelShows());
}

TEST_F(PlayerModelControlTest, ASecondInvulnerabilityWhileBlinkingEndsWithTheFirstWindow) {
    MakeLookRider();
    GameObject* go = GameObject::Create("hazard");
    go->transform()->SetPosition({0.0f, 0.0f, 80.0f});
    go->AddComponent<TestHazard>()->damage = 0.1f;
    Collision hit;
    hit.collider = go->AddComponent<BoxCollider>();
    hit.gameObject = go;
    control->frecuencyBlink = 0.5f;
    player->invincibleDuration = 1.1f;
    const float dt = 0.05f;

    player->OnCollisionEnter(hit); // the first window: 0 to 1.1 s
    Frames(5, dt);
    EXPECT_TRUE(control->BlinkOn());
    shield->InterruptShield(); // the end of a shield lifts the protection early...
    // By its own count this window would end at 0.25 + 1.1 = 1.35 s.
    player->OnCollisionEnter(
        hit);       // ...so a crash at 0.25 s opens a second window, out of step with the first
    Frames(18, dt); // the first window ends at 1.1 s
    EXPECT_FALSE(control->BlinkOn());
    // A rhythm left over from the second crash would switch at 0.25 s plus multiples of 0.5 s, so
    // at 1.25 s it would hide the model within this loop.
    for (int i = 0; i < 30; ++i) {
        Frame(dt);
        EXPECT_TRUE(ModelShows()) << "no rhythm blinks on after the first window, at " << 1.15f + dt * i;
    }
}

TEST_F(PlayerModelControlTest, TheLampsShowOnNightLevelsOnly) {
    for (bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        // Set before the rider is made, so that its parts find the kind of level when they wake.
        LevelFlow::StandIn().level.isNight = night;
        MakeLookRider();
        EXPECT_EQ(nightLights->activeSelf(), night);
        Object::DestroyImmediate(player->gameObject());
        Object::DestroyImmediate(GameObject::Find("Road"));
        Object::DestroyImmediate(GameObject::Find("RoadSurface"));
    }
}

TEST_F(PlayerModelControlTest, AtDeathTheModelIsThrownOffAndBlowsUpWhereItComesToRest) {
    MakeLookRider({A::MotorcycleExploit});
    Frame();
    const Vector3 start = modelObject->position();
    control->PlayerDied();
    EXPECT_EQ(modelObject->parent(), nullptr);
    EXPECT_NE(modelObject->gameObject()->GetComponent<Rigidbody>(), nullptr);
    EXPECT_NE(modelObject->gameObject()->GetComponent<BoxCollider>(), nullptr);
    EXPECT_FALSE(shadow->ShadowActive());
    Game::SetStatus(GameStatus::Dead);
    Frame(1.0f / 60.0f);
    Frame(1.0f / 60.0f);
    const Vector3 moved = modelObject->position() - start;
    EXPECT_GT(moved.z, 0.0f) << "pushed from behind";
    EXPECT_GT(moved.y, 0.0f) << "and from below";

    // Waits up to 15 s for the tumbling to stop. The limit turns a model that never settles into a
    // failed check rather than an endless loop.
    int frames = 0;
    while (!particles->particles[0].IsActive() && frames++ < 900)
        Frame(1.0f / 60.0f);
    ASSERT_TRUE(particles->particles[0].IsActive()) << "came to rest and blew up";
    EXPECT_TRUE(
        VecNear(particles->particles[0].particle->transform()->position(), modelObject->position(), 1e-3f));
    EXPECT_FALSE(bodyRenderer->enabled());
}

TEST_F(PlayerModelControlTest, AResurrectionPutsTheModelBackOnTheRider) {
    MakeLookRider();
    Frame();
    control->PlayerDied();
    Game::SetStatus(GameStatus::Dead);
    Frames(4, 1.0f / 60.0f);
    control->Resurrect();
    Frame();
    EXPECT_EQ(modelObject->parent(), player->transform());
    EXPECT_TRUE(VecNear(modelObject->localPosition(), Vector3::zero));
    EXPECT_EQ(modelObject->gameObject()->GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(modelObject->gameObject()->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(modelObject->gameObject()->GetComponent<ModelRest>(), nullptr);
    EXPECT_TRUE(shadow->ShadowActive());
    EXPECT_TRUE(ModelShows());
}

TEST_F(PlayerModelControlTest, TheRestDetectorOfADeathCannotHideTheModelOnceTheRiderIsBack) {
    MakeLookRider({A::MotorcycleExploit});
    Frame();
    control->PlayerDied();
    Game::SetStatus(GameStatus::Dead);
    // 75 frames are 1.25 s, enough for the detector to be watching but too early for the model to
    // have settled.
    Frames(75, 1.0f / 60.0f); // the detector watches from one second on
    auto* rest = modelObject->gameObject()->GetComponent<ModelRest>();
    ASSERT_NE(rest, nullptr);
    ASSERT_TRUE(rest->watching()) << "still tumbling";
    // The model is just about to settle when the rider comes back.
    auto* body = modelObject->gameObject()->GetComponent<Rigidbody>();
    // This body belongs to the thrown model, not to the rider. Stopping it by hand gives a
    // surviving detector just what it waits for, so if Resurrect left it active, the 90 frames
    // below would hide the model and set off the explosion.
    body->SetVelocity(Vector3::zero);
    body->SetAngularVelocity(Vector3::zero);
    control->Resurrect();
    Game::SetStatus(GameStatus::Playing);
    Frames(90, 1.0f / 60.0f);
    EXPECT_TRUE(ModelShows());
    EXPECT_FALSE(particles->particles[0].IsActive()) << "nothing blew up";
    EXPECT_EQ(modelObject->parent(), player->transform());
}

TEST_F(PlayerModelControlTest, AModelThatBlewUpWhileThePageWaitedShowsAgainWhenTheRiderIsBack) {
    MakeLookRider({A::MotorcycleExploit});
    Frame();
    control->PlayerDied();
    Game::SetStatus(GameStatus::Dead);
    int frames = 0;
    while (!particles->particles[0].IsActive() && frames++ < 900)
        Frame(1.0f / 60.0f);
    // The explosion has already hidden the model here, so Resurrect must switch it on again as
    // well as put it back in its place.
    ASSERT_FALSE(ModelShows());
    control->Resurrect();
    Game::SetStatus(GameStatus::Playing);
    Frames(10, 1.0f / 60.0f);
    EXPECT_TRUE(ModelShows());
    EXPECT_TRUE(VecNear(modelObject->localPosition(), Vector3::zero, 0.01f));
}

} // namespace
} // namespace zorbel::ridertest
