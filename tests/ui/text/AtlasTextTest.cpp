#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/ui/UiFixture.h"
#include "ui/text/AtlasText.h"
#include "ui/text/AtlasTextControl.h"

namespace zorbel::enginetest {
namespace {

/// A font of 20x30 glyphs cut side by side from one 256x64 sheet, space 8 wide, and a text using it.
class AtlasTextTest : public UiTest {
protected:
    AtlasTextTest() {
        sheet = std::make_shared<Texture>("Sheet", 256, 64);
        font = std::make_shared<AtlasFont>();
        float x = 0;
        for (auto field : {&AtlasFont::CharacterA, &AtlasFont::CharacterB, &AtlasFont::CharacterE,
                           &AtlasFont::CharacterÉ, &AtlasFont::Character1, &AtlasFont::Character5}) {
            font.get()->*field = Sprite::Create("g", sheet, Rect(x, 32, 20, 30));
            x += 32;
        }
        font->CharacterColon = Sprite::Create("colon", sheet, Rect(0, 0, 10, 30)); // a narrow one
        font->mainTexture = font->CharacterA;
        font->spaceWidth = 8.0f;
        font->OnEnable();
        text = Element("Label", {0.5f, 0.5f}, {0, 0}, {300, 60})->AddComponent<AtlasText>();
        text->font = font;
    }
    /// Rebuilds and returns the quads' x spans in drawing order.
    std::vector<std::pair<float, float>> Spans(const std::string& s, AtlasText::WriteMode mode) {
        text->text = s;
        text->mode = mode;
        text->RefreshText();
        std::vector<std::pair<float, float>> spans;
        const auto& v = text->mesh().vertices();
        for (std::size_t q = 0; q + 3 < v.size(); q += 4)
            spans.emplace_back(v[q].position.x, v[q + 2].position.x);
        return spans;
    }
    using Spans_ = std::vector<std::pair<float, float>>;

    std::shared_ptr<Texture> sheet;
    std::shared_ptr<AtlasFont> font;
    AtlasText* text = nullptr;
};

TEST_F(AtlasTextTest, WriteModesLayTheQuadsOut) {
    // Right: grows rightwards, each glyph overlapping the one before by the offset.
    EXPECT_EQ(Spans("AB", AtlasText::WriteMode::Right), (Spans_{{-15, 5}, {0, 20}}));
    // Left: the last character first, growing leftwards with a gap of the offset.
    EXPECT_EQ(Spans("AB", AtlasText::WriteMode::Left), (Spans_{{-15, 5}, {-40, -20}}));
    // The start depends on the first character of the text, in every mode: ':' is 10 wide.
    EXPECT_EQ(Spans(":A", AtlasText::WriteMode::Right), (Spans_{{-10, 0}, {-5, 15}}));
    EXPECT_EQ(Spans(":A", AtlasText::WriteMode::Left), (Spans_{{-20, 0}, {-35, -25}}));
    // Center: the whole run sits on the anchor up to half an offset.
    const Spans_ centre = Spans("AB1", AtlasText::WriteMode::Center);
    ASSERT_EQ(centre.size(), 3u);
    EXPECT_FLOAT_EQ(centre.front().first, -27.5f);
    EXPECT_FLOAT_EQ(centre.back().second, 22.5f);
    EXPECT_LE(std::abs(centre.front().first + centre.back().second) / 2.0f, 5.0f / 2.0f);
}

TEST_F(AtlasTextTest, QuadsCarryScaleColourUvsAndTwoTriangles) {
    text->scale = 2.0f;
    text->SetColor(Color(1, 0, 0, 0.5f));
    const Spans_ spans = Spans("A1", AtlasText::WriteMode::Right);
    EXPECT_EQ(spans, (Spans_{{-25, 15}, {10, 50}})); // the offset is not scaled
    const UIMesh& mesh = text->mesh();
    ASSERT_EQ(mesh.vertexCount(), 8);
    const Rect uv = font->Character1->uv();
    const auto& v = mesh.vertices();
    EXPECT_FLOAT_EQ(v[0].position.y, -30.0f);
    EXPECT_FLOAT_EQ(v[1].position.y, 30.0f);
    EXPECT_EQ(v[4].uv, Vector2(uv.x, uv.y));
    EXPECT_EQ(v[5].uv, Vector2(uv.x, uv.yMax()));
    EXPECT_EQ(v[6].uv, Vector2(uv.xMax(), uv.yMax()));
    EXPECT_EQ(v[7].uv, Vector2(uv.xMax(), uv.y));
    for (const UIVertex& vertex : v)
        EXPECT_EQ(vertex.color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(mesh.indices(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    EXPECT_EQ(text->mainTexture(), sheet);
}

TEST_F(AtlasTextTest, CaseAndAccentsShareGlyphs) {
    text->text = "abé";
    text->RefreshText();
    const std::vector<UIVertex> lower = text->mesh().vertices();
    text->text = "ABÉ";
    text->RefreshText();
    ASSERT_EQ(text->mesh().vertexCount(), 12);
    for (std::size_t k = 0; k < lower.size(); ++k)
        EXPECT_EQ(lower[k].uv, text->mesh().vertices()[k].uv) << k;
}

TEST_F(AtlasTextTest, TheSpaceAdvancesWithoutTexture) {
    font->scaleX = 1.5f;
    font->OnEnable();
    text->scale = 2.0f;
    const Spans_ spans = Spans(" A", AtlasText::WriteMode::Right);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_FLOAT_EQ(spans[0].second - spans[0].first, 8.0f * 1.5f * 2.0f);
    EXPECT_EQ(text->mesh().vertices()[2].uv, Vector2(0, 0));
}

TEST_F(AtlasTextTest, AnUnsupportedCharacterEndsTheDrawing) {
    EXPECT_EQ(Spans("AB#BA", AtlasText::WriteMode::Right).size(), 2u);
    EXPECT_EQ(Spans("#AB", AtlasText::WriteMode::Center).size(), 0u);
    EXPECT_EQ(Spans("A\xE2\x82\xAC", AtlasText::WriteMode::Right).size(), 1u); // the euro sign is above 255
    EXPECT_EQ(Spans("A\xC3", AtlasText::WriteMode::Right).size(), 1u);         // a cut UTF-8 sequence
    // Left mode walks the text from its end, so what stands after the character is what stays.
    EXPECT_EQ(Spans("A#BBB", AtlasText::WriteMode::Left).size(), 3u);
}

TEST_F(AtlasTextTest, NoFontOrTextureKeepsTheMeshItHas) {
    EXPECT_EQ(Spans("", AtlasText::WriteMode::Right).size(), 0u);
    EXPECT_EQ(Spans("AB", AtlasText::WriteMode::Right).size(), 2u);
    // The quads' corners as (x, y, red, green): what the label shows.
    auto corners = [this] {
        std::vector<std::array<float, 4>> out;
        for (const UIVertex& v : text->mesh().vertices())
            out.push_back({v.position.x, v.position.y, v.color.r, v.color.g});
        return out;
    };
    const auto shown = corners();
    font->mainTexture = nullptr;
    const auto before = text->rebuildCount();
    text->text = "BA";
    text->RefreshText(); // not even marked
    EXPECT_EQ(corners(), shown);
    EXPECT_EQ(text->mainTexture(), nullptr);
    // Neither a layout change nor a new colour rebuilds without a texture or without a font: the old quads
    // stay as they were.
    text->rectTransform()->SetSizeDelta({310, 60});
    EXPECT_EQ(corners(), shown);
    text->font = nullptr;
    text->SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(corners(), shown);
    text->rectTransform()->SetSizeDelta({320, 60});
    EXPECT_EQ(corners(), shown);
    EXPECT_EQ(text->rebuildCount(), before);
    // Once the font is whole again, the pending change is drawn.
    text->font = font;
    font->mainTexture = font->CharacterA;
    ASSERT_EQ(text->mesh().vertexCount(), 8);
    EXPECT_EQ(text->mesh().vertices()[0].color, Color(0, 1, 0, 1));
}

TEST_F(AtlasTextTest, HelpersSumWidthsAndReverse) {
    std::vector<char32_t> chars{U'A', U':', U' ', U'#'};
    EXPECT_FLOAT_EQ(text->GetArrayWidth(chars), 20.0f + 10.0f + 8.0f);
    AtlasText::ReversArray(chars);
    EXPECT_EQ(chars, (std::vector<char32_t>{U'#', U' ', U':', U'A'}));
}

TEST_F(AtlasTextTest, ControlRebuildsOnlyWhenTheValueChanges) {
    auto* control = text->gameObject()->AddComponent<UI::AtlasTextControl<int>>();
    text->mesh();
    const auto base = text->rebuildCount();
    control->SetText(0); // the default: nothing shown yet, nothing done
    text->mesh();
    EXPECT_EQ(text->rebuildCount(), base);
    control->SetText(5);
    control->SetText(5);
    text->mesh();
    EXPECT_EQ(text->text, "5");
    EXPECT_EQ(text->rebuildCount(), base + 1);
    control->Flush(5);
    text->mesh();
    control->Flush(5);
    text->mesh();
    EXPECT_EQ(text->rebuildCount(), base + 3);

    control->SetText(15, [](int v) { return std::string(v > 9 ? "BIG" : "small"); });
    EXPECT_EQ(text->text, "BIG");
    control->SetText(51, "{0}:{1:D2}", 5, 1);
    EXPECT_EQ(text->text, "5:01");
    control->SetText(51, "{0}", 99); // same value: the format is not even looked at
    EXPECT_EQ(text->text, "5:01");
    EXPECT_EQ(control->value(), 51);
}

TEST_F(AtlasTextTest, ControlsOverFloatAndUnsignedWriteTheirDecimalText) {
    auto* time = text->gameObject()->AddComponent<UI::AtlasTextControl<float>>();
    time->SetText(83.5f);
    EXPECT_EQ(text->text, "83.5");
    time->SetText(0.1f); // the float's own shortest text, not its double's
    EXPECT_EQ(text->text, "0.1");
    auto* money = text->gameObject()->AddComponent<UI::AtlasTextControl<unsigned>>();
    money->SetText(4000000000u);
    EXPECT_EQ(text->text, "4000000000");
    auto* lonely = Element("No Text", {0, 0}, {0, 0}, {10, 10})->AddComponent<UI::AtlasTextControl<int>>();
    lonely->SetText(3); // no AtlasText beside it: remembered, nothing drawn, no crash
    EXPECT_EQ(lonely->value(), 3);
}

} // namespace
} // namespace zorbel::enginetest
