/*
 * Checks how UI images become quads in a SpriteBatch: how they are grouped by texture, kept in
 * order where they overlap, faded, clipped and rebuilt. Batch collects the quads in a batch of its
 * own, so that runs and vertices can be looked at directly, while Frame goes through the render
 * system and shows up in its draw calls and the rebuild counters.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiFixture.h"

namespace zorbel::enginetest {
namespace {

class BatchTest : public UiTest {
protected:
    BatchTest() {
        // 4 * 4 pixels of 4 bytes make 64, all 255, which is opaque white. Both textures look
        // alike, so only their identity can split the runs.
        atlas = std::make_shared<Texture>("Atlas", 4, 4, std::vector<std::uint8_t>(64, 255));
        font = std::make_shared<Texture>("Font", 4, 4, std::vector<std::uint8_t>(64, 255));
    }
    Image* Quad(const std::string& name, const std::shared_ptr<Texture>& texture, Vector2 position,
                Vector2 size = {50, 50}, GameObject* parent = nullptr) {
        Image* image = Element(name, {0, 0}, position, size, parent)->AddComponent<Image>();
        // The sprite takes in the whole 4x4 texture, so an uncut quad has texture coordinates from
        // 0 to 1.
        image->SetSprite(Sprite::Create(name, texture, Rect(0, 0, 4, 4)));
        return image;
    }
    SpriteBatch Batch() {
        SpriteBatch batch;
        // Update comes first so that what the test has changed since the last frame is in place
        // when the quads are collected.
        ui().Update();
        ui().Draw(batch);
        return batch;
    }
    std::shared_ptr<Texture> atlas, font;
};

// Icons and labels are created in turn but never overlap: they are 50 wide, 100 apart and in rows
// 200 apart. Moving them into one run per texture thus changes nothing on screen, while creation
// order would need 20 runs.
TEST_F(BatchTest, SideBySideWidgetsRegroupByTextureIntoFewDrawCalls) {
    for (int i = 0; i < 10; ++i) {
        Quad("Icon" + std::to_string(i), atlas, {i * 100.0f, 0});
        Quad("Label" + std::to_string(i), font, {i * 100.0f, 200});
    }
    Frame();
    EXPECT_EQ(render().drawCalls(), 2); // drawn the same frame, one call per texture
    const SpriteBatch batch = Batch();
    ASSERT_EQ(batch.runs().size(), 2u);
    EXPECT_EQ(batch.runs()[0].quadCount + batch.runs()[1].quadCount, 20u);
}

TEST_F(BatchTest, OverlapsKeepThePaintersOrder) {
    Quad("Back", atlas, {0, 0});
    Quad("Badge", font, {25, 25});
    Quad("Front", atlas, {40, 40});  // covers the badge: may not join the first run
    Quad("Beside", atlas, {500, 0}); // covers nothing: joins the first run
    const SpriteBatch batch = Batch();
    ASSERT_EQ(batch.runs().size(), 3u);
    EXPECT_EQ(batch.runs()[0].texture, atlas);
    // Back and Beside share the first run although two other quads were created between them.
    EXPECT_EQ(batch.runs()[0].quadCount, 2u);
    EXPECT_EQ(batch.runs()[1].texture, font);
    EXPECT_EQ(batch.runs()[2].texture, atlas);
    // Each quad has 6 vertices, so this is the first corner of the last run, and x = 40 tells that
    // it is Front.
    EXPECT_FLOAT_EQ(batch.vertices()[batch.runs()[2].firstQuad * 6].x, 40.0f);
}

TEST_F(BatchTest, GroupsFadeAndMasksClip) {
    GameObject* page = Element("Page", {0, 0}, {0, 0}, {1920, 1080});
    auto* outer = page->AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    GameObject* inner = Element("Inner", {0, 0}, {0, 0}, {1920, 1080}, page);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* faded = Quad("Faded", atlas, {0, 0}, {50, 50}, inner);
    faded->SetColor(Color(1, 1, 1, 0.8f));
    SpriteBatch batch = Batch();
    ASSERT_EQ(batch.quadCount(), 1u);
    // The alphas multiply down the tree: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(batch.vertices()[0].a, 0.2f);
    // A group faded to nothing adds no quads at all. It stays at 0 from here on, which is why the
    // masked image below is the only quad in its batch.
    outer->alpha = 0.0f;
    EXPECT_TRUE(Batch().empty());

    GameObject* view = Element("View", {0, 0}, {1000, 0}, {100, 100});
    view->AddComponent<RectMask>();
    Quad("Long", atlas, {-50, 20}, {400, 50}, view); // from 950 to 1350 on screen
    batch = Batch();
    ASSERT_EQ(batch.quadCount(), 1u);
    float x0 = 1e9f, x1 = -1e9f, u0 = 1e9f, u1 = -1e9f;
    for (const auto& v : batch.vertices())
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), u0 = std::min(u0, v.u), u1 = std::max(u1, v.u);
    // The mask spans 1000 to 1100, so the quad loses 50 units on its left and keeps the next 100.
    // Of its width of 400 that leaves u from 0.125 to 0.375.
    EXPECT_FLOAT_EQ(x0, 1000.0f);
    EXPECT_FLOAT_EQ(x1, 1100.0f);
    EXPECT_NEAR(u0, 50.0f / 400.0f, 1e-5f); // the texture is cut where the quad is
    EXPECT_NEAR(u1, 150.0f / 400.0f, 1e-5f);
}

TEST_F(BatchTest, AStillCanvasRebuildsNothing) {
    Image* a = Quad("A", atlas, {0, 0});
    Image* b = Quad("B", font, {100, 0});
    Frame();
    // The first frame builds the meshes, so later counts are compared with this state and not with
    // fixed numbers.
    const auto rebuildsA = a->rebuildCount(), rebuildsB = b->rebuildCount();
    Frames(10);
    EXPECT_EQ(a->rebuildCount(), rebuildsA);
    EXPECT_EQ(b->rebuildCount(), rebuildsB);
    EXPECT_EQ(render().drawCalls(), 2);       // still drawn every frame
    a->transform()->SetLocalScale({2, 2, 1}); // moving doesn't change the mesh either
    Frame();
    EXPECT_EQ(a->rebuildCount(), rebuildsA);
    a->rectTransform()->SetSizeDelta({60, 60}); // resizing does
    Frame();
    EXPECT_EQ(a->rebuildCount(), rebuildsA + 1);
}

} // namespace
} // namespace zorbel::enginetest
