/*
 * Checks the fonts that ArcadeFonts paints into textures: the placing of their glyphs, the pixels
 * themselves and the spacing offset. The fixture gives each test its own engine and skips the test
 * when the font file is not installed. The offset test needs neither, so it stands outside the
 * fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/ui/Font.h"
#include "ui/art/fonts/ArcadeFonts.h"

namespace zorbel {
namespace {

class ArcadeFontsTest : public ::testing::Test {
protected:
    Engine engine; // the fonts are painted once per engine
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, so a machine without the font
        // reports a skip instead of failures.
        if (!std::filesystem::exists(Font::DEFAULT_PATH)) GTEST_SKIP() << "no DejaVu font installed";
    }
};

TEST_F(ArcadeFontsTest, EveryTableGlyphIsPaintedOnOneLineBox) {
    for (const auto& font : {ArcadeFonts::Hud(), ArcadeFonts::Title()}) {
        ASSERT_TRUE(font->mainTexture);
        const auto& texture = font->mainTexture->texture();
        const float height = font->Find(u'0')->Height();
        for (const AtlasFont::Field& field : AtlasFont::Fields()) {
            const FontData* record = font->Find(field.code);
            ASSERT_TRUE(record && record->sprite) << static_cast<int>(field.code);
            EXPECT_EQ(record->sprite->texture(), texture); // one texture: one draw call per text
            EXPECT_FLOAT_EQ(record->Height(), height);     // one line box: baselines line up
            const Rect r = record->sprite->rect();
            // xMax and yMax are the edges just past the glyph, so a glyph may end exactly at the
            // texture's border.
            EXPECT_LE(r.xMax(), texture->width());
            EXPECT_LE(r.yMax(), texture->height());
        }
        // The at sign and the space are not among Fields(), so the loop above doesn't reach them.
        EXPECT_TRUE(font->Find(u'@')->sprite);
        EXPECT_GT(font->Find(u' ')->Width(), 0.0f);
        EXPECT_GT(font->Find(u'W')->Width(), font->Find(u'I')->Width()); // proportional, not monospaced
    }
}

TEST_F(ArcadeFontsTest, PaintingIsDeterministicAndInked) {
    // Paint is called twice directly because the engine's own fonts are painted once; comparing
    // one of those with itself would prove nothing.
    const auto a = ArcadeFonts::Paint(ArcadeFonts::HUD_STYLE);
    const auto b = ArcadeFonts::Paint(ArcadeFonts::HUD_STYLE);
    EXPECT_EQ(a->mainTexture->texture()->pixels(), b->mainTexture->texture()->pixels());
    // The middle of an '8' cell is ink; its corner is clear (room for outline and shadow).
    const auto& tex = *a->mainTexture->texture();
    const Rect r = a->Find(u'8')->sprite->rect();
    // Takes fractions of the cell and returns the pixel's fourth byte, its alpha. In a texture 256
    // wide, pixel (3, 2) has its alpha at (2 * 256 + 3) * 4 + 3 = 2063.
    auto alpha = [&](float fx, float fy) {
        const int x = static_cast<int>(r.x + fx * r.width), y = static_cast<int>(r.y + fy * r.height);
        return tex.pixels()[(static_cast<std::size_t>(y) * tex.width() + x) * 4 + 3];
    };
    EXPECT_EQ(alpha(0.0f, 0.0f), 0);
    // A fraction of 1.0 would land on the first row below the cell, so 0.99 is used for the
    // bottom.
    EXPECT_EQ(alpha(0.0f, 0.99f), 0);
    int inked = 0;
    // Takes about twelve samples down the middle column, where an '8' has strokes and holes, so
    // only some of them need to be nearly opaque.
    for (float fy = 0.2f; fy < 0.8f; fy += 0.05f)
        inked += alpha(0.5f, fy) > 200 ? 1 : 0;
    EXPECT_GT(inked, 3);
}

TEST(ArcadeFontsOffsetTest, LeftwardsWritingGetsTheNegativeOverlap) {
    // In Right mode a positive offset makes glyphs overlap, but in Left mode it opens a gap, so
    // the same overlap needs the opposite sign there. The offset also grows in step with the
    // scale: 1.0 gives twice what 0.5 gives.
    const float right = ArcadeFonts::OffsetFor(ArcadeFonts::HUD_STYLE, 0.5f, AtlasText::WriteMode::Right);
    EXPECT_GT(right, 0.0f);
    EXPECT_FLOAT_EQ(ArcadeFonts::OffsetFor(ArcadeFonts::HUD_STYLE, 0.5f, AtlasText::WriteMode::Left), -right);
    EXPECT_FLOAT_EQ(ArcadeFonts::OffsetFor(ArcadeFonts::HUD_STYLE, 1.0f, AtlasText::WriteMode::Center),
                    2 * right);
}

} // namespace
} // namespace zorbel
