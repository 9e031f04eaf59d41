/*
 * Checks which rule decides the camera's field of view when several apply at once, and how far it
 * moves in a frame. Each step closes a share of the gap to the target, rate x dt, with dt fixed at
 * 1/16 s. The fixture gives the rules different rates, so a single step from 90 shows both the
 * target and the rule behind it. Zones are tested in two ways, by calling the trigger methods
 * directly and by letting physics report the overlap.
 */
#include <string>
#include <vector>

#include "CameraFixture.h"
#include "camera/CrouchCamera.h"
#include "camera/CrouchCameraFOV.h"

namespace zorbel::cameratest {
namespace {

/// The camera with field-of-view rates that all differ, so a result shows which rule won.
class CameraFovTest : public CameraTest {
protected:
    CameraFovTest() {
        // The scene must come first, because fov is null until the camera has been built.
        MakeScene();
        fov->dampFOV = 4.0f;
        fov->deacelerationDampFOV = 5.0f;
        fov->breakDamp = 2.0f;
        fov->jumpDamp = 3.0f;
        fov->teleportDamp = 8.0f;
    }
    /// The field of view after one playing frame from minFOV (90).
    float OneStep() {
        Game::SetStatus(GameStatus::Playing);
        Frame();
        return camera->fieldOfView();
    }
};

TEST_F(CameraFovTest, StartsAtMinFovAndHoldsOutsideARace) {
    // Nitro would widen the view during a race; under the fixture's CountDown status it must have
    // no effect.
    rider->nitro = true;
    Frames(20);
    EXPECT_EQ(camera->fieldOfView(), 90.0f);
}

TEST_F(CameraFovTest, EachLaterRuleOverridesTheEarlierOnes) {
    struct Case {
        std::string name;
        bool accelerate, nitro, brake, jump, zone, teleport;
        float torqueFOV;
        float expected; // 90 + (target - 90) x rate x dt
    };
    // Nitro aims for 110 at rate 4, so one step gives 90 + 20 x 4 / 16 = 95. Braking then wins
    // with 70 at rate 2, giving 87.5. With throttle, a torqueFOV above the current view uses
    // dampFOV and one below it uses deacelerationDampFOV.
    const std::vector<Case> cases = {
        {"coasting", false, false, false, false, false, false, 0, 90 - 20 * 5 * DT},
        {"throttle widening", true, false, false, false, false, false, 100, 90 + 10 * 4 * DT},
        {"throttle narrowing", true, false, false, false, false, false, 60, 90 - 30 * 5 * DT},
        {"nitro", true, true, false, false, false, false, 60, 90 + 20 * 4 * DT},
        {"brake beats nitro", true, true, true, false, false, false, 60, 90 - 20 * 2 * DT},
        {"jump", true, true, true, true, false, false, 60, 90 - 15 * 3 * DT},
        {"zone", true, true, true, true, true, false, 60, 90 + 10 * 6 * DT},
        {"teleport", true, true, true, true, true, true, 60, 90 + 70 * 8 * DT},
    };
    auto* zone = MakeZone<CrouchCameraFOV>({0.0f, 0.0f, 500.0f}, Vector3::one); // far away, fed by hand
    zone->FOV = 100.0f;
    zone->damp = 6.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts again from 90, outside the race, so no movement carries over from the
        // case before.
        Game::SetStatus(GameStatus::CountDown);
        camera->SetFieldOfView(90.0f);
        rider->accelerate = c.accelerate;
        rider->nitro = c.nitro;
        rider->brake = c.brake;
        rider->jump = c.jump;
        rider->torqueFOV = c.torqueFOV;
        // A zone case leaves this flag set, so it is cleared before the next case decides whether
        // to enter the zone.
        fov->IsCameraCrouch = false;
        if (c.zone) fov->OnTriggerEnter(*zone->GetComponent<BoxCollider>());
        follow->SetIsTeleporet(c.teleport);
        EXPECT_FLOAT_EQ(OneStep(), c.expected);
    }
}

TEST_F(CameraFovTest, ZoneFovHoldsInsideAndLeavingAnyVolumeEndsIt) {
    auto* zone = MakeZone<CrouchCameraFOV>(Vector3::zero, {60.0f, 60.0f, 60.0f});
    zone->FOV = 120.0f;
    zone->damp = 4.0f;
    auto* other = MakeZone<CrouchCamera>({0.0f, 0.0f, 500.0f}, Vector3::one);
    Game::SetStatus(GameStatus::Playing);
    // A step leaves 1 - 4/16 = 0.75 of the gap, so after 200 frames nothing measurable remains of
    // the 30 degrees from 90 to 120.
    Frames(200);
    EXPECT_TRUE(fov->IsCameraCrouch);
    EXPECT_NEAR(camera->fieldOfView(), 120.0f, 1e-3f);

    // The collider belongs to a different volume, and the camera is still inside the zone, yet the
    // zone's hold ends.
    fov->OnTriggerExit(*other->GetComponent<BoxCollider>());
    EXPECT_FALSE(fov->IsCameraCrouch);
    // With its collider off, the surrounding zone can't claim the camera again while the view
    // settles back to the idle value.
    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    Frames(200);
    EXPECT_FALSE(fov->IsCameraCrouch);
    EXPECT_NEAR(camera->fieldOfView(), CameraFov::IDLE_FOV, 1e-3f);
}

} // namespace
} // namespace zorbel::cameratest
