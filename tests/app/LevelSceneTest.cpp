/*
 * Checks the world built from a level definition, first as plain geometry and then as a loaded
 * scene. LevelGeometry::Build gives rails, road chunks, coin line, checkpoints and scenery, and
 * ShippedLevelTest measures these against the definition for one level of each world. The scene
 * tests go on to load the level through the catalog and probe it with rays, navigation queries
 * and, in one case, a moving rider. LevelFlow has to hold the level and the catalog has to
 * register its scenes before LoadScene is called. Many checks lean on the rails sharing one index:
 * point i of each rail lies abreast of the others.
 */
#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"

#include <algorithm>

#include "app/LevelCatalog.h"
#include "app/level/LevelGeometry.h"
#include "app/level/LevelScene.h"
#include "core/CheckTime.h"
#include "core/GameLayers.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "road/RailType.h"
#include "road/Road.h"

namespace zorbel {
namespace {

// The nearest centre-rail index to a point, over the whole rail.
int NearestCentreIndex(const LevelGeometry& g, const Vector3& p) {
    // Compares squared distances, which sort the same way as real ones and need no root. Of two
    // points equally near, the earlier one wins, and an empty rail gives -1.
    const auto& centre = g.rails[Road::CENTER_RAIL_INDEX].points;
    int best = -1;
    float bestDistance = Mathf::Infinity;
    for (std::size_t i = 0; i < centre.size(); ++i)
        if (float d = (centre[i] - p).sqrMagnitude(); d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    return best;
}

// SetUp builds the geometry without loading a scene, so the purely geometric tests stay quick.
// Those that need objects load the scene themselves.
class ShippedLevelTest : public scenetest::GameSceneTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
        definition = catalog.FindDefinition(GetParam());
        ASSERT_TRUE(definition) << GetParam();
        geometry = LevelGeometry::Build(*definition);
    }

    LevelCatalog catalog;
    std::shared_ptr<const LevelDefinition> definition;
    LevelGeometry geometry;
};

TEST_P(ShippedLevelTest, RailsArePointsEightMetresApartAndAbreast) {
    const LevelGeometry& g = geometry;
    // Must hold before the rails are picked by RailType, since the enum's values serve as indices
    // here.
    ASSERT_EQ(g.rails.size(), 3u);
    const auto& left = g.rails[static_cast<int>(RailType::Left)].points;
    const auto& centre = g.rails[static_cast<int>(RailType::Center)].points;
    const auto& right = g.rails[static_cast<int>(RailType::Right)].points;
    ASSERT_EQ(left.size(), centre.size());
    ASSERT_EQ(right.size(), centre.size());
    // A rail of n points has n - 1 steps of 8 m, so 501 points reach 4000 m. The rails have to go
    // at least as far as the finish.
    EXPECT_GE(static_cast<float>(centre.size() - 1) * Road::DISTANCE_BETWEEN_POINT,
              definition->finishDistance);
    // With lanes 3.5 m apart, the offsets to left and right have a dot product of -12.25 when they
    // point exactly opposite ways. The check below asks for less than -12.1275, which leaves a
    // little room for rounding.
    const float lane = definition->laneSpacing;
    for (std::size_t i = 0; i < centre.size(); ++i) {
        if (i > 0) {
            const float step = Vector3::Distance(centre[i - 1], centre[i]);
            ASSERT_NEAR(step, Road::DISTANCE_BETWEEN_POINT, 0.02f) << "centre point " << i;
        }
        ASSERT_NEAR(Vector3::Distance(left[i], centre[i]), lane, 0.01f) << "left point " << i;
        ASSERT_NEAR(Vector3::Distance(right[i], centre[i]), lane, 0.01f) << "right point " << i;
        // On opposite sides, and left really on the left of the direction of travel.
        ASSERT_LT(Vector3::Dot(left[i] - centre[i], right[i] - centre[i]), -0.99f * lane * lane) << i;
        // The last point has no next one, so it borrows the step before it: with 100 points, i =
        // 99 uses the step from 98 to 99.
        const std::size_t a = i + 1 < centre.size() ? i : i - 1;
        // Up crossed with the direction of travel points to the right: for travel along +z,
        // (0,1,0) x (0,0,1) gives (1,0,0).
        const Vector3 toRight = Vector3::Cross(Vector3::up, centre[a + 1] - centre[a]);
        ASSERT_GT(Vector3::Dot(toRight, right[i] - centre[i]), 0.0f) << i;
    }
    EXPECT_EQ(centre.front(), g.start.position);
}

TEST_P(ShippedLevelTest, RoadChunksAreValidMeshesFacingUpInRoadOrder) {
    // Each chunk has to start where the one before it ended, from 0 up to the full length, so the
    // road has neither gaps nor overlaps.
    float previousEnd = 0.0f;
    for (const RoadChunk& chunk : geometry.chunks) {
        EXPECT_FLOAT_EQ(chunk.startDistance, previousEnd);
        previousEnd = chunk.endDistance;
        EXPECT_LE(chunk.endDistance - chunk.startDistance, LevelGeometry::CHUNK_LENGTH + 0.01f);
        // These three surfaces are seen from above. For a unit normal, a y above 0.5 means it
        // leans less than 60 degrees from straight up.
        for (const auto& mesh : {chunk.road, chunk.verges, chunk.ground}) {
            std::string why;
            ASSERT_TRUE(mesh->Validate(&why)) << mesh->name() << ": " << why;
            ASSERT_FALSE(mesh->triangles.empty()) << mesh->name();
            // Drawn from above: a surface wound the wrong way would be culled away.
            for (const Vector3& n : mesh->normals)
                ASSERT_GT(n.y, 0.5f) << mesh->name();
        }
        // Guard rails are checked for being valid meshes and no more, because their sides stand
        // upright and the rule about upward normals doesn't suit them.
        EXPECT_TRUE(chunk.guardRails->Validate());
    }
    EXPECT_FLOAT_EQ(previousEnd, geometry.length);
}

TEST_P(ShippedLevelTest, CoinsWeaveInsideTheRoadToTheFinish) {
    const LevelGeometry& g = geometry;
    const auto& centre = g.rails[Road::CENTER_RAIL_INDEX].points;
    ASSERT_GE(g.coinsCurve.size(), 2u);
    // Keeps centre[i] and the right rail's point i in range in the loop below, which runs over the
    // coin points.
    ASSERT_LE(g.coinsCurve.size(), centre.size());
    float leftMost = 0.0f, rightMost = 0.0f;
    for (std::size_t i = 0; i < g.coinsCurve.size(); ++i) {
        // Coin points share the rails' spacing, so each sits abreast of the centre point with its index.
        const float off = Vector3::Distance(g.coinsCurve[i], centre[i]);
        ASSERT_LE(off, definition->laneSpacing + 0.01f) << "coin point " << i;
        // Positive on the right and negative on the left. A coin point on the right lane gives the
        // lane spacing squared, 12.25 for lanes of 3.5 m, and one on the left lane gives -12.25;
        // the limits below ask for nine tenths of that.
        const float side = Vector3::Dot(g.coinsCurve[i] - centre[i],
                                        g.rails[static_cast<int>(RailType::Right)].points[i] - centre[i]);
        leftMost = std::min(leftMost, side);
        rightMost = std::max(rightMost, side);
    }
    // It visits both outer lanes somewhere along the race.
    EXPECT_LT(leftMost, -0.9f * definition->laneSpacing * definition->laneSpacing);
    EXPECT_GT(rightMost, 0.9f * definition->laneSpacing * definition->laneSpacing);
    // The line is made of whole 8 m steps, so its end may miss the finish by up to one step.
    EXPECT_NEAR(static_cast<float>(g.coinsCurve.size() - 1) * Road::DISTANCE_BETWEEN_POINT,
                definition->finishDistance, Road::DISTANCE_BETWEEN_POINT);
}

TEST_P(ShippedLevelTest, CheckpointsComeInRoadOrderBeforeTheFinish) {
    const LevelGeometry& g = geometry;
    ASSERT_FALSE(g.checkpoints.empty());
    // Starting from 0 and comparing strictly means that the first checkpoint can't sit on the
    // start point, and that two of them can't share a rail point.
    int previous = 0;
    for (const RoadPlacement& cp : g.checkpoints) {
        const int index = NearestCentreIndex(g, cp.position);
        EXPECT_GT(index, previous);
        previous = index;
    }
    const int finish = NearestCentreIndex(g, g.finish.position);
    EXPECT_GT(finish, previous);
    // The finish has to lie before the rail's last point, so a rider who crosses it still has road
    // ahead.
    EXPECT_LT(finish, static_cast<int>(g.rails[Road::CENTER_RAIL_INDEX].points.size()) - 1)
        << "the road goes on past the finish";
}

// Flat distance from a point to the centre line, drawn through the centre rail's points.
float FlatDistanceToCentreLine(const std::vector<Vector3>& centre, const Vector3& p) {
    float best = Mathf::Infinity;
    // Goes over pairs of points; with fewer than two there is no line and the result stays
    // infinite.
    for (std::size_t i = 0; i + 1 < centre.size(); ++i) {
        const Vector2 a(centre[i].x, centre[i].z), b(centre[i + 1].x, centre[i + 1].z), q(p.x, p.z);
        const Vector2 ab = b - a;
        // t is how far along the piece the nearest spot lies, held between its two ends. For a
        // piece from (0,0) to (0,8) and the point (3,4), t is 32 / 64 = 0.5 and the distance 3.
        // Neighbouring points have to differ in x or z, or this divides by zero.
        const float t = Mathf::Clamp01(Vector2::Dot(q - a, ab) / Vector2::Dot(ab, ab));
        best = std::min(best, (a + ab * t - q).magnitude());
    }
    return best;
}

TEST_P(ShippedLevelTest, SceneryStandsClearOfTheRoadAndVerges) {
    const LevelGeometry& g = geometry;
    // Asks for more than one item per 100 m on average: a road of 4000 m needs at least 41.
    EXPECT_GT(g.scenery.size(), static_cast<std::size_t>(g.length / 100.0f)) << "a bare level";
    for (const SceneryPlacement& item : g.scenery) {
        // A negative prop index turns into a huge number in the cast, so this one comparison
        // covers both ends of the range.
        ASSERT_LT(static_cast<std::size_t>(item.prop), g.props.size());
        // Measured from the item's position, not from the edge of its model, so a wide prop may
        // still reach closer to the road.
        EXPECT_GT(FlatDistanceToCentreLine(g.rails[Road::CENTER_RAIL_INDEX].points, item.position),
                  g.roadHalfWidth + g.vergeWidth);
    }
}

TEST_P(ShippedLevelTest, SceneHasSolidRoadUnderEveryRailAndNavigationOverIt) {
    // Created before the scene is loaded, so that errors logged while it is built are counted.
    LogCapture log;
    LevelFlow::StandIn().level = definition->level;
    catalog.RegisterScenes();
    ASSERT_TRUE(SceneManager::LoadScene(GetParam()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << (log.Entries().empty() ? "" : log.Entries().front().message);

    ASSERT_TRUE(Road::instance);
    ASSERT_TRUE(Road::instance->rails);
    EXPECT_EQ(Road::instance->rails->size(), 3u);
    // The coin line weaves inside the road, so on a long winding road it runs a little longer than the road.
    EXPECT_NEAR(Road::CoinsLength(), definition->finishDistance,
                std::max(20.0f, 0.005f * definition->finishDistance));
    EXPECT_TRUE(GameObject::Find(LevelScene::START_NAME));
    GameObject* finish = GameObject::Find(LevelScene::FINISH_NAME);
    ASSERT_TRUE(finish);
    ASSERT_TRUE(finish->GetComponent<BoxCollider>());
    // A trigger reports what enters it and doesn't block it, so the rider can pass through the
    // finish.
    EXPECT_TRUE(finish->GetComponent<BoxCollider>()->isTrigger);

    const int roadLayer = LayerMask::NameToLayer("Road");
    // The layer number is used as a shift further down, and a negative shift is undefined.
    ASSERT_GE(roadLayer, 0);
    for (MeshCollider* collider : GameObject::FindObjectsOfType<MeshCollider>())
        EXPECT_EQ(collider->gameObject()->layer(), roadLayer) << collider->gameObject()->name();

    // Checkpoints: numbered in road order, with the meshes they light up and the rider's layer.
    std::vector<CheckTime*> checks = GameObject::FindObjectsOfType<CheckTime>();
    // Has to stop the test when the counts differ, because the loop indexes the definition's
    // checkpoints by the scene's count.
    ASSERT_EQ(checks.size(), definition->checkpoints.size());
    // The order in which objects are found isn't relied on; sorted by index, entry i should then
    // carry the number i, without gaps or doubles.
    std::sort(checks.begin(), checks.end(), [](CheckTime* a, CheckTime* b) { return a->index < b->index; });
    for (std::size_t i = 0; i < checks.size(); ++i) {
        CheckTime* check = checks[i];
        EXPECT_EQ(check->index, static_cast<int>(i));
        EXPECT_EQ(check->timeBonus, definition->checkpoints[i].timeBonus);
        EXPECT_EQ(check->layerPlayer.value, 1 << LayerMask::NameToLayer("Player"));
        ASSERT_TRUE(check->GetComponent<BoxCollider>());
        EXPECT_TRUE(check->GetComponent<BoxCollider>()->isTrigger);
        // The parts are looked up by child name, so renaming one in the checkpoint's model fails
        // here.
        for (const char* part : {"Asfalto", "Barandas", "Columnas"}) {
            Transform* child = check->transform()->Find(part);
            ASSERT_TRUE(child) << part;
            EXPECT_TRUE(child->gameObject()->GetComponent<MeshRenderer>()) << part;
        }
        if (i > 0) {
            EXPECT_GT(Road::SearchBestIndex(check->transform()->position(), 1, 0, Road::WHOLE_RAIL),
                      Road::SearchBestIndex(checks[i - 1]->transform()->position(), 1, 0, Road::WHOLE_RAIL));
        }
    }

    // The middle of the verge, measured from the centre line, so the navigation queries land well
    // inside it and not on its border with the road.
    const float outer = geometry.roadHalfWidth + geometry.vergeWidth * 0.5f;
    const int roadMask = 1 << roadLayer;
    for (int r = 0; r < Road::RAIL_COUNT; ++r) {
        const auto& points = (*Road::instance->rails)[static_cast<std::size_t>(r)].points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vector3& p = points[i];
            RaycastHit hit;
            // From 3 m above the rail point to 3 m below it. The mask leaves out scenery and
            // checkpoints, so a hit has to be the road itself.
            ASSERT_TRUE(Physics::Raycast(p + Vector3::up * 3.0f, Vector3::down, hit, 6.0f, roadMask))
                << "rail " << r << " point " << i;
            ASSERT_NEAR(hit.point.y, p.y, 0.05f) << "rail " << r << " point " << i;
            NavMeshHit nav;
            // Limits the search to the walkable area within 0.3 m. Without the area mask a
            // neighbouring verge could answer for a hole in the road's own navigation.
            ASSERT_TRUE(NavMesh::SamplePosition(p, nav, 0.3f, 1 << NavMesh::WALKABLE_AREA))
                << "rail " << r << " point " << i;
        }
    }
    // The verges are their own areas, left and right.
    const auto& centre = (*Road::instance->rails)[Road::CENTER_RAIL_INDEX].points;
    const auto& right = (*Road::instance->rails)[static_cast<int>(RailType::Right)].points;
    // Every fifth rail point, which is a sample each 40 m.
    for (std::size_t i = 0; i < centre.size(); i += 5) {
        const Vector3 across = (right[i] - centre[i]).normalized();
        NavMeshHit nav;
        EXPECT_TRUE(
            NavMesh::SamplePosition(centre[i] - across * outer, nav, 0.3f, 1 << GameLayers::LEFT_VERGE_AREA))
            << i;
        EXPECT_TRUE(
            NavMesh::SamplePosition(centre[i] + across * outer, nav, 0.3f, 1 << GameLayers::RIGHT_VERGE_AREA))
            << i;
        // The same spot asked for as the left verge has to fail, so the two verges can't have been
        // given one shared area.
        EXPECT_FALSE(
            NavMesh::SamplePosition(centre[i] + across * outer, nav, 0.3f, 1 << GameLayers::LEFT_VERGE_AREA))
            << i;
    }
}

// The start is no edge of the world: road, verges, ground and scenery go on behind it, to be seen, not
// ridden (nothing solid or navigable lies there).
TEST_P(ShippedLevelTest, TheWorldGoesOnBehindTheStartWithNothingThereToRideOn) {
    LevelFlow::StandIn().level = definition->level;
    catalog.RegisterScenes();
    ASSERT_TRUE(SceneManager::LoadScene(GetParam()));
    const LevelGeometry& g = geometry;
    Vector3 back = g.start.rotation * Vector3::back;
    // Flattened before it is normalised, so a start on a slope still gives distances measured
    // along the ground.
    back = Vector3(back.x, 0.0f, back.z).normalized();
    // A quarter turn in the flat: travel along +z makes back (0,0,-1), and this gives (1,0,0), the
    // rider's right.
    const Vector3 right(-back.z, 0.0f, back.x);
    const std::vector<MeshRenderer*> renderers = GameObject::FindObjectsOfType<MeshRenderer>();
    // Something drawn over `p` on the level ground, no higher than the road there and not far below it.
    auto drawnUnder = [&renderers](const Vector3& p) {
        for (const MeshRenderer* r : renderers) {
            // Goes by bounding boxes, not triangles, so it tells that something drawn spans the
            // spot, not that its surface lies exactly there. The box may start up to 0.5 above the
            // point and has to reach at least to 6 below it.
            const Bounds b = r->bounds();
            if (p.x >= b.min().x && p.x <= b.max().x && p.z >= b.min().z && p.z <= b.max().z &&
                b.min().y <= p.y + 0.5f && b.max().y >= p.y - 6.0f)
                return true;
        }
        return false;
    };
    const float outer = g.roadHalfWidth + g.vergeWidth;
    // Four distances by three places across: the road itself, the ground just past the left verge,
    // and the ground 20 m past the right one.
    for (float d : {5.0f, 60.0f, 200.0f, 380.0f})
        for (float lateral : {0.0f, -(outer + 0.5f * g.vergeWidth), outer + 20.0f}) {
            const Vector3 p = g.start.position + back * d + right * lateral;
            EXPECT_TRUE(drawnUnder(p)) << d << " m behind the start, " << lateral << " m across";
        }
    int behind = 0;
    // The comparison adds 0 or 1. The first 20 m behind the start don't count, so props standing
    // right beside the start line can't meet the quota.
    for (const SceneryPlacement& item : g.scenery)
        behind += Vector3::Dot(item.position - g.start.position, back) > 20.0f;
    EXPECT_GE(behind, 4) << "scenery behind the start too";

    const int roadMask = 1 << LayerMask::NameToLayer("Road");
    for (float d : {5.0f, 60.0f}) {
        const Vector3 p = g.start.position + back * d;
        RaycastHit hit;
        // The ray ends 7 m below the level of the start, so a solid road that dipped a little
        // behind it would still be found.
        EXPECT_FALSE(Physics::Raycast(p + Vector3::up * 3.0f, Vector3::down, hit, 10.0f, roadMask)) << d;
        NavMeshHit nav;
        // Asks for all areas at once, so neither road nor verge may be navigable within 1 m.
        EXPECT_FALSE(NavMesh::SamplePosition(p, nav, 1.0f, NavMesh::AllAreas)) << d;
    }
}

// Flat test: does the triangle list of `mesh` cover `p` seen from above?
bool Covers(const Mesh& mesh, const Vector3& p) {
    // Twice the signed area of the triangle a, b, c in x and z; its sign tells on which side of
    // the line from a to b the point c lies.
    auto cross = [](const Vector3& a, const Vector3& b, const Vector3& c) {
        return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
    };
    // Stops when fewer than three indices are left, which also covers an empty list.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const Vector3& a = mesh.vertices[mesh.triangles[t]];
        const Vector3& b = mesh.vertices[mesh.triangles[t + 1]];
        const Vector3& c = mesh.vertices[mesh.triangles[t + 2]];
        const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        const bool negative = d1 < 0.0f || d2 < 0.0f || d3 < 0.0f;
        const bool positive = d1 > 0.0f || d2 > 0.0f || d3 > 0.0f;
        // The point is inside when it isn't on different sides of different edges. For the corners
        // (0,0), (4,0), (0,4) in x and z, the point (1,1) gives 4, 8, 4 and is covered, while
        // (5,5) gives 20, -24, 20 and is not. Either winding works, and a point on an edge counts
        // as covered.
        if (!(negative && positive)) return true;
    }
    return false;
}

// By the sea the ground beside the road is the water itself: palms and huts stand on the shore between the
// verge and the sea, buoys float beyond it.
TEST(OceanSceneryTest, PalmsAndHutsStandOnTheShoreAndBuoysFloatInTheSea) {
    const LevelCatalog catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    auto definition = catalog.FindDefinition("Ocean01");
    ASSERT_TRUE(definition);
    const LevelGeometry g = LevelGeometry::Build(*definition);
    int land = 0, sea = 0;
    for (const SceneryPlacement& item : g.scenery) {
        const std::string& kind = g.props[static_cast<std::size_t>(item.prop)].name();
        bool inSea = false, onShore = false;
        // Scenery is placed along the approach as well as beside the chunks, so both lists are
        // searched before an item is judged.
        for (const std::vector<RoadChunk>* chunks : {&g.chunks, &g.approach})
            for (const RoadChunk& chunk : *chunks) {
                inSea = inSea || Covers(*chunk.ground, item.position);
                // A chunk may have no shore, so the pointer is tested first; the ground is
                // expected to be there in each chunk.
                onShore = onShore || (chunk.shore && Covers(*chunk.shore, item.position));
            }
        // Both branches ask for one surface and rule out the other, so an item over neither of
        // them fails, and so does one where shore and sea overlap.
        if (kind == "Buoy") {
            ++sea;
            EXPECT_TRUE(inSea && !onShore) << "a buoy at " << item.position.x << ", " << item.position.z;
        } else {
            ++land;
            EXPECT_TRUE(onShore && !inSea) << kind << " at " << item.position.x << ", " << item.position.z;
        }
    }
    // Makes sure that both kinds were met, since the checks in the loop say nothing about a level
    // with no buoys or no palms.
    EXPECT_GT(land, 50);
    EXPECT_GT(sea, 5);
}

// The night city's towers and lamps, two or three parts a model, are drawn as a few merged meshes a cell of
// the ground: one draw call a part would bury a software rasteriser in calls.
using LevelSceneSceneryTest = scenetest::GameSceneTest;

TEST_F(LevelSceneSceneryTest, TheSceneryIsDrawnAsAFewMergedMeshesACell) {
    LevelCatalog catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    auto definition = catalog.FindDefinition("CityNight01");
    ASSERT_TRUE(definition);
    LevelFlow::StandIn().level = definition->level;
    catalog.RegisterScenes();
    ASSERT_TRUE(SceneManager::LoadScene("CityNight01"));
    // Runs a frame before the renderers are looked at, so the scene has gone through its first
    // update.
    Frame();
    GameObject* scenery = GameObject::Find("Scenery");
    ASSERT_NE(scenery, nullptr);
    int parts = 0, merged = 0;
    for (MeshRenderer* r : scenery->GetComponentsInChildren<MeshRenderer>()) {
        // A batched renderer is a part whose mesh is drawn as part of a merged one; the others are
        // drawn themselves and so have to be the merged meshes.
        if (r->isStaticBatched()) {
            ++parts;
        } else {
            ++merged;
            EXPECT_EQ(r->gameObject()->name().rfind("Combined Mesh", 0), 0u)
                << r->gameObject()->name() << " is drawn on its own";
        }
    }
    EXPECT_GT(parts, 300) << "every tower and lamp part is merged";
    // Asks for more than three parts to a drawn mesh on average: 301 parts allow 100 meshes at the
    // most.
    EXPECT_LT(merged * 3, parts) << merged << " meshes drawn for " << parts << " parts";
}

// A rider-sized sphere on the "Player" layer ridden down the right lane: the checkpoints must catch it, in
// order.
using LevelSceneRideTest = scenetest::GameSceneTest;

TEST_F(LevelSceneRideTest, ARiderOnTheRoadPassesTheCheckpointsInOrder) {
    LevelCatalog catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    auto definition = catalog.FindDefinition("Desert01");
    ASSERT_TRUE(definition);
    // The ride ends after checkpoint 1, and the checks at the end read entries 0 and 1.
    ASSERT_GE(definition->checkpoints.size(), 2u);
    LevelFlow::StandIn().level = definition->level;
    catalog.RegisterScenes();
    ASSERT_TRUE(SceneManager::LoadScene("Desert01"));

    GameObject* rider = GameObject::Create("Rider");
    rider->SetLayer(LayerMask::NameToLayer("Player"));
    auto* body = rider->AddComponent<Rigidbody>();
    // Kinematic and without gravity, the rider goes exactly where the test puts it, and neither a
    // fall nor a bump can throw it off the lane.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    rider->AddComponent<SphereCollider>()->SetRadius(0.6f);

    std::vector<CheckTime*> checks = GameObject::FindObjectsOfType<CheckTime>();
    std::sort(checks.begin(), checks.end(), [](CheckTime* a, CheckTime* b) { return a->index < b->index; });
    const auto& lane = (*Road::instance->rails)[static_cast<int>(RailType::Right)].points;
    // 40 m beyond the second checkpoint, so the rider is clear of it. A third one has to be
    // further on than that to stay unused.
    const float past = definition->checkpoints[1].distance + 40.0f;
    // Distance turned into a rail index, rounded down: with the checkpoint at 1200 m, 1240 / 8
    // stops the ride at point 155.
    const auto last = static_cast<std::size_t>(past / Road::DISTANCE_BETWEEN_POINT);
    // Four frames a rail point: 2 m a frame, slower than the trigger is deep.
    for (std::size_t i = 0; i + 1 < lane.size() && i < last; ++i)
        for (int step = 0; step < 4; ++step) {
            // Steps of 0, 0.25, 0.5 and 0.75 between two points; the next point is the first step
            // of the next round, so no position comes twice. Raised by 1 m, the sphere of radius
            // 0.6 keeps 0.4 m above the road.
            rider->transform()->SetPosition(Vector3::Lerp(lane[i], lane[i + 1], step / 4.0f) + Vector3::up);
            // A frame as long as one fixed step lets the physics look for triggers at each
            // position and not skip some of them.
            Frame(TimeState::FIXED_DELTA_TIME);
        }
    EXPECT_TRUE(checks[0]->IsUsed);
    EXPECT_TRUE(checks[1]->IsUsed);
    // The checkpoints ahead have to stay untouched, which would catch a trigger that fires from
    // too far away.
    for (std::size_t i = 2; i < checks.size(); ++i)
        EXPECT_FALSE(checks[i]->IsUsed) << i;
    // After checkpoints 0 and 1 the shared index stands at 2, the number of the next one to reach.
    EXPECT_EQ(CheckTime::indexInstance(), 2);
}

// The seven tests of the fixture run for each of these five levels, 35 runs in all. The ocean,
// scenery and ride tests pick their own level and are not repeated.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest,
                         ::testing::Values("Desert01", "Ocean01", "Snow01", "City01", "CityNight01"));

} // namespace
} // namespace zorbel
