#include "engine/physics/PhysicsFixture.h"
#include "engine/render/Mesh.h"

namespace zorbel::enginetest {
namespace {

/// A road of two triangles on layer "Road" at y = 0, a crate on layer "Item" standing on it at z = 5, and a
/// trigger volume on layer "Trigger" straddling the road in front of the crate.
class RaycastTest : public PhysicsFixture {
protected:
    static constexpr int ROAD = 8;
    static constexpr int ITEM = 11;
    static constexpr int TRIGGER = 13;

    RaycastTest() {
        GameObject* road = Object("Road", {0.0f, 0.0f, 0.0f});
        road->SetLayer(ROAD);
        Mesh mesh;
        mesh.vertices = {{-5, 0, -50}, {-5, 0, 50}, {5, 0, 50}, {5, 0, -50}};
        mesh.triangles = {0, 1, 2, 0, 2, 3};
        roadCollider = road->AddComponent<MeshCollider>();
        roadCollider->SetSharedMesh(mesh);

        GameObject* crate = Object("Crate", {0.0f, 1.0f, 5.0f});
        crate->SetLayer(ITEM);
        crateCollider = crate->AddComponent<BoxCollider>();
        crateCollider->SetSize({2.0f, 2.0f, 2.0f});

        GameObject* volume = Object("Volume", {0.0f, 0.0f, 2.0f});
        volume->SetLayer(TRIGGER);
        triggerCollider = volume->AddComponent<BoxCollider>();
        triggerCollider->isTrigger = true;
    }

    MeshCollider* roadCollider = nullptr;
    BoxCollider* crateCollider = nullptr;
    BoxCollider* triggerCollider = nullptr;
};

TEST_F(RaycastTest, CopiesOfATemplateJoinTheirLayerWithoutALayerChange) {
    // A layer change makes the next ray look at every collider in the world again. A copy starts on its
    // template's layer, so laying a hundred copies out between rays must not count as a hundred changes.
    GameObject* pickup = GameObject::CreateTemplate("Pickup");
    pickup->SetLayer(ITEM);
    pickup->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    RaycastHit hit;
    const std::uint64_t changes = GameObject::layerChanges();
    for (int i = 0; i < 100; ++i) {
        GameObject::Instantiate(*pickup, Vector3(3.0f, 0.25f, -40.0f + 0.5f * static_cast<float>(i)),
                                Quaternion::identity);
        ASSERT_TRUE(Physics::Raycast(Vector3(3.0f, 10.0f, -40.0f + 0.5f * static_cast<float>(i)),
                                     Vector3::down, hit, 20.0f, 1 << ITEM));
        EXPECT_EQ(hit.collider->gameObject()->name(), "Pickup(Clone)");
    }
    EXPECT_EQ(GameObject::layerChanges(), changes);
    // A real change still moves a collider to its new layer's tree.
    hit.collider->gameObject()->SetLayer(TRIGGER);
    EXPECT_GT(GameObject::layerChanges(), changes);
    EXPECT_FALSE(Physics::Raycast(Vector3(3.0f, 10.0f, 9.5f), Vector3::down, hit, 20.0f, 1 << ITEM));
    EXPECT_TRUE(Physics::Raycast(Vector3(3.0f, 10.0f, 9.5f), Vector3::down, hit, 20.0f, 1 << TRIGGER));
}

TEST_F(RaycastTest, ADownwardRayHitsTheRoadMeshWithPointNormalAndDistance) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(1.0f, 10.0f, -3.0f), Vector3::down, hit));
    EXPECT_EQ(hit.collider, roadCollider);
    EXPECT_TRUE(VecNear(hit.point, {1.0f, 0.0f, -3.0f}, 1e-3f));
    EXPECT_TRUE(VecNear(hit.normal, Vector3::up, 1e-4f));
    EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);
    // From below, the road's normal faces the ray instead.
    ASSERT_TRUE(Physics::Raycast(Ray({1.0f, -2.0f, -3.0f}, Vector3::up), hit));
    EXPECT_TRUE(VecNear(hit.normal, Vector3::down, 1e-4f));
}

TEST_F(RaycastTest, MaskDistanceAndTriggersDecideWhatAForwardRayHits) {
    struct Case {
        const char* what;
        float maxDistance;
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected; // object name, or null for a miss
        float distance;
    };
    const Case cases[] = {
        {"nearest solid", Mathf::Infinity, Physics::DEFAULT_RAYCAST_LAYERS, QueryTriggerInteraction::Ignore,
         "Crate", 4.0f},
        {"trigger seen when asked", Mathf::Infinity, Physics::ALL_LAYERS, QueryTriggerInteraction::Collide,
         "Volume", 1.5f},
        {"too short", 3.9f, Physics::ALL_LAYERS, QueryTriggerInteraction::Ignore, nullptr, 0.0f},
        {"crate's layer masked out", Mathf::Infinity, ~(1 << ITEM), QueryTriggerInteraction::Ignore, nullptr,
         0.0f},
        {"only triggers' layer", Mathf::Infinity, 1 << TRIGGER, QueryTriggerInteraction::Collide, "Volume",
         1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        bool got = Physics::Raycast(Vector3(0.0f, 0.25f, 0.0f), Vector3::forward, hit, c.maxDistance, c.mask,
                                    c.triggers);
        EXPECT_EQ(got, c.expected != nullptr);
        EXPECT_EQ(
            Physics::Raycast(Vector3(0.0f, 0.25f, 0.0f), Vector3::forward, c.maxDistance, c.mask, c.triggers),
            got);
        if (!got || !c.expected) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    }
}

TEST_F(RaycastTest, RaycastAllListsEveryHitNearestFirst) {
    auto hits = Physics::RaycastAll(Ray({0.0f, 0.25f, 0.0f}, Vector3::forward), 100.0f, Physics::ALL_LAYERS,
                                    QueryTriggerInteraction::Collide);
    std::vector<std::string> names;
    for (const auto& h : hits)
        names.push_back(h.collider->gameObject()->name());
    // The ray passes through the box-shaped trigger and the crate, entering and leaving each.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.front(), "Volume");
    EXPECT_NEAR(hits.front().distance, 1.5f, 1e-3f);
    EXPECT_NE(std::find(names.begin(), names.end(), "Crate"), names.end());
    for (std::size_t i = 1; i < hits.size(); ++i)
        EXPECT_LE(hits[i - 1].distance, hits[i].distance);
}

TEST_F(RaycastTest, DisabledCollidersAreNotHit) {
    crateCollider->SetEnabled(false);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f, 0.25f, 0.0f), Vector3::forward, hit));
    crateCollider->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(0.0f, 0.25f, 0.0f), Vector3::forward, hit));
}

TEST_F(RaycastTest, BoxesAndSpheresAreHitExactlyWhateverTheirSizeButNotFromInside) {
    // Off to the side of the road: a 700 m ramp climbing 1 in 10, its top face through x = -100 at the
    // road's start, and a ball.
    GameObject* ramp = Object("Ramp", {});
    ramp->SetLayer(ITEM);
    const Quaternion tilt = Quaternion::Euler(-Mathf::Atan(0.1f) * Mathf::Rad2Deg, 0.0f, 0.0f);
    ramp->transform()->SetPositionAndRotation(Vector3(-100.0f, 30.0f, 300.0f) - tilt * Vector3::up * 0.5f, tilt);
    ramp->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 700.0f});
    GameObject* ball = Object("Ball", {30.0f, 1.0f, 0.0f});
    ball->SetLayer(ITEM);
    ball->AddComponent<SphereCollider>()->SetRadius(1.0f);

    for (float z : {20.0f, 40.0f, 100.0f, 370.0f, 590.0f}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3(-100.0f, z * 0.1f + 5.0f, z), Vector3::down, hit, 100.0f, 1 << ITEM));
        EXPECT_NEAR(hit.point.y, z * 0.1f, 1e-3f) << "at z " << z;
        EXPECT_NEAR(hit.distance, 5.0f, 1e-3f) << "at z " << z;
        EXPECT_NEAR(Vector3::Dot(hit.normal, tilt * Vector3::up), 1.0f, 1e-5f) << "at z " << z;
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(30.0f, 1.0f, -5.0f), Vector3::forward, hit, 10.0f, 1 << ITEM));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(hit.normal, Vector3::back), 1.0f, 1e-5f);
    ASSERT_TRUE(Physics::Raycast(Vector3(30.6f, 5.0f, 0.0f), Vector3::down, hit, 10.0f, 1 << ITEM));
    EXPECT_NEAR(hit.point.y, 1.8f, 1e-4f);

    // From inside, the shape itself is not hit: the ray only finds what lies beyond.
    EXPECT_FALSE(Physics::Raycast(Vector3(30.0f, 1.2f, 0.0f), Vector3::forward, hit, 10.0f, 1 << ITEM));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f, 1.0f, 5.0f), Vector3::forward, hit, 10.0f, 1 << ITEM));
    EXPECT_EQ(Physics::RaycastAll(Ray(Vector3(0.0f, 1.0f, 5.0f), Vector3::up), 10.0f, 1 << ITEM).size(), 0u);
}

TEST_F(RaycastTest, RaysFollowCollidersThatChangeLayerOrMoveAndTriggersRidingABody) {
    // The crate goes to another layer: rays for its old layer pass it, rays for the new one stop at it.
    const int other = 12;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 1.0f, 0.0f), Vector3::forward, hit, 20.0f, 1 << ITEM));
    crateCollider->gameObject()->SetLayer(other);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f, 1.0f, 0.0f), Vector3::forward, hit, 20.0f, 1 << ITEM));
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 1.0f, 0.0f), Vector3::forward, hit, 20.0f, 1 << other));
    EXPECT_EQ(hit.collider, crateCollider);

    // Moved, it is found where it went.
    crateCollider->transform()->SetPosition({0.0f, 1.0f, 12.0f});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 1.0f, 0.0f), Vector3::forward, hit, 20.0f, 1 << other));
    EXPECT_NEAR(hit.distance, 11.0f, 1e-3f);

    // A trigger on a moving body is seen by rays that look for triggers, wherever the body takes it.
    GameObject* car = Object("Car", {20.0f, 0.5f, 0.0f});
    car->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* sensor = Object("Sensor", {});
    sensor->transform()->SetParent(car->transform(), false);
    sensor->SetLayer(TRIGGER);
    auto* sensorBox = sensor->AddComponent<BoxCollider>();
    sensorBox->isTrigger = true;
    car->transform()->SetPosition({25.0f, 0.5f, 0.0f});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Vector3(25.0f, 10.0f, 0.0f), Vector3::down, hit, 20.0f, 1 << TRIGGER,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, sensorBox);
    EXPECT_FALSE(Physics::Raycast(Vector3(20.0f, 10.0f, 0.0f), Vector3::down, hit, 20.0f, 1 << TRIGGER,
                                  QueryTriggerInteraction::Collide));
}

TEST_F(RaycastTest, ARayNamesTheColliderOfABodyItHitsAndSeesTheMoveAfterSyncTransforms) {
    // A car body with a cabin collider above its chassis collider, on different layers.
    GameObject* car = Object("Car", {0.0f, 0.5f, -20.0f});
    car->AddComponent<Rigidbody>()->SetIsKinematic(true);
    car->AddComponent<BoxCollider>();
    GameObject* cabin = Object("Cabin", {});
    cabin->transform()->SetParent(car->transform(), false);
    cabin->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    cabin->SetLayer(ITEM);
    auto* cabinCollider = cabin->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 10.0f, -20.0f), Vector3::down, hit));
    EXPECT_EQ(hit.collider, cabinCollider);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    // Masking the cabin's layer out lets the ray reach the chassis below it.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 10.0f, -20.0f), Vector3::down, hit, 100.0f, ~(1 << ITEM)));
    EXPECT_EQ(hit.collider, car->GetComponent<BoxCollider>());

    car->transform()->SetPosition({0.0f, 0.5f, -30.0f});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 10.0f, -30.0f), Vector3::down, hit));
    EXPECT_EQ(hit.collider, cabinCollider);
}

using PhysicsOverlapTest = PhysicsFixture;

TEST_F(PhysicsOverlapTest, SpheresAndBoxesFindWhatTheyTouchUpToTheCap) {
    // Five coins in a row on layer "Item", 1 m apart, and one far away.
    std::vector<SphereCollider*> coins;
    for (int i = 0; i < 5; ++i) {
        GameObject* coin = Object("Coin" + std::to_string(i), {static_cast<float>(i), 0.0f, 0.0f});
        coin->SetLayer(11);
        coins.push_back(coin->AddComponent<SphereCollider>());
        coins.back()->SetRadius(0.25f);
    }
    Object("Far", {50.0f, 0.0f, 0.0f})->AddComponent<SphereCollider>();

    auto near = Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 1.5f);
    EXPECT_EQ(near, (std::vector<Collider*>{coins[0], coins[1]}));
    EXPECT_EQ(Physics::OverlapSphere({2.0f, 0.0f, 0.0f}, 10.0f, Physics::ALL_LAYERS, 3).size(), 3u);
    EXPECT_TRUE(Physics::OverlapSphere({2.0f, 0.0f, 0.0f}, 10.0f, 1 << 8).empty());

    // A thin box along x catches the row; turned 90 degrees about y it only catches the middle coin.
    EXPECT_EQ(Physics::OverlapBox({2.0f, 0.0f, 0.0f}, {3.0f, 0.1f, 0.1f}).size(), 5u);
    auto turned =
        Physics::OverlapBox({2.0f, 0.0f, 0.0f}, {3.0f, 0.1f, 0.1f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(turned, (std::vector<Collider*>{coins[2]}));
}

TEST_F(PhysicsOverlapTest, FindsCollidersThatMoveWithABody) {
    // Traffic: a kinematic body with its box; the query's own shape belongs to no object.
    GameObject* car = Object("Car", {0.0f, 0.0f, 10.0f});
    car->SetLayer(10);
    car->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* box = car->AddComponent<BoxCollider>();
    Physics::SyncTransforms();
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.0f, 9.0f}, 1.0f), (std::vector<Collider*>{box}));
    EXPECT_EQ(Physics::OverlapBox({0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f}, Quaternion::identity, 1 << 10),
              (std::vector<Collider*>{box}));
    EXPECT_TRUE(Physics::OverlapBox({0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f}, Quaternion::identity, 1 << 11).empty());
}

} // namespace
} // namespace zorbel::enginetest
