#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"

#include <algorithm>
#include <vector>

#include "app/LevelCatalog.h"
#include "app/level/RoadTextures.h"
#include "app/view/WorldLook.h"
#include "core/LevelFlow.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "road/RailType.h"
#include "road/Road.h"

namespace zorbel {
namespace {

constexpr int SIZE = 256;

// A shipped level seen from straight above its start, where the road runs straight: the picture's rows run
// across the road, so each row can be read for the markings between the rails.
class LaneLinesRenderTest : public scenetest::GameSceneTest {
protected:
    void SetUp() override {
        offscreen = OffscreenRenderer::Create(SIZE, SIZE);
        if (!offscreen) GTEST_SKIP() << "no OpenGL context here (no display and no offscreen driver)";
        catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
        auto definition = catalog.FindDefinition("Desert01");
        ASSERT_TRUE(definition);
        LevelFlow::StandIn().level = definition->level;
        catalog.RegisterScenes();
        ASSERT_TRUE(SceneManager::LoadScene("Desert01"));
        ASSERT_TRUE(Road::instance && Road::instance->rails);
        rails = &*Road::instance->rails;

        // 12 m above the road 30 m from the start, looking straight down, the road running up the picture.
        const auto& centre = (*rails)[static_cast<int>(RailType::Center)].points;
        const Vector3 at = centre[4];
        forward = (centre[5] - centre[3]).normalized();
        GameObject* rig = GameObject::Create("Camera");
        camera = rig->AddComponent<Camera>();
        rig->transform()->SetPositionAndRotation(at + Vector3::up * 12.0f,
                                                 Quaternion::LookRotation(Vector3::down, forward));
        WorldLook::For("Desert").Apply(camera);
        offscreen->Attach(engine().GetSystem<RenderSystem>());
        Frame();
        ASSERT_TRUE(offscreen->ReadPixels(pixels));
    }

    float Brightness(int x, int y) const {
        if (x < 0 || y < 0 || x >= SIZE || y >= SIZE) return 0.0f;
        const std::size_t i = (static_cast<std::size_t>(y) * SIZE + static_cast<std::size_t>(x)) * 4;
        return (pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3.0f;
    }
    /// Where a rail crosses the picture row through the world point `along` metres past rail point 4.
    Vector3 RailOnScreen(int rail, float along) const {
        const auto& points = (*rails)[rail].points;
        return camera->WorldToScreenPoint(points[4] + forward * along);
    }
    /// The brightest pixel of a row within `reach` pixels of x.
    float BrightestNear(int y, float x, int reach) const {
        float most = 0.0f;
        for (int dx = -reach; dx <= reach; ++dx)
            most = std::max(most, Brightness(static_cast<int>(x + 0.5f) + dx, y));
        return most;
    }

    std::unique_ptr<OffscreenRenderer> offscreen;
    LevelCatalog catalog;
    const std::vector<Rail>* rails = nullptr;
    Vector3 forward;
    Camera* camera = nullptr;
    std::vector<std::uint8_t> pixels;
};

TEST_F(LaneLinesRenderTest, DashedLinesRunBetweenTheRailsAndSolidLinesAlongTheEdges) {
    const int left = static_cast<int>(RailType::Left), centre = static_cast<int>(RailType::Center),
              right = static_cast<int>(RailType::Right);
    int rows = 0, dashedLeft = 0, dashedRight = 0, gapsLeft = 0;
    for (float along = -5.0f; along <= 5.0f; along += 0.5f) {
        const Vector3 l = RailOnScreen(left, along), c = RailOnScreen(centre, along),
                      r = RailOnScreen(right, along);
        const int y = static_cast<int>(c.y + 0.5f);
        if (y < 4 || y >= SIZE - 4) continue;
        ++rows;
        const float lane = (c.x - l.x); // pixels between two rails
        ASSERT_GT(lane, 10.0f) << "the road fills the picture";
        // The asphalt at the rails themselves: no marking runs along a rail.
        const float asphalt =
            std::max({Brightness(static_cast<int>(l.x), y), Brightness(static_cast<int>(c.x), y),
                      Brightness(static_cast<int>(r.x), y)});
        const float reach = std::max(2.0f, lane * 0.08f);
        const float between = BrightestNear(y, (l.x + c.x) * 0.5f, static_cast<int>(reach));
        const float betweenRight = BrightestNear(y, (c.x + r.x) * 0.5f, static_cast<int>(reach));
        // The edges: half a lane beyond the outer rails, a little in from the road's edge.
        const float edgeIn = 1.5f - 3.0f * RoadTextures::EDGE_LINE; // in lanes from the centre rail
        const float leftEdge = BrightestNear(y, c.x - lane * edgeIn, static_cast<int>(reach));
        const float rightEdge = BrightestNear(y, c.x + lane * edgeIn, static_cast<int>(reach));
        EXPECT_GT(leftEdge, asphalt * 1.6f) << "solid left edge line, row " << y;
        EXPECT_GT(rightEdge, asphalt * 1.6f) << "solid right edge line, row " << y;
        if (between > asphalt * 1.6f)
            ++dashedLeft;
        else
            ++gapsLeft;
        if (betweenRight > asphalt * 1.6f) ++dashedRight;
    }
    ASSERT_GE(rows, 10);
    // Dashes: lines between the rails on some rows, gaps on others (a dash is a third of the road's width).
    EXPECT_GT(dashedLeft, 0);
    EXPECT_GT(gapsLeft, 0);
    EXPECT_GT(dashedRight, 0);
}

} // namespace
} // namespace zorbel
