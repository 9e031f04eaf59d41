/*
 * Checks the static NavMesh queries against the surfaces that live in an engine's scenes. Roads
 * are built into NavMeshSurface components, and a probe then tells whether their mesh takes part
 * in queries as objects are disabled, deactivated, destroyed, unloaded or instantiated. The last
 * test leaves surfaces aside and covers the area names, which belong to the engine and not to the
 * process.
 */
#include <cmath>

#include "NavTestMeshes.h"
#include "engine/EngineFixture.h"
#include "engine/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"

namespace zorbel::enginetest {
namespace {

using navtest::MeshInput;
using navtest::RoadStrip;

// An engine with a road surface on its own object, and a probe over the middle of the road.
class NavMeshSurfaceTest : public EngineTest {
protected:
    // Shifts the vertices before Build, so the mesh itself lies elsewhere. The strip spans x -8 to
    // 8 and has 40 polygons. Build is checked with EXPECT because ASSERT can't be used in a
    // function that returns a value.
    static NavMeshSurface* AddRoad(GameObject* go, float shiftX = 0.0f) {
        MeshInput strip = RoadStrip(100.0f);
        for (Vector3& v : strip.vertices)
            v.x += shiftX;
        auto* surface = go->AddComponent<NavMeshSurface>();
        EXPECT_TRUE(surface->Build(strip.vertices, strip.polygons));
        return surface;
    }
    static bool Probe(const Vector3& at = {0, 1, 50}) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(at, hit, 5, NavMesh::AllAreas);
    }
};

TEST_F(NavMeshSurfaceTest, AMissReportsNoHitAtInfinity) {
    NavMeshHit hit;
    // Stale values are put in first, because a miss here must overwrite the hit, whereas
    // NavMeshData::SamplePosition leaves it untouched on a miss.
    hit.hit = true;
    hit.mask = 7;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 100, NavMesh::AllAreas)) << "no surface yet";
    EXPECT_FALSE(hit.hit);
    EXPECT_EQ(hit.mask, 0);
    EXPECT_TRUE(std::isinf(hit.position.x) && std::isinf(hit.position.y) && std::isinf(hit.position.z));

    AddRoad(Make("Road"));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 9, 50}, hit, 5, NavMesh::AllAreas)) << "out of reach";
    EXPECT_FALSE(hit.hit);
    EXPECT_TRUE(std::isinf(hit.position.x));
    ASSERT_TRUE(NavMesh::SamplePosition({0, 4, 50}, hit, 5, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_TRUE(VecNear(hit.position, {0, 0, 50}, 1e-3f));
    EXPECT_TRUE(VecNear(hit.normal, Vector3::up));
    EXPECT_EQ(hit.mask, 1 << NavMesh::WALKABLE_AREA);
}

// Enabling and activating must count at once, with no frame in between. Destroy is probed after a
// whole Frame(), so nothing is promised about the moment just after the call.
TEST_F(NavMeshSurfaceTest, OnlyEnabledSurfacesOnActiveObjectsAnswer) {
    GameObject* road = Make("Road");
    NavMeshSurface* surface = AddRoad(road);
    EXPECT_TRUE(Probe());
    surface->SetEnabled(false);
    EXPECT_FALSE(Probe());
    surface->SetEnabled(true);
    EXPECT_TRUE(Probe());
    road->SetActive(false);
    EXPECT_FALSE(Probe());
    road->SetActive(true);
    EXPECT_TRUE(Probe());
    Object::Destroy(road);
    Frame();
    EXPECT_FALSE(Probe());
}

TEST_F(NavMeshSurfaceTest, UnloadingTheLevelSceneTakesItsMeshAway) {
    SceneManager::Register("Level", [](Scene&) { AddRoad(GameObject::Create("Road")); });
    SceneManager::Register("Menu", [](Scene&) { GameObject::Create("Title"); });
    SceneManager::LoadScene("Level");
    EXPECT_TRUE(Probe());
    // The menu has no surface of its own, so a hit after this load could come only from the
    // level's mesh.
    SceneManager::LoadScene("Menu");
    EXPECT_FALSE(Probe());
}

TEST_F(NavMeshSurfaceTest, TheNearestPointOfAllRegisteredMeshesWins) {
    AddRoad(Make("Near"));
    AddRoad(Make("Far"), 30.0f); // x 22..38
    NavMeshHit hit;
    // Both roads are within reach of both probes: x 14 is 6 from the first and 8 from the second,
    // x 16 the reverse. The winner changes while the order of registration stays the same, so
    // picking the first or last surface would fail.
    ASSERT_TRUE(NavMesh::SamplePosition({14, 0, 50}, hit, 10, NavMesh::AllAreas));
    EXPECT_TRUE(VecNear(hit.position, {8, 0, 50}, 1e-3f));
    ASSERT_TRUE(NavMesh::SamplePosition({16, 0, 50}, hit, 10, NavMesh::AllAreas));
    EXPECT_TRUE(VecNear(hit.position, {22, 0, 50}, 1e-3f));
    EXPECT_EQ(hit.mask, 1 << navtest::LEFT_AREA);
}

TEST_F(NavMeshSurfaceTest, AnInstantiatedSurfaceAnswersWithTheSharedMesh) {
    GameObject* original = GameObject::CreateTemplate("RoadTemplate");
    AddRoad(original, 100.0f);
    EXPECT_FALSE(Probe({100, 1, 50})) << "templates are never live";
    // Build ran on the template alone, so the copy's 40 polygons must come from it.
    GameObject* copy = GameObject::Instantiate(*original);
    ASSERT_NE(copy->GetComponent<NavMeshSurface>(), nullptr);
    EXPECT_EQ(copy->GetComponent<NavMeshSurface>()->navMeshData().polygonCount(), 40);
    EXPECT_TRUE(Probe({100, 1, 50}));
}

// Makes its own engines instead of using the fixture, since it needs two.
TEST(NavMeshAreaTest, AreasAreNamedPerEngine) {
    Engine engine;
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Left"), -1) << "the engine knows no other area";
    EXPECT_TRUE(NavMesh::SetAreaName(navtest::LEFT_AREA, "Left"));
    // The name already belongs to the left area, and a name can stand for one area only.
    EXPECT_FALSE(NavMesh::SetAreaName(navtest::RIGHT_AREA, "Left"));
    EXPECT_FALSE(NavMesh::SetAreaName(NavMesh::AREA_COUNT, "Far"));
    EXPECT_EQ(NavMesh::GetAreaFromName("Left"), navtest::LEFT_AREA);
    EXPECT_EQ(NavMesh::GetAreaFromName("left"), -1);
    EXPECT_EQ(NavMesh::GetAreaFromName(""), -1);
    // As a mask -1 has every bit set, while GetAreaFromName returns -1 for an unknown name. The
    // two must not be mixed up.
    EXPECT_EQ(NavMesh::AllAreas, -1);
    // The first engine is still alive here, yet the static calls now answer for the newer one.
    Engine next;
    EXPECT_EQ(NavMesh::GetAreaFromName("Left"), -1);
}

} // namespace
} // namespace zorbel::enginetest
