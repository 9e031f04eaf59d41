/*
 * Merges small squares under a root object with StaticBatcher::Combine and checks draw calls,
 * merged meshes and culling. The parts must be children of the root before the call, which returns
 * the number of merged meshes and puts them under the same root. The old renderers stay and still
 * report their own visibility, while only the merged meshes cost draw calls.
 */
#include "RenderFixture.h"

#include "engine/render/NullRenderBackend.h"
#include "engine/render/StaticBatcher.h"

namespace zorbel::enginetest {
namespace {

using RenderStaticBatch = RenderTest;

TEST_F(RenderStaticBatch, MergesByMaterialAndDrawsOnlyTheMerged) {
    auto grey = std::make_shared<Material>("Grey");
    auto red = std::make_shared<Material>("Red");
    GameObject* root = GameObject::Create("Scenery");
    root->transform()->SetPosition({0, 0, 20});
    std::vector<MeshRenderer*> parts;
    // Every fifth part is red, which makes 10 red and 40 grey ones, in columns from x = -5 to x =
    // 4.
    for (int i = 0; i < 50; ++i) {
        MeshRenderer* r = MakeSquare("Part" + std::to_string(i), {static_cast<float>(i % 10) - 5, 0, 20},
                                     i % 5 == 0 ? red : grey);
        r->transform()->SetParent(root->transform());
        parts.push_back(r);
    }
    MakeCamera();
    auto null = std::make_shared<NullRenderBackend>();
    render().SetBackend(null);
    Frame();
    // Before the merge each part costs one call, even where parts share a material.
    EXPECT_EQ(null->drawCalls(), 50);

    EXPECT_EQ(StaticBatcher::Combine(root), 2);
    Frame();
    EXPECT_EQ(null->drawCalls(), 2);
    for (MeshRenderer* r : parts)
        EXPECT_TRUE(r->isVisible()) << "merged parts are still culled one by one";

    Transform* combined = root->transform()->Find("Combined Mesh (Red)");
    ASSERT_NE(combined, nullptr);
    const Mesh& mesh = *combined->GetComponent<MeshFilter>()->mesh;
    EXPECT_EQ(mesh.vertices.size(), 10u * 4u);
    EXPECT_EQ(mesh.triangles.size(), 10u * 6u);
    EXPECT_TRUE(mesh.Validate());
    // The red parts have i % 10 equal to 0 or 5 and so stand at x = -5 and x = 0. With a half
    // width of 1 their box runs from -6 to 1, which puts its centre at -2.5.
    EXPECT_EQ(combined->GetComponent<MeshRenderer>()->sharedMaterial(), red);
    // Vertices are kept in the root's space: the first red part stands at x = -5 in the world.
    EXPECT_TRUE(VecNear(combined->GetComponent<MeshRenderer>()->bounds().center(), {-2.5f, 0, 20}, 1e-4f));
}

TEST_F(RenderStaticBatch, MirroredPartsKeepTheirFrontsAndGridCellsSplit) {
    auto grey = std::make_shared<Material>("Grey");
    GameObject* root = GameObject::Create("Scenery");
    MeshRenderer* plain = MakeSquare("Plain", {0, 0, 0}, grey);
    MeshRenderer* mirrored = MakeSquare("Mirrored", {100, 0, 0}, grey);
    plain->transform()->SetParent(root->transform());
    mirrored->transform()->SetParent(root->transform());
    mirrored->transform()->SetLocalScale({-1, 1, 1});

    EXPECT_EQ(StaticBatcher::Combine(root, 50.0f), 2) << "the two parts lie in different cells";
    for (Transform* child : root->transform()->children()) {
        auto* filter = child->GetComponent<MeshFilter>();
        // The source parts are children of the root too and have meshes of their own, so only
        // names that start with "Combined" are looked at.
        if (!filter || child->gameObject()->name().rfind("Combined", 0) != 0) continue;
        const Mesh& mesh = *filter->mesh;
        // The normals are worked out again from the triangles, on a copy. If merging had left the
        // mirrored part's winding reversed, its normal would come out as +z here, whatever normals
        // were stored.
        Mesh check = mesh;
        check.RecalculateNormals();
        for (const Vector3& n : check.normals)
            EXPECT_TRUE(VecNear(n, {0, 0, -1})) << child->gameObject()->name();
    }
}

} // namespace
} // namespace zorbel::enginetest
