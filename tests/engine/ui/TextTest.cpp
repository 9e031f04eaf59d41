/*
 * Checks glyph baking in the default font and the meshes that Text builds from strings. Without an
 * outline a drawn character is one quad of two triangles, so triangle counts show how many
 * characters were drawn, while bounds show where they landed. Those bounds follow the glyph quads
 * rather than the full line, which is why positions get tolerances of several units.
 */
#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace zorbel::enginetest {
namespace {

class TextTest : public UiTest {
protected:
    // The pivot at (0, 0) makes mesh positions start at the rectangle's bottom-left, so a test can
    // compare them directly with the size passed in.
    Text* Label(const std::string& s, TextAnchor alignment, Vector2 size = {600, 200}) {
        GameObject* go = Element("Label", {0, 0}, {0, 0}, size);
        go->GetComponent<RectTransform>()->SetPivot({0, 0});
        Text* text = go->AddComponent<Text>();
        text->SetText(s);
        text->SetFontSize(40);
        text->SetAlignment(alignment);
        return text;
    }
    static Rect Bounds(const UIMesh& mesh) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const UIVertex& v : mesh.vertices())
            x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y), x1 = std::max(x1, v.position.x),
            y1 = std::max(y1, v.position.y);
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
};

TEST_F(TextTest, TheDefaultFontBakesAsciiAndLatinOneIntoOneAtlas) {
    std::shared_ptr<Font> font = Font::Default();
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->texture(), nullptr);
    EXPECT_EQ(font->texture()->pixels().size(),
              static_cast<std::size_t>(font->texture()->width()) * font->texture()->height() * 4);
    for (char32_t c : {U'A', U'z', U'0', U':', U'é', U'Ñ', U'Ç'}) {
        const Font::Glyph* g = font->Find(c);
        ASSERT_NE(g, nullptr) << static_cast<int>(c);
        EXPECT_GT(g->advance, 0.0f);
        EXPECT_GT(g->u1, g->u0);
        EXPECT_GT(g->v1, g->v0);
    }
    EXPECT_EQ(font->Find(U'€'), nullptr); // outside the baked ranges
    EXPECT_GT(font->ascent(), 0.0f);
    EXPECT_LT(font->descent(), 0.0f);

    // The capture must exist before Load runs, since a missing file shows up as a null font and a
    // logged error.
    LogCapture log;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not found"));
}

TEST_F(TextTest, AlignmentPlacesTheLineInItsRectangle) {
    Text* left = Label("SCORE", TextAnchor::UpperLeft);
    const Rect l = Bounds(left->mesh());
    EXPECT_EQ(left->mesh().triangleCount(), 10);
    EXPECT_NEAR(l.x, 0.0f, 4.0f);
    EXPECT_NEAR(l.yMax(), 200.0f, 12.0f);

    left->SetAlignment(TextAnchor::MiddleCenter);
    const Rect c = Bounds(left->mesh());
    EXPECT_NEAR(c.x + c.width * 0.5f, 300.0f, 3.0f);
    EXPECT_NEAR(c.y + c.height * 0.5f, 100.0f, 8.0f);

    left->SetAlignment(TextAnchor::LowerRight);
    const Rect r = Bounds(left->mesh());
    EXPECT_NEAR(r.xMax(), 600.0f, 4.0f);
    EXPECT_GT(r.y, -12.0f); // the descender stays near the bottom edge
    // Alignment moves the line without resizing it, so the width measured while centred still
    // serves here.
    EXPECT_NEAR(left->preferredWidth(), c.width, 6.0f);
}

TEST_F(TextTest, OutlineWrapAndUnknownCharacters) {
    Text* text = Label("GO GO", TextAnchor::MiddleLeft);
    const int plain = text->mesh().triangleCount(); // spaces draw nothing
    EXPECT_EQ(plain, 8);
    text->SetOutline(3.0f, Color::black);
    // Each glyph now takes nine quads, the fill and eight more for the outline, so 8 triangles
    // become 72. Later quads draw over earlier ones, hence the outline has to come first.
    EXPECT_EQ(text->mesh().triangleCount(), plain * 9);
    EXPECT_EQ(text->mesh().vertices().front().color, Color::black); // outline first, behind
    EXPECT_EQ(text->mesh().vertices().back().color, Color::white);

    Text* wrapped = Label("ONE TWO THREE FOUR", TextAnchor::UpperLeft, {150, 400});
    const float oneLine = Bounds(wrapped->mesh()).height;
    wrapped->SetWrap(true);
    EXPECT_GT(Bounds(wrapped->mesh()).height, oneLine * 2.5f);
    EXPECT_LE(Bounds(wrapped->mesh()).width, 160.0f);

    // The sign takes three bytes in UTF-8 but must decode to one character, so A, ? and B make
    // three quads. The stray 0xFF byte below likewise becomes one drawn character, giving two
    // quads.
    Text* odd = Label("A\u20acB", TextAnchor::UpperLeft); // no euro sign baked: shown as '?'
    EXPECT_EQ(odd->mesh().triangleCount(), 6);
    Text* broken = Label(std::string("A\xff"), TextAnchor::UpperLeft); // invalid UTF-8 doesn't stop it
    EXPECT_EQ(broken->mesh().triangleCount(), 4);
}

} // namespace
} // namespace zorbel::enginetest
