/*
 * Builds NavMeshData from plain vertices and polygons and checks the points that SamplePosition
 * finds on it. Road strips of known size let the tests state the expected point, area bit and
 * distance as numbers. Two tables drive the query test and the refusal test, with SCOPED_TRACE
 * naming the row that failed. Build has to succeed before a query can hit, and a refused Build
 * must leave the object answering as it did before.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "NavTestMeshes.h"
#include "engine/Log.h"
#include "engine/nav/NavMeshData.h"

namespace zorbel::navtest {
namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tol) {
    const Vector3 d = actual - expected;
    // The tolerance applies to each axis by itself, so a passing point can be about 1.7 times tol
    // away in a straight line. A NaN coordinate fails these comparisons and is reported as not
    // near.
    if (std::fabs(d.x) <= tol && std::fabs(d.y) <= tol && std::fabs(d.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tol << " of " << expected;
}

// A query with its expected answer. Rows that expect a miss leave position and hitMask blank, and
// the loop skips them there.
struct SampleCase {
    const char* what;
    Vector3 source;
    int mask;
    float maxDistance;
    bool found;
    Vector3 position; // when found
    int hitMask;      // when found
};

TEST(NavMeshDataTest, SamplesTheNearestPointAmongTheAreasOfTheMask) {
    NavMeshData data;
    const MeshInput strip = RoadStrip(200.0f);
    ASSERT_TRUE(data.Build(strip.vertices, strip.polygons));
    // 200 m in rows of 10 m makes 20 rows of 4 columns, so 80 polygons.
    EXPECT_EQ(data.polygonCount(), 80);

    const int all = NavMesh::AllAreas;
    const int left = AreaBit(navtest::LEFT_AREA);
    const int right = AreaBit(navtest::RIGHT_AREA);
    // Distance counts in three dimensions: from (11, 4) the strip's edge at x 8 is 3 across and 4
    // down, so 5 away, which a limit of 10 admits and 4.9 refuses. The mask filters before the
    // nearest point is chosen: from x -6.5 with the road only, the answer moves to the road's edge
    // at x -5, although the verge is right there. On x -5 itself both polygons touch, and the mask
    // decides which area is reported.
    const SampleCase cases[] = {
        {"above the road", {2, 1, 55}, all, 10, true, {2, 0, 55}, ROAD_MASK},
        {"above the left verge", {-6.5f, 0.5f, 55}, all, 10, true, {-6.5f, 0, 55}, left},
        {"above the right verge", {6, 0.2f, 55}, all, 10, true, {6, 0, 55}, right},
        {"left verge, road only", {-6.5f, 0, 55}, ROAD_MASK, 10, true, {-5, 0, 55}, ROAD_MASK},
        {"road, verges only", {1, 0, 55}, VERGE_MASK, 10, true, {5, 0, 55}, right},
        {"road side of the edge", {-4.95f, 0, 55}, all, 10, true, {-4.95f, 0, 55}, ROAD_MASK},
        {"verge side of the edge", {-5.05f, 0, 55}, all, 10, true, {-5.05f, 0, 55}, left},
        {"on the edge, road only", {-5, 0, 55}, ROAD_MASK, 10, true, {-5, 0, 55}, ROAD_MASK},
        {"on the edge, verges only", {-5, 0, 55}, VERGE_MASK, 10, true, {-5, 0, 55}, left},
        {"on a row seam", {2, 0.5f, 60}, ROAD_MASK, 10, true, {2, 0, 60}, ROAD_MASK},
        {"before the start", {0, 0, -3}, ROAD_MASK, 10, true, {0, 0, 0}, ROAD_MASK},
        {"beside the strip, in reach", {11, 4, 55}, all, 10, true, {8, 0, 55}, right},
        {"far beside, road only", {20, 0, 55}, ROAD_MASK, 16, true, {5, 0, 55}, ROAD_MASK},
        {"no distance limit", {1, 0, 1000}, ROAD_MASK, INFINITY, true, {1, 0, 200}, ROAD_MASK},
        {"beside the strip, out of reach", {11, 4, 55}, all, 4.9f, false, {}, 0},
        {"above, out of reach", {0, 3, 55}, all, 2.5f, false, {}, 0},
        {"far beyond the end", {0, 0, 260}, all, 50, false, {}, 0},
        {"an area with no polygons", {0, 0, 55}, AreaBit(3), 10, false, {}, 0},
        {"an empty mask", {0, 0, 55}, 0, 10, false, {}, 0},
        {"a negative distance", {0, 0, 55}, all, -1, false, {}, 0},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        hit.mask = 12345; // a miss must leave the hit alone
        // A wrong result ends the whole test here, so later rows are not tried.
        ASSERT_EQ(data.SamplePosition(c.source, hit, c.maxDistance, c.mask), c.found);
        if (!c.found) {
            EXPECT_EQ(hit.mask, 12345);
            continue;
        }
        EXPECT_TRUE(hit.hit);
        EXPECT_TRUE(Near(hit.position, c.position, 1e-3f));
        EXPECT_EQ(hit.mask, c.hitMask);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, c.position), 1e-3f);
    }
}

TEST(NavMeshDataTest, TakesTheHeightOfASlopedSurfaceInsideOnSeamsAndAcrossTiles) {
    // Both windings must give the same answers, so callers may list a polygon's corners in either
    // direction.
    for (bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        NavMeshData data;
        const MeshInput strip = RoadStrip(200.0f, 10.0f, 0.1f, clockwise);
        ASSERT_TRUE(data.Build(strip.vertices, strip.polygons));
        // Inside a polygon, on a row seam, on a corner, on a tile border and deep in a later tile.
        for (Vector3 ground : {Vector3(1, 5.5f, 55), Vector3(1, 6, 60), Vector3(0, 6, 60),
                               Vector3(-6, 6.4f, 64), Vector3(3, 17.3f, 173)}) {
            NavMeshHit hit;
            // The expected point is straight below the source, not the closest one in space. On
            // this slope of 0.1 the perpendicular foot would be about 3.98 away and 0.4 m further
            // along z, which the checks for the ground point and for a distance of 4 would reject.
            ASSERT_TRUE(data.SamplePosition(ground + Vector3(0, 4, 0), hit, 10, NavMesh::AllAreas)) << ground;
            EXPECT_TRUE(Near(hit.position, ground, 1e-3f));
            EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
        }
    }
}

TEST(NavMeshDataTest, KeepsCentimetreAccuracyOverAFiveKilometreRoad) {
    NavMeshData data;
    const MeshInput strip = RoadStrip(6000.0f, 5.0f, 0.02f);
    ASSERT_TRUE(data.Build(strip.vertices, strip.polygons));
    // 6000 m in rows of 5 m makes 1200 rows of 4 polygons.
    EXPECT_EQ(data.polygonCount(), 4800);
    NavMeshHit hit;
    ASSERT_TRUE(data.SamplePosition({4.9f, 125, 5997.5f}, hit, 10, ROAD_MASK));
    // Near z 6000 neighbouring floats are about 0.0005 apart, so one centimetre leaves room for
    // some 20 rounding steps and no more.
    EXPECT_TRUE(Near(hit.position, {4.9f, 0.02f * 5997.5f, 5997.5f}, 0.01f));
    ASSERT_TRUE(data.SamplePosition({-7.9f, 62, 3001}, hit, 10, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, AreaBit(navtest::LEFT_AREA));
    EXPECT_TRUE(Near(hit.position, {-7.9f, 60.02f, 3001}, 0.01f));

    // One polygon five kilometres long still lands within a few centimetres.
    NavMeshData single;
    ASSERT_TRUE(single.Build({{-5, 0, 0}, {-5, 0, 5000}, {5, 0, 5000}, {5, 0, 0}}, {{{0, 1, 2, 3}, 0}}));
    ASSERT_TRUE(single.SamplePosition({0.5f, 1, 2500.3f}, hit, 2, ROAD_MASK));
    EXPECT_TRUE(Near(hit.position, {0.5f, 0, 2500.3f}, 0.05f));
}

// Input that Build must refuse, with the text its logged error has to contain.
struct BadInput {
    const char* what;
    std::vector<Vector3> vertices;
    std::vector<NavMeshPolygon> polygons;
    const char* error;
};

TEST(NavMeshDataTest, RefusesBadInputWithALoggedErrorAndKeepsTheMeshItHad) {
    const std::vector<Vector3> square = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    // Convex and in order, so the number of corners is what is wrong with it.
    const std::vector<Vector3> heptagon = {{0, 0, 0}, {0, 0, 1}, {1, 0, 2}, {2, 0, 2},
                                           {3, 0, 1}, {3, 0, 0}, {1, 0, -1}};
    const float nan = std::nanf("");
    // Each row breaks one rule. The out-of-range row puts a good polygon first, so the message
    // must name polygon 1 and a valid start must not let the rest through. The wall has all its
    // corners at z 0, so it covers nothing seen from above. In the concave row (0.5, 0.5) lies
    // inside the triangle of the other three corners.
    const BadInput cases[] = {
        {"no vertices", {}, {{{0, 1, 2}, 0}}, "nothing to build"},
        {"no polygons", square, {}, "nothing to build"},
        {"too many vertices", heptagon, {{{0, 1, 2, 3, 4, 5, 6}, 0}}, "polygon 0 has 7 vertices"},
        {"too few vertices", square, {{{0, 1}, 0}}, "polygon 0 has 2 vertices"},
        {"a vertex out of range", square, {{{0, 1, 2}, 0}, {{0, 2, 9}, 0}}, "polygon 1 uses vertex 9"},
        {"a negative vertex", square, {{{0, -1, 2}, 0}}, "uses vertex -1"},
        {"a repeated vertex", square, {{{0, 1, 1, 2}, 0}}, "repeats"},
        {"collinear vertices", {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, {{{0, 1, 2}, 0}}, "no area"},
        {"a vertical wall", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {{{0, 1, 2, 3}, 0}}, "no area"},
        {"a concave polygon",
         {{0, 0, 0}, {0, 0, 2}, {0.5f, 0, 0.5f}, {2, 0, 0}},
         {{{0, 1, 2, 3}, 0}},
         "not convex"},
        {"an area out of range", square, {{{0, 1, 2, 3}, 16}}, "area 16"},
        {"a mesh two thousand kilometres long",
         {{0, 0, 0}, {0, 0, 2e6f}, {1, 0, 0}},
         {{{0, 1, 2}, 0}},
         "too large"},
        {"a vertex that is not a number",
         {{0, 0, 0}, {0, nan, 1}, {1, 0, 0}},
         {{{0, 1, 2}, 0}},
         "not a finite"},
    };
    NavMeshData data;
    const MeshInput strip = RoadStrip(100.0f);
    ASSERT_TRUE(data.Build(strip.vertices, strip.polygons));
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        // A capture made per row keeps an earlier row's error from satisfying this one.
        LogCapture log;
        EXPECT_FALSE(data.Build(c.vertices, c.polygons));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        // The 100 m strip has 10 rows of 4 polygons. Finding 40 after each refusal, and a hit
        // below, shows that a failed Build neither clears nor half replaces the mesh.
        EXPECT_EQ(data.polygonCount(), 40);
        NavMeshHit hit;
        EXPECT_TRUE(data.SamplePosition({0, 1, 50}, hit, 2, ROAD_MASK));
    }
    // With no earlier mesh to keep, a refused Build leaves the object empty. The query starts on a
    // corner of the refused square, so it would hit if any of it had been stored.
    NavMeshData fresh;
    LogCapture log;
    EXPECT_FALSE(fresh.Build(square, {{{0, 1, 2, 3}, -1}}));
    EXPECT_TRUE(fresh.isEmpty());
    NavMeshHit hit;
    EXPECT_FALSE(fresh.SamplePosition({0, 0, 0}, hit, 10, NavMesh::AllAreas));
}

} // namespace
} // namespace zorbel::navtest
