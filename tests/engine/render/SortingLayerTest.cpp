/*
 * Tests the order in which renderers reach the backend and what a sprite renderer hands over. Each
 * test sets up a camera and objects, runs a frame and reads the first view the capturing backend
 * kept from it. Order is checked through material names, sprites through the drawn mesh and its
 * texture.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"

namespace zorbel::enginetest {
namespace {

class SortingLayerTest : public RenderTest {
protected:
    SortingLayerTest() : capture(std::make_shared<FrameCapture>()) { render().SetBackend(capture); }
    // Materials identify the objects, so each needs its own name; at(0) throws unless a frame with
    // a camera was drawn.
    std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        for (const RenderFrame::Item& item : capture->views.at(0).items)
            names.push_back(item.material->name());
        return names;
    }
    std::shared_ptr<FrameCapture> capture;
};

// Layer outranks order: "front" has the lowest order, -5, yet comes last because its layer is
// defined last. All rows share one position, so depth can't decide.
TEST_F(SortingLayerTest, LayersThenOrdersDecideTheDrawingWhateverTheMaterial) {
    SortingLayer::Define({"Effects", "Front"});
    MakeCamera();
    struct {
        const char* name;
        const char* layer;
        int order;
    } rows[] = {{"front", "Front", -5},
                {"effects 2", "Effects", 2},
                {"plain", "Default", 0},
                {"effects 1", "Effects", 1}};
    for (const auto& row : rows) {
        MeshRenderer* r = MakeSquare(row.name, {0, 0, 10}, std::make_shared<Material>(row.name));
        r->SetSortingLayerName(row.layer);
        r->SetSortingOrder(row.order);
    }
    Frame();
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"plain", "effects 1", "effects 2", "front"}));

    LogCapture log;
    MeshRenderer* lost = MakeSquare("lost", {0, 0, 10}, std::make_shared<Material>("lost"));
    lost->SetSortingLayerName("Nowhere");
    EXPECT_EQ(lost->sortingLayerName(), "Default");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nowhere"));
}

TEST_F(SortingLayerTest, ASpriteRendererDrawsItsSpriteAsAQuadOfItsPixelSize) {
    MakeCamera();
    auto sheet = std::make_shared<Texture>("Sheet", 64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255));
    auto sprite = Sprite::Create("Bush", sheet, Rect(0, 0, 32, 16), Vector2(0.5f, 0.0f), 16.0f);
    GameObject* go = GameObject::Create("Bush");
    go->transform()->SetPosition({0, 0, 10});
    auto* renderer = go->AddComponent<SpriteRenderer>();
    Frame();
    EXPECT_TRUE(capture->views.at(0).items.empty()) << "no sprite, nothing drawn";
    renderer->SetSprite(sprite);
    Frame();
    ASSERT_EQ(capture->views.at(0).items.size(), 1u);
    // 32 x 16 pixels at 16 per unit make 2 x 1 units, and the pivot's y of 0 puts the bottom edge
    // at y = 0.
    const Bounds box = renderer->drawnMesh()->bounds();
    EXPECT_FLOAT_EQ(box.size().x, 2.0f);
    EXPECT_FLOAT_EQ(box.size().y, 1.0f);
    EXPECT_FLOAT_EQ(box.min().y, 0.0f) << "it stands on its pivot";
    EXPECT_EQ(capture->views.at(0).items[0].material->GetTexture("_MainTex"), sheet);
}

} // namespace
} // namespace zorbel::enginetest
