#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Frustum.h"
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

TEST_F(CullSleepTest, ASleeperWhoseParentMovesOrWhichIsReparentedIsSeenAtOnce) {
    GameObject* carrier = GameObject::Create("Carrier");
    carrier->transform()->SetPosition({0.0f, 0.0f, 8000.0f});
    MeshRenderer* riding = MakeSquare("Riding", {0.0f, 0.0f, 8000.0f});
    riding->transform()->SetParent(carrier->transform());
    Frames(2);
    ASSERT_FALSE(riding->isVisible());

    carrier->transform()->SetPosition({0.0f, 0.0f, 30.0f}); // only the parent changes
    Frame();
    EXPECT_TRUE(riding->isVisible());

    far->transform()->SetParent(riding->transform(), false); // 5000 m beyond a visible parent
    Frame();
    EXPECT_FALSE(far->isVisible());
    far->transform()->SetLocalPosition(Vector3::zero);
    Frame();
    EXPECT_TRUE(far->isVisible());
}

TEST_F(CullSleepTest, DestroyingSleepersAndThingsThatMovedIsSafe) {
    // Sleepers far and near in time, some destroyed while asleep, some right after they moved.
    std::vector<MeshRenderer*> sleepers;
    for (int i = 0; i < 40; ++i)
        sleepers.push_back(MakeSquare("S" + std::to_string(i), {0.0f, 0.0f, 300.0f + 50.0f * i}));
    Frames(2);
    for (int i = 0; i < 40; i += 3)
        GameObject::Destroy(sleepers[static_cast<std::size_t>(i)]->gameObject());
    sleepers[1]->transform()->SetPosition({0.0f, 0.0f, 310.0f});
    GameObject::Destroy(sleepers[1]->gameObject());
    Frames(2);
    GameObject* moved = GameObject::Create("Moved then gone");
    moved->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    GameObject::Destroy(moved);
    // The camera drives through the rest: each is seen once it is within the far plane.
    for (int frame = 0; frame < 150; ++frame) {
        camera->transform()->SetPosition(camera->transform()->position() + Vector3(0.0f, 0.0f, 20.0f));
        Frame();
        const float z = camera->transform()->position().z;
        for (int i = 0; i < 40; ++i) {
            if (i % 3 == 0 || i == 1) continue;
            const float depth = 300.0f + 50.0f * i - z;
            if (depth > 1.0f && depth < 99.0f) {
                ASSERT_TRUE(sleepers[static_cast<std::size_t>(i)]->isVisible()) << i << " at " << depth;
            }
        }
    }
}

TEST_F(CullSleepTest, RenderersSwitchedOffLeaveTheLoopAndComeBackWhereTheyAre) {
    // A pooled vehicle: off while it waits, moved into view while off, seen on the frame it is on again.
    far->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(render().awakeCount() + render().sleepingCount(), 0);
    far->transform()->SetPosition({0.0f, 0.0f, 30.0f});
    Frame();
    EXPECT_FALSE(far->isVisible());
    far->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(far->isVisible());

    // Off and on again within one frame: still seen, and nothing to tell.
    Take();
    far->SetEnabled(false);
    far->SetEnabled(true);
    Frame();
    EXPECT_TRUE(far->isVisible());
    EXPECT_EQ(Take(), Events{});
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

TEST_F(CullSleepTest, WhatSleepsOutsideTheViewIsSeenTheFrameATurnOrAWiderViewBringsItIn) {
    // A ring of squares all round the camera, within its reach: most lie outside the view and sleep. The
    // camera turns slowly, then fast, widens its view, and spins half round in one frame; every frame each
    // square must be seen exactly when a fresh test of the view says so.
    std::vector<MeshRenderer*> ring;
    for (int i = 0; i < 72; ++i) {
        const float angle = static_cast<float>(i) * 5.0f * Mathf::Deg2Rad;
        const float distance = 20.0f + 10.0f * static_cast<float>(i % 8);
        ring.push_back(MakeSquare("R" + std::to_string(i),
                                  {distance * std::sin(angle), 0.0f, distance * std::cos(angle)}));
    }
    const auto check = [&](int frame) {
        const Transform* t = camera->transform();
        const Frustum view(camera->projectionMatrix() * camera->worldToCameraMatrix(), t->position(),
                           t->forward());
        for (const MeshRenderer* r : ring)
            ASSERT_EQ(r->isVisible(), view.Intersects(r->bounds(), camera->farClipPlane()))
                << r->name() << " on frame " << frame;
    };
    Frame();
    int sleptMost = 0;
    float yaw = 0.0f;
    for (int frame = 0; frame < 400; ++frame) {
        yaw += frame < 200 ? 0.5f : 3.0f; // 30 and then 180 degrees a second
        if (frame == 300) yaw += 180.0f;
        if (frame >= 320 && frame < 360) camera->SetFieldOfView(camera->fieldOfView() + 1.5f);
        camera->transform()->SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
        Frame();
        sleptMost = std::max(sleptMost, render().sleepingCount());
        check(frame);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(sleptMost, 30) << "outside the view, most of the ring sleeps";
}

TEST_F(CullSleepTest, ALayerNoCameraDrawsSleepsUntilACameraDrawsIt) {
    MeshRenderer* hidden = MakeSquare("Hidden", {0.0f, 0.0f, 20.0f});
    hidden->gameObject()->SetLayer(9);
    camera->SetCullingMask(~(1 << 9));
    Frames(3);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(render().awakeCount(), 0) << "nothing else is near, and it is drawn by no camera";
    camera->SetCullingMask(~0);
    Frame();
    EXPECT_TRUE(hidden->isVisible());
}

TEST_F(CullSleepTest, WhatWasCulledBeforeAnyCameraIsSeenOnceOneComes) {
    GameObject::Destroy(camera->gameObject());
    MeshRenderer* ahead = MakeSquare("Ahead", {0.0f, 0.0f, 20.0f});
    Frames(3); // nothing looks: everything sleeps
    EXPECT_FALSE(ahead->isVisible());
    MakeCamera("Late camera");
    Frame();
    EXPECT_TRUE(ahead->isVisible());
}

} // namespace
} // namespace zorbel::enginetest
