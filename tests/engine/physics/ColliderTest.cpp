/*
 * Checks the shape and world state of colliders through bounds, captured log lines and raycasts.
 * Objects come from the fixture's Object() builder, and each test changes a collider and then
 * reads it back. Shape setters and mesh changes are read back without a step in between, while a
 * moved transform needs SyncTransforms() or a Frame() first.
 */
#include "engine/physics/PhysicsFixture.h"

namespace zorbel::enginetest {
namespace {

using ColliderTest = PhysicsFixture;

TEST_F(ColliderTest, BoundsFollowCentreSizeScaleAndAxis) {
    GameObject* go = Object("Box", {1.0f, 2.0f, 3.0f});
    go->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    auto* box = go->AddComponent<BoxCollider>();
    box->SetCenter({0.5f, 0.0f, 0.0f});
    box->SetSize({1.0f, 2.0f, 3.0f});
    // The centre offset is scaled before the position is added: x is 1 + 2 * 0.5 = 2.
    EXPECT_TRUE(VecNear(box->bounds().center(), {2.0f, 2.0f, 3.0f}, 1e-3f));
    EXPECT_TRUE(VecNear(box->bounds().size(), {2.0f, 2.0f, 3.0f}, 0.05f));

    auto* capsule = Object("Capsule", {})->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4.0f);
    capsule->SetDirection(2);
    // Direction 2 is the z axis. The height includes the round ends, so z spans 4 and the other
    // axes span the diameter, 2 * 0.5 = 1.
    EXPECT_TRUE(VecNear(capsule->bounds().size(), {1.0f, 1.0f, 4.0f}, 0.1f));
    LogCapture log;
    // 3 is out of range: the setter keeps the old axis and logs one warning.
    capsule->SetDirection(3);
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);

    auto* sphere = Object("Sphere", {})->AddComponent<SphereCollider>();
    sphere->SetEnabled(false);
    EXPECT_EQ(sphere->bounds().size(), Vector3::zero); // out of the world
}

TEST_F(ColliderTest, AMoveOfAStaticColliderIsSeenAfterTheNextStep) {
    auto* wall = Object("Wall", {})->AddComponent<BoxCollider>();
    wall->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    EXPECT_TRUE(VecNear(wall->bounds().center(), Vector3::zero, 1e-4f)); // queries see the last step
    Physics::SyncTransforms();
    EXPECT_TRUE(VecNear(wall->bounds().center(), {10.0f, 0.0f, 0.0f}, 1e-4f));
    wall->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(VecNear(wall->bounds().center(), {20.0f, 0.0f, 0.0f}, 1e-4f));
}

TEST_F(ColliderTest, MeshTrianglesPointingPastTheVerticesAreDroppedWithAnError) {
    LogCapture log;
    auto* mesh = Object("Ramp", {})->AddComponent<MeshCollider>();
    // Three vertices allow indices 0 to 2, so the second triangle (0, 1, 7) goes and the first
    // keeps its 3 indices.
    mesh->SetTriangles({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2, 0, 1, 7});
    EXPECT_EQ(mesh->indices().size(), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "1 triangles point past the vertices"));
    RaycastHit hit;
    // The ray comes down at x = z = 0.2, inside the surviving triangle because 0.2 + 0.2 is below
    // 1.
    EXPECT_TRUE(Physics::Raycast(Vector3(0.2f, 1.0f, 0.2f), Vector3::down, hit));

    mesh->SetTriangles({}, {}); // nothing left: out of the world, no crash
    EXPECT_FALSE(Physics::Raycast(Vector3(0.2f, 1.0f, 0.2f), Vector3::down, hit));
}

TEST_F(ColliderTest, APlainColliderStaysOutOfTheWorld) {
    GameObject* go = Object("Marker", {});
    auto* plain = go->AddComponent<Collider>();
    Frame();
    EXPECT_EQ(plain->bounds().size(), Vector3::zero);
    EXPECT_EQ(plain->attachedRigidbody(), nullptr);
}

} // namespace
} // namespace zorbel::enginetest
