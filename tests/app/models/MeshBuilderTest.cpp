/*
 * Checks the mesh builder by measuring what it produces instead of comparing vertex lists. Each
 * solid is built alone, passed through WellFormed and compared with a volume worked out by hand,
 * which catches missing faces, reversed winding and wrong dimensions together. Further tests cover
 * what a volume cannot show: axis mapping, triangle counts, polygon triangulation, seeded jitter
 * and the scope of the current transform.
 */
#include <cmath>
#include <functional>

#include "MeshChecks.h"
#include "app/models/MeshBuilder.h"

namespace zorbel::modeltest {
namespace {

const Color PAINT = Color::FromBytes(200, 40, 40);

// Area of a regular polygon from its corner radius, as the sum of its isosceles triangles. Round
// solids are really prisms over such polygons, so using pi would give too much: 8 sides at radius
// 1 give 0.5 * 8 * sin(45 degrees) = 2.83, not 3.14.
float PolygonArea(int sides, float radius) {
    return 0.5f * static_cast<float>(sides) * radius * radius *
           std::sin(6.2831853f / static_cast<float>(sides));
}

TEST(MeshBuilderTest, BoxIsTwelveOutwardTrianglesWithTheGivenBoundsAndVolume) {
    MeshBuilder b;
    b.Box({1, 2, 3}, {2, 4, 6}, PAINT);
    auto mesh = b.Build("box");
    EXPECT_TRUE(WellFormed(*mesh));
    EXPECT_EQ(mesh->triangles.size(), 36u);
    // The second argument of Box is the full size, not half of it: 2 * 4 * 6 = 48.
    EXPECT_NEAR(SignedVolume(*mesh), 48.0f, 1e-3f);
    EXPECT_EQ(mesh->bounds(), Bounds({1, 2, 3}, {2, 4, 6}));
    for (const Color& c : mesh->colors)
        EXPECT_EQ(c, PAINT);
}

// One case of the volume test: a name, a function that adds the solid to an empty builder, and the
// volume expected of it.
struct Solid {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    float volume;
    float tolerance; // fraction
};

class SolidTest : public ::testing::TestWithParam<Solid> {};

TEST_P(SolidTest, IsClosedOutwardAndEnclosesTheExpectedVolume) {
    MeshBuilder b;
    GetParam().add(b);
    auto mesh = b.Build(GetParam().name);
    EXPECT_TRUE(WellFormed(*mesh));
    // The tolerance scales with the volume, so 1e-3 on the strut's 0.1 allows an error of only
    // 0.0001.
    EXPECT_NEAR(SignedVolume(*mesh), GetParam().volume, GetParam().volume * GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SolidTest,
    ::testing::Values(Solid{"cylinder",
                            [](MeshBuilder& b) {
                                b.Cylinder({0, 0, 0}, 1, 2, 8, PAINT);
                            },
                            PolygonArea(8, 1) * 2, 1e-4f},
                      Solid{"cone",
                            [](MeshBuilder& b) {
                                // A cone holds a third of base area times height; with height 3
                                // that is just the area of the hexagonal base.
                                b.Cone({0, 0, 0}, 1, 3, 6, PAINT);
                            },
                            PolygonArea(6, 1), 1e-4f},
                      Solid{"cylinder along x",
                            [](MeshBuilder& b) {
                                b.CylinderX({1, 1, 1}, 0.5f, 0.2f, 10, PAINT);
                            },
                            PolygonArea(10, 0.5f) * 0.2f, 1e-3f},
                      Solid{"cylinder along z",
                            [](MeshBuilder& b) {
                                b.CylinderZ({0, 0, 0}, 0.5f, 2.0f, 6, PAINT);
                            },
                            PolygonArea(6, 0.5f) * 2.0f, 1e-3f},
                      Solid{"wedge",
                            [](MeshBuilder& b) {
                                // The wedge fills half of its 1 by 2 by 3 box, so 6 / 2 = 3.
                                b.Wedge({0, 0, 0}, {1, 2, 3}, PAINT);
                            },
                            3.0f, 1e-4f},
                      Solid{"tapered box to a pyramid",
                            [](MeshBuilder& b) {
                                // A top of size zero turns the box into a pyramid: base 2 * 2,
                                // height 3, volume 12 / 3 = 4.
                                b.TaperedBox({0, 0, 0}, {2, 3, 2}, {0, 0}, {0, 0}, PAINT);
                            },
                            4.0f, 1e-4f},
                      Solid{"strut",
                            [](MeshBuilder& b) {
                                // The strut runs from end to end along a 3-4-5 triangle, so its
                                // length is 5 and its volume 5 * 0.1 * 0.2 = 0.1.
                                b.Strut({0, 0, 0}, {3, 4, 0}, {0.1f, 0.2f}, PAINT);
                            },
                            0.1f, 1e-3f},
                      Solid{"pipe",
                            [](MeshBuilder& b) {
                                b.Pipe({1, 0, 0}, {1, 0, 2}, 0.5f, 6, PAINT);
                            },
                            PolygonArea(6, 0.5f) * 2.0f, 1e-3f},
                      Solid{"sphere",
                            [](MeshBuilder& b) {
                                // The expected value is that of a true unit sphere, 4/3 pi. Flat
                                // facets with their corners on the sphere enclose less, which the
                                // wide tolerance allows for.
                                b.Sphere({0, 1, 0}, {1, 1, 1}, 12, 8, PAINT);
                            },
                            4.18879f, 0.15f},
                      Solid{"jittered sphere",
                            [](MeshBuilder& b) {
                                // Fewer segments and the jitter of 0.2 move the volume much
                                // further from the ideal sphere, hence 45 percent.
                                b.Sphere({0, 0, 0}, {1, 1, 1}, 8, 5, PAINT, 0.2f, 7);
                            },
                            4.18879f, 0.45f},
                      // An L of area 3, clockwise and counter-clockwise: either winding extrudes outward.
                      Solid{"extruded L",
                            [](MeshBuilder& b) {
                                b.Extrude({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2.0f, PAINT);
                            },
                            6.0f, 1e-4f},
                      Solid{"extruded L reversed",
                            [](MeshBuilder& b) {
                                b.Extrude({{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 2.0f, PAINT);
                            },
                            6.0f, 1e-4f},
                      Solid{
                          "side profile",
                          [](MeshBuilder& b) {
                              // The area is a 4 by 1 strip plus a trapezoid above it, 2 wide at
                              // the bottom and 1 at the top, which adds 1.5; the width of 1.5 then
                              // multiplies the sum.
                              b.ExtrudeSide({{-2, 0}, {2, 0}, {2, 1}, {0, 1}, {-1, 2}, {-2, 2}}, 1.5f, PAINT);
                          },
                          (4.0f + 1.5f) * 1.5f, 1e-4f},
                      Solid{"mirrored box",
                            [](MeshBuilder& b) {
                                // A negative scale on one axis mirrors the solid and turns its
                                // triangles inside out. Unless the builder reverses their order,
                                // the signed volume would come out as -6.
                                b.SetTransform({0, 0, 0}, Quaternion::identity, {-1, 1, 1});
                                b.Box({0, 0, 0}, {1, 2, 3}, PAINT);
                            },
                            6.0f, 1e-4f},
                      Solid{"rotated and scaled box",
                            [](MeshBuilder& b) {
                                // Moving and turning keep the volume, and doubling all three axes
                                // multiplies it by 8.
                                b.SetTransform({5, 0, 0}, Quaternion::Euler(30, 45, 10), {2, 2, 2});
                                b.Box({0, 0, 0}, {1, 1, 1}, PAINT);
                            },
                            8.0f, 1e-3f}),
    [](const ::testing::TestParamInfo<Solid>& info) {
        // GoogleTest accepts only letters, digits and underscores in the names of parameterised
        // tests, so "side profile" becomes "side_profile".
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(MeshBuilderTest, ExtrudeSideRunsTheProfileAlongZAndTheWidthAcrossX) {
    MeshBuilder b;
    b.ExtrudeSide({{-2, 0}, {2, 0}, {2, 1}, {-2, 1}}, 1.5f, PAINT);
    // The first profile coordinate, from -2 to 2, becomes the length of 4 along z, and the second
    // becomes the height. The width of 1.5 is centred on x = 0.
    EXPECT_EQ(b.Build("side")->bounds(), Bounds({0, 0.5f, 0}, {1.5f, 1, 4}));
}

TEST(MeshBuilderTest, PointedSolidsDropTheirDegenerateTriangles) {
    MeshBuilder b;
    b.Cone({0, 0, 0}, 1, 1, 6, PAINT);
    // The point has no area of its own, so each of the 6 sides is one triangle instead of a quad's
    // two. A fan over 6 corners takes 6 - 2 = 4 more.
    EXPECT_EQ(b.triangleCount(), 6 + 4); // sides plus the base fan
}

TEST(MeshBuilderTest, TriangulateCoversASimplePolygonWithCounterClockwiseTriangles) {
    // A U shape: two reflex corners.
    const std::vector<Vector2> u{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    std::vector<int> tris = MeshBuilder::Triangulate(u);
    // A simple polygon with n corners always splits into n - 2 triangles: 8 corners give 6
    // triangles, or 18 indices.
    ASSERT_EQ(tris.size(), 3u * (u.size() - 2));
    float area = 0.0f;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const Vector2 &a = u[tris[i]], &b = u[tris[i + 1]], &c = u[tris[i + 2]];
        // Twice the signed area of the triangle, positive only when its corners run
        // counter-clockwise. A zero here would be a sliver, which the strict check also rejects.
        float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GT(twice, 0.0f);
        area += twice * 0.5f;
    }
    // The U is a 3 by 3 square less a notch 1 wide and 2 high, so 9 - 2 = 7. Together with the
    // positive signs, this total rules out gaps or overlaps that change the covered area.
    EXPECT_NEAR(area, 7.0f, 1e-4f);
    EXPECT_TRUE(MeshBuilder::Triangulate({{0, 0}, {1, 0}}).empty());
}

TEST(MeshBuilderTest, JitterFollowsTheSeed) {
    auto rock = [](std::uint32_t seed) {
        MeshBuilder b;
        b.Sphere({0, 0, 0}, {1, 1, 1}, 7, 4, PAINT, 0.3f, seed);
        return b.Build("rock")->vertices;
    };
    EXPECT_EQ(rock(5), rock(5));
    EXPECT_NE(rock(5), rock(6));
}

TEST(MeshBuilderTest, TransformPlacesLaterSolidsOnly) {
    MeshBuilder b;
    b.Box({0, 0, 0}, {1, 1, 1}, PAINT);
    b.SetTransform({10, 0, 0});
    b.Box({0, 0, 0}, {1, 1, 1}, PAINT);
    b.ResetTransform();
    b.Box({0, 5, 0}, {1, 1, 1}, PAINT);
    // Along x the boxes reach from -0.5 to 10.5, giving centre 5 and size 11; along y from -0.5 to
    // 5.5, giving centre 2.5 and size 6.
    EXPECT_EQ(b.Build("three")->bounds(), Bounds({5, 2.5f, 0}, {11, 6, 1}));
}

} // namespace
} // namespace zorbel::modeltest
