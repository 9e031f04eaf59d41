/*
 * Draws the road shader into a small off-screen picture and reads single pixels to see whether a
 * hole was cut. The hole vectors of one material are changed step by step, with a new frame drawn
 * for each check.
 */
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderFixture.h"
#include "items/Hole.h"

namespace zorbel::enginetest {
namespace {

constexpr int SIZE = 64;

/// The road shader drawing a square 5 units ahead with a hole cut through it; skipped without GL.
class HoleShaderTest : public RenderTest {
protected:
    void SetUp() override {
        m_offscreen = OffscreenRenderer::Create(SIZE, SIZE);
        // Skipping in SetUp also keeps the test body from running, so it never meets the missing
        // renderer.
        if (!m_offscreen) GTEST_SKIP() << "no OpenGL context here";
        m_offscreen->Attach(render());
        MakeCamera()->SetBackgroundColor(Color::blue);
        material = std::make_shared<Material>("road-holes", "RoadHole");
        material->SetMainColor(Color::red);
        MakeSquare("road", {0, 0, 5}, material);
    }
    /// Red at the pixel (the road drawn), else the blue behind it.
    bool RoadAt(int x, int y) {
        Frame();
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(m_offscreen->ReadPixels(rgba));
        // Pixels take four bytes, row by row: the middle one (32, 32) starts at (32 * 64 + 32) * 4
        // = 8320. The size is checked first, so an empty picture is not indexed.
        const std::size_t i = (static_cast<std::size_t>(y) * SIZE + static_cast<std::size_t>(x)) * 4;
        return rgba.size() == SIZE * SIZE * 4 && rgba[i] > rgba[i + 2];
    }

    std::shared_ptr<Material> material;
    std::unique_ptr<OffscreenRenderer> m_offscreen;
};

TEST_F(HoleShaderTest, EachSlotCutsItsHoleAndAClosedSlotCutsNothing) {
    const int mid = SIZE / 2;
    EXPECT_TRUE(RoadAt(mid, mid)) << "no hole set";
    material->SetVector(Hole::CENTER_A, {0, 0, 5, 0});
    material->SetVector(Hole::RADIO_A, {0, 0, 0, 0});
    EXPECT_TRUE(RoadAt(mid, mid)) << "a slot with no radius";
    material->SetVector(Hole::RADIO_A, {0.3f, 0.3f, 0.3f, 0});
    EXPECT_FALSE(RoadAt(mid, mid)) << "slot A";
    EXPECT_TRUE(RoadAt(mid + 6, mid)) << "outside the hole";
    // Slot A is closed again first, so the cut seen next can come from slot B alone.
    material->SetVector(Hole::RADIO_A, Vector4::zero);
    material->SetVector(Hole::CENTER_B, {0, 0, 5, 0});
    material->SetVector(Hole::RADIO_B, {0.3f, 0.3f, 0.3f, 0});
    EXPECT_FALSE(RoadAt(mid, mid)) << "slot B";
}

} // namespace
} // namespace zorbel::enginetest
