/*
 * Builds the race camera's template, copies it and checks that only the copy comes alive, follows
 * the rider and carries the expected components and settings. The status stays at the countdown
 * throughout, so the framing has to work before the race starts.
 */
#include "camera/RaceCameraTemplate.h"
#include "CameraFixture.h"
#include "camera/CameraShake.h"
#include "engine/physics/LayerMask.h"

namespace zorbel::cameratest {
namespace {

using RaceCameraTemplateTest = CameraTest;

TEST_F(RaceCameraTemplateTest, ACopyOfTheTemplateIsTheMainCameraAndChasesTheRider) {
    GameObject* prototype = RaceCameraTemplate::Create();
    MakeRider({0.0f, 0.0f, 50.0f});
    // A rider is already there during these frames, so the missing instance cannot be put down to
    // having nothing to follow.
    Frames(2);
    EXPECT_EQ(CameraPlayerFollow::instance, nullptr); // a template never wakes

    GameObject* copy = GameObject::Instantiate(*prototype);
    Frames(400);
    auto* copyFollow = copy->GetComponent<CameraPlayerFollow>();
    EXPECT_EQ(CameraPlayerFollow::instance, copyFollow);
    EXPECT_EQ(Camera::main(), copy->GetComponent<Camera>());
    EXPECT_EQ(copy->layer(), LayerMask::NameToLayer("Camera"));
    EXPECT_FALSE(copy->GetComponent<Rigidbody>()->useGravity());
    EXPECT_NE(copy->GetComponent<CameraFov>(), nullptr);
    EXPECT_NE(copy->GetComponent<CameraShake>(), nullptr);
    // Standing still, the camera sits at its framing behind and above the rider.
    EXPECT_TRUE(
        VecNear(copy->transform()->position(), {0.0f, copyFollow->height, 50.0f - copyFollow->distance}));
    // The position check uses the copy's own height and distance, so it would pass with any
    // framing; these two bounds limit the framing itself.
    EXPECT_LT(copyFollow->height, 7.0f) << "lower than the follow camera's own default, so towers stand";
    EXPECT_LT(copyFollow->distance, 6.0f) << "close enough that the motorcycle fills the picture";
    // The far plane comes from the level's clipping distance, which the fixture sets to 650.
    EXPECT_EQ(copy->GetComponent<Camera>()->farClipPlane(), CLIP);
}

} // namespace
} // namespace zorbel::cameratest
