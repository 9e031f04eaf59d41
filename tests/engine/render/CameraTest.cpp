/*
 * Checks the camera's conversions between world and screen space against fixed pixel values and
 * against one another, then how cameras are looked up. The screen is expected to be 1280 by 720 at
 * first, so its centre is (640, 360); pixels count from the bottom-left and z carries the depth in
 * world units. Two tests carry the same points through projection times view and through
 * WorldToScreenPoint, so the two paths can't drift apart unnoticed.
 */
#include "RenderFixture.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace zorbel::enginetest {
namespace {

using CameraMath = RenderTest;

TEST_F(CameraMath, APointStraightAheadIsTheScreenCentre) {
    Camera* camera = MakeCamera("Camera", {3, 2, 1}, Quaternion::Euler(10, 30, 0));
    // The camera is both moved and turned, so the point lands on the centre only if position and
    // rotation are both undone; z is then the 7 units walked along forward.
    Vector3 ahead = camera->transform()->position() + camera->transform()->forward() * 7.0f;
    EXPECT_TRUE(VecNear(camera->WorldToScreenPoint(ahead), {640, 360, 7}, 1e-3f));
}

TEST_F(CameraMath, LeftHandedAxesLandOnTheRightSidesOfTheScreen) {
    Camera* camera = MakeCamera();
    Vector3 right = camera->WorldToScreenPoint({1, 0, 5});
    Vector3 up = camera->WorldToScreenPoint({0, 1, 5});
    EXPECT_GT(right.x, 640.0f);
    EXPECT_NEAR(right.y, 360.0f, 1e-3f);
    EXPECT_GT(up.y, 360.0f); // pixels count from the bottom
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraMath, TheMatricesProjectLikeTheScreenMath) {
    // The view matrix must flip the game's +z forward into OpenGL's -z: a sign slip here mirrors the picture.
    Camera* camera = MakeCamera("Camera", {1, 2, -3}, Quaternion::Euler(-15, 40, 5));
    camera->SetFieldOfView(75);
    const Matrix4x4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (Vector3 world : {Vector3(2, 3, 4), Vector3(-1, 2.5f, 6), Vector3(4, 0, 2)}) {
        // MultiplyPoint has to divide by w for this to hold: x and y then run from -1 to 1 across
        // the view, and ndc.x = 0 becomes pixel 640.
        Vector3 ndc = clip.MultiplyPoint(world);
        Vector3 screen = camera->WorldToScreenPoint(world);
        ASSERT_GT(screen.z, 0.0f);
        EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 1280.0f, screen.x, 0.05f) << world;
        EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 720.0f, screen.y, 0.05f) << world;
    }
}

TEST_F(CameraMath, ScreenRaysStartOnTheNearPlaneAndRoundTrip) {
    Camera* camera = MakeCamera("Camera", {0, 1, 0}, Quaternion::Euler(0, 90, 0));
    Ray centre = camera->ScreenPointToRay({640, 360, 0});
    EXPECT_TRUE(VecNear(centre.direction(), camera->transform()->forward()));
    EXPECT_TRUE(VecNear(centre.origin(), Vector3(0, 1, 0) + camera->transform()->forward() * 0.3f));

    Ray corner = camera->ScreenPointToRay({100, 650, 0});
    Vector3 far = corner.GetPoint(20.0f);
    // The depth returned here goes back in as the z of ScreenToWorldPoint, so both must measure it
    // the same way or the point wouldn't come back.
    Vector3 back = camera->WorldToScreenPoint(far);
    EXPECT_NEAR(back.x, 100.0f, 0.01f);
    EXPECT_NEAR(back.y, 650.0f, 0.01f);
    EXPECT_TRUE(VecNear(camera->ScreenToWorldPoint({100, 650, back.z}), far, 1e-3f));
}

TEST_F(CameraMath, AspectFollowsTheScreen) {
    Camera* camera = MakeCamera();
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
    Screen::SetResolution(64, 64);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    EXPECT_TRUE(VecNear(camera->WorldToScreenPoint({0, 0, 5}), {32, 32, 5}));
}

TEST_F(CameraMath, BeyondTheAspectLimitTheViewKeepsItsWidthAndTheMathAgrees) {
    Camera* camera = MakeCamera("Camera", {1, 2, -3}, Quaternion::Euler(-10, 20, 0));
    camera->SetFieldOfView(70);
    camera->SetFieldOfViewAspectLimit(16.0f / 9.0f);
    EXPECT_FLOAT_EQ(camera->verticalFieldOfView(), 70.0f) << "at 16:9 nothing changes";
    // Half the view's width one unit ahead. It reads the camera afresh on each call, so it can be
    // compared across a change of resolution.
    const auto halfWidth = [camera] {
        return std::tan(camera->verticalFieldOfView() * 0.5f * Mathf::Deg2Rad) * camera->aspect();
    };
    const float wide169 = halfWidth();
    Screen::SetResolution(2400, 1080);
    // 2400 by 1080 is an aspect of about 2.22, past the limit of 1.78. Keeping the width means
    // tan(35°) * 1.778 / 2.222 = 0.56, so the vertical angle drops from 70 to about 58.5 degrees.
    EXPECT_LT(camera->verticalFieldOfView(), 70.0f);
    EXPECT_NEAR(halfWidth(), wide169, 1e-5f) << "as wide as at 16:9, less tall";
    // The projection, the screen math and the rays all use the narrowed view.
    const Matrix4x4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (Vector3 world : {Vector3(2, 3, 4), Vector3(-1, 2.5f, 6)}) {
        const Vector3 ndc = clip.MultiplyPoint(world);
        const Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 2400.0f, screen.x, 0.1f) << world;
        EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 1080.0f, screen.y, 0.1f) << world;
        const Vector3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_TRUE(VecNear(back, world, 1e-3f)) << world;
    }
    Screen::SetResolution(1080, 1080);
    EXPECT_FLOAT_EQ(camera->verticalFieldOfView(), 70.0f) << "narrower screens keep the height";
}

TEST_F(CameraMath, CullDistancesFallBackToTheFarPlane) {
    Camera* camera = MakeCamera();
    camera->SetFarClipPlane(500);
    std::array<float, Camera::LAYER_COUNT> distances{};
    distances[3] = 80;
    distances[4] = 900;
    camera->SetLayerCullDistances(distances);
    // Layer 0 has a zero entry, which means no distance of its own; layer 4 asks for 900 but is
    // held to the far plane at 500; layer 40 was given nothing.
    EXPECT_FLOAT_EQ(camera->CullDistanceForLayer(0), 500);
    EXPECT_FLOAT_EQ(camera->CullDistanceForLayer(3), 80);
    EXPECT_FLOAT_EQ(camera->CullDistanceForLayer(4), 500);
    EXPECT_FLOAT_EQ(camera->CullDistanceForLayer(40), 500);
}

using CameraLookup = RenderTest;

TEST_F(CameraLookup, MainPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First");
    Camera* tagged = MakeCamera("Tagged");
    tagged->gameObject()->SetTag("MainCamera");
    // The tagged camera was made second, so the tag has to outrank the order of making.
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraLookup, AllCamerasAreTheEnabledOnesInDepthOrder) {
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B");
    Camera* c = MakeCamera("C");
    a->SetDepth(5);
    c->SetDepth(-1);
    // b was given no depth and sorts between -1 and 5.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{c, b, a}));
    Object::DestroyImmediate(b->gameObject());
    c->SetEnabled(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a}));
}

} // namespace
} // namespace zorbel::enginetest
