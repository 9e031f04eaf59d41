/*
 * Checks that a component writes its distance into the camera's per-layer cull distances for the
 * layers in its mask, once at start, and copes with an object that has no camera.
 */
#include <array>

#include "CameraFixture.h"
#include "camera/CullForLayer.h"
#include "engine/physics/LayerMask.h"

namespace zorbel::cameratest {
namespace {

using CullForLayerTest = CameraTest;

TEST_F(CullForLayerTest, SetsTheDistanceOfTheMaskedLayersOnlyAndOnlyAtStart) {
    MakeCamera();
    std::array<float, Camera::LAYER_COUNT> before{};
    // Layer 3 is outside the mask and must keep its 50, while layer 8 is inside and must lose its
    // 70.
    before[3] = 50.0f;
    before[8] = 70.0f;
    camera->SetLayerCullDistances(before);
    auto* cull = camera->gameObject()->AddComponent<CullForLayer>();
    cull->layer = LayerMask((1 << 8) | (1 << 11) | (1 << 31));
    cull->distance = 120.0f;
    Frame();
    std::array<float, Camera::LAYER_COUNT> expected = before;
    expected[8] = expected[11] = expected[31] = 120.0f;
    EXPECT_EQ(camera->layerCullDistances(), expected);

    // A later change of the field must not reach the camera, because the distances are written
    // only at start.
    cull->distance = 10.0f;
    Frames(3);
    EXPECT_EQ(camera->layerCullDistances(), expected);
}

TEST_F(CullForLayerTest, WithoutACameraItDoesNothing) {
    // A mask of -1 has all bits set, so the component has layers to handle but no camera to write
    // to; finishing the frame is the whole check.
    GameObject::Create("no camera")->AddComponent<CullForLayer>()->layer = LayerMask(-1);
    Frame();
    SUCCEED();
}

} // namespace
} // namespace zorbel::cameratest
