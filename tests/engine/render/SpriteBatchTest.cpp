/*
 * Checks how SpriteBatch groups quads into runs and which vertices it writes, without drawing
 * anything. A run is a stretch of consecutive quads with the same texture, stored as its first
 * quad and a count, so going through the runs in order keeps the order of the draw calls.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteBatch.h"

namespace zorbel {
namespace {

TEST(SpriteBatch, ConsecutiveQuadsOfOneTextureShareARun) {
    auto atlas = std::make_shared<Texture>("Atlas", 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    auto icon = std::make_shared<Texture>("Icon", 1, 1, std::vector<std::uint8_t>{255, 0, 0, 255});
    SpriteBatch batch;
    batch.Draw(atlas, Rect(0, 0, 10, 10));
    batch.Draw(atlas, Rect(10, 0, 10, 10));
    batch.DrawRect(Rect(0, 0, 5, 5), Color::black);
    batch.DrawRect(Rect(5, 5, 5, 5), Color::black);
    batch.Draw(icon, Rect(0, 0, 1, 1));
    batch.Draw(atlas, Rect(0, 0, 1, 1)); // back to the atlas: painter's order wins, so a new run

    // Six quads give runs of 2, 2, 1 and 1; the plain rectangles form the second, whose texture is
    // null.
    ASSERT_EQ(batch.runs().size(), 4u);
    EXPECT_EQ(batch.runs()[0].texture, atlas);
    EXPECT_EQ(batch.runs()[0].quadCount, 2u);
    EXPECT_EQ(batch.runs()[1].texture, nullptr);
    EXPECT_EQ(batch.runs()[1].firstQuad, 2u);
    EXPECT_EQ(batch.runs()[1].quadCount, 2u);
    // The runs before it hold 2 + 2 + 1 = 5 quads, so the last one starts at index 5.
    EXPECT_EQ(batch.runs()[3].firstQuad, 5u);
    EXPECT_EQ(batch.quadCount(), 6u);
    batch.Clear();
    EXPECT_TRUE(batch.empty());
    EXPECT_TRUE(batch.runs().empty());
}

TEST(SpriteBatch, QuadsCoverTheirRectangleWithTheirTexturePart) {
    SpriteBatch batch;
    batch.Draw(nullptr, Rect(100, 50, 20, 10), Rect(0.5f, 0.25f, 0.5f, 0.25f), Color(1, 0.5f, 0, 0.5f));
    const auto& v = batch.vertices();
    ASSERT_EQ(v.size(), static_cast<std::size_t>(SpriteBatch::VERTICES_PER_QUAD));
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& corner : v) {
        minX = std::min(minX, corner.x), maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y), maxY = std::max(maxY, corner.y);
        EXPECT_FLOAT_EQ(corner.a, 0.5f);
        // Each corner's texture coordinate matches its place in the rectangle.
        EXPECT_FLOAT_EQ(corner.u, 0.5f + (corner.x - 100.0f) / 20.0f * 0.5f);
        // At the upper edge, y = 60, this expects 0.25 + 10 / 10 * 0.25 = 0.5.
        EXPECT_FLOAT_EQ(corner.v, 0.25f + (corner.y - 50.0f) / 10.0f * 0.25f);
    }
    // The checks in the loop would also pass if all corners fell on one point, so the full extent
    // is checked as well.
    EXPECT_EQ(minX, 100.0f);
    EXPECT_EQ(maxX, 120.0f);
    EXPECT_EQ(minY, 50.0f);
    EXPECT_EQ(maxY, 60.0f);
}

} // namespace
} // namespace zorbel
