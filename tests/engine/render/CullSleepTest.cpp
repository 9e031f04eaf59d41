#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"

namespace zorbel::enginetest {
namespace {

// Renderers far out of every camera's reach are skipped for a while; none of that may ever show: whatever
// brings them into view (they move, the camera jumps, the camera sees farther) must be seen that same frame.
class CullSleepTest : public RenderTest {
protected:
    void SetUp() override {
        camera = MakeCamera("Camera");
        camera->SetFarClipPlane(100.0f);
        far = MakeSquare("Far", {0.0f, 0.0f, 5000.0f});
        Frames(3);
        ASSERT_FALSE(far->isVisible());
    }
    Camera* camera = nullptr;
    MeshRenderer* far = nullptr;
};

TEST_F(CullSleepTest, ASleepingRendererMovedIntoViewIsSeenAtOnce) {
    far->transform()->SetPosition({0.0f, 0.0f, 20.0f});
    Frame();
    EXPECT_TRUE(far->isVisible());
}

TEST_F(CullSleepTest, ACameraThatJumpsSeesWhatIsThereAtOnce) {
    camera->transform()->SetPosition({0.0f, 0.0f, 4980.0f});
    Frame();
    EXPECT_TRUE(far->isVisible());
}

TEST_F(CullSleepTest, ACameraThatSeesFartherSeesAtOnce) {
    camera->SetFarClipPlane(6000.0f);
    Frame();
    EXPECT_TRUE(far->isVisible());
}

TEST_F(CullSleepTest, ACameraDrivingTowardsItSeesItOnTheFrameItEntersTheFarPlane) {
    // 80 m/s, as fast as a rider on nitro: every frame must agree with a fresh test.
    MeshRenderer* near = MakeSquare("Ahead", {0.0f, 0.0f, 600.0f});
    Frame();
    for (int frame = 0; frame < 600; ++frame) {
        Vector3 p = camera->transform()->position();
        camera->transform()->SetPosition(p + Vector3(0.0f, 0.0f, 80.0f / 60.0f));
        Frame();
        const float depth = 600.0f - camera->transform()->position().z;
        if (depth < 99.0f && depth > 1.0f) {
            ASSERT_TRUE(near->isVisible()) << "depth " << depth;
        }
        if (depth > 101.0f) {
            ASSERT_FALSE(near->isVisible()) << "depth " << depth;
        }
    }
}

} // namespace
} // namespace zorbel::enginetest
