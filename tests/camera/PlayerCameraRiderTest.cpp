/*
 * Checks how the race camera gets its readings from a rider. A rider assembled from separate parts
 * gains an adapter once the camera has run its first frame, and the adapter passes on controls,
 * steering, flight, torque and speed from those parts. A rider that already answers the camera's
 * interface is used directly and no adapter is made. Each case therefore builds the rider, then
 * the camera, then runs a frame before looking.
 */
#include "camera/PlayerCameraRider.h"
#include "../rider/RiderStandIn.h"
#include "CameraFixture.h"
#include "rider/IRiderControl.h"
#include "rider/Player.h"
#include "rider/PlayerEngine.h"

namespace zorbel::cameratest {
namespace {

/// The controller's side of the rider: only the jump flag matters to the camera.
class ControlStandIn : public Component, public IRiderControl {
public:
    bool ControlsEnable() const override { return true; }
    bool Accelerate() const override { return false; }
    bool Jump() const override { return jump; }
    bool Wheelie() const override { return false; }
    void SetJump(bool value) override { jump = value; }
    void SetWheelie(bool) override {}
    float Speed() const override { return 0.0f; }
    void ApplyMine() override {}

    // Left public so that the test can flip it without going through the controller interface.
    bool jump = false;
};

using PlayerCameraRiderTest = CameraTest;

TEST_F(PlayerCameraRiderTest, TheCameraReadsARiderBuiltFromItsOwnParts) {
    GameObject* go = GameObject::Create("rider");
    auto* parts = go->AddComponent<RiderStandIn>();
    auto* control = go->AddComponent<ControlStandIn>();
    auto* engine = go->AddComponent<PlayerEngine>();
    engine->upgrades.resize(1);
    MakeCamera();
    Frame();
    // The test never adds this component itself; it must be on the rider after the camera's first
    // frame.
    auto* view = go->GetComponent<PlayerCameraRider>();
    ASSERT_NE(view, nullptr);

    parts->accelerate = parts->brake = parts->nitro = parts->isFlying = true;
    control->jump = true;
    // Torque and its field-of-view value differ, so reading one in place of the other would fail.
    // No frame follows, so the adapter has to read its parts live.
    engine->Torque = 640.0f;
    engine->TorqueFOV = 64.0f;
    EXPECT_TRUE(view->Accelerate());
    EXPECT_TRUE(view->Brake());
    EXPECT_TRUE(view->Nitro());
    EXPECT_TRUE(view->Jump());
    EXPECT_TRUE(view->IsFlying());
    EXPECT_EQ(view->Torque(), 640.0f);
    EXPECT_EQ(view->TorqueFOV(), 64.0f);
    EXPECT_EQ(view->Speed(), engine->Speed());

    // Parts that go away read as released controls and solid ground.
    Object::Destroy(parts);
    Object::Destroy(control);
    // The frame lets the destruction go through; the adapter stays on the rider and must cope with
    // sources that are gone.
    Frame();
    EXPECT_FALSE(view->Accelerate());
    EXPECT_FALSE(view->Jump());
    EXPECT_FALSE(view->IsFlying());
}

TEST_F(PlayerCameraRiderTest, TheSteeringComesFromTheRiderController) {
    GameObject* go = GameObject::Create("rider");
    auto* player = go->AddComponent<Player>();
    go->AddComponent<PlayerEngine>()->upgrades.resize(1);
    MakeCamera();
    Frame();
    auto* view = go->GetComponent<PlayerCameraRider>();
    ASSERT_NE(view, nullptr);
    player->SetSteer(-0.5f);
    player->SetAccelerate(true);
    EXPECT_EQ(view->Steer(), -0.5f);
    EXPECT_TRUE(view->Accelerate());
}

TEST_F(PlayerCameraRiderTest, ARiderThatAnswersTheCameraItselfIsPreferred) {
    // Created first and placed at the origin, so neither creation order nor luck explains the
    // result: following this rider would leave the camera far from z = 32.
    GameObject::Create("engine only")->AddComponent<PlayerEngine>()->upgrades.resize(1);
    MakeRider({0.0f, 0.0f, 40.0f});
    MakeCamera();
    // 400 frames of 1/16 s give the camera 25 s to settle 8 behind and 7 above the rider at z =
    // 40.
    Frames(400);
    EXPECT_TRUE(VecNear(cam().position(), {0.0f, 7.0f, 32.0f}));
    EXPECT_EQ(GameObject::FindObjectOfType<PlayerCameraRider>(), nullptr);
}

} // namespace
} // namespace zorbel::cameratest
