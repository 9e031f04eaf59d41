/*
 * Checks the small components that drive text objects. The wrapper around a main text and its
 * outline caches the last string, colour and alignment, and skips a setter call that repeats the
 * cached value. The tests expose this by changing the text objects directly and seeing whether the
 * next call overwrites them. The follower components hold a source text or a colour and apply it
 * on each frame, so those tests change the inputs, run a frame and look at the result.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "ui/text/AtlasText.h"
#include "ui/text/AutoUpdateText.h"
#include "ui/text/TextAndOutliner.h"
#include "ui/text/TextMeshSetColor.h"

namespace zorbel::enginetest {
namespace {

class TextComponentsTest : public UiTest {
protected:
    Text* MakeText(const std::string& name, const std::string& s, const Color& c) {
        Text* t = Element(name, {0, 0}, {0, 0}, {200, 40})->AddComponent<Text>();
        t->SetText(s);
        t->SetColor(c);
        return t;
    }
};

// The probe: a write behind the wrapper's back stands when the wrapper rightly skips an unchanged value.
TEST_F(TextComponentsTest, TextAndOutlinerSkipsUnchangedStrings) {
    Text* main = MakeText("Main", "old", Color::white);
    Text* outline = MakeText("Outline", "old", Color::black);
    UI::TextAndOutliner label(main, outline);
    label.SetText(""); // nothing cached yet: written even though empty
    EXPECT_EQ(main->text(), "");
    EXPECT_EQ(outline->text(), "");
    label.SetText("GO");
    EXPECT_EQ(label.GetText(), "GO");
    EXPECT_EQ(outline->text(), "GO");
    main->SetText("elsewhere");
    label.SetText("GO");
    EXPECT_EQ(main->text(), "elsewhere");
    // A string that differs from the cached "GO" is written to both texts, which also replaces the
    // direct write to the main one.
    label.SetText("STOP");
    EXPECT_EQ(main->text(), "STOP");
    EXPECT_EQ(outline->text(), "STOP");
}

TEST_F(TextComponentsTest, TextAndOutlinerColoursAlignsAndFades) {
    Text* main = MakeText("Main", "x", Color(1, 1, 0, 1));
    Text* outline = MakeText("Outline", "x", Color(0, 0, 1, 1));
    main->SetAlignment(TextAnchor::MiddleRight);
    UI::TextAndOutliner label(main, outline);
    // The wrapper reports the main text's alignment; the outline was never given this value.
    EXPECT_EQ(label.GetAlignment(), TextAnchor::MiddleRight);

    label.SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(main->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(outline->color(), Color(0, 0, 1, 1)); // the outline keeps its colour
    main->SetColor(Color::green);
    label.SetColor(Color(1, 0, 0, 1)); // equal to the cached colour: skipped
    // GetColor reads the main text itself, so it returns the green set directly and not the cached
    // red.
    EXPECT_EQ(label.GetColor(), Color::green);

    label.SetAlpha(0.25f); // the cached RGB, not what the text shows now
    EXPECT_EQ(main->color(), Color(1, 0, 0, 0.25f));
    // The fade gives the outline the new alpha but leaves its own blue in place.
    EXPECT_EQ(outline->color(), Color(0, 0, 1, 0.25f));
    main->SetColor(Color::green);
    label.Refresh(); // caches what the text shows now
    label.SetAlpha(0.5f);
    EXPECT_EQ(main->color(), Color(0, 1, 0, 0.5f));

    label.SetAlignment(TextAnchor::LowerLeft);
    EXPECT_EQ(main->alignment(), TextAnchor::LowerLeft);
    EXPECT_EQ(outline->alignment(), TextAnchor::LowerLeft);
    outline->SetAlignment(TextAnchor::UpperCenter);
    // LowerLeft is already cached, so neither text is touched and the outline keeps the alignment
    // set directly above.
    label.SetAlignment(TextAnchor::LowerLeft);
    EXPECT_EQ(outline->alignment(), TextAnchor::UpperCenter);
}

TEST_F(TextComponentsTest, FollowersCopyTheirSourceEachFrame) {
    Text* source = MakeText("Source", "LAP 1", Color::white);
    Text* copy = MakeText("Copy", "", Color::white);
    auto* follow = copy->gameObject()->AddComponent<AutoUpdateText>();
    follow->baseText = source;
    auto* tint = copy->gameObject()->AddComponent<TextMeshSetColor>();
    tint->color = Color::red;
    AtlasText* atlas = Element("Atlas", {0, 0}, {0, 0}, {10, 10})->AddComponent<AtlasText>();
    // The same tint component is put on an atlas text here and on a plain text above, and must
    // colour both kinds.
    atlas->gameObject()->AddComponent<TextMeshSetColor>()->color = Color::blue;
    // Nothing has been copied or tinted up to here; the components do their work when the frame
    // runs.
    Frame();
    EXPECT_EQ(copy->text(), "LAP 1");
    EXPECT_EQ(copy->color(), Color::red);
    EXPECT_EQ(atlas->color(), Color::blue);
    source->SetText("LAP 2");
    // Putting the colour back to white shows that the tint is applied again on the next frame and
    // not just once.
    copy->SetColor(Color::white);
    Frame();
    EXPECT_EQ(copy->text(), "LAP 2");
    EXPECT_EQ(copy->color(), Color::red);
    follow->baseText = nullptr; // a lost source leaves the text as it is
    Frame();
    EXPECT_EQ(copy->text(), "LAP 2");
}

} // namespace
} // namespace zorbel::enginetest
